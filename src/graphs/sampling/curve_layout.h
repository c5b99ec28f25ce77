// The first layout of a fresh curve array: a straight curve gets few records, any other
// curve 4R of them, spread evenly or, for ranges written as powers of the graph bounds
// (log-scaled graphs), evenly on a logarithmic scale.
#pragma once
#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

// The resolution R = 2^e of the graph holding the expression (2^8 in no graph).
int CurveResolution(ObjHandle expression);
// Whether the point expression is at most linear in the variable (a row component by
// component), with the definitions of the variables in it substituted.
bool IsLinearPoint(ObjHandle expression, ObjHandle variable);
// Raises 803 when the range variable is declared independent of all variables, 804 when
// every component of a row is a variable that cannot vary with it.
void CheckCurveIndependence(ObjHandle expression, ObjHandle variable);
// Lays the fresh array out for the curve and records its linearity in the kind.
void LayOutCurveArray(ObjHandle array, ObjHandle expression, ObjHandle rangeSpec, int resolution);
// Positions evenly spread on a logarithmic scale from a to b (a, b > 0).
void SpreadLogarithmic(ObjHandle array, double a, double b);

}  // namespace calvora
