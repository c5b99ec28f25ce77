#include <algorithm>
#include <utility>

#include "display/templates/scripts.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

struct MarkShape {
  int minimum, natural;  // widths in eighths of the size (natural 0: none)
};

constexpr MarkShape kMarks[12] = {{6, 0}, {1, 1}, {2, 2}, {4, 4}, {4, 4}, {6, 6},
                                  {2, 2}, {3, 3}, {6, 6}, {3, 7}, {4, 4}, {2, 2}};

MarkShape ShapeOf(int kind) { return kind >= 1 && kind <= 11 ? kMarks[kind] : kMarks[0]; }

// The height of the mark before the pen is added.
int MarkHeight(int kind, int s) {
  const int p21 = P21(s), p32 = P32(s);
  switch (kind) {
    case 1: case 2: case 9: return 2 * p32;
    case 3: case 8: return p21 + 2 * p32;
    case 4: case 5: case 10: return p21 + 4 * p32;
    case 6: return p21;
    case 7: return 3 * p32 + p21;
    case 11: return 4 * p21;
    default: return p21 + p32;
  }
}

void Dot(oGraphPort& p, int x, int y, int c) { p.paintCircle(Zone{x, y - c, x + c, y, 0, 0}); }

// The shaft of an arrow and its head at the right.
void Shaft(oGraphPort& p, int x, int y, int w, int eighth, int pen, int d2, bool rightHead) {
  p.startLine(pen);
  p.moveTo(x + eighth, y - d2 - pen);
  p.line(w - 2 * eighth - pen, 0);
  p.endLine();
  if (!rightHead) return;
  p.startLine(pen);
  p.moveTo(x + w - eighth - pen, y - d2 - pen);
  p.move(-d2, -d2);
  p.line(d2, d2);
  p.line(-d2, d2);
  p.endLine();
}

void LeftHead(oGraphPort& p, int x, int y, int eighth, int pen, int d2) {
  p.startLine(pen);
  p.moveTo(x + eighth + d2, y - 2 * d2 - pen);
  p.line(-d2, d2);
  p.line(d2, d2);
  p.endLine();
}

void Polyline(oGraphPort& p, int pen, std::initializer_list<Point> pts) {
  p.startLine(pen);
  bool first = true;
  for (Point q : pts) {
    if (first) p.moveTo(q.x, q.y), first = false;
    else p.lineTo(q.x, q.y);
  }
  p.endLine();
}

}  // namespace

void eMark::measure(ExprDisplayState& st) {
  eTemplate::measure(st);
  const int s = size, k = kind();
  int mh = MarkHeight(k, s) + P16(s);
  if (!(subtype & 0x10)) mh = std::max(mh - kid(0).size / 5, 0);
  const bool below = subtype & 0x20;
  const int W = std::max(ShapeOf(k).minimum * s / 8, w(0));
  setBox(W, h(0) + mh, a(0) + (below ? 0 : mh), b(0) + (below ? 0 : mh));
  place(0, (W - w(0) + 1) / 2, below ? 0 : mh);
}

InkExtents eMark::inkExtents(ExprDisplayState& st) {
  eExpr* c = child(0);
  if (!c) return {0, box.right, 0};
  InkExtents k = c->inkExtents(st);
  k.left += c->box.left, k.right += c->box.left;
  return k;
}

void eMark::draw(ExprDisplayState& st) {
  eTemplate::draw(st);
  eExpr* c = child(0);
  if (!st.drawPort || !c) return;
  oGraphPort& p = *st.drawPort;
  const int s = size, k = kind(), p21 = P21(s), p32 = P32(s), d2 = 2 * p32;
  const int dot = std::max(1, (12 * s + 64) / 128);
  const bool below = subtype & 0x20;
  int y = below ? st.zone.bottom : st.zone.bottom - h(0) - P16(s) + (subtype & 0x10 ? 0 : kid(0).size / 5);
  const InkExtents ink = c->inkExtents(st);
  int span = (ink.right - ink.left) + (st.zone.width() - w(0));
  int x = below ? st.zone.left : st.zone.left + ink.left;
  const int natural = ShapeOf(k).natural * s / 8;
  if (subtype & 0x40)
    if (const int e = (span - natural) / 2; e > 0) span -= 2 * e, x += e;
  const int half = span / 2, quarter = half / 2, eighth = quarter / 2;
  switch (k) {
    case 1: Dot(p, x + (span - dot) / 2, y, dot); break;
    case 2:
      Dot(p, x + eighth - dot / 2, y, dot);
      Dot(p, x + span - eighth - dot / 2, y, dot);
      break;
    case 3:
      y -= p21;
      p.startLine(p21);
      p.moveTo(x + eighth, y);
      p.line(quarter - eighth, -d2);
      p.line(eighth, 0);
      p.lineTo(x + span - eighth - quarter - p21, y);
      p.line(eighth, 0);
      p.line(quarter - eighth, -d2);
      p.endLine();
      break;
    case 4: Shaft(p, x, y, span, eighth, p21, d2, true); break;
    case 5:
      Shaft(p, x, y, span, eighth, p21, d2, true);
      LeftHead(p, x, y, eighth, p21, d2);
      break;
    case 10:
      Shaft(p, x, y, span, eighth, p21, d2, false);
      LeftHead(p, x, y, eighth, p21, d2);
      break;
    case 6: {
      const int t = (s + 8) / 16;
      Polyline(p, p21, {{x + t, y - p21}, {x + span - t - p21, y - p21}});
      break;
    }
    case 7: {
      const int e = 3 * p32, x1 = x + half, x2 = x + span - eighth;
      if (!below) Polyline(p, p21, {{x + eighth, y - p21}, {x1, y - p21 - e}, {x2, y - p21}});
      else Polyline(p, p21, {{x + eighth, y - e - p21}, {x1, y - p21}, {x2, y - e - p21}});
      break;
    }
    case 8: {
      y -= p21;
      const int c2 = (p32 + d2) / 2, r = x + span - p21;
      const int y0 = below ? y - d2 : y, y1 = below ? y - d2 + c2 : y - c2, y2 = below ? y : y - d2;
      Polyline(p, p21, {{x + eighth, y0}, {x + 2 * eighth, y1}, {x + quarter + eighth, y2},
                        {r - quarter - eighth, y2}, {r - 2 * eighth, y1}, {r - eighth, y0}});
      break;
    }
    case 9:
      for (int i = 0; i < 3; ++i) Dot(p, x + eighth + i * ((span - quarter - dot) / 2), y, dot);
      break;
    case 11:
      Polyline(p, p21, {{x, y - p21}, {x + span - p21, y - p21}});
      Polyline(p, p21, {{x, y - 3 * p21}, {x + span - p21, y - 3 * p21}});
      break;
    default: break;
  }
  setPen(st);
}

TemplateCode eMark::templateCode() const { return static_cast<TemplateCode>(0x4000 | (subtype & 0xFF) << 4 | count()); }

std::unique_ptr<eExpr> eMark::cloneNode() const { return std::unique_ptr<eExpr>(new eMark(*this)); }

}  // namespace calvora
