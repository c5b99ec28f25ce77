// Products, quotients and powers in one canonical form: the numeric coefficient first, then
// one factor per base in the canonical order; factors with negative exponents (and the
// coefficient's denominator) go under a quotient; a negative coefficient goes outside as a
// negation.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "algebra/engine/calculus/derivative.h"
#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/numbers/order.h"
#include "algebra/engine/numbers/term.h"
#include "algebra/engine/numbers/tree_hash.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/engine/simplifier/simp_internal.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_class.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

// Matrices do not commute: their factors keep their order and merge only with a neighbour.
bool IsMatrixLike(ObjHandle node) { return GetClass(node) == kClassMatrix; }

// Whether the factor's base is of matrix class, found once per factor.
bool IsMatrixFactor(Factor& f) {
  if (f.matrix < 0) f.matrix = IsMatrixLike(f.base) ? 1 : 0;
  return f.matrix != 0;
}

struct Collector {
  ExactNum coef = ExactNum::Integer(1);
  std::vector<Factor> factors;
  // From this many factors on, like bases are looked up by hash.
  static constexpr std::size_t kIndexedFactors = 8;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> likeBases;
  bool zeroDivisor = false;
  // The tree being collected, when the collection consumes it: a base inside it is taken
  // out of it rather than copied (a copy of every factor was most of the work on big
  // products), and put back if the product turns out to divide by zero.
  ObjHandle consumed = kNoObj;
  struct Taken {
    ObjHandle parent;
    int index;
    ObjHandle base;
  };
  std::vector<Taken> taken;

  ~Collector() {
    for (Factor& f : factors) {
      DisposeObj(f.base);
      DisposeObj(f.symExp);
    }
  }

  bool InsideConsumed(ObjHandle node) const {
    if (!consumed || node == consumed) return false;
    for (ObjHandle n = ParentOf(node); n; n = ParentOf(n))
      if (n == consumed) return true;
    return false;
  }

  // A base of its own for a new factor: taken out of the consumed tree, else a copy.
  ObjHandle OwnBase(ObjHandle base) {
    if (!InsideConsumed(base)) return DupObj(base);
    taken.push_back({ParentOf(base), IndexInParent(base), base});
    return TakeFromParent(base);
  }

  // The taken bases back where they were, the consumed tree whole again.
  void PutBack() {
    for (auto t = taken.rbegin(); t != taken.rend(); ++t) {
      for (Factor& f : factors)
        if (f.base == t->base) f.base = kNoObj;
      SetChild(t->parent, t->index, t->base);
    }
    taken.clear();
  }

  void AddExponent(Factor& f, const ExactNum& numExp, ObjHandle symExp) {
    if (!f.symExp && !symExp) {
      f.numExp = f.numExp + numExp;
      return;
    }
    ObjHandle a = f.symExp ? f.symExp : MakeNumNode(f.numExp);
    ObjHandle b = symExp ? symExp : MakeNumNode(numExp);
    ObjHandle sum = SimpNode(UniqueTree(Mark(MakeSum(a, b)))).release();
    ExactNum value;
    if (NumFromNode(sum, &value)) {
      f.numExp = value;
      f.symExp = kNoObj;
      DisposeObj(sum);
    } else {
      f.symExp = sum;
    }
  }

  void AddBase(ObjHandle base, const ExactNum& numExp, ObjHandle symExp) {
    AddBase(base, numExp, symExp, IsMatrixLike(base));
  }

  // The same, for a base whose class the caller has found (matrix: of matrix class).
  void AddBase(ObjHandle base, const ExactNum& numExp, ObjHandle symExp, bool matrix) {
    const signed char known = matrix ? 1 : 0;
    if (IsZeroDivision(base)) {
      factors.push_back(Factor{OwnBase(base), numExp, symExp, known});
      return;
    }
    if (matrix) {
      if (!factors.empty() && IsMatrixFactor(factors.back()) && IsEqual(factors.back().base, base))
        AddExponent(factors.back(), numExp, symExp);
      else
        factors.push_back(Factor{OwnBase(base), numExp, symExp, known});
      return;
    }
    // A few factors are compared one by one; past that, like factors are found by the
    // hash of their base (a base equal to this one is no matrix either, nor a division by
    // zero).
    if (likeBases.empty() && factors.size() < kIndexedFactors) {
      for (Factor& f : factors) {
        if (IsMatrixFactor(f) || !IsEqual(f.base, base)) continue;
        if (!ZeroPowersJoin(f, base, numExp, symExp)) break;
        AddExponent(f, numExp, symExp);
        return;
      }
      factors.push_back(Factor{OwnBase(base), numExp, symExp, known});
      if (factors.size() == kIndexedFactors) ReindexBases();
      return;
    }
    std::vector<std::size_t>& same = likeBases[HashTree(base)];
    for (std::size_t i : same) {
      Factor& f = factors[i];
      if (!IsEqual(f.base, base)) continue;
      if (!ZeroPowersJoin(f, base, numExp, symExp)) break;
      AddExponent(f, numExp, symExp);
      return;
    }
    same.push_back(factors.size());
    factors.push_back(Factor{OwnBase(base), numExp, symExp, known});
  }

