// Finding an item's container and notebook, and placing items into containers.
#pragma once
#include <vector>

#include "core/handle.h"
#include "message_numbers.h"

namespace calvora {

struct Notebook;

// The nearest enclosing item (an upper-case node), the node itself when it is one; none for
// a node in no item.
ObjHandle FindProp(ObjHandle node);
// The container that holds the node's item; for a root theory, the root itself; for a node
// in no container, the current theory, else the current notebook's root.
ObjHandle FindTheory(ObjHandle node);
// FindTheory of a node whose nearest enclosing item (FindProp) is `item`, or none.
ObjHandle TheoryOfItem(ObjHandle item);
// The root theory 'M' above the node (the node itself when it is one), or none.
ObjHandle FindRoot(ObjHandle node);
// The distinct items that hold the current selection's entries, in selection order.
std::vector<ObjHandle> SelectedItems();
// The notebook of the root theory above the node, or null (detached, or a root of no
// notebook).
Notebook* FindNotebook(ObjHandle node);

// Whether the node is an item of its container (an item slot of a theory or graph).
bool IsOutlineItem(ObjHandle node);

// Outline blocks of a container's items. Level 255 continues the row above.
// The index after item i's row (the item and the items that continue it).
int EndOfRowProp(ObjHandle container, int i);
// The index after item i's outline subtree: its row and every deeper row after it; for an
// item that continues a row, only the items after it that continue the row too.
int EndOfTreeProp(ObjHandle container, int i);
// The index after the shown block of item i: the end of its row head's subtree when that
// row head is collapsed, else the end of the row.
int EndOfShownProp(ObjHandle container, int i);
// The index of the row head of item i (i itself unless it continues a row).
int RowHeadIndex(ObjHandle container, int i);
// The outline level of item i, or of the item it continues when its level is 255.
int OutlineLevel(ObjHandle container, int i);

// Placements; each marks the container's notebook changed. The container owns the item.
// At the head of the items, after a leading text item's subtree; level 0.
void InsertDecl(ObjHandle item, ObjHandle container);
// Right after `after`'s row, one outline level deeper than `after`.
void InsertSubProp(ObjHandle item, ObjHandle after);
// After the item that encloses `after`: into an empty container at its first item slot
// (level 0); otherwise into that item's container past its outline subtree, at its level.
// Without `after`: after the first selection entry's item, else at the end of the current
// notebook's root. Raises 636 when there is no place (the item stays the caller's).
void InsertPropAfter(ObjHandle item, ObjHandle after);
// The container InsertPropAfter(item, after) puts the item in; null when there is no place.
ObjHandle PropAfterContainer(ObjHandle after);
// At the end of the container's items, level 0.
void AppendProp(ObjHandle item, ObjHandle container);

}  // namespace calvora
