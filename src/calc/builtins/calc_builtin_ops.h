// The built-in functions that act on a whole argument value rather than on one number:
// parts of numbers (abs, sign, arg), functions of several arguments (max, min, mod, the
// Bessel functions of an order and a point), matrix functions (det, inverse, transpose,
// trace), the conversions to polar, cylindrical and spherical coordinates, and the
// factorial written as a function. A list of arguments arrives as a 1 x n row.
#pragma once
#include "calc/values/calc_value.h"

namespace calvora {

// |v| as the bars give it: magnitude, vector length, determinant of a square matrix.
CalcValue AbsBuiltin(const CalcValue& v);
// Of each element: -1, 0 or 1 for a real one, z/|z| for a complex one.
CalcValue SignBuiltin(const CalcValue& v);
// Of each element: the angle of the number in (-pi, pi]; 0 for 0.
CalcValue ArgBuiltin(const CalcValue& v);
// The largest or smallest of the real elements of the arguments (745 for a complex one);
// an undefined element gives the undefined value.
CalcValue MaxBuiltin(const CalcValue& v);
CalcValue MinBuiltin(const CalcValue& v);
// mod(a, b) = a - b floor(a/b), with the sign of b; exact for integers; b = 0 gives the
// undefined value. Anything but two arguments raises 728.
CalcValue ModBuiltin(const CalcValue& v);
CalcValue DetBuiltin(const CalcValue& v);
CalcValue InverseBuiltin(const CalcValue& v);
// The transpose without conjugation (a scalar is its own transpose).
CalcValue TransposeBuiltin(const CalcValue& v);
// The sum of the diagonal of a square matrix (a scalar is its own trace).
CalcValue TraceBuiltin(const CalcValue& v);
// (x, y) -> (r, angle); (x, y, z) -> (r, angle, z); (x, y, z) -> (r, polar angle from the
// z axis, azimuth): the inverses of FromPolar, FromCylindrical and FromSpherical.
CalcValue ToPolarBuiltin(const CalcValue& v);
CalcValue ToCylindricalBuiltin(const CalcValue& v);
CalcValue ToSphericalBuiltin(const CalcValue& v);
// BesselJ(nu, z) and BesselY(nu, z): a real order, a real or complex point.
CalcValue BesselJBuiltin(const CalcValue& v);
CalcValue BesselYBuiltin(const CalcValue& v);

}  // namespace calvora
