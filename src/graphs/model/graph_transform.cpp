#include "graphs/model/graph_transform.h"

#include <algorithm>
#include <cmath>

#include "calc/evaluator/calculator.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "core/knowledge/theory.h"
#include "graphs/model/graph_fixed.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_settings.h"

namespace calvora {
namespace {

GraphTransform gTransform;

constexpr signed char kPerspectiveDistances[] = {45, 2, 4, 8, 16, 32, 64, 0};
constexpr signed char kClippingFactors[] = {45, 25, 20, 16, 13, 10, 8, 6};
constexpr GraphMargins kMargins[] = {{0, 0, 0, 0},     {3, 13, 9, 7},    {7, 27, 16, 13},
                                     {10, 40, 25, 20}, {24, 54, 37, 40}, {36, 66, 50, 60},
                                     {50, 80, 65, 80}};
constexpr int kDefaultCropping = 4;
constexpr double kNarrowGap = 1e-13;

// A real quotient truncated to an int; 0 when it is not finite, bounded to the int range.
int TruncToInt(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(v, -2147483647.0, 2147483647.0));
}

void EvalRangeSlot(ObjHandle graph, int axis, double* low, double* high) {
  ObjHandle range = GraphRange(graph, axis);
  if (EvalGraphRange(range, low, high)) gTransform.narrowRange = range;
}

// Centres a run of `length` port units in [*low, *high).
void CentreSpan(int* low, int* high, int length) {
  *low = (*low + *high - length) / 2;
  *high = *low + length;
}

void Setup2D(GraphTransform& t) {
  EvalRangeSlot(t.graph, 0, &t.xmin, &t.xmax);
  EvalRangeSlot(t.graph, 1, &t.ymin, &t.ymax);
  t.dx = t.xmax - t.xmin;
  t.dy = t.ymax - t.ymin;
  t.sx = t.dx / (t.plot.right - t.plot.left);
  t.sy = t.dy / (t.plot.bottom - t.plot.top);
  if (GraphButton(t.graph, kGraphAspectSlot).command != kCommandEqualScales) return;
  // Compared by size, so that a range running the other way keeps its direction.
  double s = std::max(std::fabs(t.sx), std::fabs(t.sy));
  t.sx = std::copysign(s, t.sx);
  t.sy = std::copysign(s, t.sy);
  CentreSpan(&t.plot.left, &t.plot.right, TruncToInt(std::fabs(t.dx) / s));
  CentreSpan(&t.plot.top, &t.plot.bottom, TruncToInt(std::fabs(t.dy) / s));
}

int ViewAxisCode(const double r3[3]) {
  double ax = std::fabs(r3[0]), ay = std::fabs(r3[1]), az = std::fabs(r3[2]);
  int axis;
  if (ay < ax) {
    axis = ax > az ? 0 : 2;
  } else {
    axis = ay < az ? 2 : 1;
  }
  return axis * 2 + (r3[axis] < 0 ? 1 : 0);
}

void SetupViewRotation(GraphTransform& t) {
  float m[9];
  GraphRotation(t.graph, m);
  for (int i = 0; i < 9; ++i) {
    t.rotation[i] = m[i];
    t.fixedRotation[i] = ToFixed(m[i]);
  }
  t.viewAxisCode = ViewAxisCode(&t.rotation[6]);
}

void Setup3D(GraphTransform& t) {
  for (int axis = 0; axis < 3; ++axis) {
    double low = 0, high = 0;
    EvalRangeSlot(t.graph, axis, &low, &high);
    t.centre[axis] = (low + high) * 0.5;
    t.span[axis] = high - low;
    t.k[axis] = 2 / t.span[axis];
  }
  if (GraphButton(t.graph, kGraphAspectSlot).command == kCommandEqualScales) {
    double halfSpans = 0;
    for (double k : t.k) halfSpans += std::fabs(1 / k);
    for (double& k : t.k) k = std::copysign(3 / halfSpans, k);
  }
  SetupViewRotation(t);
  t.perspective = PerspectiveDistance(GraphButtonValue(t.graph, kGraphPerspectiveSlot));
  t.clipping = ClippingFactor(GraphButtonValue(t.graph, kGraphCroppingSlot));
  if (t.perspective != 0) t.clipping = (t.perspective + 4) * t.clipping / 20;
  t.perspectiveReal = t.perspective;
  t.clippingReal = t.clipping;
  t.perspectiveFixed = t.perspective * kFixedOne;
}

// The largest screen offsets from the plot centre of the corners of the box [-1, 1]^3 per
// unit of G·C, or false when a corner lies at or behind the eye.
bool BoxReach(const GraphTransform& t, double* reachX, double* reachY) {
  *reachX = *reachY = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const double p[3] = {corner & 1 ? 1.0 : -1.0, corner & 2 ? 1.0 : -1.0, corner & 4 ? 1.0 : -1.0};
    const double* r = t.rotation;
    const double u = r[0] * p[0] + r[1] * p[1] + r[2] * p[2];
    const double v = r[3] * p[0] + r[4] * p[1] + r[5] * p[2];
    const double w = r[6] * p[0] + r[7] * p[1] + r[8] * p[2];
    const double d = t.perspective != 0 ? t.perspective + w : 20;
    if (d <= 0.25) return false;
    *reachX = std::max(*reachX, std::fabs(u) / d);
    *reachY = std::max(*reachY, std::fabs(v) / d);
  }
  return true;
}

