#include "graphs/tables/table_function.h"

#include <cmath>
#include <limits>

#include "calc/evaluator/calc_definitions.h"
#include "calc/evaluator/calc_eval.h"
#include "calc/values/calc_stack.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "graphs/model/table_node.h"

namespace calvora {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// How far past the last sample (in steps) an argument still counts as at it.
constexpr double kLastSampleSlack = 1e-10;

enum class Curve { kCubic, kLeftParabola, kRightParabola, kLine };

// Which curve the interval starting at sample c uses.
Curve ChooseCurve(ObjHandle table, std::int32_t c, std::int32_t count) {
  auto available = [&](std::int32_t k) {
    if (k < 0 || k >= count) return false;
    std::complex<double> v = TableComplexValue(table, k);
    return std::isfinite(v.real()) && std::isfinite(v.imag());
  };
  bool before = available(c - 1);
  bool after = available(c + 2);
  if (before && after) return Curve::kCubic;
  if (before) return Curve::kLeftParabola;
  if (after) return Curve::kRightParabola;
  return Curve::kLine;
}

// One part (real or imaginary) of the samples around the interval, by the chosen curve.
// v[0..3] are the samples c - 1, c, c + 1, c + 2 (those the curve does not read may be
// anything).
double Evaluate(Curve curve, const double v[4], double t) {
  switch (curve) {
    case Curve::kCubic:
      return (t * t * (t - 1) * v[3] - t * (3 * t * t - 4 * t - 1) * v[2] +
              (t - 1) * (3 * t * t - 2 * t - 2) * v[1] - t * (t - 1) * (t - 1) * v[0]) /
             2;
    case Curve::kLeftParabola:
      return v[1] + t * ((v[2] - v[0]) + (v[0] + v[2] - 2 * v[1]) * t) / 2;
    case Curve::kRightParabola:
      return v[1] + t * ((4 * v[2] - v[3] - 3 * v[1]) + (v[1] + v[3] - 2 * v[2]) * t) / 2;
    case Curve::kLine:
      break;
  }
  return (1 - t) * v[1] + t * v[2];
}

// The argument of a table's name standing alone: the variable of its head y(x).
ObjHandle HeadArgument(ObjHandle table) {
  ObjHandle head = TableHead(table);
  if (TypeOf(head) != kObjApply || ChildCount(head) != 2) RaiseErrorWithObj(kMsgTableNeedsFunctionHead, table);
  return GetChild(head, 1);
}

double ArgumentValue(ObjHandle argument, ObjHandle table) {
  CalcValue value = CalcEvalValue(argument);
  if (!value.isScalar()) {
    ObjHandle holder = ParentOf(argument);
    RaiseErrorWithObj(kMsgWrongArgumentCount, TypeOf(holder) == kObjApply ? holder : table);
  }
  PushValue(value);
  return PopReal();
}

}  // namespace

std::complex<double> InterpolateTable(ObjHandle table, double x) {
  if (!IsTable(table)) return {kNaN, kNaN};
  const std::complex<double> undefined(kNaN, IsComplexTable(table) ? kNaN : 0.0);
  std::int32_t count = TableCount(table);
  double u = (x - TableStart(table)) / TableStep(table);
  if (!std::isfinite(u)) return undefined;
  double cf = std::floor(u);
  double t = u - cf;
  if (cf < 0 || cf >= count) return undefined;
  std::int32_t c = static_cast<std::int32_t>(cf);
  if (c == count - 1) {
    if (t > kLastSampleSlack) return undefined;
    if (count == 1) return TableComplexValue(table, 0);
    c = count - 2;
    t += 1;
  }
  Curve curve = ChooseCurve(table, c, count);
  double re[4], im[4];
  for (int i = 0; i < 4; ++i) {
    std::complex<double> v = TableComplexValue(table, c - 1 + i);  // NaN outside the samples
    re[i] = v.real();
    im[i] = v.imag();
  }
  double real = Evaluate(curve, re, t);
  if (!IsComplexTable(table)) return {real, 0.0};
  return {real, Evaluate(curve, im, t)};
}

void CalcTableFunction(ObjHandle argument, ObjHandle table) {
  if (!argument) argument = HeadArgument(table);
  double x = ArgumentValue(argument, table);
  std::complex<double> v = InterpolateTable(table, x);
  if (IsComplexTable(table)) PushComplex(v.real(), v.imag());
  else PushReal(v.real());
}

}  // namespace calvora
