#include "graphs/scales/auto_scale.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl_questions.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/text/number_text.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "calc/evaluator/range.h"
#include "core/knowledge/theory.h"
#include "core/user_services.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_lookup.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/scales/graph_ranges.h"
#include "notebook/notebook.h"

namespace calvora {
namespace {

constexpr int kFirstRangeSlot = 2;
constexpr int kSecondRangeSlot = 3;  // surfaces and contours

bool IsScalableKind(char type) {
  return type == kObjCurve || type == kObjSurface || type == kObjContour || type == kObjScatter;
}

// The one or two range equations of an item: a product or row of ranges (a family of
// curves, a scatter lattice) gives its first two; surfaces and contours keep the second
// in a slot of its own.
struct ItemRanges {
  ObjHandle first;
  ObjHandle second;
};

ItemRanges RangesOf(ObjHandle item) {
  ObjHandle spec = GetChild(item, kFirstRangeSlot);
  const char t = TypeOf(spec);
  if ((t == kObjProduct || t == kObjMatrix) && ChildCount(spec) >= 1)
    return {GetChild(spec, 0), ChildCount(spec) >= 2 ? GetChild(spec, 1) : kNoObj};
  const char kind = TypeOf(item);
  const bool twoRanges = kind == kObjSurface || kind == kObjContour;
  return {spec, twoRanges ? GetChild(item, kSecondRangeSlot) : kNoObj};
}

// One range variable of the scaling, bound while the object lives.
class ScaleParameter {
 public:
  explicit ScaleParameter(ObjHandle equation) { InitRangeFromEq(&range_, equation, 2, kRangeByCount); }
  ~ScaleParameter() { FreeRange(&range_); }
  ScaleParameter(const ScaleParameter&) = delete;
  ScaleParameter& operator=(const ScaleParameter&) = delete;

  double low() const { return range_.start; }
  double high() const { return range_.end; }
  double span() const { return range_.end - range_.start; }
  double mid() const { return (range_.start + range_.end) / 2; }
  double value() const { return value_; }
  void put(double x) {
    value_ = x;
    range_.put(x);
  }

