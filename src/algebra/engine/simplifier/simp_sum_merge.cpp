// Like monomials of a long sum added before the sum's terms are simplified one by one.
//
// A sum of many raw terms c x^i y^j (a table pasted in, a long expansion typed out) spends
// almost all of Simplify in simplifying each term and then adding the like ones. When every
// term is such a monomial of plain names or declared constants and variables, the terms of
// one monomial are added first, as integers, and only one term per monomial is left for the
// simplifier: what it then builds
// is what it would have built from all of them. The groups are the simplifier's own: two
// terms go together exactly when their simplified factors are equal (the same names to the
// same total powers, x^0 gone), and each group keeps the factors of its first term and its
// place among the groups; a group that adds up to 0 goes, as the simplifier drops it, and
// terms that are numbers (c x^i with c = 0 among them) add up to one number term.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "algebra/engine/numbers/exact_number.h"
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/simplifier/rule_source.h"
#include "algebra/engine/simplifier/simp_internal.h"
#include "core/knowledge/binding.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_class.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

bool gMergeLikeMonomials = true;

// Below this many terms the simplifier adds like terms as quickly by itself.
constexpr int kMinMergedTerms = 8;
// Exponents and coefficients stay far from the 64-bit limits, so that adding them cannot
// overflow.
constexpr std::int64_t kMaxMagnitude = std::int64_t{1} << 40;

// A symbol of a monomial to a power: a name leaf (by its text, borrowed from the sum) or a
// reference to a declaration (equal references name the same declaration).
struct NamePower {
  const char* name;  // null for a reference
  ObjHandle decl;
  std::int64_t exponent;
};

bool SameSymbol(const NamePower& a, const NamePower& b) {
  if (!a.name || !b.name) return !a.name && !b.name && a.decl == b.decl;
  return std::strcmp(a.name, b.name) == 0;
}

// Any order that puts equal symbols together: references first, by their cell, then names.
bool SymbolBefore(const NamePower& a, const NamePower& b) {
  if (!a.name || !b.name) {
    if (a.name || b.name) return !a.name;
    return std::less<const void*>()(a.decl.cell, b.decl.cell) ||
           (a.decl.cell == b.decl.cell && a.decl.generation < b.decl.generation);
  }
  return std::strcmp(a.name, b.name) < 0;
}

// A plain symbol: a name, or a reference to a declared constant or variable with no
// behaviour of its own (the imaginary unit, e, a matrix and the like are not plain).
bool PlainSymbol(ObjHandle node, NamePower* symbol) {
  if (TypeOf(node) == kObjName) {
    *symbol = {LeafText(node), kNoObj, 1};
    return true;
  }
  if (TypeOf(node) != kObjVarRef || BuiltinCodeOf(node) != 0) return false;
  int c = GetClass(node);
  if (c != kClassConstant && c != kClassVariable) return false;
  *symbol = {nullptr, RefDecl(node), 1};
  return true;
}

// One raw term: its integer coefficient, its monomial (names sorted, powers added, zero
// powers gone) and the factors it is written with (borrowed), as ranges of the lists that
// all terms share.
struct RawMonomial {
  std::int64_t coef = 1;
  std::size_t powersFrom = 0, powersTo = 0;
  std::size_t factorsFrom = 0, factorsTo = 0;
};

struct MergedTerms {
  std::vector<NamePower> powers;
  std::vector<ObjHandle> factors;
  std::vector<RawMonomial> raw;
  // The terms of one monomial: the first one met (its factors are the group's) and their
  // sum.
  struct Group {
    std::size_t first;
    std::int64_t coef;
  };
  std::vector<Group> groups;
  std::int64_t constant = 0;
  bool hasConstant = false;
};

bool AddCoef(std::int64_t* sum, std::int64_t term) {
  return !__builtin_add_overflow(*sum, term, sum);
}

