// Sampling a contour plot: the function at every grid point, the point expression projected
// into the cells, the levels chosen from the values (or from the span f = low...high), and
// each cell's level code.
#pragma once
#include "core/handle.h"
#include "graphs/sampling/contour_trace.h"

namespace calvora {

// The function of a contour and its span when the child is an equation f = low...high.
struct ContourFunction {
  ObjHandle function;
  ObjHandle low;
  ObjHandle high;
};
ContourFunction SplitContourFunction(ObjHandle child);

// What is evaluated for a contour's function: the right side of the statement
// "name = expression" in reach of the current theory that defines a subscripted name (such
// as an implicit curve's ImplicitDifference_0), since the calculator finds definitions of
// plain names only; the function itself otherwise.
ObjHandle ContourValueExpression(ObjHandle function);

// Samples and codes the contour's grid, keeps its first level and step in the grid, and
// clears the labels for a new drawing. Returns the label precision (also in labels).
int ComputeContourGrid(ObjHandle contour, ContourLabels* labels);

}  // namespace calvora
