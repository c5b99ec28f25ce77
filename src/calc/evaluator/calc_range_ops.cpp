// Sums 's' and products 'x' over a whole-number range of their index variable. A finite
// range takes every term; an infinite upper end sums until the terms stop changing the
// result. A slowly converging sum of scalars (1/k^2, whose terms matter to 1e8 terms;
// 1/k^1.5, to 1e20) is extrapolated from its partial sums after 16, 32, 64, ... terms
// (series_extrapolation.h) once an estimate is near full precision; when the terms run
// out (kMaxSeriesTerms), the better estimate within 1e-10 is the value. A series that
// settles no way is undefined: a divergent one (1/k, 1/sqrt k) among them.
#include <cmath>
#include <limits>

#include "calc/values/calc_arith.h"
#include "calc/evaluator/calc_bindings.h"
#include "calc/evaluator/calc_eval.h"
#include "calc/evaluator/calc_nodes.h"
#include "calc/values/calc_stack.h"
#include "calc/numeric/series_extrapolation.h"
#include "core/nodes/obj.h"
#include "core/user_abort.h"

namespace calvora {
namespace {

constexpr long kMaxSeriesTerms = 1 << 20;
constexpr int kSettledTerms = 20;  // negligible terms in a row that end a series

enum class Fold { kSum, kProduct };

CalcValue Combine(Fold fold, const CalcValue& acc, const CalcValue& term) {
  return fold == Fold::kSum ? AddValues(acc, term) : MultiplyValues(acc, term);
}

double Magnitude(const CalcValue& v) {
  double m = 0;
  for (const Complex& z : v.data) m = std::fmax(m, std::abs(z));
  return m;
}

// A term that does not change the result any more: 0 for a sum, 1 for a product.
bool Negligible(Fold fold, const CalcValue& acc, const CalcValue& term) {
  double scale = 1e-16 * Magnitude(acc);
  if (fold == Fold::kSum) return Magnitude(term) <= scale;
  if (!term.isScalar()) return false;
  return std::abs(term.data[0] - Complex(1.0, 0.0)) <= 1e-16;
}

CalcValue IndexValue(double k) {
  return FitsInt32(k) ? IntegerValue(static_cast<std::int32_t>(k)) : RealValue(k);
}

constexpr double kFirstRecordedSum = 16;
// The term at a record over the term at the record before, at most, for terms that tend to 0.
constexpr double kTermsShrink = 0.99;

// The better of the two extrapolations that is good enough to offer, else undefined.
CalcValue Extrapolated(const PartialSumExtrapolation& richardson, const GeometricBlockExtrapolation& blocks) {
  bool r = richardson.Usable(), g = blocks.Usable();
  if (r && (!g || richardson.error() <= blocks.error())) return ComplexValue(richardson.best());
  if (g) return ComplexValue(blocks.best());
  return UndefinedValue();
}

CalcValue Series(Fold fold, ScopedVarBinding& index, double a, const CalcBody& body) {
  CalcValue acc = IntegerValue(fold == Fold::kSum ? 0 : 1);
  int settled = 0;
  PartialSumExtrapolation richardson;
  GeometricBlockExtrapolation blocks;
  CompensatedSum sum;  // the scalar sum, for the extrapolations
  bool scalar = fold == Fold::kSum;  // only sums of scalars are extrapolated
  // The partial sums are recorded through the indexes 16, 32, 64, ..., so that each block
  // between two records holds the terms of the indexes n + 1 to 2n, for a whole start up
  // to 16; from another start, after 16, 32, 64, ... terms.
  bool byIndex = a == std::floor(a) && std::fabs(a) <= kFirstRecordedSum;
  double nextRecord = kFirstRecordedSum;
  double lastRecordedTerm = std::numeric_limits<double>::infinity();
  bool shrinking = false;
  for (long j = 0; j < kMaxSeriesTerms; ++j) {
    if ((j & 1023) == 1023) CheckUserAbort();
    double k = a + static_cast<double>(j);
    index.set(IndexValue(k));
    CalcValue term = CalcEvalBody(body);
    settled = Negligible(fold, acc, term) ? settled + 1 : 0;
    acc = Combine(fold, acc, term);
    if (!std::isfinite(Magnitude(acc))) return UndefinedValue();
    if (settled >= kSettledTerms) return acc;
    scalar = scalar && acc.isScalar() && term.isScalar();
    if (!scalar) continue;
    sum.Add(term.data[0]);
    if ((byIndex ? k : static_cast<double>(j + 1)) == nextRecord) {
      nextRecord *= 2;
      // A sum is extrapolated only while its terms tend to 0: the partial sums of
      // sum (-1)^k repeat, which would look like a limit.
      double size = std::abs(term.data[0]);
      shrinking = size <= kTermsShrink * lastRecordedTerm;
      lastRecordedTerm = size;
      bool precise = richardson.Add(sum.value());
      if (precise && shrinking) return ComplexValue(richardson.best());
      if (blocks.Add(sum.value()) && shrinking) return ComplexValue(blocks.best());
    }
  }
  return scalar && shrinking ? Extrapolated(richardson, blocks) : UndefinedValue();
}

CalcValue Finite(Fold fold, ScopedVarBinding& index, double a, double b, const CalcBody& body) {
  CalcValue acc = IntegerValue(fold == Fold::kSum ? 0 : 1);
  double terms = std::floor(b - a + 1e-9) + 1;
  for (double j = 0; j < terms; ++j) {
    if (std::fmod(j, 1024.0) == 1023.0) CheckUserAbort();
    index.set(IndexValue(a + j));
    acc = Combine(fold, acc, CalcEvalBody(body));
  }
  return acc;
}

void Iterate(Fold fold, ObjHandle variable, ObjHandle lower, ObjHandle upper,
             const CalcBody& body, ObjHandle node) {
  if (!IsBindableVar(variable) || !lower || !upper) UnCalc(node);
  double a = CalcEvalReal(lower);
  double b = CalcEvalReal(upper);
  if (std::isnan(a) || std::isnan(b) || std::isinf(a)) return PushValue(UndefinedValue());
  ScopedVarBinding index(variable, IndexValue(a));
  if (std::isinf(b)) return PushValue(b > 0 ? Series(fold, index, a, body) : IntegerValue(fold == Fold::kSum ? 0 : 1));
  PushValue(Finite(fold, index, a, b, body));
}

}  // namespace

// A sum sign alone has nothing to sum.
void CalcSummationNode(ObjHandle node) { UnCalc(node); }

void CalcSumOn(ObjHandle sum, const CalcBody& body) {
  if (ChildCount(sum) != 3) UnCalc(sum);
  Iterate(Fold::kSum, GetChild(sum, 0), GetChild(sum, 1), GetChild(sum, 2), body, sum);
}

void CalcRangeProductNode(ObjHandle node) {
  if (ChildCount(node) != 4) UnCalc(node);
  Iterate(Fold::kProduct, GetChild(node, 1), GetChild(node, 2), GetChild(node, 3),
          CalcBody{GetChild(node, 0)}, node);
}

}  // namespace calvora