 private:
  Range range_;
  double value_ = 0;
};

// The item's point at the parameters bound now; false when a component is not finite.
bool EvalSample(ObjHandle expression, bool is3D, double v[3]) {
  if (is3D) {
    Calc3Vector(expression, v);
  } else {
    Calc2Vector(expression, v);
  }
  const int n = is3D ? 3 : 2;
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

// Takes the sample at the parameters bound now. An undefined point (sin(x)/x at x = 0) is
// tried again a little to either side of the singular place, so that the extreme beside it
// is not lost; a point undefined there too is dropped.
bool TakeSample(ObjHandle expression, bool is3D, ScaleParameter& u, ScaleParameter* v,
                AutoScaleSamples& samples, int limit = kAutoScaleMaxSamples) {
  if (samples.count() >= limit) return false;
  double p[3] = {0, 0, 0};
  bool found = EvalSample(expression, is3D, p);
  if (!found) {
    const double at = u.value(), vAt = v ? v->value() : 0;
    for (double side : {1.0, -1.0}) {
      u.put(at + side * kAutoScaleNudge * u.span());
      if (v) v->put(vAt + side * kAutoScaleNudge * v->span());
      found = EvalSample(expression, is3D, p);
      if (found) break;
    }
    u.put(at);
    if (v) v->put(vAt);
  }
  if (!found) return false;
  const int n = is3D ? 3 : 2;
  for (int i = 0; i < n; ++i) samples.coordinate[i].push_back(p[i]);
  return true;
}

constexpr int kEdgeHalvings = 40;

// Between a parameter where the point is defined and one where it is not, the edge of the
// domain is found by halving, and the point just inside it is taken: sqrt(x) gives its
// value at 0, not at the first lattice place past it.
void EdgeSample(ObjHandle expression, bool is3D, ScaleParameter& u, double defined,
                double undefined, AutoScaleSamples& samples) {
  double p[3];
  for (int k = 0; k < kEdgeHalvings; ++k) {
    const double mid = (defined + undefined) / 2;
    u.put(mid);
    (EvalSample(expression, is3D, p) ? defined : undefined) = mid;
  }
  u.put(defined);
  TakeSample(expression, is3D, u, nullptr, samples, std::numeric_limits<int>::max());
}

void FixedSamples(ObjHandle expression, bool is3D, ScaleParameter& u, ScaleParameter* v,
                  AutoScaleSamples& samples) {
  const double us[3] = {u.low(), u.mid(), u.high()};
  for (double x : us) {
    u.put(x);
    if (!v) {
      TakeSample(expression, is3D, u, v, samples);
      continue;
    }
    const double vs[3] = {v->low(), v->mid(), v->high()};
    for (double y : vs) {
      v->put(y);
      TakeSample(expression, is3D, u, v, samples);
    }
  }
}

void RandomSamples(ObjHandle expression, bool is3D, ScaleParameter& u, ScaleParameter* v,
                   AutoScaleSamples& samples) {
  double m = AutoScaleRandom(std::numbers::pi);
  for (int k = 0; k < kAutoScaleRandomTries && samples.count() < kAutoScaleMaxSamples; ++k) {
    u.put(m * u.span() + u.low());
    m = AutoScaleRandom(m);
    if (v) {
      v->put(m * v->span() + v->low());
      m = AutoScaleRandom(m);
    }
    TakeSample(expression, is3D, u, v, samples);
  }
}

// Whether step i of the lattice is one of the fixed samples' places (the ends and the
// middle), which are sampled already: taking them twice would hide a lone outlier there
// from the damping of the bounds.
bool IsFixedPlace(int i, int steps) { return i == 0 || i == steps || 2 * i == steps; }

// Samples at the even lattice the item is drawn on: steps + 1 parameter values for one
// range, (steps + 1)^2 for two, less the fixed samples' places.
void LatticeSamples(ObjHandle expression, bool is3D, int steps, ScaleParameter& u,
                    ScaleParameter* v, AutoScaleSamples& samples) {
  const int unlimited = std::numeric_limits<int>::max();
  double p[3];
  bool wasDefined = false;
  double previous = u.low();
  for (int i = 0; i <= steps; ++i) {
    const double at = u.low() + u.span() * i / steps;
    u.put(at);
    if (!v) {
      const bool defined = EvalSample(expression, is3D, p);
      if (i > 0 && defined != wasDefined)
        EdgeSample(expression, is3D, u, defined ? at : previous, defined ? previous : at, samples);
      u.put(at);
      if (!IsFixedPlace(i, steps)) TakeSample(expression, is3D, u, v, samples, unlimited);
      wasDefined = defined;
      previous = at;
      continue;
    }
    for (int j = 0; j <= steps; ++j) {
      if (IsFixedPlace(i, steps) && IsFixedPlace(j, steps)) continue;
      v->put(v->low() + v->span() * j / steps);
      TakeSample(expression, is3D, u, v, samples, unlimited);
    }
  }
}

// The range asked for an axis that shows a range variable of the item itself (the x of
// y = f(x)): the axis keeps it whatever values the function has there.
std::optional<AxisBounds> AskedRange(ObjHandle item, int axis) {
  ObjHandle point = GetChild(item, 1);
  if (TypeOf(point) != kObjMatrix || axis >= ChildCount(point)) return std::nullopt;
  ObjHandle component = GetChild(point, axis);
  const ItemRanges ranges = RangesOf(item);
  for (ObjHandle eq : {ranges.first, ranges.second}) {
    if (!eq || TypeOf(eq) != kObjEqual || !IsEqual(GetChild(eq, 0), component)) continue;
    std::optional<AxisBounds> asked;
    const int raised = RunGuarded([&] {
      ScaleParameter u(eq);
      asked = AxisBounds{std::min(u.low(), u.high()), std::max(u.low(), u.high())};
    });
    if (raised) ClearErrorFlag();
    return asked;
  }
  return std::nullopt;
}

void PutSampleBounds(ObjHandle graph, ObjHandle item, const AutoScaleSamples& samples, bool is3D) {
  const int axes = is3D ? 3 : 2;
  ObjHandle bounds[6];
  for (int i = 0; i < axes; ++i) {
    AxisBounds b = SampleBounds(samples.coordinate[i]);
    if (const std::optional<AxisBounds> asked = AskedRange(item, i); asked && asked->high > asked->low)
      b = *asked;
    bounds[2 * i] = MakeReal(b.low);
    bounds[2 * i + 1] = MakeReal(b.high);
  }
  SetGraphRangeBounds(graph, bounds, axes, BoundRounding::kOutward);
}

void ScaleGraphFromItem(ObjHandle graph, ObjHandle item) {
  PrepareGraph(graph);
  SetTheory(ParentOf(item));
  if (IsUndefined(GetChild(item, kFirstRangeSlot))) return;
  const bool is3D = Is3DGraph(graph);
  AutoScaleSamples samples = SampleItemForScaling(item, is3D);
  AddLatticeSamples(item, is3D, GraphResolution(graph), &samples);
  PutSampleBounds(graph, item, samples, is3D);
}

}  // namespace

double AutoScaleRandom(double x) {
  const double p = (x + 2482.634976591441) * (x + 4369.58557314881);
  return p - std::floor(p);
}

ObjHandle FirstScalableItem(ObjHandle container) {
  ObjHandle first;
  ForEachGraphItem(container, [&](ObjHandle item) {
    if (!first && IsScalableKind(TypeOf(item))) first = item;
  });
  return first;
}

AutoScaleSamples SampleItemForScaling(ObjHandle item, bool is3D) {
  AutoScaleSamples samples;
  const ItemRanges ranges = RangesOf(item);
  ObjHandle expression = GetChild(item, 1);
  ScaleParameter u(ranges.first);
  // The second range is read with u at its start, so that its ends may name u.
  u.put(u.low());
  std::optional<ScaleParameter> v;
  if (ranges.second) v.emplace(ranges.second);
  ScaleParameter* second = v ? &*v : nullptr;
  FixedSamples(expression, is3D, u, second, samples);
  RandomSamples(expression, is3D, u, second, samples);
  return samples;
}

void AddLatticeSamples(ObjHandle item, bool is3D, int exponent, AutoScaleSamples* samples) {
  const ItemRanges ranges = RangesOf(item);
  const int resolution = 1 << std::clamp(exponent, 0, kMaxSamplingExponent);
  ScaleParameter u(ranges.first);
  u.put(u.low());
  std::optional<ScaleParameter> v;
  if (ranges.second) v.emplace(ranges.second);
  const int steps = v ? std::min(resolution, kAutoScaleMaxGridSteps)
                      : std::min(4 * resolution, kAutoScaleMaxCurveSteps);
  LatticeSamples(GetChild(item, 1), is3D, steps, u, v ? &*v : nullptr, *samples);
}

void AutoScaleGraph(ObjHandle graph) {
  ObjHandle item = FirstScalableItem(graph);
  if (!item) return;
  int raised = 0;
  {
    TheoryScope theory(CurrentTheory());  // scaling sets the item's theory
    raised = RunGuarded([&] { ScaleGraphFromItem(graph, item); });
  }
  if (raised) {
    GetUserServices().ShowError(raised);
    ClearErrorFlag();
  }
}

}  // namespace calvora