  // The index of like bases made again after factors were taken out of the list.
  void ReindexBases() {
    likeBases.clear();
    for (std::size_t i = 0; i < factors.size(); ++i)
      if (!IsZeroDivision(factors[i].base) && !IsMatrixFactor(factors[i]))
        likeBases[HashTree(factors[i].base)].push_back(i);
  }

  // Powers of 0 join only with exponents of one sign: 0^a 0^(-a) is 0 / 0, not 0^0.
  static bool ZeroPowersJoin(const Factor& f, ObjHandle base, const ExactNum& numExp,
                             ObjHandle symExp) {
    ExactNum b;
    if (!NumFromNode(base, &b) || !b.IsZero()) return true;
    return !f.symExp && !symExp && f.numExp.Sign() == numExp.Sign();
  }

  // A sum to an integer power goes in as its content times its primitive part.
  bool AddPrimitive(const FactorParts& parts, int sign) {
    if (TypeOf(parts.base) != kObjSum || parts.symExp || !parts.numExp.IsInteger()) return false;
    ExactNum content, power;
    UniqueTree primitive = PrimitiveSum(parts.base, &content);
    if (!primitive) return false;
    ExactNum exp = sign > 0 ? parts.numExp : -parts.numExp;
    if (!PowerInteger(content, exp.Num(), &power, kMaxExactDigits) || !FitsNumberNode(coef * power))
      return false;
    coef = coef * power;
    AddBase(primitive.get(), exp, kNoObj);
    return true;
  }

  // (u^a)^b = u^(a b) for a number b and a rational a with -1 < a <= 1: the principal
  // power of a principal power with such an exponent (sqrt(sqrt(x)) = x^(1/4)); with another a
  // the two differ ((x^2)^(1/2) is not x). Whether the base it leaves is of matrix class.
  static bool JoinNestedPowers(FactorParts* parts) {
    bool matrix = IsMatrixLike(parts->base);
    while (!parts->symExp && !matrix) {
      FactorParts inner = SplitFactor(parts->base);
      if (inner.base == parts->base || inner.symExp || !inner.numExp.IsExact() ||
          CompareValues(inner.numExp, ExactNum::Integer(-1)) <= 0 ||
          CompareValues(inner.numExp, ExactNum::Integer(1)) > 0)
        return false;
      parts->base = inner.base;
      parts->numExp = inner.numExp * parts->numExp;
      matrix = IsMatrixLike(parts->base);
    }
    return matrix;
  }

  // A whole exponent that is a real: u^1.0 and u^-1.0 as u and 1/u, and (-u)^n as
  // (-1)^n u^n (integer exponents of products and negations were taken apart before).
  bool AddWholeRealPower(const FactorParts& parts, int sign) {
    if (parts.symExp || parts.numExp.IsExact()) return false;
    double n = parts.numExp.ToDouble();
    if (n != std::floor(n) || std::fabs(n) > 1e15) return false;
    if (std::fabs(n) == 1) {
      Add(parts.base, n > 0 ? sign : -sign);
      return true;
    }
    if (TypeOf(parts.base) != kObjNegate || ChildCount(parts.base) != 1) return false;
    if (std::fmod(n, 2.0) != 0) coef = -coef;
    AddPower(FactorParts{GetChild(parts.base, 0), parts.numExp, kNoObj}, sign);
    return true;
  }

