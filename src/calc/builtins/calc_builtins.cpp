#include "calc/builtins/calc_builtins.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "calc/values/calc_arith.h"
#include "calc/builtins/calc_builtin_ops.h"
#include "calc/builtins/calc_elementary.h"
#include "calc/special/calc_factorial.h"
#include "calc/values/calc_matrix.h"
#include "calc/calc_messages.h"
#include "calc/special/calc_gamma_zeta.h"
#include "calc/values/calc_stack.h"
#include "calc/values/calc_vector.h"
#include "core/errors.h"

namespace calvora {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;
const Complex kOne(1.0, 0.0);

using namespace elementary;

double Atan(double x) { return std::atan(x); }
double Asinh(double x) { return std::asinh(x); }
double Log10(double x) { return x < 0.0 ? kNaN : std::log10(x); }
double Ln(double x) { return x < 0.0 ? kNaN : std::log(x); }
double Exp(double x) { return std::exp(x); }

double Sin(double x) { return std::sin(x); }
double Cos(double x) { return std::cos(x); }
double Tan(double x) { return std::tan(x); }
double Sinh(double x) { return std::sinh(x); }
double Cosh(double x) { return std::cosh(x); }
double Tanh(double x) { return std::tanh(x); }
Complex CSin(Complex z) { return std::sin(z); }
Complex CCos(Complex z) { return std::cos(z); }
Complex CTan(Complex z) { return std::tan(z); }
Complex CSinh(Complex z) { return std::sinh(z); }
Complex CCosh(Complex z) { return std::cosh(z); }
Complex CTanh(Complex z) { return std::tanh(z); }
Complex CLog10(Complex z) { return std::log10(z); }
Complex CLn(Complex z) { return std::log(z); }
Complex CExp(Complex z) { return std::exp(z); }

CalcValue WholeOrReal(double x, bool wasComplex, double im) {
  if (wasComplex) return ComplexValue(Complex(x, im));
  return FitsInt32(x) ? IntegerValue(static_cast<std::int32_t>(x)) : RealValue(x);
}

template <double (*Round)(double)>
CalcValue RoundPart(const CalcValue& v) {
  return EachElement(v, [](const CalcValue& e) {
    Complex z = e.data[0];
    if (e.type == CalcValueType::kInteger) return e;
    if (e.type == CalcValueType::kComplex) return ComplexValue(Complex(Round(z.real()), Round(z.imag())));
    return WholeOrReal(Round(z.real()), false, 0.0);
  });
}

double Floor(double x) { return std::floor(x); }
double Ceil(double x) { return std::ceil(x); }
// Halves go away from zero (2.5 -> 3, -2.5 -> -3).
double Nearest(double x) { return std::round(x); }

CalcValue RealPart(const CalcValue& v) {
  return EachElement(v, [](const CalcValue& e) {
    if (e.type == CalcValueType::kInteger) return e;
    return RealValue(e.data[0].real());
  });
}

CalcValue ImagPart(const CalcValue& v) {
  return EachElement(v, [](const CalcValue& e) {
    if (e.type == CalcValueType::kInteger) return IntegerValue(0);
    if (e.type == CalcValueType::kDouble) return std::isnan(e.data[0].real()) ? UndefinedValue() : RealValue(0.0);
    return RealValue(e.data[0].imag());
  });
}

CalcValue Conjugate(const CalcValue& v) {
  return EachElement(v, [](const CalcValue& e) {
    if (e.type != CalcValueType::kComplex) return e;
    return ComplexValue(std::conj(e.data[0]));
  });
}

CalcValue Row(std::initializer_list<double> xs) {
  CalcValue r = MatrixValue(1, static_cast<std::int32_t>(xs.size()), CalcValueType::kDouble);
  std::size_t i = 0;
  for (double x : xs) r.data[i++] = Complex(x, 0.0);
  return r;
}

// (r, angle) -> (r cos angle, r sin angle).
CalcValue FromPolar(const CalcValue& v) {
  double c[2];
  RealComponents2(v, c);
  return Row({c[0] * std::cos(c[1]), c[0] * std::sin(c[1])});
}

// (r, angle, z) -> (r cos angle, r sin angle, z).
CalcValue FromCylindrical(const CalcValue& v) {
  double c[3];
  RealComponents3(v, c);
  return Row({c[0] * std::cos(c[1]), c[0] * std::sin(c[1]), c[2]});
}

// (r, polar angle from the z axis, azimuth) -> the Cartesian point.
CalcValue FromSpherical(const CalcValue& v) {
  double c[3];
  RealComponents3(v, c);
  double s = std::sin(c[1]);
  return Row({c[0] * s * std::cos(c[2]), c[0] * s * std::sin(c[2]), c[0] * std::cos(c[1])});
}

using K = BuiltinCalcKind;
constexpr double kInf = std::numeric_limits<double>::infinity();

const BuiltinCalcEntry kTable[] = {
    {1, "pi", K::kConstant, Complex(kPi, 0.0), nullptr, nullptr, nullptr},
    {2, "e", K::kConstant, Complex(std::numbers::e, 0.0), nullptr, nullptr, nullptr},
    {3, "infinity", K::kConstant, Complex(kInf, 0.0), nullptr, nullptr, nullptr},
    {4, "i", K::kConstant, Complex(0.0, 1.0), nullptr, nullptr, nullptr},
    {5, "j", K::kConstant, Complex(0.0, 1.0), nullptr, nullptr, nullptr},
    {6, "EulerGamma", K::kConstant, Complex(std::numbers::egamma, 0.0), nullptr, nullptr, nullptr},
    {32, "log", K::kFunction, {}, Log10, CLog10, nullptr},
    {33, "Re", K::kPart, {}, nullptr, nullptr, RealPart},
    {34, "Im", K::kPart, {}, nullptr, nullptr, ImagPart},
    {36, "floor", K::kPart, {}, nullptr, nullptr, RoundPart<Floor>},
    {37, "ceiling", K::kPart, {}, nullptr, nullptr, RoundPart<Ceil>},
    {38, "round", K::kPart, {}, nullptr, nullptr, RoundPart<Nearest>},
    {42, "conjugate", K::kPart, {}, nullptr, nullptr, Conjugate},
    {35, "mod", K::kVector, {}, nullptr, nullptr, ModBuiltin},
    {48, "factorial", K::kVector, {}, nullptr, nullptr, FactorialValue},
    {49, "Gamma", K::kFunction, {}, special::Gamma, special::ComplexGamma, nullptr},
    {50, "erf", K::kFunction, {}, special::Erf, special::ComplexErf, nullptr},
    {51, "BesselJ", K::kVector, {}, nullptr, nullptr, BesselJBuiltin},
    {52, "BesselY", K::kVector, {}, nullptr, nullptr, BesselYBuiltin},
    {53, "zeta", K::kFunction, {}, special::Zeta, special::ComplexZeta, nullptr},
    {129, "ToPolar", K::kVector, {}, nullptr, nullptr, ToPolarBuiltin},
    {131, "ToCylindrical", K::kVector, {}, nullptr, nullptr, ToCylindricalBuiltin},
    {133, "ToSpherical", K::kVector, {}, nullptr, nullptr, ToSphericalBuiltin},
    {144, "det", K::kVector, {}, nullptr, nullptr, DetBuiltin},
    {145, "transpose", K::kVector, {}, nullptr, nullptr, TransposeBuiltin},
    {146, "inverse", K::kVector, {}, nullptr, nullptr, InverseBuiltin},
    {160, "sign", K::kVector, {}, nullptr, nullptr, SignBuiltin},
    {161, "abs", K::kVector, {}, nullptr, nullptr, AbsBuiltin},
    {162, "arg", K::kVector, {}, nullptr, nullptr, ArgBuiltin},
    {169, "max", K::kVector, {}, nullptr, nullptr, MaxBuiltin},
    {170, "min", K::kVector, {}, nullptr, nullptr, MinBuiltin},
    {171, "trace", K::kVector, {}, nullptr, nullptr, TraceBuiltin},
    {128, "FromPolar", K::kVector, {}, nullptr, nullptr, FromPolar},
    {130, "FromCylindrical", K::kVector, {}, nullptr, nullptr, FromCylindrical},
    {132, "FromSpherical", K::kVector, {}, nullptr, nullptr, FromSpherical},
    {256, "sin", K::kFunction, {}, Sin, CSin, nullptr},
    {257, "cos", K::kFunction, {}, Cos, CCos, nullptr},
    {258, "tan", K::kFunction, {}, Tan, CTan, nullptr},
    {260, "csc", K::kFunction, {}, Csc, CCsc, nullptr},
    {261, "sec", K::kFunction, {}, Sec, CSec, nullptr},
    {262, "cot", K::kFunction, {}, Cot, CCot, nullptr},
    {272, "arcsin", K::kFunction, {}, Asin, CAsin, nullptr},
    {273, "arccos", K::kFunction, {}, Acos, CAcos, nullptr},
    {274, "arctan", K::kFunction, {}, Atan, CAtan, nullptr},
    {276, "arccsc", K::kFunction, {}, Acsc, CAcsc, nullptr},
    {277, "arcsec", K::kFunction, {}, Asec, CAsec, nullptr},
    {278, "arccot", K::kFunction, {}, Acot, CAcot, nullptr},
    {288, "sinh", K::kFunction, {}, Sinh, CSinh, nullptr},
    {289, "cosh", K::kFunction, {}, Cosh, CCosh, nullptr},
    {290, "tanh", K::kFunction, {}, Tanh, CTanh, nullptr},
    {291, "exp", K::kFunction, {}, Exp, CExp, nullptr},
    {292, "csch", K::kFunction, {}, Csch, CCsch, nullptr},
    {293, "sech", K::kFunction, {}, Sech, CSech, nullptr},
    {294, "coth", K::kFunction, {}, Coth, CCoth, nullptr},
    {304, "arcsinh", K::kFunction, {}, Asinh, CAsinh, nullptr},
    {305, "arccosh", K::kFunction, {}, Acosh, CAcosh, nullptr},
    {306, "arctanh", K::kFunction, {}, Atanh, CAtanh, nullptr},
    {307, "ln", K::kFunction, {}, Ln, CLn, nullptr},
    {308, "arccsch", K::kFunction, {}, Acsch, CAcsch, nullptr},
    {309, "arcsech", K::kFunction, {}, Asech, CAsech, nullptr},
    {310, "arccoth", K::kFunction, {}, Acoth, CAcoth, nullptr},
    {0, nullptr, K::kConstant, {}, nullptr, nullptr, nullptr},
};

CalcValue ApplyFunction(const BuiltinCalcEntry& e, const CalcValue& arg) {
  if (!arg.isScalar()) RaiseError(kMsgCalcMatrixForReal);
  Complex z = arg.data[0];
  if (std::isnan(z.real()) || std::isnan(z.imag())) return UndefinedValue();
  bool finite = IsFiniteComplex(z);
  if (z.imag() == 0.0) {
    double y = e.real(z.real());
    if (!std::isnan(y)) return ScalarResult(Complex(y, 0.0), finite, CalcValueType::kDouble);
  }
  // Off the real domain (or a complex argument): the principal complex value. A function
  // with no complex evaluator has no value off its real domain, and none for a complex
  // argument.
  if (!e.complex) {
    if (z.imag() == 0.0) return UndefinedValue();
    RaiseError(kMsgCalcNotReal);
  }
  return ScalarResult(e.complex(z), finite, CalcValueType::kComplex);
}

}  // namespace

const BuiltinCalcEntry* BuiltinCalcTable() { return kTable; }

const BuiltinCalcEntry* FindBuiltinCalc(int code) {
  for (const BuiltinCalcEntry* e = kTable; e->code != 0; ++e)
    if (e->code == code) return e;
  return nullptr;
}

CalcValue BuiltinConstantValue(int code) {
  const BuiltinCalcEntry* e = FindBuiltinCalc(code);
  if (!e || e->kind != K::kConstant) RaiseError(kMsgCalcNotReal);
  return ComplexValue(e->constant);
}

CalcValue ApplyBuiltin(int code, const CalcValue& argument) {
  const BuiltinCalcEntry* e = FindBuiltinCalc(code);
  if (!e || e->kind == K::kConstant) RaiseError(kMsgCalcNotReal);
  if (e->kind == K::kFunction) return ApplyFunction(*e, argument);
  return e->apply(argument);
}

void CalcBuiltin(int code) {
  const BuiltinCalcEntry* e = FindBuiltinCalc(code);
  if (e && e->kind == K::kConstant) {
    PushValue(ComplexValue(e->constant));
    return;
  }
  PushValue(ApplyBuiltin(code, PopValue()));
}

}  // namespace calvora
