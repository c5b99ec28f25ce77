// A graph dropped onto another: its plot items copied over, the bound constants and the
// points carried between two and three dimensions.
#include "graphs/commands/graph_drop_copy.h"

#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "graphs/commands/new_graph_items_common.h"
#include "graphs/model/graph_node.h"

namespace calvora {
namespace {

using namespace new_graph;

bool IsCopiedKind(char type) {
  switch (type) {
    case kObjCurve: case kObjSurface: case kObjContour: case kObjScatter:
    case kObjVectorField: case kObjTag:
      return true;
    default:
      return false;
  }
}

// The bound constant of the other dimension: left, right, bottom, top of 2-D graphs become
// west, east, south, north of 3-D ones and back; 0 for anything else.
int RenamedBound(int code, bool to3D) {
  static constexpr int kPlane[4] = {kLeft, kRight, kBottom, kTop};
  static constexpr int kSpace[4] = {kWest, kEast, kSouth, kNorth};
  const int* from = to3D ? kPlane : kSpace;
  const int* to = to3D ? kSpace : kPlane;
  for (int i = 0; i < 4; ++i)
    if (from[i] == code) return to[i];
  return 0;
}

void RenameBounds(ObjHandle tree, bool to3D) {
  for (int i = FirstChildIndex(tree); i < ChildCount(tree); ++i) {
    ObjHandle child = GetChild(tree, i);
    if (!child || !IsNode(child)) continue;
    if (const int code = RenamedBound(RefBuiltinCode(child), to3D)) {
      ReplaceInParent(child, Bound(code));
    } else {
      RenameBounds(child, to3D);
    }
  }
}

int RowEntries(ObjHandle node) {
  if (TypeOf(node) != kObjMatrix) return 0;
  int rows = 0, columns = 0;
  GetMatrixDims(node, &rows, &columns);
  return rows == 1 || columns == 1 ? rows * columns : 0;
}

ObjHandle Component(ObjHandle p, int k) { return MakeSubscript(DupObj(p), MakeInteger(k)); }

// (a, b) becomes (a, b, 0), any other p (p1, p2, 0); in the other direction the third
// coordinate is dropped.
ObjHandle CarriedPoint(ObjHandle p, bool to3D) {
  const bool row = RowEntries(p) == (to3D ? 2 : 3);
  ObjHandle a = row ? DupObj(GetChild(p, 0)) : Component(p, 1);
  ObjHandle b = row ? DupObj(GetChild(p, 1)) : Component(p, 2);
  return to3D ? MakeRow3(a, b, MakeZero()) : MakeRow2(a, b);
}

// The item's point (and a field's vector, a tag's pointer) carried to the other dimension.
void CarryItem(ObjHandle item, bool to3D) {
  RenameBounds(item, to3D);
  const int first = FirstChildIndex(item);
  const int last = TypeOf(item) == kObjVectorField || TypeOf(item) == kObjTag ? first + 1 : first;
  for (int i = first; i <= last && i < ChildCount(item); ++i) {
    ObjHandle p = GetChild(item, i);
    if (p && IsNode(p)) ReplaceInParent(p, CarriedPoint(p, to3D));
  }
}

void PlaceAfter(ObjHandle graph, ObjHandle anchor, ObjHandle item, int level) {
  InsertChild(graph, IndexInParent(anchor) + 1, item);
  ObjPtr(item)->level = static_cast<std::uint8_t>(level);
}

}  // namespace

void CopyGraphItems(ObjHandle from, ObjHandle to, ObjHandle (*copyText)(ObjHandle)) {
  const bool across = Is3DGraph(from) != Is3DGraph(to);
  const bool to3D = Is3DGraph(to);
  const int n = ChildCount(from);
  for (int i = FirstProp(from); i < n; ++i) {
    ObjHandle item = GetChild(from, i);
    if (!item || !IsCopiedKind(TypeOf(item))) continue;
    const int level = ObjPtr(item)->level;
    ObjHandle copy = DupObj(item);
    if (across) CarryItem(copy, to3D);
    AppendProp(copy, to);
    if (TypeOf(item) != kObjTag) continue;
    // The tag's text items, one level deeper than the copy.
    ObjHandle last = copy;
    for (int j = i + 1; j < n; ++j) {
      ObjHandle sub = GetChild(from, j);
      if (!sub || ObjPtr(sub)->level <= level) break;
      ObjHandle subCopy = TypeOf(sub) == kObjTextItem ? copyText(sub) : DupObj(sub);
      PlaceAfter(to, last, subCopy, ObjPtr(copy)->level + 1);
      last = subCopy;
    }
  }
}

}  // namespace calvora