  // Radicals that met may leave a product, quotient or negation to a whole power
  // (sqrt(x y) sqrt(x y) = (x y)^1): such a factor is taken apart again.
  void TakeApartCompoundBases() {
    constexpr int kMaxRounds = 8;
    for (int round = 0; round < kMaxRounds; ++round) {
      auto compound = std::find_if(factors.begin(), factors.end(), [](Factor& f) {
        char t = TypeOf(f.base);
        return !f.symExp && f.numExp.IsInteger() && !IsNumberNode(f.base) &&
               !IsMatrixFactor(f) && !IsZeroDivision(f.base) &&
               (t == kObjProduct || t == kObjQuotient || t == kObjNegate);
      });
      if (compound == factors.end()) return;
      Factor f = *compound;
      factors.erase(compound);
      if (!likeBases.empty()) ReindexBases();
      UniqueTree node = f.numExp.IsOne() ? UniqueTree(f.base)
                                         : SimpNode(UniqueTree(Mark(MakePower(f.base, MakeNumNode(f.numExp)))));
      Add(node.get(), 1);
    }
  }

  void Add(ObjHandle h, int sign) {
    ExactNum value;
    if (NumFromNode(h, &value)) {
      if (sign < 0 && value.IsZero()) {
        zeroDivisor = true;
        return;
      }
      ExactNum next = sign > 0 ? coef * value : coef / value;
      // A coefficient no number node can hold keeps the number as a factor of its own.
      if (FitsNumberNode(next)) coef = next;
      else AddBase(h, ExactNum::Integer(sign), kNoObj);
      return;
    }
    switch (TypeOf(h)) {
      case kObjNegate:
        if (ChildCount(h) == 1) {
          coef = -coef;
          Add(GetChild(h, 0), sign);
          return;
        }
        break;
      case kObjProduct:
        for (int i = 0; i < ChildCount(h); ++i) Add(GetChild(h, i), sign);
        return;
      case kObjQuotient:
        if (ChildCount(h) == 2 && !IsZeroDivision(h)) {
          Add(GetChild(h, 0), sign);
          Add(GetChild(h, 1), -sign);
          return;
        }
        break;
      default:
        break;
    }
    if (IsZeroDivision(h)) {
      AddBase(h, ExactNum::Integer(sign), kNoObj);
      return;
    }
    AddPower(SplitFactor(h), sign);
  }

  // The positive rational content of a product, quotient or sum and the rest (new), or
  // none (matrix: the base is of matrix class).
  static UniqueTree SplitPositiveContent(ObjHandle base, bool matrix, ExactNum* content) {
    if (matrix) return UniqueTree();
    if (TypeOf(base) == kObjSum) {
      UniqueTree primitive = PrimitiveSum(base, content);
      return primitive && content->Sign() > 0 ? std::move(primitive) : UniqueTree();
    }
    if (TypeOf(base) != kObjProduct && TypeOf(base) != kObjQuotient) return UniqueTree();
    *content = SplitTerm(base).coef;
    if (!content->IsExact() || content->Sign() <= 0 || content->IsOne()) return UniqueTree();
    ExactNum inverse = ExactNum::Integer(1) / *content;
    return UniqueTree(CollectProduct(Mark(MakeProduct(MakeNumNode(inverse), DupObj(base)))));
  }

  // (c u)^(1/q) = c^(1/q) u^(1/q) for a positive number c (c u has the argument of u): what
  // comes out of the root of c goes to the coefficient, sqrt(8 x) = 2 sqrt(2 x),
  // sqrt(4 x + 4) = 2 sqrt(x + 1); likewise for the exponent -1/q.
  bool AddScaledRoot(const FactorParts& parts, bool matrix, int sign) {
    if (parts.symExp || !parts.numExp.IsExact() || parts.numExp.IsInteger() ||
        boost::multiprecision::abs(parts.numExp.Num()) != 1 || parts.numExp.Den() > 64)
      return false;
    ExactNum content;
    UniqueTree rest = SplitPositiveContent(parts.base, matrix, &content);
    if (!rest) return false;
    ExactNum out, restBase, restExp;
    bool hasRest = false;
    NumericPower(content, parts.numExp.Abs(), &out, &restBase, &restExp, &hasRest);
    if (out.IsOne() || !restExp.IsExact()) return false;
    bool up = (sign > 0) == (parts.numExp.Sign() > 0);
    coef = up ? coef * out : coef / out;
    if (hasRest) rest.reset(CollectProduct(Mark(MakeProduct(MakeNumNode(restBase), rest.release()))));
    AddPower(FactorParts{rest.get(), parts.numExp, kNoObj}, sign);
    return true;
  }

