#include "graphs/plots/vector_field_arrow.h"

#include <algorithm>
#include <cstdlib>

#include "core/nodes/obj.h"
#include "core/zone.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/graph_fixed.h"
#include "graphs/model/graph_transform.h"
#include "graphs/model/projection.h"
#include "graphs/model/vector_field_menus.h"
#include "graphs/plots/vector_field.h"
#include "graphs/plots/vector_field_sample.h"
#include "graphs/sampling/plot_points.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

constexpr int kSolid = 0;
constexpr int kCopyMode = 1;
constexpr int kTrueSizeShift = 5;
constexpr std::int64_t kPerspectiveGain = 49152;

struct Delta {
  std::int64_t x = 0, y = 0;
};

// The screen positions of an arrow: its base, its tip at true size, and the depth the base
// was projected at.
struct ArrowEnds {
  Point base;
  Point tip;
  std::int64_t depth = 0;
};

bool TipInvalid(const PlotPoint& r) {
  return r.tip[0] == kFixedInvalid || r.tip[1] == kFixedInvalid || r.tip[2] == kFixedInvalid;
}

bool ProjectEnds(const PlotPoint& r, bool trueSize, ArrowEnds* ends) {
  if (!FixedToScreen(r.point, 0, &ends->base)) return false;
  ends->depth = CurrentGraphTransform().lastD;
  if (!trueSize) return true;
  if (TipInvalid(r)) return false;
  ProjectedPoint tip{kPointProjected, r.tip[0], r.tip[1], r.tip[2]};
  return FixedToScreen(tip, 1, &ends->tip);
}

// The components as -127..127 (z 0 on 2-D graphs); false when one the graph uses is
// undefined.
bool DecodeComponents(const PlotPoint& r, bool threeD, int v[3]) {
  v[2] = 0;
  for (int i = 0; i < (threeD ? 3 : 2); ++i) {
    if (r.encoded[i] == 0) return false;
    v[i] = r.encoded[i] - 128;
  }
  return true;
}

Delta ScreenDelta(const int v[3], int shift, std::int64_t depth, int portScale) {
  const GraphTransform& t = CurrentGraphTransform();
  const std::int64_t p = portScale;
  const int down = std::clamp(8 - shift, 0, 62);
  if (!t.is3D) return Delta{HalfOf((v[0] * p) >> down), -HalfOf((v[1] * p) >> down)};
  const int* r = t.fixedRotation;
  const std::int64_t rx = FixMul(r[0], v[0]) + FixMul(r[1], v[1]) + FixMul(r[2], v[2]);
  const std::int64_t ry = FixMul(r[3], v[0]) + FixMul(r[4], v[1]) + FixMul(r[5], v[2]);
  const std::int64_t d = depth != 0 ? depth : 1;
  return Delta{HalfOf((rx * p * kPerspectiveGain / d) >> down),
               HalfOf((ry * p * kPerspectiveGain / d) >> down)};
}

// The two strokes of the head, from the tip (the pen's position) back along -d.
void DrawHead(oGraphPort* port, Delta d, bool trueSize, const ArrowEnds& ends) {
  Delta h;
  if (trueSize) {
    const Zone& plot = CurrentGraphTransform().plot;
    const std::int64_t wp = std::max(1, plot.right - plot.left);
    const std::int64_t hp = std::max(1, plot.bottom - plot.top);
    d = Delta{ends.tip.x - ends.base.x, ends.tip.y - ends.base.y};
    const std::int64_t k = std::max({std::int64_t{3}, std::abs(d.x * 8 / wp), std::abs(d.y * 8 / hp)});
    d = Delta{d.x / k, d.y / k};
    h = Delta{HalfOf(d.x), HalfOf(d.y)};
    if (std::abs(h.x) > wp / 8 || std::abs(h.y) > hp / 8) {
      d = Delta{HalfOf(d.x), HalfOf(d.y)};
      h = Delta{HalfOf(d.x), HalfOf(d.y)};
    }
  } else {
    d = Delta{HalfOf(d.x), HalfOf(d.y)};
    h = Delta{HalfOf(d.x), HalfOf(d.y)};
  }
  port->move(static_cast<int>(-d.x - h.y), static_cast<int>(h.x - d.y));
  port->line(static_cast<int>(d.x + h.y), static_cast<int>(d.y - h.x));
  port->line(static_cast<int>(h.y - d.x), static_cast<int>(-d.y - h.x));
}

void StrokeArrow(oGraphPort* port, const VectorFieldStyle& style, const ArrowEnds& ends, Delta d,
                 bool trueSize, int width) {
  port->startSmoothLine(width, style.colourBytes, kSolid, kCopyMode);
  const int dx = static_cast<int>(d.x), dy = static_cast<int>(d.y);
  if (style.arms.value & kArmsTwo) {
    port->moveTo(ends.base.x - dx, ends.base.y - dy);
    port->line(2 * dx, 2 * dy);
  } else {
    port->moveTo(ends.base.x, ends.base.y);
    if (trueSize) port->lineTo(ends.tip.x, ends.tip.y);
    else port->line(dx, dy);
  }
  if (style.heads.value != kHeadsNone) DrawHead(port, d, trueSize, ends);
  port->endLine();
}

}  // namespace

int UnitArmLength(int vx, int vy, int vz, bool threeD) {
  const int ax = std::abs(vx), ay = std::abs(vy), az = std::abs(vz);
  if (!threeD) return std::max({ax, ay, 11 * (ax + ay) / 16});
  return std::max({ax, ay, az, 11 * (ax + ay) / 16, 11 * (ax + az) / 16, 11 * (az + ay) / 16,
                   37 * (ax + ay + az) / 64}) /
         2;
}

void DrawArrow(const GraphDrawContext& ctx, ObjHandle item, int k) {
  const VectorFieldStyle* style = VectorStyle(item);
  ObjHandle array = ItemPointArray(item);
  if (!style || k < 0 || k >= PointCount(array)) return;
  const PlotPoint record = PointRecords(array)[k];
  const bool threeD = CurrentGraphTransform().is3D;
  const bool trueSize = style->size.value == kSizeTrue;
  ArrowEnds ends;
  int v[3];
  if (!ProjectEnds(record, trueSize, &ends) || !DecodeComponents(record, threeD, v)) return;
  if (style->arms.value & kArmsUnit) {
    if (int length = UnitArmLength(v[0], v[1], v[2], threeD))
      for (int& c : v) c = c * 64 / length;
  }
  const int density = style->density.value;
  const int shift = trueSize ? kTrueSizeShift : style->size.value - density + 3;
  const int u = ctx.dotUnit;
  const int width = trueSize ? 2 * u : density < 4 ? u : ctx.lineWidth();
  StrokeArrow(&ctx.port, *style, ends, ScreenDelta(v, shift, ends.depth, ctx.scale()), trueSize,
              width);
}

void DrawVectorField(const GraphDrawContext& ctx, ObjHandle item) {
  ComputeVectorField(item);
  const int n = PointCount(ItemPointArray(item));
  for (int k = 0; k < n; ++k) DrawArrow(ctx, item, k);
}

}  // namespace calvora
