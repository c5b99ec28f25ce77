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
#include "core/nodes/fresh_nodes.h"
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

// A whole number as MakeNumNode gives it, put in slot i of a fresh parent: an integer leaf
// made directly when it fits one.
void WholeNodeIn(ObjHandle parent, int i, std::uint64_t v) {
  if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
    FreshInteger(parent, i, static_cast<std::int32_t>(v), kFlagSimplified);
  else
    SetChild(parent, i, MakeNumNode(ExactNum::Integer(BigInt(v))));
}

// The parts of a term's coefficient: its numerator and denominator as magnitudes and its
// sign, or, for a coefficient over 64 bits, the coefficient itself.
struct CoeffParts {
  std::uint64_t num = 1, den = 1;
  bool negative = false;
  const ExactNum* big = nullptr;
  bool HasNumerator() const { return big ? big->Num() != 1 && big->Num() != -1 : num != 1; }
  bool HasDenominator() const { return big ? big->Den() != 1 : den != 1; }
};

CoeffParts PartsOf(const Terms& all, const Monomial& m) {
  CoeffParts c;
  if (m.big == kSmallCoeff) {
    c.num = static_cast<std::uint64_t>(m.num < 0 ? -m.num : m.num);
    c.den = static_cast<std::uint64_t>(m.den);
    c.negative = m.num < 0;
  } else {
    c.big = &all.big[m.big];
    c.negative = c.big->IsNegative();
  }
  return c;
}

// The numerator (or the denominator) of the coefficient's magnitude in slot i.
void NumberIn(ObjHandle parent, int i, const CoeffParts& c, bool denominator) {
  if (c.big) {
    ExactNum magnitude = c.big->Abs();
    SetChild(parent, i, MakeNumNode(ExactNum::Integer(denominator ? magnitude.Den() : magnitude.Num())));
  } else {
    WholeNodeIn(parent, i, denominator ? c.den : c.num);
  }
}

// The term c * product of generator powers as the simplifier's product builder writes it
// for plain variables, made in slot i of the fresh sum (or as a root when there is none):
// the numerator of |c| first (left out when 1), the variables in order, over the
// denominator of c, negated for a negative c. Each node is made in its place, top down.
ObjHandle MonomialTerm(ObjHandle sum, int i, const Terms& all, const Monomial& m, PolyReader& reader,
                       const std::vector<int>& order) {
  if (m.degree == 0) {  // the constant term, as a sum writes it
    ObjHandle number = MakeNumNode(m.big == kSmallCoeff ? ExactNum::Rational(m.num, m.den) : all.big[m.big]);
    if (sum) SetChild(sum, i, number);
    return number;
  }
  CoeffParts c = PartsOf(all, m);
  const std::uint64_t* exps = all.ExpsOf(m);
  int factors = c.HasNumerator() ? 1 : 0;
  for (std::size_t k = 0; k < all.n; ++k) factors += exps[k] != 0 ? 1 : 0;
  UniqueTree root;  // owns what is made when there is no sum to hold it
  ObjHandle top = kNoObj, at = sum;
  int slot = i;
  auto place = [&](char type, int slots) {
    ObjHandle h = FreshNode(at, slot, type, slots, 0, kFlagSimplified);
    if (!top) {
      top = h;
      if (!sum) root.reset(h);
    }
    at = h;
    slot = 0;
    return h;
  };
  if (c.negative) place(kObjNegate, 1);
  ObjHandle quotient = c.HasDenominator() ? place(kObjQuotient, 2) : kNoObj;
  if (factors > 1) place(kObjProduct, factors);
  ObjHandle product = at;
  int productSlot = slot;
  if (c.HasNumerator()) NumberIn(product, productSlot++, c, false);
  for (std::size_t k = 0; k < all.n; ++k) {
    if (exps[k] == 0) continue;
    ObjHandle base = reader.GeneratorTree(order[k]);
    slot = productSlot++;
    at = product;
    if (exps[k] == 1) {
      ObjHandle leaf = FreshLeafCopy(at, slot, base, 0);
      if (!top) {
        top = leaf;
        if (!sum) root.reset(leaf);
      }
    } else {
      ObjHandle power = place(kObjPower, 2);
      FreshLeafCopy(power, 0, base, 0);
      WholeNodeIn(power, 1, exps[k]);
    }
  }
  if (quotient) NumberIn(quotient, 1, c, true);
  static_cast<void>(root.release());  // the caller owns the term from here
  return top;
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
  if (all.terms.size() == 1) return MonomialTerm(kNoObj, 0, all, all.terms[0], reader, order);
  // The sum is made with its number of terms and filled in place, in one pass.
  UniqueTree sum(Mark(MakeNary(kObjSum, static_cast<int>(all.terms.size()))));
  for (std::size_t k = 0; k < all.terms.size(); ++k) {
    CheckUserAbort();
    MonomialTerm(sum.get(), static_cast<int>(k), all, all.terms[k], reader, order);
  }
  return sum.release();
}

}  // namespace calvora
