// The outline of a container's items: each item has a level (0 at the left; 255 means it
// continues the row of the item before it), and an item with items indented below it can be
// folded. Indexes are child indexes of the container; items start at its first item slot.
//
// The row of item i: i and the inline items directly after it. The subtree of i: the items
// after i up to the first one whose level is at most i's and not inline (for an inline item:
// the run of inline items after it). The row head of an item: itself, or the nearest item
// before it that is not inline.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/nodes/placement.h"
#include "core/zone.h"
#include "message_numbers.h"

namespace calvora {

struct SelRec;

// The level byte of child i of the container (0 for an empty slot).
int PropLevel(ObjHandle container, int i);
// The subtree, row and shown-block walks are the expression core's (core/nodes/placement.h).
// The row head of the item that holds the node.
ObjHandle StartOfRowProp(ObjHandle node);

// Moves item start with its subtree next to item dest: behind dest's subtree at dest's level
// (afterTree), after dest's row one level deeper (indent), onto dest's row (makeInline), or
// in front of dest at dest's level. Making a locked item inline raises 825 before anything
// moves.
void MoveRowsProp(ObjHandle container, int start, int dest, bool afterTree, bool indent,
                  bool makeInline);

// Unfolds whatever hides the node and returns its item, or the locked folded item that still
// hides it.
ObjHandle RevealProp(ObjHandle node);
// RevealProp, then the item it returns is toggled into the selection whole.
void RevealAndSelect(ObjHandle node);

// Show All (false) and Hide All (true).
void SetAllCollapsed(bool collapse);
// Show (false) and Hide (true) of the selected items and elided sums and products.
void ShowHideSelected(bool hide);
// Locks or unlocks the one selected folded item (or the text item being edited).
void ToggleLockItem();
// Folds or unfolds every selected item; true when one was flipped.
bool ToggleCollapseSelected();
// Folds or unfolds one item that has a subtree (a double click on its icon); the views are
// laid out again and redrawn. A locked item, or one without a subtree, stays as it is.
void ToggleCollapseItem(ObjHandle item);
// One level out / in for the item of the entry.
void OutdentProp(const SelRec& entry);
void IndentProp(const SelRec& entry);

// Where dragged items would go: the three drop zones of a target item.
struct DropZones {
  Zone inlineZone;
  Zone indentZone;
  Zone afterZone;
};
DropZones PropDropZones(ObjHandle container, int target, ObjHandle firstSelected);
// Dragging the selected items: the feedback (drop false) or the move (drop true); true when
// the point is over a drop zone.
bool DragProps(Point p, bool drop);

}  // namespace calvora
