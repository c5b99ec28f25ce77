#include "graphs/commands/new_graph_items_common.h"

#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/nodes/obj_lifetime.h"
#include "graphs/model/graph_node.h"

namespace calvora::new_graph {

ObjHandle Copy(ObjHandle node) { return node ? DupObj(node) : MakeUndefined(); }

ObjHandle Bound(int code) { return GetBuiltin(code); }

ObjHandle Pi() { return GetBuiltin(1); }

ObjHandle TwoPi() { return MakeProduct(MakeTwo(), Pi()); }

ObjHandle RangeEq(ObjHandle v, ObjHandle a, ObjHandle b) {
  return MakeEquation(Copy(v), MakeRange(a, b));
}

void AxisBoundCodes(bool is3D, int axis, int* low, int* high) {
  static constexpr int k2D[2][2] = {{kLeft, kRight}, {kBottom, kTop}};
  static constexpr int k3D[3][2] = {{kWest, kEast}, {kSouth, kNorth}, {kBottom, kTop}};
  const int last = is3D ? 2 : 1;
  if (axis < 0 || axis > last) axis = last;
  *low = is3D ? k3D[axis][0] : k2D[axis][0];
  *high = is3D ? k3D[axis][1] : k2D[axis][1];
}

ObjHandle PlottedCoord(int kind, int axis, ObjHandle v) {
  const bool log = (axis == 0 && (kind & kKindLogX)) || (axis == 1 && (kind & kKindLogY));
  return log ? MakeBuiltinApply(32, v) : v;
}

ObjHandle Point2(int kind, ObjHandle a, ObjHandle b) {
  ObjHandle row = MakeRow2(PlottedCoord(kind, 0, a), PlottedCoord(kind, 1, b));
  return (kind & kKindPolar) ? MakeBuiltinApply(kCodeFromPolar, row) : row;
}

ObjHandle Point3(int kind, ObjHandle a, ObjHandle b, ObjHandle c) {
  ObjHandle row = MakeRow3(a, b, c);
  if (kind == kGraphKindCylindrical) return MakeBuiltinApply(kCodeFromCylindrical, row);
  if (kind == kGraphKindSpherical) return MakeBuiltinApply(kCodeFromSpherical, row);
  return row;
}

bool Is3DKind(int kind) { return (kind & kKind3D) != 0; }

int Exponent(const NewItemContext& c) {
  return c.graph ? SamplingExponent(c.graph) : kDefaultSamplingExponent;
}

}  // namespace calvora::new_graph
