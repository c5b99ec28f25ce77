#include "display/items/sentence_layout.h"

#include <algorithm>
#include <string>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/text/resstrings.h"
#include "display/display_services.h"
#include "display/layout/obj_layout.h"
#include "display/layout/parens.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

// A piece of a template: a run of words up to the next field marker, or a field.
struct Token {
  enum Kind { kRun, kField, kEnd };
  Kind kind = kEnd;
  std::size_t start = 0;
  std::size_t end = 0;  // one past the run, or past the field's letter
  int number = 0;
  char letter = 0;
};

// "&" and a character whose high four bits are 3 (the codes of '0' to '?') start a field.
bool FieldStartsAt(std::string_view t, std::size_t i) {
  return i + 1 < t.size() && t[i] == '&' && (static_cast<unsigned char>(t[i + 1]) >> 4) == 3;
}

Token NextToken(std::string_view t, std::size_t pos) {
  Token tok;
  tok.start = pos;
  if (pos >= t.size()) return tok;
  if (!FieldStartsAt(t, pos)) {
    std::size_t i = pos;
    while (i < t.size() && !FieldStartsAt(t, i)) ++i;
    tok.kind = Token::kRun;
    tok.end = i;
    return tok;
  }
  tok.kind = Token::kField;
  std::size_t i = pos + 1;
  tok.number = t[i++] - '0';
  if (i < t.size() && t[i] >= '0' && t[i] <= '9') tok.number = tok.number * 10 + (t[i++] - '0');
  tok.letter = i < t.size() ? t[i++] : 0;
  tok.end = i;
  return tok;
}

void ReportBadLetter(std::string_view t, std::size_t pos) {
  const std::size_t from = pos > 10 ? pos - 10 : 0;
  const std::string message = "No letter after digit: " + std::string(t.substr(from));
  CALVORA_INTERNAL_CHECK(message.c_str());
}

// The argument a field names, when it is one of the sentence's arguments of the field's
// kind; null otherwise (the field then shows nothing). The measure pass reports a number
// past the arguments; the draw pass passes over it quietly.
const SentenceField* FieldFor(const Sentence& s, const Token& tok, bool report) {
  const int count = std::min<int>(static_cast<int>(s.fields.size()), kMaxSentenceFields);
  if (tok.number < 1 || tok.number > count) {
    if (report) CALVORA_INTERNAL_CHECK("dwSize field beyond the arguments");
    return nullptr;
  }
  const SentenceField& f = s.fields[tok.number - 1];
  const SentenceField::Kind wanted = tok.letter == 'i'   ? SentenceField::kIcon
                                     : tok.letter == 't' ? SentenceField::kExpr
                                                         : SentenceField::kButton;
  return f.kind == wanted ? &f : nullptr;
}

// An expression argument that can be laid out: a node of a type character from ' ' to '~'
// with fewer than 65536 children (the measure pass reports any other).
bool UsableNode(ObjHandle node, std::string_view t, bool report) {
  if (!node) return false;
  const char type = TypeOf(node);
  if (type < kObjFirstType || type > kObjLastType || ChildCount(node) >= 65536) {
    const std::string message = "dwSize bad expression field: " + std::string(t);
    if (report) CALVORA_INTERNAL_CHECK(message.c_str());
    return false;
  }
  return true;
}

int SentenceFont(const DisplayContext& ctx) { return ctx.font(kPlainFonts, 1); }

// The cursor of one line: boxes are placed with their left at x and their alignment line at
// y = 0 of the line.
struct LineCursor {
  int x = 0;
  int ascent = 0;
  int descent = 0;
  bool placed = false;
  std::vector<ObjHandle> nodes;
  std::vector<MenuButton*> buttons;

  bool Fits(int width, int limit) const { return !placed || x + width <= limit; }
  void Place(int width, int height, int baseline) {
    ascent = std::max(ascent, baseline);
    descent = std::max(descent, height - baseline);
    x += width;
    placed = true;
  }
};

class LineLayout {
 public:
  LineLayout(DisplayContext& ctx, const Sentence& s, int limit) : ctx_(ctx), s_(s), limit_(limit) {}

