// Hover help over a notebook: what lies under the pointer, as the cursor to show, the number
// of the help text that explains it and the zone within which that answer holds (the view
// asks again only once the pointer leaves it).
//
// The walk goes from the root theory down to the deepest laid-out node under the pointer and
// asks that node's type for its help (cursor_rules.h). Each node narrows the zone it keeps by
// the boxes of the children the pointer missed, on the side away from the pointer, so the
// answer stays valid only where nothing else would answer.
#pragma once
#include "core/handle.h"
#include "core/zone.h"

namespace calvora {

struct TypesetMetrics;

// Cursor kinds a notebook asks for (the shell's cursor manager draws them).
inline constexpr int kCursorArrow = 0;
inline constexpr int kCursorDrag = 5;

// Help texts of dragging the selection (Ctrl held over it).
inline constexpr int kHelpDragExpression = 424;
inline constexpr int kHelpDragStatement = 425;

struct CursorAnswer {
  int kind = kCursorArrow;
  int help = 0;
  Zone zone;
};

// The walk's state: the metrics of the view and the absolute box of the node being tested.
struct CursorWalk {
  const TypesetMetrics& metrics;
  Zone current{};
};

// The hit test of one node: false for a hidden node, a node not laid out, or a point outside
// its box. Otherwise the first child (from the first operand slot on) that answers gives the
// answer; when none does, the node's own help rule answers in the zone of its box less the
// children's boxes. The walk's current zone is the same after the call as before it.
bool CursorObj(CursorWalk& walk, ObjHandle node, Point p, CursorAnswer& out);

// The notebook's answer at a point of the view. With Ctrl held over a selected part: the
// drag cursor, 425 for a selected notebook item, else 424, in the part's rectangle.
// Otherwise the walk from the root; over no node, the arrow, no help, and the view's zone
// less the root's box.
CursorAnswer NotebookCursorHelp(const TypesetMetrics& metrics, ObjHandle root, Point p,
                                bool ctrlHeld, const Zone& view);

}  // namespace calvora