// The zoom factor shrinks, where it must, until the whole box is seen inside the plot zone.
void FitBoxInPlot(GraphTransform& t) {
  double reachX = 0, reachY = 0;
  if (t.clipping <= 1 || t.halfSize <= 0 || !BoxReach(t, &reachX, &reachY)) return;
  const double halfWidth = (t.plot.right - t.plot.left) / 2.0;
  const double halfHeight = (t.plot.bottom - t.plot.top) / 2.0;
  double fit = t.clipping;
  if (reachX > 0) fit = std::min(fit, halfWidth / (reachX * t.halfSize));
  if (reachY > 0) fit = std::min(fit, halfHeight / (reachY * t.halfSize));
  const int c = std::max(1, static_cast<int>(std::floor(fit)));
  if (c >= t.clipping) return;
  t.clipping = c;
  t.clippingReal = c;
}

}  // namespace

GraphTransform& CurrentGraphTransform() { return gTransform; }

int PerspectiveDistance(int value) {
  return value >= 0 && value < 8 ? kPerspectiveDistances[value] : 0;
}

int ClippingFactor(int value) { return value >= 0 && value < 8 ? kClippingFactors[value] : 0; }

GraphMargins GraphMarginTable(int value) {
  if (value < 1 || value > 7) value = kDefaultCropping;
  return kMargins[value - 1];
}

void PrepareGraph(ObjHandle graph) {
  TheoryScope theory(graph);
  SetGraphFrameZone(graph);
  SetupGraphTransform();
}

Zone GetGraphPlotZone(ObjHandle graph) {
  SetGraphFrameZone(graph);
  return gTransform.frame;
}

void SetGraphFrameZone(ObjHandle graph) {
  int s = GraphMeasureScale();
  Zone slots = GraphFrame(graph);
  Zone& f = gTransform.frame;
  f.left = slots.left * s / 16;
  f.top = slots.top * s / 16;
  f.right = slots.right * s / 16;
  f.bottom = slots.bottom * s / 16;
  f.baseline = slots.baseline;
  f.extra = slots.extra;
  Zone box = GraphItemAbsoluteBox(graph);
  OffsetZone(f, box.left, box.top);
  gTransform.graph = graph;
  gTransform.is3D = Is3DGraph(graph);
  SetGraphInnerZone(graph);
}

void SetGraphInnerZone(ObjHandle graph) {
  int s = GraphMeasureScale();
  GraphTransform& t = gTransform;
  t.inner = t.frame;
  if (Is3DGraph(graph)) {
    int inset = s + s / 4;
    t.inner.left += inset;
    t.inner.top += inset;
    t.inner.right -= inset;
    t.inner.bottom -= inset;
    return;
  }
  GraphMargins m = GraphMarginTable(GraphButtonValue(graph, kGraphCroppingSlot));
  t.inner.left = t.frame.left + m.left * s / 16;
  t.inner.top = t.frame.top + m.top * s / 16;
  t.inner.right = t.frame.right - m.right * s / 16;
  t.inner.bottom = t.frame.bottom - m.bottom * s / 16;
}

bool EvalGraphRange(ObjHandle range, double* low, double* high) {
  if (TypeOf(range) != kObjRange || ChildCount(range) < 2)
    RaiseErrorWithObj(kMsgRangeNotRange, range);
  double a = CalcReal(GetChild(range, 0));
  double b = CalcReal(GetChild(range, 1));
  if (!std::isfinite(a) || !std::isfinite(b)) RaiseErrorWithObj(kMsgUndefinedValue, range);
  *low = a;
  *high = b;
  double size = std::fabs(a) + std::fabs(b);
  if (a != b && std::fabs(a - b) / size >= kNarrowGap) return false;
  double e = size * kNarrowGap;
  if (e == 0) e = kNarrowGap;
  if (a == b) e += 1;
  *high = b + e;
  *low = a - e;
  return true;
}

void SetupGraphTransform() {
  GraphTransform& t = gTransform;
  t.plot = t.inner;
  t.narrowRange = kNoObj;
  if (t.is3D) {
    Setup3D(t);
  } else {
    Setup2D(t);
  }
  t.halfSize = ((t.plot.right - t.plot.left) + (t.plot.bottom - t.plot.top)) / 4;
  if (t.is3D) FitBoxInPlot(t);
  if (t.narrowRange) RaiseErrorWithObj(kMsgRangeTooNarrow, t.narrowRange);
}

}  // namespace calvora
