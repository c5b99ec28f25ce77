// Reading a calculator value as a real 2- or 3-vector (points of curves and surfaces).
#pragma once
#include "calc/values/calc_value.h"

namespace calvora {

// The components of a 2-vector (a 1 x 2 row or a 2 x 1 column). Components are read
// through the complex-to-real rule, so a component with a true imaginary part is undefined.
// A scalar undefined value gives two undefined components; any other value raises 739.
void RealComponents2(const CalcValue& v, double out[2]);
// The same for 3-vectors, raising 740.
void RealComponents3(const CalcValue& v, double out[3]);

// The cores of Calc2Vector and Calc3Vector: pop the top entry and read it as above.
void PopCalc2Vector(double out[2]);
void PopCalc3Vector(double out[3]);

}  // namespace calvora
