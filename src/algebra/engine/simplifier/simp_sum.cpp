// Sums: nested sums flatten, like terms (the same factors) add their coefficients, terms
// with a zero coefficient go, and the rest stand in the canonical order of terms.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/numbers/order.h"
#include "algebra/engine/numbers/term.h"
#include "algebra/engine/numbers/tree_hash.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/engine/simplifier/simp_internal.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"
#include "core/knowledge/theory.h"

namespace calvora {
namespace {

struct LikeTerms {
  ExactNum coef;
  std::vector<ObjHandle> num;  // borrowed from the sum's operands
  std::vector<ObjHandle> den;
  ObjHandle undefined;  // a term that divides by zero, kept as it is (borrowed)
};

// A term with a division by zero has no value: x/0 - x/0 is not 0.
bool DividesByZero(const TermParts& parts) {
  for (ObjHandle f : parts.den) {
    ExactNum value;
    if (NumFromNode(f, &value) && value.IsZero()) return true;
  }
  for (const auto* list : {&parts.num, &parts.den})
    for (ObjHandle f : *list)
      if (IsZeroDivision(f)) return true;
  return false;
}

constexpr std::size_t kIndexedGroups = 16;

std::uint64_t FactorsHash(const std::vector<ObjHandle>& num, const std::vector<ObjHandle>& den) {
  return HashTrees(num) ^ (HashTrees(den) * 31);
}

// The groups of like terms; from kIndexedGroups groups on, found by the hash of their factors.
struct TermGroups {
  std::vector<LikeTerms> list;
  std::vector<UniqueTree> made;  // factors the identities made, which terms borrow
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> byFactors;

