#include "display/handlers/names.h"

#include <algorithm>
#include <string>

#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/declare.h"
#include "display/handlers/handler_support.h"
#include "display/text/symbol_text.h"

namespace calvora {

namespace {

struct NameLayout {
  FontSet set = kPlainFonts;
  bool oneLetter = false;
  bool firstTall = true;
  bool lastTall = true;
  LayoutSize size;
};

int Height(const Zone& z) { return z.bottom - z.top; }

// A one-letter name is set in the variable fonts, a longer one in the plain fonts.
FontSet NameFonts(bool oneLetter) { return oneLetter ? kVarFonts : kPlainFonts; }

// Room above the text for the accent.
int AccentRoom(const DisplayContext& ctx, int accent, const NameLayout& n) {
  const int u = ctx.metrics().unit;
  const int q = ctx.metrics().quarterScale;
  switch (accent) {
    case kAccentTilde: return u + q;
    case kAccentHat:
    case kAccentArc: return q;
    case kAccentVector: return 3 * u + (n.lastTall ? 2 * u : 0);
    case kAccentDoubleVector: return 3 * u + (n.firstTall || n.lastTall ? 2 * u : 0);
    case kAccentBarVector: return 3 * u + (n.firstTall ? 2 * u : 0);
    default: return 3 * u;
  }
}

NameLayout LayOutName(DisplayContext& ctx, std::string_view base, int accent) {
  NameLayout n;
  n.oneLetter = IsOneLetterName(base);
  n.set = NameFonts(n.oneLetter);
  const TypesetMetrics& m = ctx.metrics();
  LayoutSize text = SymTextSize(ctx, ctx.level, n.set, base);
  n.size = LayoutSize{text.width + 2 * ctx.lm().eighth + 2 + (n.oneLetter ? m.unit : m.twoUnits),
                      text.height, text.baseline};
  if (accent <= 0) return n;
  // A base lower than "X" takes its accent lower by the difference of their ink ascents.
  oMeasurePort& port = ctx.measurePort();
  const int font = ctx.font(kPlainFonts, 0);
  Zone x, whole;
  port.stringSize("X", font, &x);
  port.stringSize(base, font, &whole);
  const int d = x.extra - whole.extra;
  if (d != 0) {
    const int shrink = d * m.unit / std::max(1, m.scale / 16);
    n.size.height -= shrink;
    n.size.baseline -= shrink;
  }
  if ((!n.oneLetter || d != 0) && !base.empty()) {
    Zone first, last;
    port.stringSize(base.substr(0, 1), font, &first);
    port.stringSize(base.substr(base.size() - 1), font, &last);
    n.firstTall = Height(first) >= Height(whole);
    n.lastTall = Height(last) >= Height(whole);
  }
  const int room = AccentRoom(ctx, accent, n);
  n.size.height += room;
  n.size.baseline += room;
  return n;
}

void Dot(oGraphPort& port, int x, int top, int u) {
  port.paintCircle(Zone{x, top, x + 2 * u, top + 2 * u, 0, 0});
}

void Polyline(oGraphPort& port, int pen, std::initializer_list<Point> points) {
  PenStroke stroke(port, pen);
  bool first = true;
  for (Point p : points) {
    if (first) stroke->moveTo(p.x, p.y);
    else stroke->lineTo(p.x, p.y);
    first = false;
  }
}

struct AccentBand {
  int L, R, T, W, m, u, U;
};

void DrawDots(oGraphPort& port, const AccentBand& a, int accent) {
  const int u = a.u;
  if (accent == kAccentDot) return Dot(port, a.m, a.T, u);
  if (accent == kAccentDoubleDot) {
    const int g = std::max(u, a.W / 3);
    const int x = a.W < 4 * u + 2 * g ? a.L : a.L + g;
    Dot(port, x, a.T, u);
    return Dot(port, x + 2 * u + g, a.T, u);
  }
  const int g = std::max(1, a.W / 4);
  int x = a.L;
  if (a.W < 3 * g + 4 * u - u) x = a.L - u;
  else if (a.W >= 3 * g + 4 * u) x = a.L + g - u;
  for (int i = 0; i < 3; ++i) Dot(port, x + i * (2 * u + g), a.T, u);
}

void DrawStrokes(oGraphPort& port, const AccentBand& a, int accent) {
  const int u = a.u, L = a.L, R = a.R, T = a.T;
  const bool bar = accent == kAccentBar || accent == kAccentDoubleBar ||
                   accent == kAccentVector || accent == kAccentBarVector ||
                   accent == kAccentDoubleVector;
  if (bar) Polyline(port, u, {{L, T + 2 * u}, {R, T + 2 * u}});
  if (accent == kAccentDoubleBar) Polyline(port, u, {{L, T}, {R, T}});
  if (accent == kAccentVector || accent == kAccentDoubleVector)
    Polyline(port, u, {{R - 2 * u, T}, {R, T + 2 * u}, {R - 2 * u, T + 4 * u}});
  if (accent == kAccentBarVector || accent == kAccentDoubleVector)
    Polyline(port, u, {{L + 2 * u, T + 4 * u}, {L, T + 2 * u}, {L + 2 * u, T}});
}

void DrawCurves(oGraphPort& port, const AccentBand& a, int accent) {
  const int u = a.u, m = a.m, T = a.T, q = a.U / 4;
  const int w = std::min(q, std::max(3 * u, a.W / 2));
  if (accent == kAccentHat)
    return Polyline(port, u, {{m - w - u, T + 3 * u}, {m, T}, {m + w + u, T + 3 * u}});
  if (accent == kAccentArc) {
    port.paintHorn(Zone{m - w - u, T, m, T + q, 0, 0}, u, 4, false);
    port.paintHorn(Zone{m, T, m + q, T + q, 0, 0}, u, 1, false);
    return;
  }
  // The tilde: four quarter curves of 3 units around the middle, or a zigzag when narrow.
  if (a.W / 4 > 2 * u) {
    const int corners[4] = {4, 1, 3, 2};
    for (int i = 0; i < 4; ++i) {
      int x = m - 6 * u + 3 * u * i;
      port.paintHorn(Zone{x, T, x + 3 * u, T + 2 * u, 0, 0}, u, corners[i], false);
    }
    return;
  }
  PenStroke stroke(port, u);
  stroke->moveTo(a.L, T + u);
  for (int i = 0; i < 6; ++i) stroke->line(u, i % 2 ? u : -u);
}

void DrawAccent(DisplayContext& ctx, const AccentBand& band, int accent) {
  oGraphPort& port = ctx.drawPort();
  switch (accent) {
    case kAccentDot:
    case kAccentDoubleDot:
    case kAccentTripleDot: return DrawDots(port, band, accent);
    case kAccentHat:
    case kAccentArc:
    case kAccentTilde: return DrawCurves(port, band, accent);
    default: return DrawStrokes(port, band, accent);
  }
}

// The base text and accent of a name's text.
int SplitName(const char* text, std::string* base) {
  char buffer[kMaxNameBytes + 1] = {};
  int accent = SplitAccentSuffix(text, buffer, sizeof buffer);
  *base = accent > 0 ? std::string(buffer) : std::string(text);
  return accent;
}

ObjHandle DeclaredName(ObjHandle ref) {
  ObjHandle decl = RefDecl(ref);
  if (!decl || !IsNode(decl) || TypeOf(decl) != kObjDeclaration) return kNoObj;
  ObjHandle name = GetChild(decl, 0);
  return TypeOf(name) == kObjName ? name : kNoObj;
}

}  // namespace

bool IsOneLetterName(std::string_view name) {
  std::size_t n = name.size();
  while (n > 0 && name[n - 1] == '\'') --n;
  if (n == 1) return true;
  auto lead = static_cast<unsigned char>(name.empty() ? 0 : name[0]);
  return n == 2 && lead >= 0x81 && lead <= 0xFE;
}

LayoutSize SizeAccentedName(DisplayContext& ctx, std::string_view base, int accent) {
  return LayOutName(ctx, base, accent).size;
}

void DrawAccentedName(DisplayContext& ctx, std::string_view base, int xOffset, int accent) {
  // The stored box holds the accent's room: only the font set is needed here.
  const bool oneLetter = IsOneLetterName(base);
  const Zone& z = ctx.current;
  const TypesetMetrics& m = ctx.metrics();
  const int left = z.left + xOffset + (oneLetter ? 0 : m.twoUnits);
  DrawSymText(ctx, ctx.level, NameFonts(oneLetter), base,
              Zone{left, z.top, z.right, z.bottom, z.baseline, 0});
  if (accent <= 0) return;
  const int right = z.right - 2 * ctx.lm().eighth - 2;
  AccentBand band{left, right, z.top, right - left, (left + right) / 2, m.unit, m.scale};
  DrawAccent(ctx, band, accent);
}

void DrawOutlinedText(DisplayContext& ctx, std::string_view text, const Zone& zone, int level,
                      FontSet set) {
  const int l = level < 0 ? 0 : level;
  const int h = level < 0 ? 2 : 1;
  const int font = ctx.font(set, l);
  const int x = zone.left;
  const int y = zone.top + zone.baseline + ctx.lm(l).quarter;
  oGraphPort& port = ctx.drawPort();
  if (ctx.forOutput) {
    port.drawDeluxeString(text, font, x, y, kOpaqueBlack, 1);
    return;
  }
  const Point halo[11] = {{-h, -h}, {0, -h}, {h, -h}, {-h, 0}, {0, 0}, {h, 0},
                          {-h, h},  {0, h},  {h, h},  {h, 2 * h}, {2 * h, 2 * h}};
  for (Point p : halo) port.drawDeluxeString(text, font, x + p.x, y + p.y, kOpaqueBlack, 1);
  port.drawDeluxeString(text, font, x, y, kOpaqueWhite, 1);
}

LayoutSize SizeName(DisplayContext& ctx, ObjHandle node) {
  std::string base;
  int accent = SplitName(LeafText(node), &base);
  return SizeAccentedName(ctx, base, accent);
}

void DrawName(DisplayContext& ctx, ObjHandle node) {
  std::string base;
  int accent = SplitName(LeafText(node), &base);
  DrawAccentedName(ctx, base, ctx.lm().eighth + 1, accent);
}

void MeasureDeclNameBoxes(DisplayContext& ctx, ObjHandle decl) {
  const VarDeclData* data = DeclData(decl);
  if (!data || data->nameBoxesValid) return;
  MeasureDeclName(decl, [&ctx](ObjHandle n, int level, std::int16_t box[3]) {
    LevelScope scope(ctx, std::min(level, kDisplayLevels - 1));
    std::string base;
    int accent = SplitName(LeafText(n), &base);
    LayoutSize s = SizeAccentedName(ctx, base, accent);
    box[0] = static_cast<std::int16_t>(s.height);
    box[1] = static_cast<std::int16_t>(s.width);
    box[2] = static_cast<std::int16_t>(s.baseline);
  });
}

LayoutSize SizeVarRef(DisplayContext& ctx, ObjHandle node) {
  ObjHandle name = DeclaredName(node);
  if (!name) {
    const int s = ctx.lm().size;
    return LayoutSize{s, s, s};
  }
  ObjHandle decl = RefDecl(node);
  MeasureDeclNameBoxes(ctx, decl);
  const std::int16_t* box = DeclData(decl)->nameBoxes[ctx.level];
  return LayoutSize{box[1], box[0], box[2]};
}

void DrawVarRef(DisplayContext& ctx, ObjHandle node) {
  const int e = ctx.lm().eighth;
  ObjHandle name = DeclaredName(node);
  if (!name) {
    const Zone& z = ctx.current;
    DrawSymText(ctx, ctx.level, kPlainFonts, "??", Zone{z.left + e + 1, z.top, z.right, z.bottom, z.baseline, 0});
    return;
  }
  std::string base;
  int accent = SplitName(LeafText(name), &base);
  const bool linear = DeclClassOf(RefDecl(node)) == kClassLinearOperator;
  DrawAccentedName(ctx, base, linear ? 2 * e + 2 : e + 1, accent);
}

}  // namespace calvora
