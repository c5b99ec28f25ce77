// Shorthand shared by the builders of new-graph items: copies of the context's variables,
// the graph's bound constants, points with logarithmic and polar coordinates, and ranges.
#pragma once
#include "core/handle.h"
#include "graphs/commands/new_graph_items.h"

namespace calvora::new_graph {

// Built-in codes of the bound constants and of the coordinate maps.
enum BoundCode : int {
  kLeft = 64, kRight = 65, kBottom = 66, kTop = 67, kEast = 68, kWest = 69,
  kSouth = 70, kNorth = 71, kRadius = 72,
};
inline constexpr int kCodeLog = 32;
inline constexpr int kCodeRealPart = 33;
inline constexpr int kCodeImaginaryPart = 34;
inline constexpr int kCodeMax = 169;
inline constexpr int kCodeMin = 170;
inline constexpr int kCodeFromPolar = 128;
inline constexpr int kCodeFromCylindrical = 130;
inline constexpr int kCodeFromSpherical = 132;
inline constexpr int kGraphKindComplexMap = 196;
inline constexpr int kGraphKindSpherical = 1114;
inline constexpr int kGraphKindCylindrical = 1115;

// A copy of the node, or '?' for none.
ObjHandle Copy(ObjHandle node);
ObjHandle Bound(int code);
ObjHandle Pi();
ObjHandle TwoPi();
// v = a...b (v copied, a and b adopted).
ObjHandle RangeEq(ObjHandle v, ObjHandle a, ObjHandle b);
// The lower and upper bound codes of axis 0-2 of a 2-D or 3-D graph.
void AxisBoundCodes(bool is3D, int axis, int* low, int* high);
// The coordinate as plotted on the axis of a 2-D kind: log v on a logarithmic axis (v adopted).
ObjHandle PlottedCoord(int kind, int axis, ObjHandle v);
// The 2-D point of a kind from two coordinates (adopted): logarithmic coordinates where the
// kind has them, the row wrapped in FromPolar for polar kinds.
ObjHandle Point2(int kind, ObjHandle a, ObjHandle b);
// The row (a, b, c), wrapped in FromSpherical or FromCylindrical for those kinds.
ObjHandle Point3(int kind, ObjHandle a, ObjHandle b, ObjHandle c);
bool Is3DKind(int kind);
int Exponent(const NewItemContext& c);

}  // namespace calvora::new_graph
