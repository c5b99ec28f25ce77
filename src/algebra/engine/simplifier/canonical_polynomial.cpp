#include "algebra/engine/simplifier/canonical_polynomial.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/numbers/order.h"
#include "algebra/engine/simplifier/simp_internal.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/memory.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"
#include "core/user_abort.h"

namespace calvora {
namespace {

// One term of the polynomial: its coefficient (num / den when it fits 64 bits, else the
// entry `big` of the terms' list of large coefficients) and where its exponents start in the
// flat list of all the terms' exponents, by the generators in canonical order. Plain words,
// so that putting the terms in order moves no numbers.
constexpr std::size_t kSmallCoeff = static_cast<std::size_t>(-1);
struct Monomial {
  std::int64_t num = 0, den = 1;
  std::size_t big = kSmallCoeff;
  std::size_t exps = 0;
  std::uint64_t degree = 0;
};

// The terms and their exponents, n a term, in one list.
struct Terms {
  std::vector<Monomial> terms;
  std::vector<std::uint64_t> exps;
  std::vector<ExactNum> big;
  std::size_t n = 0;
  const std::uint64_t* ExpsOf(const Monomial& m) const { return exps.data() + m.exps; }
};

// The canonical order of two terms of distinct monomials: falling degree; then factor by
// factor, the earlier base first and of one base the higher power first; then the shorter
// list of factors; a number last.
bool TermBefore(const Terms& all, const Monomial& a, const Monomial& b) {
  if (a.degree != b.degree) return a.degree > b.degree;
  const std::uint64_t* ae = all.ExpsOf(a);
  const std::uint64_t* be = all.ExpsOf(b);
  std::size_t i = 0, j = 0, n = all.n;
  while (true) {
    while (i < n && ae[i] == 0) ++i;
    while (j < n && be[j] == 0) ++j;
    if (i == n || j == n) return i == n && j != n ? true : false;
    if (i != j) return i < j;
    if (ae[i] != be[j]) return ae[i] > be[j];
    ++i;
    ++j;
  }
}

// The node MakeNumNode gives for a whole number, made directly when it is an integer leaf.
ObjHandle WholeNode(std::uint64_t v) {
  if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
    return Mark(MakeInteger(static_cast<std::int32_t>(v)));
  return MakeNumNode(ExactNum::Integer(BigInt(v)));
}

// The term c * product of generator powers as the simplifier's product builder writes it
// for plain variables: the numerator of |c| first (left out when 1), the variables in
// order, over the denominator of c, negated for a negative c. The product is made with its
// number of factors and filled in place.
ObjHandle MonomialTerm(const Terms& all, const Monomial& m, PolyReader& reader, const std::vector<int>& order) {
  if (m.degree == 0) {  // the constant term, as a sum writes it
    return MakeNumNode(m.big == kSmallCoeff ? ExactNum::Rational(m.num, m.den) : all.big[m.big]);
  }
  UniqueTree numerator;
  UniqueTree denominator;
  bool negative;
  if (m.big == kSmallCoeff) {
    std::uint64_t magnitude = static_cast<std::uint64_t>(m.num < 0 ? -m.num : m.num);
    if (magnitude != 1) numerator.reset(WholeNode(magnitude));
    if (m.den != 1) denominator.reset(WholeNode(static_cast<std::uint64_t>(m.den)));
    negative = m.num < 0;
  } else {
    const ExactNum& coef = all.big[m.big];
    ExactNum magnitude = coef.Abs();
    if (magnitude.Num() != 1) numerator.reset(MakeNumNode(ExactNum::Integer(magnitude.Num())));
    if (magnitude.Den() != 1) denominator.reset(MakeNumNode(ExactNum::Integer(magnitude.Den())));
    negative = coef.IsNegative();
  }
  const std::uint64_t* exps = all.ExpsOf(m);
  int factors = numerator ? 1 : 0;
  for (std::size_t k = 0; k < all.n; ++k) factors += exps[k] != 0 ? 1 : 0;
  auto factor = [&](std::size_t k) {
    ObjHandle base = DupObj(reader.GeneratorTree(order[k]));
    return exps[k] == 1 ? base : Mark(MakePower(base, WholeNode(exps[k])));
  };
  UniqueTree result;
  if (factors == 1 && !numerator) {
    for (std::size_t k = 0; k < all.n && !result; ++k)
      if (exps[k] != 0) result.reset(factor(k));
  } else {
    result.reset(Mark(MakeNary(kObjProduct, factors)));
    int at = 0;
    if (numerator) SetChild(result.get(), at++, numerator.release());
    for (std::size_t k = 0; k < all.n; ++k)
      if (exps[k] != 0) SetChild(result.get(), at++, factor(k));
  }
  if (denominator) result.reset(Mark(MakeQuotient(result.release(), denominator.release())));
  return negative ? Mark(MakeNegate(result.release())) : result.release();
}

}  // namespace

ObjHandle CanonicalPolynomialTree(PolyReader& reader, const RationalPoly& p) {
  if (!reader.AllGeneratorsAreSymbols()) return kNoObj;
  std::int64_t length = p.Length();
  if (length > kMaxOperands) RaiseError(kMsgTooManyOperands);
  int n = reader.GeneratorCount();
  std::vector<int> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return OrderLess(reader.GeneratorTree(a), reader.GeneratorTree(b));
  });
  Terms all;
  all.n = order.size();
  all.terms.resize(static_cast<std::size_t>(length));
  all.exps.reserve(all.n * all.terms.size());
  std::vector<std::uint64_t> raw;
  for (std::int64_t t = 0; t < length; ++t) {
    Monomial& m = all.terms[static_cast<std::size_t>(t)];
    if (!p.TermExponents(t, &raw)) RaiseError(kMsgOutOfMemory);
    if (!p.TermCoeffSmall(t, &m.num, &m.den)) {
      m.big = all.big.size();
      all.big.push_back(p.TermCoeff(t));
    }
    m.exps = all.exps.size();
    for (int g : order) {
      all.exps.push_back(raw[static_cast<std::size_t>(g)]);
      m.degree += raw[static_cast<std::size_t>(g)];
    }
  }
  // A ring ordered by degree, then lexicographically over the generators in canonical order
  // (as the expansion makes it), gives the terms in this order already; one pass checks it.
  auto before = [&all](const Monomial& a, const Monomial& b) { return TermBefore(all, a, b); };
  if (!std::is_sorted(all.terms.begin(), all.terms.end(), before))
    std::sort(all.terms.begin(), all.terms.end(), before);
  if (all.terms.empty()) return Mark(MakeZero());
  if (all.terms.size() == 1) return MonomialTerm(all, all.terms[0], reader, order);
  // The sum is made with its number of terms and filled in place, in one pass.
  UniqueTree sum(Mark(MakeNary(kObjSum, static_cast<int>(all.terms.size()))));
  for (std::size_t k = 0; k < all.terms.size(); ++k) {
    CheckUserAbort();
    SetChild(sum.get(), static_cast<int>(k), MonomialTerm(all, all.terms[k], reader, order));
  }
  return sum.release();
}

}  // namespace calvora
