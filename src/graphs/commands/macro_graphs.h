// The graphs of the graphing macros: the two sides of an equation, where an inequality in
// one variable holds, and the region where inequalities in two variables all hold. Each is a
// new graph right after the statement the macro was run on; the expressions are copied from
// the notebook, which keeps its own.
#pragma once
#include <vector>

#include "core/handle.h"

namespace calvora {

// f(x) = g(x): a curve graph of y = f(x) and y = g(x) over x; the solutions are where the two
// curves cross.
ObjHandle GraphEquationSides(ObjHandle statement, ObjHandle left, ObjHandle right, ObjHandle x);
// An inequality in x: the curves of its two sides, and over the x axis a heavy blue line
// wherever the inequality holds.
ObjHandle GraphInequalityOnLine(ObjHandle statement, ObjHandle inequality, ObjHandle x);
// Inequalities in x and y: the region where all of them hold shaded grey, and each one's
// boundary (where its two sides are equal) drawn as a line.
ObjHandle GraphInequalityRegion(ObjHandle statement, const std::vector<ObjHandle>& inequalities,
                                ObjHandle x, ObjHandle y);

// The expression that is 0 where the relation holds and undefined elsewhere.
ObjHandle ZeroWhereHolds(ObjHandle relation);
// The product of the relations: 1 where all of them hold, 0 elsewhere.
ObjHandle AllHold(const std::vector<ObjHandle>& relations);

}  // namespace calvora