  // Lays out one line from pos; returns where the next line starts.
  std::size_t Run(std::size_t pos) {
    const std::string_view t = s_.text;
    while (pos < t.size()) {
      const Token tok = NextToken(t, pos);
      if (tok.kind == Token::kRun) {
        if (!PlaceRun(t.substr(tok.start, tok.end - tok.start))) return pos;
      } else if (!PlaceField(tok)) {
        return pos;
      }
      pos = tok.end;
    }
    return pos;
  }

  LineCursor cursor;

 private:
  bool PlaceRun(std::string_view run) {
    Zone box;
    ctx_.measurePort().stringSize(run, SentenceFont(ctx_), &box);
    if (!cursor.Fits(box.right, limit_)) return false;
    cursor.Place(box.right, box.bottom, box.baseline);
    return true;
  }

  // False when the field does not fit and the line ends before it.
  bool PlaceField(const Token& tok) {
    if (tok.letter != 'i' && tok.letter != 't' && tok.letter != 'p') {
      ReportBadLetter(s_.text, tok.start);
      return true;
    }
    const SentenceField* f = FieldFor(s_, tok, true);
    if (!f) return true;
    switch (f->kind) {
      case SentenceField::kIcon: {
        const TypesetMetrics& m = ctx_.metrics();
        cursor.Place(m.iconSize, m.iconSize, m.iconBaseline);
        return true;
      }
      case SentenceField::kButton:
        return f->button ? PlaceButton(*f->button) : true;
      case SentenceField::kExpr:
        return UsableNode(f->node, s_.text, true) ? PlaceExpr(f->node) : true;
    }
    return true;
  }

  bool PlaceButton(MenuButton& b) {
    b.zone.left = b.zone.top = 0;
    GetDisplayServices().MeasureMenuButton(b, ctx_.measurePort(), SentenceFont(ctx_));
    const int w = b.zone.right - b.zone.left, h = b.zone.bottom - b.zone.top;
    if (!cursor.Fits(w, limit_)) return false;
    OffsetZone(b.zone, cursor.x, -b.zone.baseline);
    cursor.Place(w, h, b.zone.baseline);
    cursor.buttons.push_back(&b);
    return true;
  }

  bool PlaceExpr(ObjHandle node) {
    const LayoutSize size = SizeObj(ctx_, node);
    if (!cursor.Fits(size.width, limit_)) return false;
    PlaceObj(ctx_, node, cursor.x, -size.baseline);
    cursor.Place(size.width, size.height, size.baseline);
    cursor.nodes.push_back(node);
    return true;
  }

  DisplayContext& ctx_;
  const Sentence& s_;
  int limit_;
};

int LineIndent(const DisplayContext& ctx, int line) {
  return line == 0 ? ctx.metrics().unit : 2 * ctx.metrics().iconSize;
}

int WidthLimit(const DisplayContext& ctx, int width) {
  const int w = width == 0 ? 27 * Display().screenScale : width;
  return std::max(w, 16 * ctx.lm(0).size);
}

int CheckedMaxLines(int maxLines) {
  if (maxLines > kMaxSentenceLines) {
    CALVORA_INTERNAL_CHECK("dwSize");
    return kMaxSentenceLines;
  }
  return std::max(0, maxLines);
}

}  // namespace

std::string_view SentenceTemplate(int stringId) {
  const char* text = GetResString(stringId);
  return text ? std::string_view(text) : std::string_view();
}

LayoutSize SizeSentence(DisplayContext& ctx, int y, const Sentence& s, int width,
                        SentenceLines& lines) {
  const int maxLines = CheckedMaxLines(s.maxLines);
  if (s.fields.size() > static_cast<std::size_t>(kMaxSentenceFields))
    CALVORA_INTERNAL_CHECK("dwSize beyond MaxArgs");
  for (SentenceLine& l : lines) l = SentenceLine{};
  const int limit = WidthLimit(ctx, width);
  const int u = ctx.metrics().unit;
  LayoutSize size;
  std::size_t pos = 0;
  for (int line = 0; pos < s.text.size() && line < maxLines; ++line) {
    const int indent = LineIndent(ctx, line);
    LineLayout layout(ctx, s, line + 1 == maxLines ? kLastLineLimit : limit);
    const std::size_t next = layout.Run(pos);
    const LineCursor& c = layout.cursor;
    for (ObjHandle n : c.nodes) OffsetObjBox(n, indent, y + c.ascent);
    for (MenuButton* b : c.buttons) OffsetZone(b->zone, indent, y + c.ascent);
    lines[line] = SentenceLine{static_cast<int>(pos), y + c.ascent, y};
    if (line == 0) size.baseline = c.ascent;
    size.width = std::max(size.width, c.x + indent);
    y += c.ascent + c.descent + u;
    if (next == pos) break;  // nothing of the rest can be placed
    pos = next;
  }
  size.height = y;
  return size;
}

