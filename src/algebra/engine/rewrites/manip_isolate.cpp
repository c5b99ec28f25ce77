#include <utility>

#include "algebra/engine/numbers/number_form.h"
#include "algebra/engine/numbers/relation_util.h"
#include "algebra/engine/polynomials/polynomial_factor.h"
#include "algebra/engine/polynomials/polynomial_tree.h"
#include "algebra/engine/rewrites/manip.h"
#include "algebra/engine/simplifier/depend.h"
#include "algebra/engine/simplifier/simp.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"

namespace calvora {
namespace {

// One way the relation can stand while it is being solved: the side holding the variable,
// the other side and the relation between them (var side first). A branch whose variable
// was a logarithm's base stops at the exponential form, with the variable inside the power
// on the other side: `exponential` is set, varSide the power and other the argument.
struct Branch {
  ObjHandle varSide;
  ObjHandle other;
  char type;
  bool exponential = false;
};

class Solver {
 public:
  Solver(ObjHandle relation, ObjHandle variable) : owned_(relation), ownedVar_(DupObj(variable)) {}
  ~Solver() {
    for (Branch& b : branches_) {
      DisposeObj(b.varSide);
      DisposeObj(b.other);
    }
  }

  std::vector<ObjHandle> Solve(ObjHandle selected) {
    if (!IsRelation(relation_)) Refuse();
    int side = SideHolding(selected);
    if (side < 0) Refuse();
    // A variable that occurs once is undone (x^3 = 8 gives its one real root); a polynomial
    // where it occurs more often is factored.
    if (!SolveAsPolynomial(side) && (Occurrences(relation_) == 1 || !SolveByRationalFactors(side)))
      SolveByUndoing(side);
    return ReleaseAll(solutions_);
  }

 private:
  [[noreturn]] void Refuse() { RaiseError(kMsgCannotIsolate); }

  int SideHolding(ObjHandle selected) {
    for (ObjHandle n = selected; n; n = ParentOf(n))
      if (ParentOf(n) == relation_) return IndexInParent(n);
    for (int i = 0; i < 2; ++i)
      if (!IndepOf(GetChild(relation_, i), var_)) return i;
    return -1;
  }

  // The logarithm's argument where the variable's side stood, the power of the base on the
  // other side (log_x(4) = 16 gives 4 = x^16).
  void AddExponentialForm(Branch& b, int side) {
    ObjHandle power = std::exchange(b.varSide, kNoObj), argument = std::exchange(b.other, kNoObj);
    solutions_.emplace_back(side == 0 ? MakeBinary(b.type, argument, power) : MakeBinary(b.type, power, argument));
  }

  // var R value on the variable's side.
  void AddSolution(ObjHandle value, char type, int side) {
    ObjHandle v = DupObj(var_);
    ObjHandle s = side == 0 ? MakeBinary(type, v, value)
                            : MakeBinary(MirroredRelation(type), value, v);
    solutions_.emplace_back(s);
  }

  // Through the coefficients of both sides as polynomials of degree at most 2.
  bool SolveAsPolynomial(int side) {
    std::vector<ObjHandle> l, r;
    ObjHandle vs = GetChild(relation_, side), os = GetChild(relation_, 1 - side);
    if (!PolyCoeffs(vs, var_, 2, &l) || !PolyCoeffs(os, var_, 2, &r)) {
      DisposeCoeffs(&l);
      DisposeCoeffs(&r);
      return false;
    }
    // p(var) = vs - os = p2 var^2 + p1 var + p0.
    UniqueTree owned[3];
    for (int k = 0; k < 3; ++k) {
      ObjHandle a = k < static_cast<int>(l.size()) ? DupObj(l[k]) : MakeZero();
      ObjHandle b = k < static_cast<int>(r.size()) ? DupObj(r[k]) : MakeZero();
      owned[k] = SimpExpr(UniqueTree(MakeDifference(a, b)));
    }
    DisposeCoeffs(&l);
    DisposeCoeffs(&r);
    ObjHandle p[3] = {owned[0].get(), owned[1].get(), owned[2].get()};
    return IsZero(p[2]) ? SolveLinear(p[1], p[0], side) : SolveQuadratic(p, side);
  }

