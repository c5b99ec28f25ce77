// Builders shared by the files of the per-type integration table. Antiderivatives are built
// with the built-in functions written as the integral table's placeholder letters; the
// table's entry point resolves them once the whole result stands, so that no builder can be
// interrupted by a question half way.
#pragma once
#include "algebra/engine/numbers/exact_number.h"
#include "core/handle.h"

namespace calvora::integ {

// Placeholder letters of the built-ins the antiderivatives use.
inline constexpr char kE = 'B', kLog = 'F', kLn = 'G';
inline constexpr char kSin = 'H', kCos = 'I', kTan = 'J', kCsc = 'K', kSec = 'L', kCot = 'M';
inline constexpr char kArcsin = 'N', kArccos = 'O', kArctan = 'P', kArccot = 'S';
inline constexpr char kSinh = 'T', kCosh = 'U', kTanh = 'V', kCsch = 'W', kSech = 'X', kCoth = 'Y';
inline constexpr char kArcsinh = 'Z', kArccosh = '1', kArctanh = '2';

ObjHandle Dup(ObjHandle node);
ObjHandle Num(const ExactNum& value);
ObjHandle Int(int value);
ObjHandle Frac(int num, int den);
// f(argument) for the placeholder letter of f (argument consumed).
ObjHandle Call(char letter, ObjHandle argument);
// ln|u| (u consumed).
ObjHandle LnAbs(ObjHandle u);
// a + b, a - b, a * b, e / a (all consumed); Over gives e itself for a = 1 and -e for a = -1.
ObjHandle Plus(ObjHandle a, ObjHandle b);
ObjHandle Minus(ObjHandle a, ObjHandle b);
ObjHandle Times(ObjHandle a, ObjHandle b);
ObjHandle Over(ObjHandle e, ObjHandle a);

// Whether the expression contains the variable.
bool Depends(ObjHandle expression, ObjHandle variable);
// u = a x + b with a not zero: a new copy of a (simplified); false for anything else.
bool LinearSlope(ObjHandle u, ObjHandle variable, ObjHandle* slope);
// The value of a number node.
bool NumberValue(ObjHandle node, ExactNum* value);

// The antiderivative by the table, placeholders unresolved (none when it has no entry).
ObjHandle Antiderivative(ObjHandle integrand, ObjHandle variable);
// The antiderivative of base^exponent for a number exponent (base stays the caller's).
ObjHandle PowerAntiderivative(ObjHandle base, const ExactNum& exponent, ObjHandle variable);

// f(u) for a built-in f (function code, the reference node kept for exp) and a linear u
// of slope a.
ObjHandle FunctionAntiderivative(int code, ObjHandle function, ObjHandle u, ObjHandle slope,
                                 ObjHandle variable);
// f(u)^n for a built-in trigonometric or hyperbolic f, a linear u and n = 2, -1 or -2.
ObjHandle FunctionPowerAntiderivative(int code, ObjHandle u, const ExactNum& exponent,
                                      ObjHandle slope, ObjHandle variable);
// q^n for n = -1 or -1/2: 1 + u^2, 1 - u^2 and u^2 + 1 of a linear u, or a quadratic q with
// number coefficients.
ObjHandle QuadraticAntiderivative(ObjHandle q, const ExactNum& exponent, ObjHandle variable);
// 1/q (or q^-1) for q = c2 x^2 + c1 x + c0 with parameter coefficients (constants, or
// variables independent of x) that are not all numbers, c0 and c2 present:
// 2/s arctan((2 c2 x + c1)/s), s = sqrt(4 c2 c0 - c1^2); placeholders unresolved. The
// integral table goes first, since its entries answer by the signs of the parameters.
ObjHandle ParameterReciprocal(ObjHandle integrand, ObjHandle variable);
// The antiderivative of a polynomial in the variable of degree at most 64 (false when the
// integrand is none).
ObjHandle PolynomialAntiderivative(ObjHandle integrand, ObjHandle variable);

}  // namespace calvora::integ
