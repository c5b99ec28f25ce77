#include "graphs/sampling/curve_layout.h"

#include <algorithm>
#include <cmath>

#include "calc/evaluator/calculator.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/knowledge/knowledge.h"
#include "core/text/number_text.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/sampling/curve_linearity.h"
#include "graphs/sampling/plot_points.h"

namespace calvora {
namespace {

constexpr std::int32_t kIndependentOfAll = 2;
constexpr double kLogRatio = 100;

ObjHandle IndependenceOf(ObjHandle variable) {
  KnowledgeEntry* e = IsVariable(variable) ? FindVarKnowledge(variable) : nullptr;
  if (!e || !IsLiveHandle(e->independence) || TypeOf(e->independence) != kObjIndependence)
    return kNoObj;
  return e->independence;
}

bool IsIndependentOfAll(ObjHandle independence) {
  MenuButton* kind = independence ? IndependenceKindButton(independence) : nullptr;
  return kind && kind->value == kIndependentOfAll;
}

// A component that can vary along the curve of the range variable.
bool AcceptableComponent(ObjHandle c, ObjHandle variable, ObjHandle rangeIndependence) {
  if (!IsVariable(c) || RefBuiltinCode(c) != 0) return true;
  ObjHandle own = IndependenceOf(c);
  if (IsIndependentOfAll(own)) return false;
  if (!own || own != rangeIndependence) return true;
  return IsEqual(c, variable);
}

bool IsIntegerLiteral(ObjHandle e) {
  if (TypeOf(e) == kObjInteger) return true;
  if (TypeOf(e) != kObjNumber) return false;
  double v = ParseNumText(LeafText(e));
  return std::isfinite(v) && v == std::floor(v);
}

// integer ^ built-in, as log-scaled graphs write the ends of their ranges.
bool IsPowerOfBuiltin(ObjHandle e) {
  return TypeOf(e) == kObjPower && ChildCount(e) == 2 && IsIntegerLiteral(GetChild(e, 0)) &&
         RefBuiltinCode(GetChild(e, 1)) != 0;
}

void LayOutLinear(ObjHandle array, ObjHandle expression, ObjHandle variable, int resolution) {
  int count = CurrentGraphTransform().is3D ? resolution / 2 + 2 : 2;
  CheckCurveIndependence(expression, variable);
  ResizePointArray(array, count);
  SpreadCurvePoints(array);
  SetPointArrayKind(array, kPointsLinear);
}

void LayOutCurved(ObjHandle array, ObjHandle rangeSpec, int resolution) {
  ResizePointArray(array, 4 * resolution);
  SpreadCurvePoints(array);
  SetPointArrayKind(array, kPointsCurved);
  ObjHandle ends = GetChild(rangeSpec, 1);
  if (TypeOf(ends) != kObjRange || !IsPowerOfBuiltin(GetChild(ends, 0)) ||
      !IsPowerOfBuiltin(GetChild(ends, 1)))
    return;
  double a = CalcReal(GetChild(ends, 0));
  double b = CalcReal(GetChild(ends, 1));
  if (a > 0 && b > 0 && b / a >= kLogRatio) SpreadLogarithmic(array, a, b);
}

}  // namespace

int CurveResolution(ObjHandle expression) {
  return 1 << std::clamp(GraphResolution(expression), 0, kMaxSamplingExponent);
}

bool IsLinearPoint(ObjHandle expression, ObjHandle variable) {
  if (TypeOf(expression) != kObjMatrix) return LinearAfterDefinitions(expression, variable);
  for (int i = 0; i < ChildCount(expression); ++i)
    if (!LinearAfterDefinitions(GetChild(expression, i), variable)) return false;
  return true;
}

void CheckCurveIndependence(ObjHandle expression, ObjHandle variable) {
  ObjHandle rangeIndependence = IndependenceOf(variable);
  if (IsIndependentOfAll(rangeIndependence))
    RaiseErrorWithObj(kMsgRangeIndependentOfAll, variable);
  if (TypeOf(expression) != kObjMatrix) return;
  for (int i = 0; i < ChildCount(expression); ++i)
    if (AcceptableComponent(GetChild(expression, i), variable, rangeIndependence)) return;
  RaiseErrorWithObj(kMsgAllComponentsIndependent, expression);
}

void LayOutCurveArray(ObjHandle array, ObjHandle expression, ObjHandle rangeSpec, int resolution) {
  ObjHandle variable = GetChild(rangeSpec, 0);
  if (IsLinearPoint(expression, variable)) {
    LayOutLinear(array, expression, variable, resolution);
  } else {
    LayOutCurved(array, rangeSpec, resolution);
  }
}

void SpreadLogarithmic(ObjHandle array, double a, double b) {
  int n = PointCount(array);
  PlotPoint* r = PointRecords(array);
  double logRatio = std::log(b / a);
  int previous = -1;
  for (int i = 0; i < n; ++i) {
    double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
    double p = std::floor((std::exp(t * logRatio) - 1) * kLastPosition * a / (b - a) + 0.5);
    int position = std::isfinite(p) ? static_cast<int>(std::clamp(p, 0.0, double{kLastPosition})) : 0;
    if (position <= previous) position = previous + 1;
    position = std::min(position, kLastPosition);
    r[i].position = static_cast<SamplePosition>(position);
    previous = position;
  }
}

}  // namespace calvora