  // An equation of degree 3 or 4 with rational coefficients, through its factors over the
  // rationals: a linear factor gives its root, a quadratic one its two roots. A factor of
  // higher degree has no roots by radicals here, and the equation is refused.
  bool SolveByRationalFactors(int side) {
    if (TypeOf(relation_) != kObjEqual) return false;
    UniqueTree difference(MakeDifference(DupObj(GetChild(relation_, side)), DupObj(GetChild(relation_, 1 - side))));
    QPoly p;
    if (!TreeToQPoly(difference.get(), var_, 4, &p) || p.Degree() < 3) return false;
    QFactorization f = FactorOverRationals(p);
    for (const PowerFactor& pf : f.factors)
      if (pf.factor.Degree() > 2) Refuse();
    for (const PowerFactor& pf : f.factors) {
      const QPoly& q = pf.factor;
      if (q.Degree() == 1) {
        AddSolution(MakeNumNode(-q.Coeff(0) / q.Coeff(1)), kObjEqual, side);
        continue;
      }
      UniqueTree c[3] = {UniqueTree(MakeNumNode(q.Coeff(0))), UniqueTree(MakeNumNode(q.Coeff(1))),
                         UniqueTree(MakeNumNode(q.Coeff(2)))};
      ObjHandle coeffs[3] = {c[0].get(), c[1].get(), c[2].get()};
      SolveQuadratic(coeffs, side);
    }
    return true;
  }

  bool SolveLinear(ObjHandle a, ObjHandle b, int side) {
    if (IsZero(a)) Refuse();
    char type = TypeOf(relation_);
    if (IsOrderRelation(type)) {
      int sign = NumberSign(a);
      if (sign == 0) Refuse();
      if (sign < 0) type = MirroredRelation(type);
    }
    AddSolution(DividedBy(NegatedTerm(DupObj(b)), DupObj(a)), type, side);
    return true;
  }

  bool SolveQuadratic(ObjHandle p[3], int side) {
    if (TypeOf(relation_) != kObjEqual) Refuse();
    // var = (-p1 -+ sqrt(p1^2 - 4 p2 p0)) / (2 p2)
    ObjHandle disc = SimpExpr(UniqueTree(MakeDifference(MakePower(DupObj(p[1]), MakeTwo()),
                                             MakeProduct3(MakeInteger(4), DupObj(p[2]), DupObj(p[0]))))).release();
    bool doubleRoot = IsZero(disc);
    for (int s = doubleRoot ? 1 : 0; s < 2; ++s) {
      ObjHandle top = NegatedTerm(DupObj(p[1]));
      if (!doubleRoot) {
        ObjHandle root = MakeSqrt(DupObj(disc));
        top = s == 0 ? MakeDifference(top, root) : MakeSum(top, root);
      }
      AddSolution(MakeQuotient(top, MakeProduct(MakeTwo(), DupObj(p[2]))), kObjEqual, side);
    }
    DisposeObj(disc);
    return true;
  }

  // A variable that occurs once: the operations around it undone one by one.
  void SolveByUndoing(int side) {
    if (Occurrences(relation_) != 1) Refuse();
    branches_.push_back(Branch{TakeChild(relation_, side), TakeChild(relation_, 1 - side),
                               TypeOf(relation_)});
    for (std::size_t i = 0; i < branches_.size(); ++i) {
      while (!branches_[i].exponential && !IsEqual(branches_[i].varSide, var_)) Undo(i);
    }
    for (Branch& b : branches_) {
      if (b.exponential) {
        AddExponentialForm(b, side);
        continue;
      }
      AddSolution(b.other, b.type, side);
      DisposeObj(b.varSide);
    }
    branches_.clear();
  }

