// A data table as a function: the value at an argument is interpolated from the samples.
//
// With u = (x - start) / step, c = floor(u) and t = u - c, the value lies on the interval
// from sample c to sample c + 1. An argument at the last sample (within 1e-10 of a step past
// it) is reached from the last interval; anything else outside the samples is undefined.
// The curve through the interval is the Catmull-Rom cubic when both outer neighbours c - 1
// and c + 2 exist and are finite, the parabola through c - 1, c, c + 1 (or c, c + 1, c + 2)
// when only one of them does, and the straight line otherwise. Samples c and c + 1 are used
// as they are, so an undefined sample makes both intervals next to it undefined. Complex
// tables choose the curve once (a neighbour counts when both its parts are finite) and
// interpolate the real and imaginary parts apart.
#pragma once
#include <complex>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

// The interpolated value of the table at x (NaN parts when undefined there). A real table
// gives imaginary part 0.
std::complex<double> InterpolateTable(ObjHandle table, double x);

// Pushes the table's value at the argument onto the calculator's value stack. With no
// argument (the table's name standing alone) the argument is the variable of the head
// y(x), evaluated in the bindings in force; a head that is no application raises 793 with
// the table. An argument that is a vector or a matrix raises 728 with the application
// that holds it. Errors of evaluating the argument pass through.
void CalcTableFunction(ObjHandle argument, ObjHandle table);

}  // namespace calvora
