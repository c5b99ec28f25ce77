// Derivatives of applied functions: the built-ins by their codes through the chain rule,
// and user functions of a variable as unevaluated derivatives of the function.
#include "algebra/engine/calculus/derivative.h"
#include "algebra/engine/calculus/derivative_internal.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"

namespace calvora {
namespace {

// Builds f'(u) for one built-in f; a built-in the result needs that is not declared marks
// the result missing (the derivative then stays unevaluated).
class Outer {
 public:
  Outer(ObjHandle f, ObjHandle u) : f_(f), u_(u) {}

  ObjHandle U() const { return DupObj(u_); }
  ObjHandle Self() const { return MakeApply(DupObj(f_), U()); }
  ObjHandle Fn(int code, ObjHandle arg) {
    ObjHandle ref = BuiltinRefIfDeclared(code);
    if (!ref) {
      missing_ = true;
      DisposeObj(arg);
      return MakeUndefined();
    }
    return MakeApply(ref, arg);
  }
  ObjHandle Constant(int code) {
    ObjHandle ref = BuiltinRefIfDeclared(code);
    if (!ref) missing_ = true;
    return ref ? ref : MakeUndefined();
  }
  bool missing() const { return missing_; }

  static ObjHandle Sq(ObjHandle a) { return MakePower(a, MakeTwo()); }
  static ObjHandle Recip(ObjHandle a) { return MakeQuotient(MakeOne(), a); }
  static ObjHandle Neg(ObjHandle a) { return MakeNegate(a); }
  static ObjHandle Minus(ObjHandle a, ObjHandle b) { return MakeDifference(a, b); }
  ObjHandle OnePlusSelfSq() const { return MakeSum(MakeOne(), Sq(Self())); }
  ObjHandle OneMinusSelfSq() const { return Minus(MakeOne(), Sq(Self())); }
  ObjHandle OneMinusUSq() const { return Minus(MakeOne(), Sq(U())); }
  ObjHandle USqMinusOne() const { return Minus(Sq(U()), MakeOne()); }