  int Occurrences(ObjHandle e) {
    if (IsEqual(e, var_)) return 1;
    int n = 0;
    for (int i = FirstChildIndex(e); i < ChildCount(e); ++i)
      if (IsOperandSlot(e, i)) n += Occurrences(GetChild(e, i));
    return n;
  }

  int OperandHolding(ObjHandle e) {
    for (int i = 0; i < ChildCount(e); ++i)
      if (!IndepOf(GetChild(e, i), var_)) return i;
    return -1;
  }

  // Undoes the outermost operation of branch i's variable side.
  void Undo(std::size_t i) {
    Branch& b = branches_[i];
    ObjHandle s = b.varSide;
    int at = OperandHolding(s);
    if (at < 0) Refuse();
    bool order = IsOrderRelation(b.type);
    switch (TypeOf(s)) {
      case kObjParens:
        b.varSide = Unwrap(s, at);
        return;
      case kObjSum: {
        ObjHandle keep;
        ObjHandle rest = WithoutOperand(s, at, &keep);
        b.other = MinusTerm(b.other, rest);
        b.varSide = keep;
        return;
      }
      case kObjProduct: {
        ObjHandle keep;
        ObjHandle rest = WithoutOperand(s, at, &keep);
        b.varSide = keep;
        Scale(b, rest, true, order);
        return;
      }
      case kObjQuotient: {
        ObjHandle num = TakeChild(s, 0), den = TakeChild(s, 1);
        DisposeObj(s);
        if (at == 0) {
          b.varSide = num;
          Scale(b, den, false, order);
        } else {
          if (order) {
            b.varSide = MakeQuotient(num, den);
            Refuse();
          }
          b.varSide = den;
          b.other = MakeQuotient(num, b.other);
        }
        return;
      }
      case kObjNegate:
        b.varSide = Unwrap(s, 0);
        b.other = NegatedTerm(b.other);
        b.type = MirroredRelation(b.type);
        return;
      case kObjPower:
        UndoPower(i, at);
        return;
      case kObjSqrt:
        if (order) Refuse();
        b.varSide = Unwrap(s, 0);
        b.other = MakePower(b.other, MakeTwo());
        return;
      case kObjRoot:
        if (order || at != 0) Refuse();
        b.other = MakePower(b.other, TakeChild(s, 1));
        b.varSide = Unwrap(s, 0);
        return;
      case kObjApply:
        UndoExpOrLn(i, at);
        return;
      default:
        Refuse();
    }
  }

  // exp(u) = c gives u = ln c, ln(u) = c gives u = e^c (equations only).
  void UndoExpOrLn(std::size_t i, int at) {
    Branch& b = branches_[i];
    ObjHandle s = b.varSide;
    if (IsBaseLogarithm(s)) {
      UndoBaseLogarithm(i, at);
      return;
    }
    int code = ChildCount(s) == 2 && at == 1 ? BuiltinCodeOf(GetChild(s, 0)) : 0;
    if (IsOrderRelation(b.type) || (code != kBuiltinExp && code != kBuiltinLn)) Refuse();
    b.other = code == kBuiltinExp ? MakeBuiltinApply(kBuiltinLn, b.other) : MakePower(GetBuiltin(kBuiltinE), b.other);
    b.varSide = Unwrap(s, 1);
  }

  // log_base(u), the logarithm written with its base as a subscript.
  static bool IsBaseLogarithm(ObjHandle s) {
    if (ChildCount(s) != 2) return false;
    ObjHandle f = GetChild(s, 0);
    return TypeOf(f) == kObjSubscript && ChildCount(f) == 2 && BuiltinCodeOf(GetChild(f, 0)) == kBuiltinLog;
  }

