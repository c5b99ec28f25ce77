// The PostScript port: zones, polygons, circles, brace pieces, integral signs and clipping.
#include <algorithm>

#include "core/errors.h"
#include "core/user_abort.h"
#include "ports/ports/postscript_port.h"

namespace calvora {

namespace {

// One corner point of an integral glyph (see IntegralGlyph).
struct GlyphPoint {
  int dx, dy, xAnchor, yAnchor;
};
const GlyphPoint kGlyphHalf[9] = {{16, -32, 1, -1}, {52, -32, 1, -1}, {16, 8, 1, -1},
                                  {16, -28, 1, -1}, {-8, -28, 1, -1}, {0, 0, 1, -1},
                                  {0, 0, 1, 0},     {0, 0, 1, 1},     {0, 32, -1, 1}};

}  // namespace

void oPostScriptPort::paintZone(const Zone& z, const Rgba& c) {
  setColour(c);
  putPoint(z.left, z.top);
  putLine("moveto");
  putPoint(z.right, z.top);
  putLine("lineto");
  putPoint(z.right, z.bottom);
  putLine("lineto");
  putPoint(z.left, z.bottom);
  putLine("lineto closepath fill");
  CheckUserAbort();
}

void oPostScriptPort::eraseZone(const Zone& z) { paintZone(z, backColor); }

void oPostScriptPort::eraseArea(pRegion*) {}

void oPostScriptPort::paintPolygon(int count, Point* points, const Rgba* fill, int, int w, int) {
  // Without a fill and without an outline there is nothing to draw; a path left behind
  // would be filled by the next operation.
  if (count <= 0 || !points || (!fill && w == 0)) return;
  putPoint(points[count - 1].x, points[count - 1].y);
  put("Mz ");
  for (int i = 0; i < count; ++i) {
    putPoint(points[i].x, points[i].y);
    put("Lz ");
  }
  const bool both = fill && w != 0;
  const Rgba before = colour;
  if (both) put("gsave ");
  if (fill) {
    setColour(*fill);
    putLine("fill");
  }
  if (both) {
    put("grestore ");
    colour = before;  // the colour of the interpreter is the one before gsave again
  }
  if (w != 0) {
    setLineWidth(w);
    setColour(foreColor);
    putLine("Sz ");
  }
  CheckUserAbort();
}

void oPostScriptPort::frameZone(const Zone& z, int w, const Rgba& c, int style, int mode) {
  startDeluxeLine(w, c, style, mode);
  moveTo(z.left, z.top);
  lineTo(z.right - w, z.top);
  lineTo(z.right - w, z.bottom - w);
  lineTo(z.left, z.bottom - w);
  lineTo(z.left, z.top);
  endLine();
}

void oPostScriptPort::paintCircle(const Zone& z) {
  setColour(foreColor);
  defineOnce(kPsCircle, "/Rz {newpath onepx sub .5 mul exch 1 index add 3 1 roll exch 1 index "
                        "add 3 1 roll 0 360 arc fill} bind def");
  putPoint(z.left, z.bottom);
  putNumber(z.right - z.left);
  putLine("Rz");
  CheckUserAbort();
}

void oPostScriptPort::paintHorn(const Zone& z, int k, int corner, bool vertical) {
  setColour(foreColor);
  defineOnce(kPsHorn, "/H {newpath moveto 2 copy curveto 2 copy curveto fill} bind def");
  const bool far = corner > 2, bit = corner & 2;
  Point q[5];
  if (!vertical) {
    const int x = far ? z.left : z.right, other = far ? z.right : z.left;
    const int in = far ? x + k : x - k;
    const int y1 = bit ? z.bottom : z.top, y2 = bit ? z.top : z.bottom;
    q[0] = {x, y1}, q[1] = {x, y2}, q[2] = {in, y1}, q[3] = {other, y1}, q[4] = {in, y2};
  } else {
    const int y = far ? z.top : z.bottom, other = far ? z.bottom : z.top;
    const int in = far ? y + k : y - k;
    const int x1 = bit ? z.right : z.left, x2 = bit ? z.left : z.right;
    q[0] = {x1, y}, q[1] = {x2, y}, q[2] = {x1, in}, q[3] = {x1, other}, q[4] = {x2, in};
  }
  for (const Point& p : q) putPoint(p.x, p.y);
  putLine("H");
  CheckUserAbort();
}

namespace {

// The 18 outline points of one integral sign in the zone, with stroke thickness c.
void IntegralGlyph(const Zone& z, int c, Point out[18]) {
  const int w = z.right - z.left, m = (w - c) / 2;
  const int t = w - 2 * m, h = (z.bottom - z.top) - 2 * m;
  for (int i = 0; i < 18; ++i) {
    GlyphPoint g = kGlyphHalf[i % 9];
    if (i >= 9) g = {-g.dx, -g.dy, -g.xAnchor, -g.yAnchor};
    const int x = g.xAnchor < 0 ? (g.dx * m - 16) / 32 : (g.dx * m + 16) / 32 + t;
    const int y = g.yAnchor < 0 ? (g.dy * m - 16) / 32
                  : g.yAnchor == 0 ? h / 2
                                   : (g.dy * m + 16) / 32 + h;
    out[i] = {z.left + m + x, z.top + m + y};
  }
}

}  // namespace

void oPostScriptPort::integralSign(const Zone& zone, int step, int count, int marks, int c, int) {
  Zone z = zone;
  for (int n = 0; n < count; ++n, OffsetZone(z, step, 0)) {
    setColour(foreColor);
    Point p[18];
    IntegralGlyph(z, c, p);
    putPoint(p[0].x, p[0].y);
    putLine("moveto");
    for (int i = 1; i <= 18; i += 3) {
      for (int j = i; j < i + 3; ++j) putPoint(p[j % 18].x, p[j % 18].y);
      putLine("curveto");
    }
    putLine("fill");
    CheckUserAbort();
  }
  if (!(marks & 3)) return;
  putNumber(c);
  putLine("6 div setlinewidth");
  lineWidth = -1;
  putPoint(zone.left, zone.top);
  putPoint(zone.right + (count - 1) * step, zone.bottom);
  putLine("3 2 roll add .5 mul");
  putNumber(zone.right - zone.left);
  putLine("2 div 2 copy sub /TO exch def add /BO exch def /RI exch def /LE exch def");
  putLine("newpath LE TO BO add 2 div moveto LE TO LE RI add 2 div TO 2 copy curveto");
  putLine("RI TO RI TO BO add 2 div 2 copy curveto");
  putLine("RI BO RI LE add 2 div BO 2 copy curveto");
  putLine("LE BO LE BO TO add 2 div 2 copy curveto stroke");
  if (marks & 2) {
    putNumber(step);
    if (flip) put(" neg ");
    putLine("6 div /HE exch def");
    put(marks & 1 ? "RI " : "LE ");
    putLine("TO BO add 2 div moveto HE neg HE rmoveto HE HE neg rlineto HE HE rlineto stroke");
  }
  CheckUserAbort();
}

void oPostScriptPort::clipToZone(const Zone* zone) {
  if (PostScriptGraphExport()) return;
  clip = frame;
  if (zone && !IntersectZones(*zone, frame, clip)) {
    // Nothing in common: a clip of no area (edges crossed over would enclose an area).
    clip.right = clip.left;
    clip.bottom = clip.top;
  }
  put(" grestore gsave ");
  putPoint(clip.left, clip.top);
  put(" moveto ");
  putPoint(clip.right, clip.top);
  put(" lineto ");
  putPoint(clip.right, clip.bottom);
  put(" lineto ");
  putPoint(clip.left, clip.bottom);
  putLine(" lineto clip newpath ");
  dash = 0;
  lineWidth = -1;
  colour = kOpaqueBlack;
  CheckUserAbort();
}

void oPostScriptPort::savePix(int, int, oPixMap*) {
  CALVORA_INTERNAL_CHECK("oPostScriptPort::savePix");
}

}  // namespace calvora