bool MultiplyCoef(std::int64_t* coef, std::int64_t by) {
  std::int64_t product;
  if (__builtin_mul_overflow(*coef, by, &product) || product > kMaxMagnitude ||
      product < -kMaxMagnitude)
    return false;
  *coef = product;
  return true;
}

// A factor of a raw term: an integer or its negation (as negative integers are written), a
// plain symbol, or a plain symbol to a non-negative integer power.
bool ReadFactor(ObjHandle f, RawMonomial* m, MergedTerms* out) {
  switch (TypeOf(f)) {
    case kObjInteger:
      return MultiplyCoef(&m->coef, IntValue(f));
    case kObjNegate:
      return ChildCount(f) == 1 && TypeOf(GetChild(f, 0)) == kObjInteger &&
             MultiplyCoef(&m->coef, -std::int64_t{IntValue(GetChild(f, 0))});
    case kObjPower: {
      if (ChildCount(f) != 2) return false;
      ObjHandle exponent = GetChild(f, 1);
      NamePower p;
      if (!PlainSymbol(GetChild(f, 0), &p) || TypeOf(exponent) != kObjInteger || IntValue(exponent) < 0)
        return false;
      p.exponent = IntValue(exponent);
      out->powers.push_back(p);
      out->factors.push_back(f);
      return true;
    }
    default: {
      NamePower p;
      if (!PlainSymbol(f, &p)) return false;
      out->powers.push_back(p);
      out->factors.push_back(f);
      return true;
    }
  }
}

// The names of a term in order, each once with its total power; powers of 0 gone (x^0 is
// 1). Returns the new end of the term's powers.
std::size_t Normalise(std::vector<NamePower>& powers, std::size_t from, std::size_t to) {
  std::sort(powers.begin() + static_cast<std::ptrdiff_t>(from),
            powers.begin() + static_cast<std::ptrdiff_t>(to),
            SymbolBefore);
  std::size_t out = from;
  for (std::size_t i = from; i < to; ++i) {
    if (out > from && SameSymbol(powers[out - 1], powers[i]))
      powers[out - 1].exponent += powers[i].exponent;
    else
      powers[out++] = powers[i];
  }
  std::size_t kept = from;
  for (std::size_t i = from; i < out; ++i)
    if (powers[i].exponent != 0) powers[kept++] = powers[i];
  return kept;
}

// A term of the sum as a raw monomial: a factor, a product of factors, or the negation of
// either.
bool ReadTerm(ObjHandle term, RawMonomial* m, MergedTerms* out) {
  m->powersFrom = out->powers.size();
  m->factorsFrom = out->factors.size();
  if (TypeOf(term) == kObjNegate && TypeOf(GetChild(term, 0)) != kObjInteger) {
    if (ChildCount(term) != 1) return false;
    m->coef = -1;
    term = GetChild(term, 0);
  }
  if (TypeOf(term) == kObjProduct) {
    for (int i = 0; i < ChildCount(term); ++i)
      if (!ReadFactor(GetChild(term, i), m, out)) return false;
  } else if (!ReadFactor(term, m, out)) {
    return false;
  }
  m->factorsTo = out->factors.size();
  m->powersTo = Normalise(out->powers, m->powersFrom, out->powers.size());
  out->powers.resize(m->powersTo);
  for (std::size_t i = m->powersFrom; i < m->powersTo; ++i)
    if (out->powers[i].exponent > kMaxMagnitude) return false;
  return true;
}

bool SamePowers(const MergedTerms& t, const RawMonomial& a, const RawMonomial& b) {
  if (a.powersTo - a.powersFrom != b.powersTo - b.powersFrom) return false;
  for (std::size_t i = a.powersFrom, j = b.powersFrom; i < a.powersTo; ++i, ++j)
    if (t.powers[i].exponent != t.powers[j].exponent || !SameSymbol(t.powers[i], t.powers[j]))
      return false;
  return true;
}

