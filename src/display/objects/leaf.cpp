#include "display/objects/leaf.h"

#include <algorithm>
#include <cstring>

#include "core/errors.h"
#include "display/objects/style_table.h"
#include "display/objects/text_edit.h"
#include "display/objects/word.h"
#include "ports/ports/fonts.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

// The ports' request for one realised font, from an effective style.
int FontFor(const dobj::StyleRecord& s, int points, bool italic, std::string_view face) {
  StyleRecord request;
  const std::size_t n = std::min<std::size_t>(face.size(), sizeof request.face - 1);
  std::memcpy(request.face, face.data(), n);
  request.size = points;
  request.bold = s.bold == dobj::kStyleOn ? 1 : 0;
  request.italic = italic ? 1 : 0;
  request.underline = s.underline == dobj::kStyleOn ? 1 : 0;
  return FontForStyle(request);
}

// The point size of an effective style: a step code left over (a base style that is itself
// relative) counts from 12 points; a size below 1 point is taken as 1.
int EffectivePoints(const dobj::StyleRecord& s) {
  if (dobj::IsStepCode(s.size)) return dobj::StepSize(12, s.size - dobj::kSizeUnchanged);
  return std::max(s.size, 1);
}

}  // namespace

// ---- eChar

eChar::eChar(const dobj::StyleRecord& s, int colour) : style(dobj::PackStyle(s)) {
  this->colour = static_cast<std::uint8_t>(colour < 0 ? 0 : colour);
}

dobj::StyleRecord eChar::ownStyle() const {
  dobj::StyleRecord s;
  dobj::UnpackStyle(style, s);
  return s;
}

void eChar::measureLeaf(ExprDisplayState& st) {
  effective = st.inherited;
  dobj::ApplyStyle(effective, ownStyle());
  int points = EffectivePoints(effective);
  if (st.flagB) points = points < dobj::kMaxFontPoints / 2 ? 2 * points : dobj::kMaxFontPoints;
  const int kind = effective.italicKind;
  bool italic = kind == dobj::kStyleOn;
  if (kind == dobj::kItalicAlphabetic || kind > dobj::kItalicNonFunctions) italic = charClass();
  if (kind == dobj::kItalicNonFunctions) italic = charClass() && !isVariable(st);
  italicOn = italic;
  size = (points * st.measurePort->scale + 8) / 16;
  fontIndex = FontFor(effective, points, italic, effective.face());
  squeezeValue = effective.squeeze == dobj::kStyleOn ? 1 : 0;
  box.moveTo(0, 0);
  setValid();
}

void eChar::boxFromFont() {
  const int a = FontAscent(size), d = FontDescent(size);
  box.axis = a - d;
  box.baseline = a;
  box.bottom = a + d;
}

void eChar::measure(ExprDisplayState& st) { measureLeaf(st); }

void eChar::getHighlightArea(const TextSelRec&, ExprDisplayState&) {
  CALVORA_INTERNAL_CHECK("CharGHA");
}

bool eChar::click(ExprDisplayState& st, Point anchor, Point current, bool doubleClick,
                  TextSelRec& out) {
  // A click at the middle or right of the leaf selects it; a drag from its right half past
  // five eighths puts the caret after it; a click in its left three eighths puts the caret
  // before it.
  const int L = st.zone.left, R = st.zone.right, a = anchor.x, c = current.x;
  out = TextSelRec{parent(), index(), index()};
  if (doubleClick) {
    out.end = index() + 1;
  } else if (a > (L + R) / 2) {
    out.end = index() + 1;
    if (c > L + 5 * (R - L) / 8) out.start = index() + 1;
  } else if (c >= L + 3 * (R - L) / 8) {
    out.end = index() + 1;
  }
  return true;
}

bool eChar::drag(ExprDisplayState& st, Point anchor, Point current, TextSelRec& out) {
  return eChar::click(st, anchor, current, false, out);
}

std::unique_ptr<eExpr> eChar::extract(const TextSelRec&) {
  CALVORA_INTERNAL_CHECK("CharE");
  return nullptr;
}

void eChar::insert(TextEditState&, const TextSelRec&, std::unique_ptr<eExpr>) {
  CALVORA_INTERNAL_CHECK("CharI");
}

void eChar::keystroke(TextEditState&) { CALVORA_INTERNAL_CHECK("CharK"); }
void eChar::backspace(TextEditState&, int) { CALVORA_INTERNAL_CHECK("CharBS"); }
void eChar::asianKeystroke(TextEditState&, std::uint16_t) { CALVORA_INTERNAL_CHECK("eCharAK"); }

bool eChar::isClosePunct() const {
  const std::string_view t = text();
  return !t.empty() && std::strchr(".,;:?'\")!", t[0]) != nullptr;
}