  // log_base(u) = c gives u = base^c (equations only). When the base holds the variable,
  // that exponential form is the result: isolating the variable in it again takes the
  // root.
  void UndoBaseLogarithm(std::size_t i, int at) {
    Branch& b = branches_[i];
    ObjHandle s = b.varSide;
    if (IsOrderRelation(b.type)) Refuse();
    ObjHandle log = TakeChild(s, 0);
    ObjHandle argument = Unwrap(s, 1);
    ObjHandle base = Unwrap(log, 1);
    if (at == 1) {
      b.other = MakePower(base, b.other);
      b.varSide = argument;
    } else {
      b.varSide = MakePower(base, b.other);
      b.other = argument;
      b.exponential = true;
    }
  }

  // base^u = c gives u = ln c / ln base, or ln c when the base is e (equations only).
  void UndoExponent(std::size_t i) {
    Branch& b = branches_[i];
    ObjHandle s = b.varSide;
    if (IsOrderRelation(b.type)) Refuse();
    ObjHandle base = TakeChild(s, 0);
    b.varSide = Unwrap(s, 1);
    ObjHandle logOfOther = MakeBuiltinApply(kBuiltinLn, b.other);
    if (BuiltinCodeOf(base) == kBuiltinE) {
      DisposeObj(base);
      b.other = logOfOther;
    } else {
      b.other = MakeQuotient(logOfOther, MakeBuiltinApply(kBuiltinLn, base));
    }
  }

  void UndoPower(std::size_t i, int at) {
    Branch& b = branches_[i];
    ObjHandle s = b.varSide;
    if (at == 1 && IndepOf(GetChild(s, 0), var_)) {
      UndoExponent(i);
      return;
    }
    if (at != 0 || IsOrderRelation(b.type)) Refuse();
    ExactNum n;
    bool integer = NumFromNode(GetChild(s, 1), &n) && n.IsInteger() && n.Sign() > 0;
    ObjHandle exponent = TakeChild(s, 1);
    b.varSide = Unwrap(s, 0);
    if (!integer) {
      b.other = MakePower(b.other, MakeQuotient(MakeOne(), exponent));
      return;
    }
    if (n.Num() % 2 != 0) {
      b.other = MakeRoot(b.other, exponent);
      return;
    }
    // An even power: both signs.
    ObjHandle positive = n.Num() == 2 ? MakeSqrt(b.other) : MakeRoot(b.other, DupObj(exponent));
    DisposeObj(exponent);
    b.other = MakeNegate(DupObj(positive));
    branches_.insert(branches_.begin() + static_cast<long>(i),
                     Branch{DupObj(b.varSide), positive, b.type});
  }

  void Scale(Branch& b, ObjHandle factor, bool divide, bool order) {
    if (order) {
      int sign = NumberSign(factor);
      if (sign == 0) {
        DisposeObj(factor);
        Refuse();
      }
      if (sign < 0) b.type = MirroredRelation(b.type);
    }
    b.other = divide ? DividedBy(b.other, factor) : TimesBy(b.other, factor);
  }

  static ObjHandle Unwrap(ObjHandle node, int i) {
    ObjHandle child = TakeChild(node, i);
    DisposeObj(node);
    return child;
  }

  UniqueTree owned_, ownedVar_;  // the relation and the variable
  const ObjHandle relation_ = owned_.get();
  const ObjHandle var_ = ownedVar_.get();
  std::vector<Branch> branches_;
  std::vector<UniqueTree> solutions_;
};

}  // namespace

std::vector<ObjHandle> Isolate(ObjHandle relation, ObjHandle variable) {
  Solver solver(relation, variable);
  return solver.Solve(variable);
}

std::vector<ObjHandle> IsolateParts(ObjHandle relation, const std::vector<ObjHandle>& parts) {
  bool same = !parts.empty();
  for (ObjHandle p : parts) same = same && IsEqual(p, parts.front());
  if (!same) {
    DisposeObj(relation);
    RaiseError(kMsgCannotIsolate);
  }
  return Isolate(relation, parts.front());
}

}  // namespace calvora
