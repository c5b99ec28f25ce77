// Statements dragged onto a graph: while the drag runs the graph under the point is
// outlined; on release the dragged statement (the first selection entry's item) becomes
// something the graph shows. A comment becomes a tag at the drop point; an equation becomes
// the plot item its form asks for (a function definition a curve, contour, surface or
// vector field over its arguments made pattern variables; an equation between expressions
// an implicit curve; a matrix or a variable defined the item of its value's variables;
// otherwise the item the add-item command classifies); another graph gives its plot items.
#pragma once
#include "core/handle.h"
#include "core/zone.h"

namespace calvora {

// `p` in absolute port coordinates, within the current notebook's root and its case
// theories. drop false: the graph under the point is outlined (and the outline of the
// one before removed); drop true: the drop. True when a graph was under the point, within
// its frame's right and bottom edges.
bool DragDropOnGraph(Point p, bool drop);

// The release onto the graph, with `p` relative to the graph item's box.
void DropOnGraph(ObjHandle graph, Point p);

// The equation's drop (the statement holds an equation); in graph_drop_equation.cpp.
void DropEquationOnGraph(ObjHandle graph, ObjHandle statement);

}  // namespace calvora