  void AddPower(FactorParts parts, int sign) {
    const bool matrix = JoinNestedPowers(&parts);
    if (AddScaledRoot(parts, matrix, sign)) return;
    if (AddPrimitive(parts, sign)) return;
    if (AddWholeRealPower(parts, sign)) return;
    ObjHandle symExp;
    if (parts.symExp) {
      symExp = DupObj(parts.symExp);
      if (sign < 0) symExp = SimpNode(UniqueTree(Mark(MakeNegate(symExp)))).release();
    }
    AddBase(parts.base, sign > 0 ? parts.numExp : -parts.numExp, symExp, matrix);
  }
};

// The node of base ^ exponent for a positive or symbolic exponent (consumes base, symExp):
// the exponent 1/2 as a square root.
ObjHandle FactorNode(ObjHandle base, const ExactNum& numExp, ObjHandle symExp) {
  if (symExp) return Mark(MakePower(base, symExp));
  if (numExp.IsOne()) return base;
  if (numExp.IsExact() && numExp.Num() == 1 && numExp.Den() == 2) return Mark(MakeSqrt(base));
  // An even root is shown as a root (an odd one stays a power: the two differ for a
  // negative radicand).
  if (numExp.IsExact() && numExp.Num() == 1 && numExp.Den() % 2 == 0 && numExp.Den() <= 64)
    return Mark(MakeRoot(base, MakeNumNode(ExactNum::Integer(numExp.Den()))));
  return Mark(MakePower(base, MakeNumNode(numExp)));
}

// The product of factors already canonical and in order (adopted), marked as simplified.
ObjHandle ProductOfCanonical(std::vector<ObjHandle>& nodes) {
  if (nodes.empty()) return Mark(MakeOne());
  if (nodes.size() == 1) return nodes[0];
  return Mark(NaryOf(kObjProduct, std::move(nodes)));
}

// A factor that divides by zero (x/0, or 0 to a negative power as FoldFactor leaves it).
bool IsUndefinedFactor(const Factor& f) {
  ExactNum v;
  return IsZeroDivision(f.base) ||
         (!f.symExp && f.numExp.Sign() < 0 && NumFromNode(f.base, &v) && v.IsZero());
}

// A numeric factor folded into the coefficient as far as it goes, and x^0 removed (0^0
// stays); false when nothing of the factor is left (its nodes freed).
bool FoldFactor(Factor& f, ExactNum* coef) {
  if (!FoldImaginaryPower(f, coef)) return false;
  ExactNum baseValue;
  bool numericBase = !f.symExp && NumFromNode(f.base, &baseValue);
  bool numericExpZero = !f.symExp && f.numExp.IsZero();
  if (numericExpZero && !(numericBase && baseValue.IsZero())) {  // x^0.0 = 1.0
    if (!f.numExp.IsExact()) *coef = *coef * ExactNum::Real(1);
    DisposeObj(f.base);
    return false;
  }
  if (!numericBase || numericExpZero) return true;
  if (baseValue.IsZero() && f.numExp.Sign() < 0) {  // a division by 0, which stays
    f.numExp = ExactNum::Integer(-1);
    return true;
  }
  ExactNum c, restBase, restExp;
  bool hasRest = false;
  NumericPower(baseValue, f.numExp, &c, &restBase, &restExp, &hasRest);
  if (!FitsNumberNode(*coef * c)) return true;  // stays a factor (10^200 10^200)
  *coef = *coef * c;
  DisposeObj(f.base);
  if (!hasRest) return false;
  f.base = MakeNumNode(restBase);
  f.matrix = 0;
  f.numExp = restExp;
  return true;
}

// Radicals of one base and different indices, as joining may leave them (2^(1/4) 2^(1/3)),
// become one power, folded again; false when there were none.
bool MergeRadicalBases(ExactNum* coef, std::vector<Factor>* factors) {
  bool merged = false;
  for (std::size_t i = 0; i < factors->size(); ++i) {
    ExactNum bi, bj;
    if (!IsNumericRadical((*factors)[i], &bi)) continue;
    for (std::size_t j = i + 1; j < factors->size();) {
      Factor& g = (*factors)[j];
      if (!IsNumericRadical(g, &bj) || !SameValue(bi, bj)) {
        ++j;
        continue;
      }
      (*factors)[i].numExp = (*factors)[i].numExp + g.numExp;
      DisposeObj(g.base);
      factors->erase(factors->begin() + static_cast<std::ptrdiff_t>(j));
      merged = true;
    }
  }
  if (!merged) return false;
  std::vector<Factor> kept;
  for (Factor& f : *factors)
    if (FoldFactor(f, coef)) kept.push_back(f);
  factors->swap(kept);
  return true;
}

