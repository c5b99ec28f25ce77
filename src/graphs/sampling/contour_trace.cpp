#include "graphs/sampling/contour_trace.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "graphs/graph_draw_context.h"
#include "graphs/render/curve_line_style.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

int High(std::uint16_t code) { return code >> 8; }

Point Between(Point A, Point B, int num, int den) {
  return Point{A.x + static_cast<int>(static_cast<std::int64_t>(B.x - A.x) * num / den),
               A.y + static_cast<int>(static_cast<std::int64_t>(B.y - A.y) * num / den)};
}

// The corners in drawing order, a corner without a value taking its neighbour's place.
void OrderCorners(const GridCell* in[4], const GridCell* out[4]) {
  const GridCell *p = in[0], *q = in[1], *r = in[2], *s = in[3];
  auto none = [](const GridCell* c) { return CellLevelCode(*c) == kNoLevel; };
  if (none(p)) {
    p = q;
  } else if (none(q)) {
    q = p;
  } else if (none(r)) {
    r = s;
    std::swap(p, q);
  } else if (none(s)) {
    s = r;
    std::swap(p, q);
  } else {
    std::swap(p, q);
  }
  out[0] = q;
  out[1] = p;
  out[2] = r;
  out[3] = s;
}

void DrawSegment(const GraphDrawContext& ctx, const Rgba& colour, int style, Point a, Point b) {
  gStartCurve(ctx, colour, style);
  ctx.port.moveTo(a.x, a.y);
  ctx.port.lineTo(b.x, b.y);
  ctx.port.endLine();
}

}  // namespace

std::uint16_t CellLevelCode(const GridCell& cell) {
  return static_cast<std::uint16_t>(cell.colour.r | cell.colour.g << 8);
}

void SetCellLevelCode(GridCell& cell, std::uint16_t code) {
  cell.colour.r = static_cast<std::uint8_t>(code & 0xFF);
  cell.colour.g = static_cast<std::uint8_t>(code >> 8);
}

void ContourLabels::Clear() {
  std::fill(std::begin(labelled), std::end(labelled), false);
  std::fill(std::begin(place), std::end(place), Point{});
}

void ContourCrossings(std::uint16_t a, std::uint16_t b, Point A, Point B,
                      std::vector<ContourCrossing>* crossings) {
  if (a == kNoLevel || b == kNoLevel || High(a) == High(b)) return;
  const int d = High(b) - High(a);
  const int sign = d > 0 ? 1 : -1;
  const int e0 = d > 0 ? (a + 256) & 0xFF00 : a & 0xFF00;
  for (int k = 0; k < std::abs(d); ++k) {
    if (static_cast<int>(crossings->size()) >= kMaxSquareCrossings) return;
    const int e = e0 + k * 256 * sign;
    crossings->push_back(ContourCrossing{Between(A, B, e - a, b - a), e >> 8});
  }
}

std::uint16_t DrawContourSquare(const GraphDrawContext& ctx, const GridCell& p, const GridCell& q,
                                const GridCell& r, const GridCell& s, ContourLabels* labels,
                                const Rgba& colour, int style) {
  const GridCell* given[4] = {&p, &q, &r, &s};
  const GridCell* c[4];
  OrderCorners(given, c);
  Point at[4];
  for (int k = 0; k < 4; ++k)
    if (!FixedToScreen(c[k]->point, k, &at[k])) return kNoLevel;
  std::vector<ContourCrossing> x;
  for (int k = 0; k < 4; ++k)
    ContourCrossings(CellLevelCode(*c[k]), CellLevelCode(*c[(k + 1) % 4]), at[k], at[(k + 1) % 4], &x);
  const int count = static_cast<int>(x.size());
  std::uint16_t marked = kNoLevel;
  for (int i = 0; i < count / 2; ++i) {
    const int j = count - 1 - i;
    int rotations = 0;
    while (x[i].level != x[j].level) {
      if (++rotations > count / 2) return marked;
      std::rotate(x.begin() + i, x.begin() + i + 1, x.begin() + j + 1);
    }
    DrawSegment(ctx, colour, style, x[i].at, x[j].at);
    const int level = x[i].level;
    if (labels && marked == kNoLevel && level < kContourLevels && !labels->labelled[level]) {
      labels->labelled[level] = true;
      labels->place[level] = x[i].at;
      marked = static_cast<std::uint16_t>(level);
    }
  }
  return marked;
}

}  // namespace calvora
