// Antiderivatives of the built-in functions of a linear argument u = a x + b, and of the
// squares and reciprocals of the trigonometric and hyperbolic functions. Each is F(u) / a.
#include "algebra/engine/calculus/integrate_internal.h"
#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj_lifetime.h"

namespace calvora::integ {
namespace {

enum Code : int {
  kExpCode = kBuiltinExp, kLogCode = kBuiltinLog, kLnCode = kBuiltinLn,
  kSinCode = 256, kCosCode = 257, kTanCode = 258, kCscCode = 260, kSecCode = 261, kCotCode = 262,
  kArcsinCode = 272, kArccosCode = 273, kArctanCode = 274, kArccotCode = 278,
  kSinhCode = 288, kCoshCode = 289, kTanhCode = 290, kCschCode = 292, kSechCode = 293,
  kCothCode = 294, kArcsinhCode = 304, kArccoshCode = 305, kArctanhCode = 306,
};

// 1/f for the trigonometric and hyperbolic functions, 0 for the others.
int ReciprocalCode(int code) {
  switch (code) {
    case kSinCode: return kCscCode;
    case kCscCode: return kSinCode;
    case kCosCode: return kSecCode;
    case kSecCode: return kCosCode;
    case kTanCode: return kCotCode;
    case kCotCode: return kTanCode;
    case kSinhCode: return kCschCode;
    case kCschCode: return kSinhCode;
    case kCoshCode: return kSechCode;
    case kSechCode: return kCoshCode;
    case kTanhCode: return kCothCode;
    case kCothCode: return kTanhCode;
    default: return 0;
  }
}

ObjHandle Square(ObjHandle u) { return MakePower(u, Int(2)); }

// F(u) of f(u), without the division by a; none for a function it does not know.
ObjHandle FunctionPrimitive(int code, ObjHandle function, ObjHandle u) {
  auto U = [&] { return Dup(u); };
  switch (code) {
    case kExpCode: return function ? MakeApply(Dup(function), U()) : kNoObj;
    case kSinCode: return MakeNegate(Call(kCos, U()));
    case kCosCode: return Call(kSin, U());
    case kTanCode: return MakeNegate(LnAbs(Call(kCos, U())));
    case kCscCode: return MakeNegate(LnAbs(Plus(Call(kCsc, U()), Call(kCot, U()))));
    case kSecCode: return LnAbs(Plus(Call(kSec, U()), Call(kTan, U())));
    case kCotCode: return LnAbs(Call(kSin, U()));
    case kSinhCode: return Call(kCosh, U());
    case kCoshCode: return Call(kSinh, U());
    case kTanhCode: return Call(kLn, Call(kCosh, U()));
    case kCschCode: return LnAbs(Call(kTanh, Over(U(), Int(2))));
    case kSechCode: return Call(kArctan, Call(kSinh, U()));
    case kCothCode: return LnAbs(Call(kSinh, U()));
    case kLnCode: return Minus(Times(U(), Call(kLn, U())), U());
    case kLogCode: return Minus(Times(U(), Call(kLog, U())), Over(U(), Call(kLn, Int(10))));
    case kArcsinCode:
      return Plus(Times(U(), Call(kArcsin, U())), MakeSqrt(Minus(Int(1), Square(U()))));
    case kArccosCode:
      return Minus(Times(U(), Call(kArccos, U())), MakeSqrt(Minus(Int(1), Square(U()))));
    case kArctanCode:
      return Minus(Times(U(), Call(kArctan, U())), Over(Call(kLn, Plus(Int(1), Square(U()))), Int(2)));
    case kArccotCode:
      return Plus(Times(U(), Call(kArccot, U())), Over(Call(kLn, Plus(Int(1), Square(U()))), Int(2)));
    case kArcsinhCode:
      return Minus(Times(U(), Call(kArcsinh, U())), MakeSqrt(Plus(Square(U()), Int(1))));
    case kArccoshCode:
      return Minus(Times(U(), Call(kArccosh, U())), MakeSqrt(Minus(Square(U()), Int(1))));
    case kArctanhCode:
      return Plus(Times(U(), Call(kArctanh, U())), Over(Call(kLn, Minus(Int(1), Square(U()))), Int(2)));
    default: return kNoObj;
  }
}

// f(u)^2, with a the slope of u and x the variable.
ObjHandle SquarePrimitive(int code, ObjHandle u, ObjHandle a, ObjHandle x) {
  auto U = [&] { return Dup(u); };
  auto A = [&] { return Dup(a); };
  auto HalfX = [&] { return Over(Dup(x), Int(2)); };
  // sin(2u) / (4a) and sinh(2u) / (4a).
  auto Double = [&](char f) { return Over(Call(f, Times(Int(2), U())), Times(Int(4), A())); };
  switch (code) {
    case kSecCode: return Over(Call(kTan, U()), A());
    case kCscCode: return Over(MakeNegate(Call(kCot, U())), A());
    case kSechCode: return Over(Call(kTanh, U()), A());
    case kCschCode: return Over(MakeNegate(Call(kCoth, U())), A());
    case kSinCode: return Minus(HalfX(), Double(kSin));
    case kCosCode: return Plus(HalfX(), Double(kSin));
    case kTanCode: return Minus(Over(Call(kTan, U()), A()), Dup(x));
    case kCotCode: return Minus(Over(MakeNegate(Call(kCot, U())), A()), Dup(x));
    case kSinhCode: return Minus(Double(kSinh), HalfX());
    case kCoshCode: return Plus(Double(kSinh), HalfX());
    case kTanhCode: return Minus(Dup(x), Over(Call(kTanh, U()), A()));
    case kCothCode: return Minus(Dup(x), Over(Call(kCoth, U()), A()));
    default: return kNoObj;
  }
}

}  // namespace

ObjHandle FunctionAntiderivative(int code, ObjHandle function, ObjHandle u, ObjHandle a,
                                 ObjHandle) {
  ObjHandle F = FunctionPrimitive(code, function, u);
  if (!F) {
    DisposeObj(a);
    return kNoObj;
  }
  return Over(F, a);
}

ObjHandle FunctionPowerAntiderivative(int code, ObjHandle u, const ExactNum& e, ObjHandle a,
                                      ObjHandle x) {
  int reciprocal = ReciprocalCode(code);
  ObjHandle result;
  if (e.IsExact() && e.IsOne()) {
    result = FunctionPrimitive(code, kNoObj, u);
    if (result) result = Over(result, Dup(a));
  } else if (SameValue(e, ExactNum::Integer(2))) {
    result = SquarePrimitive(code, u, a, x);
  } else if (reciprocal && e.IsMinusOne()) {
    result = FunctionPrimitive(reciprocal, kNoObj, u);
    if (result) result = Over(result, Dup(a));
  } else if (reciprocal && SameValue(e, ExactNum::Integer(-2))) {
    result = SquarePrimitive(reciprocal, u, a, x);
  }
  DisposeObj(a);
  return result;
}

}  // namespace calvora::integ