// coef * factors as a node: the coefficient's numerator first, factors with negative
// exponents (and the coefficient's denominator) under a quotient, a negative coefficient
// outside as a negation (consumes the factors).
ObjHandle AssembleProduct(const ExactNum& coef, std::vector<Factor>& kept) {
  std::vector<ObjHandle> num, den, matrices;
  for (Factor& f : kept) {
    if (IsMatrixFactor(f))
      matrices.push_back(FactorNode(f.base, f.numExp, f.symExp));
    else if (!f.symExp && f.numExp.Sign() < 0)
      den.push_back(FactorNode(f.base, -f.numExp, kNoObj));
    else
      num.push_back(FactorNode(f.base, f.numExp, f.symExp));
  }
  SortInOrder(num, OrderLess);
  SortInOrder(den, OrderLess);
  num.insert(num.end(), matrices.begin(), matrices.end());
  ExactNum magnitude = coef.Abs();
  if (!magnitude.IsExact()) {
    if (!magnitude.IsOne() || (num.empty() && den.empty()))
      num.insert(num.begin(), MakeNumNode(magnitude));
  } else {
    if (magnitude.Num() != 1 || (num.empty() && magnitude.Den() == 1 && den.empty()))
      num.insert(num.begin(), MakeNumNode(ExactNum::Integer(magnitude.Num())));
    if (magnitude.Den() != 1) den.insert(den.begin(), MakeNumNode(ExactNum::Integer(magnitude.Den())));
  }
  ObjHandle result = ProductOfCanonical(num);
  if (!den.empty()) result = Mark(MakeQuotient(result, ProductOfCanonical(den)));
  if (!coef.IsNegative()) return result;
  result = Mark(MakeNegate(result));
  // -(a + b) is -a - b, as a negation of a sum simplifies.
  return TypeOf(GetChild(result, 0)) == kObjSum ? SimpNegate(UniqueTree(result)).release() : result;
}

}  // namespace

ObjHandle BuildProduct(ExactNum coef, std::vector<Factor> factors) {
  std::vector<Factor> kept;
  for (Factor& f : factors)
    if (FoldFactor(f, &coef)) kept.push_back(f);
  JoinNumericRadicals(&coef, &kept);
  constexpr int kMaxRadicalRounds = 4;
  for (int round = 0; round < kMaxRadicalRounds && MergeRadicalBases(&coef, &kept); ++round)
    JoinNumericRadicals(&coef, &kept);
  if (coef.IsZero()) {  // 0 times anything with a value is 0; divisions by zero stay
    std::vector<Factor> undefined;
    for (Factor& f : kept) {
      if (IsUndefinedFactor(f)) {
        undefined.push_back(f);
        continue;
      }
      DisposeObj(f.base);
      DisposeObj(f.symExp);
    }
    if (undefined.empty()) return MakeNumNode(coef);
    kept.swap(undefined);
  }
  return AssembleProduct(coef, kept);
}

bool IsZeroDivision(ObjHandle node) {
  ExactNum d;
  return TypeOf(node) == kObjQuotient && ChildCount(node) == 2 &&
         NumFromNode(GetChild(node, 1), &d) && d.IsZero();
}

ObjHandle CollectProduct(ObjHandle node) {
  Collector c;
  c.consumed = node;
  c.Add(node, 1);
  if (c.zeroDivisor) {
    c.PutBack();
    return node;
  }
  c.consumed = kNoObj;
  c.TakeApartCompoundBases();
  std::vector<Factor> factors;
  factors.swap(c.factors);
  ObjHandle result = BuildProduct(c.coef, std::move(factors));
  DisposeObj(node);
  return result;
}

UniqueTree SimpProduct(UniqueTree node) {
  bool operatorActs = false;
  if (UniqueTree applied = ApplyDerivativeOperator(node.get(), &operatorActs))
    return SimpNode(std::move(applied));
  SimpChildren(node.get());
  // A derivative operator acts on the factors after it: their order stays.
  if (operatorActs) return node;
  return UniqueTree(CancelCommonFactors(CollectProduct(node.release())));
}

UniqueTree SimpQuotient(UniqueTree node) {
  SimpChildren(node.get());
  return UniqueTree(CancelCommonFactors(CollectProduct(node.release())));
}

}  // namespace calvora
