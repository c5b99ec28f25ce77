// Powers of numbers and the joining of numeric radicals: each number has one form, with its
// perfect powers taken out of its roots and the radicals of one index under one root.
#include "algebra/engine/simplifier/simp_internal.h"

#include <cmath>
#include <utility>
#include <vector>

#include "algebra/engine/numbers/number_form.h"
#include "core/nodes/obj_lifetime.h"

namespace calvora {

// base ^ exponent of two numbers as coef * restBase ^ restExp, as exactly as possible:
// integer powers exactly (while they stay below the digit limit), roots exactly when they
// come out, else with their perfect powers taken out (sqrt(12) = 2 sqrt(3)). A negative base
// under a fractional power stays as it stands.
void NumericPower(const ExactNum& base, const ExactNum& exp, ExactNum* coef, ExactNum* restBase,
                  ExactNum* restExp, bool* hasRest) {
  *coef = ExactNum::Integer(1);
  *restBase = base;
  *restExp = exp;
  *hasRest = true;
  ExactNum value;
  if (exp.IsInteger()) {
    if (PowerInteger(base, exp.Num(), &value, kMaxExactDigits)) {
      *coef = value;
      *hasRest = false;
    }
    return;
  }
  if (!base.IsExact() || !exp.IsExact()) {
    double b = base.ToDouble(), e = exp.ToDouble();
    if (b < 0 && e != std::floor(e)) return;
    *coef = ExactNum::Real(std::pow(b, e));
    *hasRest = false;
    return;
  }
  if (base.IsZero() && exp.Sign() > 0) {  // 0^(p/q) = 0
    *coef = base;
    *hasRest = false;
    return;
  }
  if (base.IsNegative() || base.IsZero()) return;
  // exp = p / q = k + r / q with 0 < r < q.
  BigInt p = exp.Num(), q = exp.Den();
  BigInt k = p / q, r = p % q;
  if (r < 0) {
    r += q;
    k -= 1;
  }
  if (q > 64 || !PowerInteger(base, k, &value, kMaxExactDigits)) return;
  unsigned n = q.convert_to<unsigned>();
  BigInt outNum, inNum, outDen, inDen;
  if (ExactRoot(base.Num(), n, &outNum)) inNum = 1;
  else ExtractRootFactor(base.Num(), n, &outNum, &inNum);
  if (ExactRoot(base.Den(), n, &outDen)) inDen = 1;
  else ExtractRootFactor(base.Den(), n, &outDen, &inDen);
  ExactNum outside;
  if (!PowerInteger(ExactNum::Rational(outNum, outDen), r, &outside, kMaxExactDigits)) return;
  *coef = value * outside;
  *restBase = ExactNum::Rational(inNum, inDen);
  *restExp = ExactNum::Rational(r, q);
  *hasRest = !restBase->IsOne();
}

// A number to an exact power between 0 and 1 (what NumericPower leaves of a root): its
// positive exact base.
bool IsNumericRadical(const Factor& f, ExactNum* base) {
  if (f.symExp || !f.numExp.IsExact() || f.numExp.Sign() <= 0 || f.numExp.Den() == 1 ||
      f.numExp.Den() > 64 || f.numExp.Num() >= f.numExp.Den())
    return false;
  return NumFromNode(f.base, base) && base->IsExact() && base->Sign() > 0;
}

// The numeric radicals of one index join under one radical in its normal form, so that each
// number has one form: sqrt(2) sqrt(3) = sqrt(6), 2^(1/3) 4^(1/3) = 2, sqrt(1/2) = sqrt(2)/2,
// 2^(2/3) = 4^(1/3). (Only positive bases: the principal roots of negative numbers do not
// multiply so.) A radicand too large to factor leaves its radicals as they are.
void JoinNumericRadicals(ExactNum* coef, std::vector<Factor>* factors) {
  std::vector<Factor> rest;
  std::vector<std::pair<unsigned, ExactNum>> radicands;  // index, product of base^numerator
  std::vector<std::vector<Factor>> members;
  for (Factor& f : *factors) {
    ExactNum base, power;
    if (!IsNumericRadical(f, &base) ||
        !PowerInteger(base, f.numExp.Num(), &power, kMaxExactDigits)) {
      rest.push_back(f);
      continue;
    }
    unsigned q = f.numExp.Den().convert_to<unsigned>();
    std::size_t i = 0;
    while (i < radicands.size() && radicands[i].first != q) ++i;
    if (i == radicands.size()) {
      radicands.push_back({q, ExactNum::Integer(1)});
      members.emplace_back();
    }
    radicands[i].second = radicands[i].second * power;
    members[i].push_back(f);
  }
  for (std::size_t i = 0; i < radicands.size(); ++i) {
    ExactNum outside;
    BigInt inside;
    unsigned index = 0;
    if (!NormalRadical(radicands[i].second, radicands[i].first, &outside, &inside, &index)) {
      rest.insert(rest.end(), members[i].begin(), members[i].end());
      continue;
    }
    for (Factor& f : members[i]) DisposeObj(f.base);
    *coef = *coef * outside;
    if (inside != 1)
      rest.push_back(Factor{MakeNumNode(ExactNum::Integer(inside)), ExactNum::Rational(1, index), kNoObj});
  }
  factors->swap(rest);
}

}  // namespace calvora