void eChar::setFont(const dobj::StyleRecord& change) {
  const dobj::StyleRecord inherited = InheritedStyleOf(*this);
  dobj::StyleRecord eff = inherited;
  dobj::ApplyStyle(eff, ownStyle());
  dobj::ApplyStyle(eff, change);
  dobj::RelativeStyle(eff, inherited);
  style = dobj::PackStyle(eff);
  invalidate();
}

// ---- ePseudo

std::unique_ptr<eExpr> ePseudo::cloneNode() const { return std::unique_ptr<eExpr>(new ePseudo(*this)); }

int ePseudo::hFont(ExprDisplayState& st) const {
  const std::string_view face = effective.face();
  if (face != "Symbol" && face != "Cymbol") return fontIndex;
  int points = EffectivePoints(effective);
  if (st.flagB) points = points < dobj::kMaxFontPoints / 2 ? 2 * points : dobj::kMaxFontPoints;
  return FontFor(effective, points, italicOn, "Times");
}

void ePseudo::measure(ExprDisplayState& st) {
  measureLeaf(st);
  boxFromFont();
  oMeasurePort& port = *st.measurePort;
  const int ascent = FontAscent(size), descent = FontDescent(size);
  switch (code_) {
    case 's': box.right = port.stringWidth(" ", fontIndex); break;
    case 't': box.right = std::max(1, (port.stringWidth(" ", fontIndex) + 2) / 4); break;
    case 'T': box.right = port.stringWidth("\t    ", fontIndex); break;
    case 'h': {
      const int font = hFont(st);
      box.right = port.stringWidth("h", font);
      box.bottom = ascent;
      int italic = 0;
      port.stringMetrics("h", font, &inkLeft_, &inkRight_, &italic);
      if (squeezeValue != 0) {
        Zone ink;
        port.stringSize("h", font, &ink);
        box.right = ink.right - ink.left + (ink.left < 0 ? -ink.left : 0);
        box.bottom = ink.bottom - ink.top;
      }
      break;
    }
    case 'l':
      box.right = (ascent + descent) / 4 + (italicOn ? ascent / 4 : 0);
      box.bottom = ascent;
      break;
    default: box.right = size; break;
  }
  const bool blank = code_ == 's' || code_ == 't' || code_ == 'T' ||
                     std::strchr("-|/\\hl", code_) == nullptr;
  if (blank && squeezeValue != 0) {
    box.baseline -= box.axis;
    box.bottom = box.baseline;
    box.axis = 0;
  }
}

InkExtents ePseudo::inkExtents(ExprDisplayState& st) {
  if (code_ != 'h' && code_ != 'l') return {0, box.width(), 0};
  int left = 0, right = 0, italic = 0;
  italic = st.measurePort->stringMetrics(code_ == 'h' ? "h" : "l", code_ == 'h' ? hFont(st) : fontIndex,
                                         &left, &right, &italic);
  return {left, right, italic};
}

void ePseudo::draw(ExprDisplayState& st) {
  if (fontIndex == kUnmeasuredFont || !st.drawPort) return;
  oGraphPort& port = *st.drawPort;
  const ExprBox& z = st.zone;
  switch (code_) {
    case 's':
    case 't': {
      if (!st.flagA && !st.flagC) return;
      const int dot = std::max(1, port.scale / (code_ == 's' ? 16 : 32));
      const int x = (z.left + z.right - dot) / 2, y = z.top + box.axis;
      port.paintZone(Zone{x, y, x + dot, y + dot, 0, 0}, port.foreColor);
      return;
    }
    case 'T': {
      if (!st.flagA && !st.flagC) return;
      const int lw = st.ruleWidth, y = z.top + box.axis + st.frameOffset;
      port.startDeluxeLine(lw, port.foreColor, 1, 0);
      port.moveTo(z.left + lw, y);
      port.lineTo(z.right - 2 * lw, y);
      port.endLine();
      return;
    }
    case '-': drawDots(st, 1, 0); return;
    case '|': drawDots(st, 0, 1); return;
    case '/': drawDots(st, 1, -1); return;
    case '\\': drawDots(st, 1, 1); return;
    case 'h': drawHBar(st); return;
    case 'l': drawScriptL(st); return;
    default: return;
  }
}

void ePseudo::drawDots(ExprDisplayState& st, int dirX, int dirY) {
  const ExprBox& z = st.zone;
  const int d = (4 * size + 16) / 32;
  const int dx = (z.width() - 3 * d) / 2 * dirX, dy = (z.height() - 3 * d) / 2 * dirY;
  int x = (z.left + z.right - d) / 2 - dx, y = (z.top + z.bottom - d) / 2 - dy;
  for (int i = 0; i < 3; ++i, x += dx, y += dy)
    st.drawPort->paintCircle(Zone{x, y, x + d, y + d, 0, 0});
}

