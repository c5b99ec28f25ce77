// The scalpel: with the strip's first button armed, a drag over the plot area selects the
// region that the graph's ranges then fill: a rubber-band rectangle on a 2-D graph, a
// rectangle of surface or contour cells on a 3-D graph.
#pragma once
#include "core/handle.h"
#include "core/zone.h"
#include "message_numbers.h"

namespace calvora {

// Run the drag in the view's tracking loop and return when the button is released.
void StartScalpel2D(Point p, ObjHandle graph);
void StartScalpel3D(Point p, ObjHandle graph);

// The ranges of a prepared 2-D graph zoomed to a rectangle of port units.
void ZoomGraphToRect(ObjHandle graph, const Zone& rect);

// 3-D clicks in a row that hit no cell (the count behind the beeps and message 810).
int ScalpelMissCount();
void ResetScalpelMissCount();

// A cell found under a point: the item, its corner (row, column) on the lattice of the
// search step and its depth.
struct ScalpelCell {
  ObjHandle item;
  int row = -1, col = -1, step = 1;
  int depth = 0;
};
// The search step of a grid of rows x cols points.
int ScalpelStep(int rows, int cols);
// Searches the item's grid for the cell under p nearest the viewer; true when one is found
// nearer than *best (which it then replaces).
bool FindScalpelCell(ObjHandle item, Point p, ScalpelCell* best);

// The world bounds of one axis from the smallest and largest fixed-point coordinate of the
// selected grid points; equal bounds are opened towards 0, or to -1...1.
void ScalpelAxisBounds(double centre, double k, int smallest, int largest, double* low,
                       double* high);

}  // namespace calvora