std::uint64_t PowersHash(const MergedTerms& t, const RawMonomial& m) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (std::size_t i = m.powersFrom; i < m.powersTo; ++i) {
    const NamePower& p = t.powers[i];
    if (p.name)
      for (const char* c = p.name; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 0x100000001b3ull;
    else
      h = (h ^ reinterpret_cast<std::uintptr_t>(p.decl.cell)) * 0x100000001b3ull;
    h = (h ^ static_cast<std::uint64_t>(t.powers[i].exponent)) * 0x100000001b3ull;
  }
  return h;
}

// The groups of the sum's terms, or false when a term is no raw monomial (nothing changed).
bool GroupTerms(ObjHandle sum, MergedTerms* out) {
  int n = ChildCount(sum);
  out->raw.resize(static_cast<std::size_t>(n));
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> byPowers;
  for (int i = 0; i < n; ++i) {
    RawMonomial& m = out->raw[static_cast<std::size_t>(i)];
    if (!ReadTerm(GetChild(sum, i), &m, out)) return false;
    if (m.coef == 0 || m.powersTo == m.powersFrom) {  // a number
      if (!AddCoef(&out->constant, m.coef)) return false;
      out->hasConstant = true;
      continue;
    }
    std::vector<std::size_t>& same = byPowers[PowersHash(*out, m)];
    auto group = std::find_if(same.begin(), same.end(), [&](std::size_t g) {
      return SamePowers(*out, out->raw[out->groups[g].first], m);
    });
    if (group != same.end()) {
      if (!AddCoef(&out->groups[*group].coef, m.coef)) return false;
    } else {
      same.push_back(out->groups.size());
      out->groups.push_back({static_cast<std::size_t>(i), m.coef});
    }
  }
  return true;
}

bool SimplifyRulesInForce() {
  bool any = false;
  ForEachRule(kRuleSimplify, [&any](ObjHandle) {
    any = true;
    return false;
  });
  return any;
}

}  // namespace

UniqueTree MergeLikeMonomials(ObjHandle sum) {
  if (!gMergeLikeMonomials || TypeOf(sum) != kObjSum || ChildCount(sum) < kMinMergedTerms)
    return UniqueTree();
  MergedTerms merged;
  // A Simplify rule may match any single term, so then every term is simplified by itself.
  if (!GroupTerms(sum, &merged) || SimplifyRulesInForce()) return UniqueTree();
  if (merged.groups.size() + (merged.hasConstant ? 1 : 0) == static_cast<std::size_t>(ChildCount(sum)))
    return UniqueTree();  // no two terms are alike
  auto kept = std::count_if(merged.groups.begin(), merged.groups.end(),
                           [](const MergedTerms::Group& g) { return g.coef != 0; });
  // Built in place, so that the new sum owns every node as soon as it is made. It stays a
  // sum however few terms are left (the simplifier's sum entry goes on with it).
  UniqueTree result(MakeNary(kObjSum, static_cast<int>(kept) + (merged.hasConstant ? 1 : 0)));
  int at = 0;
  for (const MergedTerms::Group& g : merged.groups) {
    if (g.coef == 0) continue;
    const RawMonomial& first = merged.raw[g.first];
    ObjHandle product = MakeNary(kObjProduct, static_cast<int>(first.factorsTo - first.factorsFrom) + 1);
    SetChild(result.get(), at++, product);
    SetChild(product, 0, MakeNumNode(ExactNum::Integer(g.coef)));
    for (std::size_t i = first.factorsFrom; i < first.factorsTo; ++i)
      SetChild(product, static_cast<int>(i - first.factorsFrom) + 1, DupObj(merged.factors[i]));
  }
  if (merged.hasConstant) SetChild(result.get(), at, MakeNumNode(ExactNum::Integer(merged.constant)));
  return result;
}

ScopedLikeMonomialMerge::ScopedLikeMonomialMerge(bool on) : was_(gMergeLikeMonomials) {
  gMergeLikeMonomials = on;
}
ScopedLikeMonomialMerge::~ScopedLikeMonomialMerge() { gMergeLikeMonomials = was_; }

}  // namespace calvora
