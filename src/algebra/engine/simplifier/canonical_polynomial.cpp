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
#include "core/nodes/unique_tree.h"
#include "core/user_abort.h"

namespace calvora {
namespace {

struct Monomial {
  // The coefficient: num / den when it fits 64 bits (small), else coef.
  bool small = false;
  std::int64_t num = 0, den = 1;
  ExactNum coef;
  std::vector<std::uint64_t> exps;  // by the generators in canonical order
  std::uint64_t degree = 0;
};

// The canonical order of two terms of distinct monomials: falling degree; then factor by
// factor, the earlier base first and of one base the higher power first; then the shorter
// list of factors; a number last.
bool TermBefore(const Monomial& a, const Monomial& b) {
  if (a.degree != b.degree) return a.degree > b.degree;
  std::size_t i = 0, j = 0, n = a.exps.size();
  while (true) {
    while (i < n && a.exps[i] == 0) ++i;
    while (j < n && b.exps[j] == 0) ++j;
    if (i == n || j == n) return i == n && j != n ? true : false;
    if (i != j) return i < j;
    if (a.exps[i] != b.exps[j]) return a.exps[i] > b.exps[j];
    ++i;
    ++j;
  }
}

ObjHandle ProductOf(std::vector<ObjHandle>& nodes) {
  if (nodes.empty()) return Mark(MakeOne());
  if (nodes.size() == 1) return nodes[0];
  return Mark(NaryOf(kObjProduct, std::move(nodes)));
}

// The term c * product of generator powers as the simplifier's product builder writes it
// for plain variables: the numerator of |c| first (left out when 1), the variables in
// order, over the denominator of c, negated for a negative c.
// The node MakeNumNode gives for a whole number, made directly when it is an integer leaf.
ObjHandle WholeNode(std::uint64_t v) {
  if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
    return Mark(MakeInteger(static_cast<std::int32_t>(v)));
  return MakeNumNode(ExactNum::Integer(BigInt(v)));
}

ObjHandle MonomialTerm(const Monomial& m, PolyReader& reader, const std::vector<int>& order) {
  if (m.degree == 0) {  // the constant term, as a sum writes it
    return MakeNumNode(m.small ? ExactNum::Rational(m.num, m.den) : m.coef);
  }
  std::vector<ObjHandle> num;
  ObjHandle denominator = kNoObj;
  bool negative;
  if (m.small) {
    std::uint64_t magnitude = static_cast<std::uint64_t>(m.num < 0 ? -m.num : m.num);
    if (magnitude != 1) num.push_back(WholeNode(magnitude));
    if (m.den != 1) denominator = WholeNode(static_cast<std::uint64_t>(m.den));
    negative = m.num < 0;
  } else {
    ExactNum magnitude = m.coef.Abs();
    if (magnitude.Num() != 1) num.push_back(MakeNumNode(ExactNum::Integer(magnitude.Num())));
    if (magnitude.Den() != 1) denominator = MakeNumNode(ExactNum::Integer(magnitude.Den()));
    negative = m.coef.IsNegative();
  }
  for (std::size_t k = 0; k < m.exps.size(); ++k) {
    if (m.exps[k] == 0) continue;
    ObjHandle base = DupObj(reader.GeneratorTree(order[k]));
    num.push_back(m.exps[k] == 1 ? base : Mark(MakePower(base, WholeNode(m.exps[k]))));
  }
  ObjHandle result = ProductOf(num);
  if (denominator) result = Mark(MakeQuotient(result, denominator));
  return negative ? Mark(MakeNegate(result)) : result;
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
  std::vector<Monomial> terms(static_cast<std::size_t>(length));
  std::vector<std::uint64_t> raw;
  for (std::int64_t t = 0; t < length; ++t) {
    Monomial& m = terms[static_cast<std::size_t>(t)];
    if (!p.TermExponents(t, &raw)) RaiseError(kMsgOutOfMemory);
    m.small = p.TermCoeffSmall(t, &m.num, &m.den);
    if (!m.small) m.coef = p.TermCoeff(t);
    for (int g : order) {
      m.exps.push_back(raw[static_cast<std::size_t>(g)]);
      m.degree += raw[static_cast<std::size_t>(g)];
    }
  }
  std::sort(terms.begin(), terms.end(), TermBefore);
  std::vector<UniqueTree> built;
  built.reserve(terms.size());
  for (const Monomial& m : terms) {
    CheckUserAbort();
    built.emplace_back(MonomialTerm(m, reader, order));
  }
  if (built.empty()) return Mark(MakeZero());
  if (built.size() == 1) return built[0].release();
  return Mark(NaryOf(kObjSum, ReleaseAll(built)));
}

}  // namespace calvora
