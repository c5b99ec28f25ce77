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
// for plain variables, made in slot i of a fresh parent: the numerator of |c| first (left
// out when 1), the variables in order (bases, by the terms' exponents), over the
// denominator of c, negated for a negative c. Each node is made in its place, top down, so
// that the parent's owner frees what was made if an allocation fails.
void MonomialTerm(ObjHandle parent, int i, const Terms& all, const Monomial& m, const ObjHandle* bases) {
  if (m.degree == 0) {  // the constant term, as a sum writes it
    SetChild(parent, i, MakeNumNode(m.big == kSmallCoeff ? ExactNum::Rational(m.num, m.den) : all.big[m.big]));
    return;
  }
  CoeffParts c = PartsOf(all, m);
  const std::uint64_t* exps = all.ExpsOf(m);
  int factors = c.HasNumerator() ? 1 : 0;
  for (std::size_t k = 0; k < all.n; ++k) factors += exps[k] != 0 ? 1 : 0;
  ObjHandle at = parent;
  int slot = i;
  auto place = [&](char type, int slots) {
    at = FreshNode(at, slot, type, slots, 0, kFlagSimplified);
    slot = 0;
    return at;
  };
  if (c.negative) place(kObjNegate, 1);
  ObjHandle quotient = c.HasDenominator() ? place(kObjQuotient, 2) : kNoObj;
  if (factors > 1) place(kObjProduct, factors);
  if (c.HasNumerator()) NumberIn(at, slot++, c, false);
  for (std::size_t k = 0; k < all.n; ++k) {
    if (exps[k] == 0) continue;
    if (exps[k] == 1) {
      FreshLeafCopy(at, slot++, bases[k], 0);
    } else {
      ObjHandle power = FreshNode(at, slot++, kObjPower, 2, 0, kFlagSimplified);
      FreshLeafCopy(power, 0, bases[k], 0);
      WholeNodeIn(power, 1, exps[k]);
    }
  }
  if (quotient) NumberIn(quotient, 1, c, true);
}

// The generators by index in canonical order (plain variables all).
std::vector<int> CanonicalOrder(PolyReader& reader) {
  std::vector<int> order(static_cast<std::size_t>(reader.GeneratorCount()));
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return OrderLess(reader.GeneratorTree(a), reader.GeneratorTree(b));
  });
  return order;
}

// The terms of the polynomial, exponents by the generators in `order`.
void ReadTerms(const RationalPoly& p, const std::vector<int>& order, Terms* all) {
  const std::int64_t length = p.Length();
  if (length > kMaxOperands) RaiseError(kMsgTooManyOperands);
  all->n = order.size();
  all->terms.resize(static_cast<std::size_t>(length));
  all->exps.resize(all->n * all->terms.size());
  std::vector<std::uint64_t> raw(p.ExponentSlots());
  for (std::int64_t t = 0; t < length; ++t) {
    Monomial& m = all->terms[static_cast<std::size_t>(t)];
    if (!p.TermExponentsInto(t, raw.data())) RaiseError(kMsgOutOfMemory);
    if (!p.TermCoeffSmall(t, &m.num, &m.den)) {
      m.big = all->big.size();
      all->big.push_back(p.TermCoeff(t));
    }
    m.exps = static_cast<std::size_t>(t) * all->n;
    std::uint64_t* exps = all->exps.data() + m.exps;
    for (std::size_t k = 0; k < all->n; ++k) {
      exps[k] = raw[static_cast<std::size_t>(order[k])];
      m.degree += exps[k];
    }
  }
}

// The number of ways to share `n` among `parts` parts, when it fits a word (else 0).
std::uint64_t Compositions(std::uint64_t n, std::size_t parts) {
  if (parts == 0) return n == 0 ? 1 : 0;
  // C(n + parts - 1, parts - 1), a factor at a time (each partial product is whole).
  std::uint64_t count = 1;
  for (std::uint64_t k = 1; k < parts; ++k) {
    unsigned __int128 next = static_cast<unsigned __int128>(count) * (n + k) / k;
    if (next > kMaxOperands) return 0;
    count = static_cast<std::uint64_t>(next);
  }
  return count;
}

// Multiplies *acc by f, false when the product passes 63 bits.
bool TimesFits(std::int64_t* acc, std::int64_t f) { return !__builtin_mul_overflow(*acc, f, acc); }

// The whole numbers a term's coefficient is made of: binomials C(i, k) for i <= n, and the
// powers up to n of each variable's coefficient and of the constant (0: past 63 bits).
struct MultinomialTables {
  std::vector<std::vector<std::int64_t>> binomial, power;
  std::vector<std::int64_t> constantPower;

