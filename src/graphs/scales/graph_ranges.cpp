#include "graphs/scales/graph_ranges.h"

#include <cmath>

#include "algebra/engine/simplifier/expand.h"
#include "algebra/engine/simplifier/simp.h"
#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/errors.h"
#include "core/text/number_text.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"
#include "graphs/model/graph_node.h"
#include "notebook/notebook.h"

namespace calvora {
namespace {

bool IsPlainNumber(ObjHandle node) {
  switch (TypeOf(node)) {
    case kObjInteger:
    case kObjReal:
    case kObjNumber:
      return true;
    case kObjNegate:
      return IsPlainNumber(GetChild(node, 0));
    case kObjQuotient:
      return IsPlainNumber(GetChild(node, 0)) && IsPlainNumber(GetChild(node, 1));
    default:
      return false;
  }
}

// k steps, computed as k m / 10^e for steps below 1 so that 0.1-steps give 0.3, not
// 0.30000000000000004.
double StepMultiple(double k, double step) {
  if (step >= 1) return k * step;
  const double tens = std::round(std::pow(10.0, -std::floor(std::log10(step))));
  return k * std::round(step * tens) / tens;
}

// The number of steps in v: the nearest whole number, or the next one down or up
// (direction -1, +1), a quotient a hair off a whole number counting as on it.
double StepCount(double v, double step, int direction) {
  constexpr double kHair = 1e-9;
  const double q = v / step;
  if (direction < 0) return std::floor(q + kHair);
  if (direction > 0) return std::ceil(q - kHair);
  return std::floor(q + 0.5);
}

double RoundToStep(double v, double step, int direction) {
  if (v >= 0) return StepMultiple(StepCount(v, step, direction), step);
  return -StepMultiple(StepCount(-v, step, -direction), step);
}

ObjHandle Normalised(ObjHandle bound) {
  return ExpandExpr(SimpExpr(UniqueTree(bound))).release();
}

// Evaluates both bounds; false (error cleared) when either does not give a finite number.
bool EvalPair(ObjHandle low, ObjHandle high, double* lo, double* hi) {
  if (RunGuarded([&] {
        *lo = CalcReal(low);
        *hi = CalcReal(high);
      })) {
    ClearErrorFlag();
    return false;
  }
  return std::isfinite(*lo) && std::isfinite(*hi);
}

// A plain-number bound takes the value it is moved apart to.
void MoveApart(ObjHandle* bound, double value) {
  if (!IsPlainNumber(*bound)) return;
  DisposeObj(*bound);
  *bound = MakeReal(value);
}

void RoundPair(ObjHandle* low, ObjHandle* high, BoundRounding rounding) {
  double lo = 0, hi = 0;
  if (!EvalPair(*low, *high, &lo, &hi)) return;
  if (hi == lo) {
    const double apart = 0.01 * (std::fabs(lo) + std::fabs(hi));
    lo -= apart;
    hi += apart;
    MoveApart(low, lo);
    MoveApart(high, hi);
  }
  const double step = NiceStep((hi - lo) / 30);
  if (!(step > 0) || !std::isfinite(step)) return;
  // Outward means away from the middle, whichever way the axis runs.
  const int down = rounding == BoundRounding::kOutward ? (lo <= hi ? -1 : 1) : 0;
  *low = RoundBoundToStep(*low, step, down);
  *high = RoundBoundToStep(*high, step, -down);
}

}  // namespace

void PutAxisRange(ObjHandle graph, int axis, ObjHandle low, ObjHandle high) {
  const int slot = GraphRangeSlot(graph, axis);
  if (slot < 0) {
    DisposeObj(low);
    DisposeObj(high);
    return;
  }
  ObjHandle range = GetChild(graph, slot);
  if (TypeOf(range) == kObjRange && ChildCount(range) == 2) {
    SetChild(range, 0, low);
    SetChild(range, 1, high);
  } else {
    range = MakeRange(low, high);
    SetChild(graph, slot, range);
  }
  GetCoreServices().InvalChange(range);
}

ObjHandle RoundBoundToStep(ObjHandle bound, double step, int direction) {
  if (TypeOf(bound) == kObjSum) {
    for (int i = 0; i < ChildCount(bound); ++i) {
      ObjHandle term = TakeChild(bound, i);
      SetChild(bound, i, RoundBoundToStep(term, step, direction));
    }
    return bound;
  }
  if (!IsPlainNumber(bound)) return bound;
  double value = 0;
  if (RunGuarded([&] { value = CalcReal(bound); })) {
    ClearErrorFlag();
    return bound;
  }
  DisposeObj(bound);
  return MakeReal(RoundToStep(value, step, direction));
}

void SetGraphRangeBounds(ObjHandle graph, ObjHandle* bounds, int axisCount,
                         BoundRounding rounding) {
  TheoryScope theory(graph);
  for (int i = 0; i < axisCount; ++i) {
    ObjHandle low = Normalised(bounds[2 * i]);
    ObjHandle high = Normalised(bounds[2 * i + 1]);
    RoundPair(&low, &high, rounding);
    PutAxisRange(graph, i, low, high);
  }
  MarkNotebookDirty();
}

void SetGraphRanges2D(ObjHandle graph, ObjHandle xlow, ObjHandle xhigh, ObjHandle ylow,
                      ObjHandle yhigh) {
  ObjHandle bounds[4] = {xlow, xhigh, ylow, yhigh};
  SetGraphRangeBounds(graph, bounds, 2);
}

void SetGraphRanges3D(ObjHandle graph, ObjHandle bounds[6]) {
  SetGraphRangeBounds(graph, bounds, 3);
}

ObjHandle BoundPlus(ObjHandle bound, double delta) {
  return MakeSum(DupObj(bound), MakeReal(delta));
}

}  // namespace calvora