 private:
  ObjHandle f_, u_;
  bool missing_ = false;
};

using OuterFn = ObjHandle (*)(Outer& o);

struct FunctionRule {
  int code;
  OuterFn outer;
};

// Derivatives written with the function itself where that avoids needing another built-in.
constexpr FunctionRule kRules[] = {
    {256, [](Outer& o) { return o.Fn(257, o.U()); }},                             // sin
    {257, [](Outer& o) { return Outer::Neg(o.Fn(256, o.U())); }},                 // cos
    {258, [](Outer& o) { return o.OnePlusSelfSq(); }},                            // tan
    {262, [](Outer& o) { return Outer::Neg(o.OnePlusSelfSq()); }},                // cot
    {261, [](Outer& o) { return MakeProduct(o.Self(), o.Fn(258, o.U())); }},      // sec
    {260, [](Outer& o) { return Outer::Neg(MakeProduct(o.Self(), o.Fn(262, o.U()))); }},  // csc
    {272, [](Outer& o) { return Outer::Recip(MakeSqrt(o.OneMinusUSq())); }},      // arcsin
    {273, [](Outer& o) { return Outer::Neg(Outer::Recip(MakeSqrt(o.OneMinusUSq()))); }},  // arccos
    {274, [](Outer& o) { return Outer::Recip(MakeSum(MakeOne(), Outer::Sq(o.U()))); }},    // arctan
    {278, [](Outer& o) { return Outer::Neg(Outer::Recip(MakeSum(MakeOne(), Outer::Sq(o.U())))); }},
    {277, [](Outer& o) {  // arcsec
       return Outer::Recip(MakeProduct(MakeAbs(o.U()), MakeSqrt(o.USqMinusOne())));
     }},
    {276, [](Outer& o) {  // arccsc
       return Outer::Neg(Outer::Recip(MakeProduct(MakeAbs(o.U()), MakeSqrt(o.USqMinusOne()))));
     }},
    {288, [](Outer& o) { return o.Fn(289, o.U()); }},                             // sinh
    {289, [](Outer& o) { return o.Fn(288, o.U()); }},                             // cosh
    {290, [](Outer& o) { return o.OneMinusSelfSq(); }},                           // tanh
    {294, [](Outer& o) { return o.OneMinusSelfSq(); }},                           // coth
    {293, [](Outer& o) { return Outer::Neg(MakeProduct(o.Self(), o.Fn(290, o.U()))); }},  // sech
    {292, [](Outer& o) { return Outer::Neg(MakeProduct(o.Self(), o.Fn(294, o.U()))); }},  // csch
    {304, [](Outer& o) { return Outer::Recip(MakeSqrt(MakeSum(Outer::Sq(o.U()), MakeOne()))); }},
    {305, [](Outer& o) {  // arccosh, on the whole principal branch
       return Outer::Recip(MakeProduct(MakeSqrt(Outer::Minus(o.U(), MakeOne())),
                                       MakeSqrt(MakeSum(o.U(), MakeOne()))));
     }},
    {306, [](Outer& o) { return Outer::Recip(o.OneMinusUSq()); }},                // arctanh
    {310, [](Outer& o) { return Outer::Recip(o.OneMinusUSq()); }},                // arccoth
    {309, [](Outer& o) {  // arcsech
       return Outer::Neg(Outer::Recip(MakeProduct(o.U(), MakeSqrt(o.OneMinusUSq()))));
     }},
    {308, [](Outer& o) {  // arccsch
       return Outer::Neg(Outer::Recip(
           MakeProduct(MakeAbs(o.U()), MakeSqrt(MakeSum(MakeOne(), Outer::Sq(o.U()))))));
     }},
    {291, [](Outer& o) { return o.Self(); }},                                     // exp
    {307, [](Outer& o) { return Outer::Recip(o.U()); }},                          // ln
    {32, [](Outer& o) {  // log, base 10
       return Outer::Recip(MakeProduct(o.U(), o.Fn(kBuiltinLn, MakeInteger(10))));
     }},
    {161, [](Outer& o) { return MakeQuotient(o.U(), o.Self()); }},                // abs
    {50, [](Outer& o) {  // erf: 2/sqrt(pi) e^(-u^2)
       ObjHandle gauss = MakePower(o.Constant(kBuiltinE), Outer::Neg(Outer::Sq(o.U())));
       return MakeQuotient(MakeProduct(MakeTwo(), gauss), MakeSqrt(o.Constant(kBuiltinPi)));
     }},
};

// Re, Im and the conjugate are linear: for a real variable they commute with d/dx.
bool IsLinearPart(int code) { return code == kBuiltinRe || code == kBuiltinIm || code == 42; }

const FunctionRule* FindRule(int code) {
  for (const FunctionRule& r : kRules)
    if (r.code == code) return &r;
  return nullptr;
}

UniqueTree BuiltinChainRule(ObjHandle e, int code, const DerivCtx& ctx) {
  ObjHandle f = GetChild(e, 0), u = GetChild(e, 1);
  if (TypeOf(u) == kObjList) return UnDeriv(e, ctx);
  if (IsLinearPart(code)) return UniqueTree(MakeApply(DupObj(f), Deriv(u, ctx).release()));
  const FunctionRule* rule = FindRule(code);
  if (!rule) return UnDeriv(e, ctx);
  Outer o(f, u);
  UniqueTree outer(rule->outer(o));
  if (o.missing()) return UnDeriv(e, ctx);
  return DProduct(std::move(outer), Deriv(u, ctx));
}

}  // namespace

// f(v) for a user function f and a variable v: df(v)/dv times dv/dx; a user function of
// any other expression stays unevaluated as a whole.
UniqueTree DerivApply(ObjHandle e, const DerivCtx& ctx) {
  if (ChildCount(e) != 2) return UnDeriv(e, ctx);
  ObjHandle f = GetChild(e, 0), u = GetChild(e, 1);
  if (int code = BuiltinCodeOf(f)) return BuiltinChainRule(e, code, ctx);
  if (!IsFunctionHead(f) || !(IsVariable(u) || TypeOf(u) == kObjName)) return UnDeriv(e, ctx);
  UniqueTree outer(MakeDerivativeNode(e, u, ctx.partial));
  if (IsEqual(u, ctx.var)) return outer;
  return DProduct(std::move(outer), Deriv(u, ctx));
}

}  // namespace calvora