  void Index() {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (!list[i].undefined) byFactors[FactorsHash(list[i].num, list[i].den)].push_back(i);
  }
};

void AddTerm(ObjHandle term, bool negated, TermGroups* groups) {
  if (TypeOf(term) == kObjSum) {
    for (int i = 0; i < ChildCount(term); ++i) AddTerm(GetChild(term, i), negated, groups);
    return;
  }
  if (TypeOf(term) == kObjNegate && ChildCount(term) == 1 &&
      TypeOf(GetChild(term, 0)) == kObjSum) {
    AddTerm(GetChild(term, 0), !negated, groups);
    return;
  }
  TermParts parts = SplitTerm(term);
  if (DividesByZero(parts)) {
    groups->list.push_back(LikeTerms{ExactNum::Integer(negated ? -1 : 1), {}, {}, term});
    return;
  }
  if (negated) parts.coef = -parts.coef;
  // A few groups are compared one by one; past that, they are looked up by hash.
  if (groups->byFactors.empty() && groups->list.size() < kIndexedGroups) {
    for (LikeTerms& g : groups->list) {
      if (g.undefined) continue;
      if (SameFactors(g.num, parts.num) && SameFactors(g.den, parts.den)) {
        g.coef = g.coef + parts.coef;
        return;
      }
    }
    groups->list.push_back(LikeTerms{parts.coef, parts.num, parts.den, kNoObj});
    if (groups->list.size() == kIndexedGroups) groups->Index();
    return;
  }
  std::vector<std::size_t>& same = groups->byFactors[FactorsHash(parts.num, parts.den)];
  for (std::size_t i : same) {
    LikeTerms& g = groups->list[i];
    if (SameFactors(g.num, parts.num) && SameFactors(g.den, parts.den)) {
      g.coef = g.coef + parts.coef;
      return;
    }
  }
  same.push_back(groups->list.size());
  groups->list.push_back(LikeTerms{parts.coef, parts.num, parts.den, kNoObj});
}

ObjHandle ProductOfCopies(const std::vector<ObjHandle>& factors, ObjHandle first) {
  std::vector<ObjHandle> all;
  if (first) all.push_back(first);
  for (ObjHandle f : factors) all.push_back(DupObj(f));
  if (all.empty()) return Mark(MakeOne());
  if (all.size() == 1) return all[0];
  return Mark(NaryOf(kObjProduct, std::move(all)));
}

// The term coef * num / den in canonical form.
ObjHandle BuildTerm(const LikeTerms& g) {
  if (g.undefined) {
    ObjHandle term = DupObj(g.undefined);
    return g.coef.IsNegative() ? CollectProduct(Mark(MakeNegate(term))) : term;
  }
  if (g.num.empty() && g.den.empty()) return MakeNumNode(g.coef);
  bool one = g.coef.IsExact() && g.coef.IsOne();
  ObjHandle term = ProductOfCopies(g.num, one ? kNoObj : MakeNumNode(g.coef));
  if (!g.den.empty()) term = Mark(MakeQuotient(term, ProductOfCopies(g.den, kNoObj)));
  return CollectProduct(term);
}

// The index of the factor f(u)^2 among the factors, f the built-in of the code; -1 if none.
int SquareOf(const std::vector<ObjHandle>& factors, int code, ObjHandle* argument) {
  for (std::size_t i = 0; i < factors.size(); ++i) {
    ObjHandle f = factors[i];
    if (TypeOf(f) != kObjPower || ChildCount(f) != 2) continue;
    ObjHandle base = GetChild(f, 0), exponent = GetChild(f, 1);
    if (TypeOf(exponent) != kObjInteger || IntValue(exponent) != 2 || TypeOf(base) != kObjApply ||
        ChildCount(base) != 2 || BuiltinCodeOf(GetChild(base, 0)) != code)
      continue;
    *argument = GetChild(base, 1);
    return static_cast<int>(i);
  }
  return -1;
}

// The factors but the one at `skip`.
std::vector<ObjHandle> Without(const std::vector<ObjHandle>& factors, int skip) {
  std::vector<ObjHandle> rest;
  for (std::size_t i = 0; i < factors.size(); ++i)
    if (static_cast<int>(i) != skip) rest.push_back(factors[i]);
  return rest;
}

// k F sin(u)^2 + k F cos(u)^2 = k F: the second term goes, the first loses its square.
// Whether any pair was found.
bool MergePythagoreanPairs(TermGroups* groups) {
  bool found = false;
  for (LikeTerms& g : groups->list) {
    ObjHandle u = kNoObj;
    int at = g.undefined || g.coef.IsZero() ? -1 : SquareOf(g.num, kBuiltinSin, &u);
    if (at < 0) continue;
    std::vector<ObjHandle> rest = Without(g.num, at);
    for (LikeTerms& h : groups->list) {
      ObjHandle v = kNoObj;
      int other = &h == &g || h.undefined || h.coef.IsZero() ? -1 : SquareOf(h.num, kBuiltinCos, &v);
      if (other < 0 || !IsEqual(u, v) || !(h.coef - g.coef).IsZero() || !SameFactors(h.den, g.den) ||
          !SameFactors(Without(h.num, other), rest))
        continue;
      g.num = rest;
      h.coef = ExactNum::Integer(0);
      found = true;
      break;
    }
  }
  return found;
}

// c - c sin(u)^2 = c cos(u)^2, with c a number and cos declared: the constant goes and the
// term's square of sin becomes one of cos. Whether any was found.
bool MergeOneMinusSine(TermGroups* groups) {
  ObjHandle theory = TheoryOrRoot();
  ObjHandle cosDecl = theory ? FindBuiltinDecl(theory, kBuiltinCos) : kNoObj;
  if (!cosDecl) return false;
  bool found = false;
  for (LikeTerms& c : groups->list) {
    if (c.undefined || !c.num.empty() || !c.den.empty() || c.coef.IsZero()) continue;
    for (LikeTerms& g : groups->list) {
      ObjHandle u = kNoObj;
      if (&g == &c || g.undefined || g.num.size() != 1 || !g.den.empty() ||
          SquareOf(g.num, kBuiltinSin, &u) != 0 || !(g.coef + c.coef).IsZero())
        continue;
      groups->made.emplace_back(MakePower(MakeApply(MakeVarRef(cosDecl), DupObj(u)), MakeInteger(2)));
      g.num = {groups->made.back().get()};
      g.coef = c.coef;
      c.coef = ExactNum::Integer(0);
      found = true;
      break;
    }
  }
  return found;
}

}  // namespace

UniqueTree SimpSum(UniqueTree node) {
  if (UniqueTree merged = MergeLikeMonomials(node.get())) node = std::move(merged);
  SimpChildren(node.get());
  if (ObjHandle combined = CombineFractions(node.get())) return UniqueTree(combined);
  TermGroups groups;
  AddTerm(node.get(), false, &groups);
  // The terms a pair leaves may be like others: the sum is gathered once more.
  bool again = MergePythagoreanPairs(&groups);
  again = MergeOneMinusSine(&groups) || again;
  std::vector<UniqueTree> built;
  ExactNum constant = ExactNum::Integer(0);
  bool hasConstant = false;
  for (const LikeTerms& g : groups.list) {
    bool isConstant = !g.undefined && g.num.empty() && g.den.empty();
    if (isConstant) {
      constant = constant + g.coef;
      hasConstant = true;
      continue;
    }
    if (g.coef.IsZero()) continue;
    UniqueTree term(BuildTerm(g));
    ExactNum value;
    if (NumFromNode(term.get(), &value)) {  // a root of a number that came out: a constant
      constant = constant + value;
      hasConstant = true;
      continue;
    }
    built.push_back(std::move(term));
  }
  if (hasConstant && (!constant.IsZero() || built.empty()))
    built.emplace_back(MakeNumNode(constant));
  node.reset();
  if (built.empty()) return UniqueTree(Mark(MakeZero()));
  std::vector<ObjHandle> terms = ReleaseAll(built);
  SortInOrder(terms, [](ObjHandle a, ObjHandle b) { return CompareTerms(a, b) == kOrderLess; });
  if (terms.size() == 1) return again ? SimpNode(UniqueTree(terms[0])) : UniqueTree(terms[0]);
  UniqueTree sum(Mark(NaryOf(kObjSum, std::move(terms))));
  return again ? SimpSum(std::move(sum)) : std::move(sum);
}

}  // namespace calvora