namespace {

class LineDrawing {
 public:
  LineDrawing(DisplayContext& ctx, const Sentence& s, int x, int y) : ctx_(ctx), s_(s), x_(x), y_(y) {}

  void Run(std::size_t from, std::size_t to) {
    const std::string_view t = s_.text;
    while (from < to) {
      const Token tok = NextToken(t.substr(0, to), from);
      if (tok.kind == Token::kEnd) break;
      if (tok.kind == Token::kRun) DrawRun(t.substr(tok.start, tok.end - tok.start));
      else DrawField(tok);
      from = tok.end;
    }
  }

 private:
  // A run is drawn at the pen; the pen moves past it only when something placed by the pen
  // follows (an icon or another run): expressions and buttons are placed by their stored
  // boxes, so a line of runs between them is drawn without measuring.
  void DrawRun(std::string_view run) {
    PassRun();
    ctx_.drawPort().drawString(run, SentenceFont(ctx_), x_, y_ + ctx_.lm(1).size / 4);
    passed_ = run;
  }

  void PassRun() {
    if (passed_.empty()) return;
    Zone box;
    ctx_.measurePort().stringSize(passed_, SentenceFont(ctx_), &box);
    x_ += box.right;
    passed_ = {};
  }

  void DrawField(const Token& tok) {
    if (tok.letter != 'i' && tok.letter != 't' && tok.letter != 'p') return;
    const SentenceField* f = FieldFor(s_, tok, false);
    if (!f) return;
    const Zone& item = ctx_.current;
    switch (f->kind) {
      case SentenceField::kIcon: {
        PassRun();
        const TypesetMetrics& m = ctx_.metrics();
        DrawItemIcon(ctx_, f->icon, IconBox(ctx_, x_, y_ - m.iconBaseline));
        x_ += m.iconSize;
        break;
      }
      case SentenceField::kButton:
        if (MenuButton* b = f->button) {
          GetDisplayServices().DrawMenuButton(*b, ctx_.drawPort(), SentenceFont(ctx_), item.left,
                                              item.top);
          x_ = item.left + b->zone.right;
          y_ = item.top + b->zone.top + b->zone.baseline;
          passed_ = {};
        }
        break;
      case SentenceField::kExpr:
        if (UsableNode(f->node, s_.text, false)) {
          DrawObj(ctx_, f->node);
          const Zone& box = ObjPtr(f->node)->box;
          x_ = item.left + box.right + ParenWidthOf(ctx_, f->node);
          y_ = item.top + box.top + box.baseline;
          passed_ = {};
        }
        break;
    }
  }

  DisplayContext& ctx_;
  const Sentence& s_;
  int x_;
  int y_;
  std::string_view passed_;  // the run last drawn, which the pen has not moved past yet
};

}  // namespace

void DrawSentenceLines(DisplayContext& ctx, const Sentence& s, const SentenceLines& lines) {
  for (int i = 0; i < kMaxSentenceLines; ++i) {
    const SentenceLine& l = lines[i];
    if (l.offset < 0) continue;
    std::size_t end = s.text.size();
    if (i + 1 < kMaxSentenceLines && lines[i + 1].offset > 0)
      end = static_cast<std::size_t>(lines[i + 1].offset);
    const int x = ctx.current.left + LineIndent(ctx, i);
    LineDrawing(ctx, s, x, ctx.current.top + l.baseline)
        .Run(static_cast<std::size_t>(l.offset), std::min(end, s.text.size()));
  }
}

}  // namespace calvora
