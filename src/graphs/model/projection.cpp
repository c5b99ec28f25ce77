#include "graphs/model/projection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/evaluator/calc_nodes.h"
#include "calc/evaluator/calculator.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"
#include "core/user_abort.h"
#include "graphs/model/graph_transform.h"

namespace calvora {
namespace {

constexpr std::int64_t kDenominator2D = 2 * kFixedOne;
constexpr std::int64_t kDenominatorFar = 20 * kFixedOne;
constexpr std::int64_t kEyeLimit = 1024;
constexpr double kEyeLimitReal = 0.25;

int RowTimes(const int* row, const ProjectedPoint& p) {
  return FixMul(row[0], p.x) + FixMul(row[1], p.y) + FixMul(row[2], p.z);
}

double Dot(const double* row, double x, double y, double z) {
  return row[0] * x + row[1] * y + row[2] * z;
}

bool IsOutside(const ProjectedPoint& p) { return (p.state & kPointOutside) != 0; }

// Numerators and denominator of a 3-D point; false at or behind the eye.
bool Project3D(const ProjectedPoint& p, int index, GraphTransform& t) {
  int vx = RowTimes(&t.fixedRotation[0], p);
  int vy = -RowTimes(&t.fixedRotation[3], p);
  int vz = RowTimes(&t.fixedRotation[6], p);
  if (index >= 0 && index < 4) {
    t.view[index][0] = static_cast<std::int16_t>(vx);
    t.view[index][1] = static_cast<std::int16_t>(vy);
    t.view[index][2] = static_cast<std::int16_t>(vz);
  }
  std::int64_t scale = static_cast<std::int64_t>(t.halfSize) * t.clipping;
  t.lastNx = vx * scale;
  t.lastNy = vy * scale;
  if (t.perspective == 0) {
    t.lastD = kDenominatorFar;
    return true;
  }
  t.lastD = vz + static_cast<std::int64_t>(t.perspectiveFixed);
  return t.lastD > kEyeLimit;
}

}  // namespace

void ProjectToFixed(double x, double y, double z, ProjectedPoint* point) {
  const GraphTransform& t = CurrentGraphTransform();
  if (t.is3D) {
    point->x = ClampFixed(ToFixed((x - t.centre[0]) * t.k[0]));
    point->y = ClampFixed(ToFixed((y - t.centre[1]) * t.k[1]));
    point->z = ClampFixed(ToFixed((z - t.centre[2]) * t.k[2]));
  } else {
    point->x = ClampFixed(ToFixed((x - t.xmin) / t.dx * 2 - 1));
    point->y = ClampFixed(ToFixed((y - t.ymin) / t.dy * 2 - 1));
    point->z = 0;
  }
  bool outside =
      point->x == kFixedInvalid || point->y == kFixedInvalid || point->z == kFixedInvalid;
  point->state = static_cast<std::uint8_t>((point->state & ~kPointOutside) | kPointProjected |
                                           (outside ? kPointOutside : 0));
}

void SamplePoint(ObjHandle expression, ProjectedPoint* point) {
  if (point->state & kPointProjected) return;
  double v[3] = {0, 0, 0};
  if (CurrentGraphTransform().is3D) {
    Calc3Vector(expression, v);
  } else {
    Calc2Vector(expression, v);
  }
  ProjectToFixed(v[0], v[1], v[2], point);
  CheckUserAbort();
}

namespace {

// The screen point in 1/units of a pixel.
bool ToScreenUnits(const ProjectedPoint& point, int index, std::int64_t units, Point* screen) {
  if (IsOutside(point)) return false;
  GraphTransform& t = CurrentGraphTransform();
  const Zone& z = t.plot;
  if (t.is3D) {
    if (!Project3D(point, index, t)) return false;
  } else {
    t.lastNx = static_cast<std::int64_t>(point.x) * (z.right - z.left);
    t.lastNy = static_cast<std::int64_t>(point.y) * (z.bottom - z.top);
    t.lastD = kDenominator2D;
  }
  std::int64_t d = t.lastD;
  std::int64_t h = d >> 1;
  screen->x = static_cast<int>((((z.left + z.right) * h + t.lastNx) * units + h) / d);
  screen->y = static_cast<int>((((z.top + z.bottom) * h - t.lastNy) * units + h) / d);
  return true;
}

}  // namespace

CompiledPoint::CompiledPoint(ObjHandle expression, ObjHandle variable) : expression_(expression) {
  const int n = CurrentGraphTransform().is3D ? 3 : 2;
  if (TypeOf(expression) != kObjMatrix || ChildCount(expression) != n) return;
  for (int i = 0; i < n; ++i) {
    components_[i] = CompiledProgram::Compile(CalcBody{GetChild(expression, i)}, variable);
    if (components_[i].empty()) return;
  }
  count_ = n;
}

void CompiledPoint::Sample(double x, ProjectedPoint* point) const {
  if (point->state & kPointProjected) return;
  double v[3] = {0, 0, 0};
  for (int i = 0; i < count_; ++i)
    if (!components_[i].Evaluate(x, v[i])) return SamplePoint(expression_, point);
  if (count_ == 0) return SamplePoint(expression_, point);
  ProjectToFixed(v[0], v[1], v[2], point);
  CheckUserAbort();
}

bool FixedToScreen(const ProjectedPoint& point, int index, Point* screen) {
  return ToScreenUnits(point, index, 1, screen);
}

bool FixedToSubpixel(const ProjectedPoint& point, int index, Point* screen) {
  return ToScreenUnits(point, index, kSubpixels, screen);
}

int PointDepth(const ProjectedPoint& point) {
  const GraphTransform& t = CurrentGraphTransform();
  if (!t.is3D || IsOutside(point)) return 0;
  return RowTimes(&t.fixedRotation[6], point);
}

int ExprDepth(ObjHandle expression) {
  const GraphTransform& t = CurrentGraphTransform();
  double v[3];
  Calc3Vector(expression, v);
  double depth = Dot(&t.rotation[6], (v[0] - t.centre[0]) * t.k[0],
                     (v[1] - t.centre[1]) * t.k[1], (v[2] - t.centre[2]) * t.k[2]) *
                 kFixedOne;
  if (!std::isfinite(depth)) return 0;
  return static_cast<int>(std::clamp(depth, -2147483647.0, 2147483647.0));
}

void NormalToScreen(double x, double y, double z, double* sx, double* sy) {
  const GraphTransform& t = CurrentGraphTransform();
  double u = Dot(&t.rotation[0], x, y, z);
  double v = -Dot(&t.rotation[3], x, y, z);
  double c = t.clippingReal;
  double px, py;
  if (t.perspective != 0) {
    double d = Dot(&t.rotation[6], x, y, z) + t.perspectiveReal;
    if (!(d > kEyeLimitReal)) {
      *sx = *sy = std::numeric_limits<double>::quiet_NaN();
      return;
    }
    px = c * u / d;
    py = v / d * c;
  } else {
    px = u * c / 20;
    py = v * c / 20;
  }
  const Zone& p = t.plot;
  int g = (p.right + p.bottom - p.left - p.top) / 4;
  *sx = g * px + (p.left + p.right) / 2;
  *sy = -g * py + (p.top + p.bottom) / 2;
}

void WorldToScreen(double x, double y, double z, double* sx, double* sy) {
  const GraphTransform& t = CurrentGraphTransform();
  NormalToScreen((x - t.centre[0]) * t.k[0], (y - t.centre[1]) * t.k[1],
                 (z - t.centre[2]) * t.k[2], sx, sy);
}

}  // namespace calvora