void ePseudo::drawHBar(ExprDisplayState& st) {
  oGraphPort& port = *st.drawPort;
  const ExprBox& z = st.zone;
  const int font = hFont(st);
  port.drawString("h", font, z.left, z.top + box.baseline);
  const int left = inkLeft_, right = inkRight_;
  port.startDeluxeLine(std::max(1, (size + 16) / 32), port.foreColor, 0, 0);
  port.moveTo(z.left + left / 4, z.top + box.axis / 2);
  port.lineTo(z.left + (left + right) / 2, z.top + box.axis / 4);
  port.endLine();
}

void ePseudo::drawScriptL(ExprDisplayState& st) {
  static constexpr int kShape[32][2] = {
      {0, 55},  {32, 44}, {56, 31}, {64, 23}, {64, 14}, {60, 6},  {49, 1},  {40, 0},
      {28, 0},  {19, 2},  {12, 9},  {5, 23},  {7, 37},  {14, 50}, {29, 61}, {44, 64},
      {32, 61}, {20, 50}, {13, 37}, {11, 23}, {16, 9},  {22, 2},  {31, 0},  {25, 2},
      {20, 9},  {17, 23}, {19, 37}, {24, 50}, {38, 61}, {47, 64}, {56, 64}, {64, 60}};
  oGraphPort& port = *st.drawPort;
  int p = std::max(1, (3 * size + 64) / 128);
  if (effective.bold == dobj::kStyleOn) p *= 2;
  const ExprBox& z = st.zone;
  int right = z.right - p;
  const int bottom = z.bottom - p;
  if (italicOn) right -= (z.bottom - z.top) / 4;
  const int w = right - z.left, h = bottom - z.top;
  port.startDeluxeLine(p, port.foreColor, 0, 0);
  for (int i = 0; i < 32; ++i) {
    const int u = kShape[i][0], v = kShape[i][1];
    int x = z.left + (u * w + 32) / 64;
    const int y = z.top + (v * h + 32) / 64;
    if (italicOn) x += (64 - v) * h / 256;
    if (i == 0) port.moveTo(x, y);
    else port.lineTo(x, y);
  }
  port.endLine();
}

// ---- Factories

std::unique_ptr<eExpr> NewCharItem(unsigned char c, const dobj::StyleRecord& style, int colour) {
  if (c == '\t') return NewPseudo('T', &style, colour);
  if (c == ' ') return NewPseudo('s', &style, colour);
  const char text[2] = {static_cast<char>(c), 0};
  return NewWord(std::string_view(text, 1), 0, style, colour);
}

std::unique_ptr<ePseudo> NewPseudo(char code, const dobj::StyleRecord* style, int colour) {
  return std::make_unique<ePseudo>(code, style ? *style : dobj::UnsetStyle(), colour);
}

unsigned char MacToAnsiChar(unsigned char c) {
  static constexpr unsigned char kTable[128] = {
      0xC4, 0xC5, 0xC7, 0xC9, 0xD1, 0xD6, 0x23, 0xE1, 0xE0, 0xE2, 0xE4, 0xE3, 0xE5, 0xE7, 0xE9, 0xE8,
      0xEA, 0xEB, 0xED, 0xEC, 0xEE, 0xEF, 0xF1, 0xF3, 0xF2, 0xF4, 0xF6, 0xF5, 0xFA, 0xF9, 0xFB, 0xFC,
      0x23, 0xB0, 0xA2, 0xA3, 0xA7, 0x23, 0xB6, 0xDF, 0xAE, 0xA9, 0x23, 0xB4, 0xA8, 0x23, 0xC6, 0xD8,
      0x23, 0xB1, 0x23, 0x23, 0xA5, 0xB5, 0x23, 0x23, 0x23, 0x23, 0x23, 0xAA, 0xBA, 0x23, 0xE6, 0xF8,
      0xBF, 0xA1, 0xAC, 0x23, 0x23, 0x23, 0x23, 0xAB, 0xBB, 0x23, 0xA0, 0xC0, 0xC3, 0xD5, 0x23, 0x23,
      0x96, 0xAF, 0x23, 0x23, 0x91, 0x92, 0xF7, 0x23, 0x23, 0x23, 0x23, 0xA4, 0x86, 0x23, 0x23, 0x23,
      0x23, 0x23, 0x23, 0x23, 0x23, 0xC2, 0xCA, 0xC1, 0xCB, 0xC8, 0xCD, 0xCE, 0xCF, 0xCC, 0xD3, 0xD4,
      0x23, 0xD2, 0xDA, 0xDB, 0xD9, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0x23, 0xB8, 0x23, 0x23, 0xD8};
  return kTable[c & 0x7F];
}

}  // namespace calvora