  static std::vector<std::int64_t> Powers(std::int64_t c, std::uint64_t n) {
    std::vector<std::int64_t> p(n + 1, 0);
    p[0] = 1;
    for (std::uint64_t e = 1; e <= n && p[e - 1] != 0; ++e)
      if (__builtin_mul_overflow(p[e - 1], c, &p[e])) p[e] = 0;
    return p;
  }
  // False when a binomial passes 63 bits.
  bool Make(const PolyReader::LinearPower& form, const std::vector<int>& order) {
    const std::uint64_t n = form.exponent;
    binomial.resize(n + 1);
    for (std::uint64_t i = 0; i <= n; ++i) {
      binomial[i].assign(i + 1, 1);
      for (std::uint64_t k = 1; k < i; ++k)
        if (__builtin_add_overflow(binomial[i - 1][k - 1], binomial[i - 1][k], &binomial[i][k])) return false;
    }
    for (int g : order) power.push_back(Powers(form.coeff[static_cast<std::size_t>(g)], n));
    constantPower = Powers(form.constant != 0 ? form.constant : 1, n);
    return true;
  }
  // n! / (e0! e1! ... em!) c0^e0 c1^e1 ... cm^em for the exponents e of total d (e0 = n - d),
  // as C(n, d) C(d, e1) C(d - e1, e2) ... times the powers; false past 63 bits.
  bool Coefficient(std::uint64_t n, std::uint64_t d, const std::vector<std::uint64_t>& e, std::int64_t* c) const {
    *c = binomial[n][d];
    std::uint64_t left = d;
    for (std::size_t k = 0; k < e.size(); ++k) {
      if (!TimesFits(c, binomial[left][e[k]]) || power[k][e[k]] == 0 || !TimesFits(c, power[k][e[k]])) return false;
      left -= e[k];
    }
    return constantPower[n - d] != 0 && TimesFits(c, constantPower[n - d]) &&
           *c != std::numeric_limits<std::int64_t>::min();
  }
};

// The next way to share the same total among the parts, in falling lexicographic order:
// one moves from the last part before the end that has any to the part after it, and the
// last part's share joins it there. False after the last way (all of it on the last part).
bool NextComposition(std::vector<std::uint64_t>& e) {
  std::size_t k = e.size() - 1;
  std::uint64_t tail = e[k];
  e[k] = 0;
  while (k > 0 && e[k - 1] == 0) --k;
  if (k == 0) return false;
  --e[k - 1];
  e[k] = tail + 1;
  return true;
}

// The terms of (c1 g1 + ... + cm gm + c0)^n by the multinomial theorem, written straight in
// canonical order: falling degree d, and within one degree the exponents of g1, g2, ... in
// falling lexicographic order. False when a coefficient passes 63 bits or the terms are too
// many for a sum (the polynomial arithmetic takes it then, and says why).
bool MultinomialTerms(const PolyReader::LinearPower& form, const std::vector<int>& order, Terms* all) {
  const std::uint64_t n = form.exponent;
  const std::size_t m = order.size();
  const std::uint64_t lowest = form.constant != 0 ? 0 : n;  // no constant: degree n only
  if (m == 0) return false;
  std::uint64_t count = 0;
  for (std::uint64_t d = lowest; d <= n; ++d) {
    std::uint64_t c = Compositions(d, m);
    if (c == 0 || (count += c) > kMaxOperands) return false;
  }
  MultinomialTables tables;
  if (!tables.Make(form, order)) return false;
  all->n = m;
  all->terms.reserve(count);
  all->exps.reserve(count * m);
  std::vector<std::uint64_t> e(m, 0);
  for (std::uint64_t d = n + 1; d-- > lowest;) {
    std::fill(e.begin(), e.end(), 0);
    e[0] = d;  // the first way: all of it on g1
    do {
      Monomial term;
      if (!tables.Coefficient(n, d, e, &term.num)) return false;
      term.degree = d;
      term.exps = all->exps.size();
      all->exps.insert(all->exps.end(), e.begin(), e.end());
      all->terms.push_back(term);
    } while (NextComposition(e));
  }
  return true;
}

// The sum of the terms (each made in place), in canonical order; bases[k] is the variable
// of exponent k.
ObjHandle TreeOfTerms(Terms& all, const std::vector<ObjHandle>& bases) {
  // A ring ordered by degree, then lexicographically over the generators in canonical order
  // (as the expansion makes it), gives the terms in this order already, as the multinomial
  // theorem is written here; one pass checks it.
  auto before = [&all](const Monomial& a, const Monomial& b) { return TermBefore(all, a, b); };
  if (!std::is_sorted(all.terms.begin(), all.terms.end(), before))
    std::sort(all.terms.begin(), all.terms.end(), before);
  if (all.terms.empty()) return Mark(MakeZero());
  if (all.terms.size() == 1) {  // made in a holder of one slot, then taken out of it
    UniqueTree holder(MakeNary(kObjParens, 1));
    MonomialTerm(holder.get(), 0, all, all.terms[0], bases.data());
    return TakeChild(holder.get(), 0);
  }
  // The sum is made with its number of terms and filled in place, in one pass.
  UniqueTree sum(Mark(MakeNary(kObjSum, static_cast<int>(all.terms.size()))));
  for (std::size_t k = 0; k < all.terms.size(); ++k) {
    CheckUserAbort();
    MonomialTerm(sum.get(), static_cast<int>(k), all, all.terms[k], bases.data());
  }
  return sum.release();
}

std::vector<ObjHandle> BasesIn(PolyReader& reader, const std::vector<int>& order) {
  std::vector<ObjHandle> bases(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) bases[k] = reader.GeneratorTree(order[k]);
  return bases;
}

}  // namespace

ObjHandle CanonicalPolynomialTree(PolyReader& reader, const RationalPoly& p) {
  if (!reader.AllGeneratorsAreSymbols()) return kNoObj;
  std::vector<int> order = CanonicalOrder(reader);
  Terms all;
  ReadTerms(p, order, &all);
  return TreeOfTerms(all, BasesIn(reader, order));
}

ObjHandle CanonicalLinearPowerTree(PolyReader& reader, ObjHandle power) {
  if (!reader.AllGeneratorsAreSymbols()) return kNoObj;
  PolyReader::LinearPower form;
  if (!reader.AsLinearPower(power, &form)) return kNoObj;
  std::vector<int> order = CanonicalOrder(reader);
  Terms all;
  if (!MultinomialTerms(form, order, &all)) return kNoObj;
  return TreeOfTerms(all, BasesIn(reader, order));
}

}  // namespace calvora
