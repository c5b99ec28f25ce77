#include "core/nodes/placement.h"

#include <algorithm>

#include "core/core_services.h"
#include "core/current_state.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/theory.h"

namespace calvora {
namespace {

int LevelAt(ObjHandle container, int i) { return ObjPtr(GetChild(container, i))->level; }

void SetLevel(ObjHandle item, int level) {
  ObjPtr(item)->level = static_cast<std::uint8_t>(level);
}

void PlaceAt(ObjHandle item, ObjHandle container, int index, int level) {
  InsertChild(container, index, item);
  SetLevel(item, level);
  GetCoreServices().MarkNotebookChanged(FindNotebook(container));
}

// A container with nothing after its header slots.
bool IsEmptyContainer(ObjHandle node) {
  return IsTheory(node) && ChildCount(node) <= FirstProp(node);
}

}  // namespace

ObjHandle FindProp(ObjHandle node) {
  for (ObjHandle n = node; n; n = ParentOf(n))
    if (IsProp(n)) return n;
  return kNoObj;
}

ObjHandle FindTheory(ObjHandle node) { return TheoryOfItem(FindProp(node)); }

ObjHandle TheoryOfItem(ObjHandle item) {
  if (item) {
    ObjHandle parent = ParentOf(item);
    if (IsTheory(parent)) return parent;
    if (TypeOf(item) == kObjMainTheory && !parent) return item;
  }
  return TheoryOrRoot();
}

ObjHandle FindRoot(ObjHandle node) {
  ObjHandle top = node;
  while (ParentOf(top)) top = ParentOf(top);
  return TypeOf(top) == kObjMainTheory ? top : kNoObj;
}

std::vector<ObjHandle> SelectedItems() {
  std::vector<ObjHandle> items;
  for (int i = 0; i < SelectionCount(); ++i) {
    ObjHandle item = FindProp(SelectedNode(i));
    if (item && std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
  }
  return items;
}

Notebook* FindNotebook(ObjHandle node) {
  ObjHandle root = FindRoot(node);
  return root ? TheoryNotebook(root) : nullptr;
}

int EndOfRowProp(ObjHandle container, int i) {
  int j = i + 1;
  while (j < ChildCount(container) && LevelAt(container, j) == kLevelContinuesRow) ++j;
  return j;
}

int OutlineLevel(ObjHandle container, int i) {
  int level = LevelAt(container, RowHeadIndex(container, i));
  return level == kLevelContinuesRow ? 0 : level;
}

// The index of the row head of item i (the item itself unless it continues a row).
int RowHeadIndex(ObjHandle container, int i) {
  int first = FirstProp(container);
  while (i > first && LevelAt(container, i) == kLevelContinuesRow) --i;
  return i;
}

int EndOfTreeProp(ObjHandle container, int i) {
  int n = ChildCount(container);
  int level = LevelAt(container, i);
  int j = i + 1;
  for (; j < n; ++j) {
    int lj = LevelAt(container, j);
    bool inside = level == kLevelContinuesRow ? lj == kLevelContinuesRow
                                              : (lj > level || lj == kLevelContinuesRow);
    if (!inside) break;
  }
  return j;
}

int EndOfShownProp(ObjHandle container, int i) {
  int n = ChildCount(container);
  if (i >= n) return n;
  int head = RowHeadIndex(container, i);
  if (FlagsOf(GetChild(container, head)) & kFlagCollapsed) return EndOfTreeProp(container, head);
  return EndOfRowProp(container, head);
}

void InsertDecl(ObjHandle item, ObjHandle container) {
  int at = FirstProp(container);
  if (at < ChildCount(container) && TypeOf(GetChild(container, at)) == kObjTextItem)
    at = EndOfTreeProp(container, at);
  PlaceAt(item, container, at, 0);
}

void InsertSubProp(ObjHandle item, ObjHandle after) {
  ObjHandle head = FindProp(after);
  ObjHandle container = ParentOf(head);
  if (!IsTheory(container)) RaiseError(kMsgNotebookDataError);
  int index = IndexInParent(head);
  int level = OutlineLevel(container, index) + 1;
  SetFlags(GetChild(container, index), kFlagOwnsSubtree, 0);
  PlaceAt(item, container, EndOfRowProp(container, index), level > 254 ? 254 : level);
}

void InsertPropAfter(ObjHandle item, ObjHandle after) {
  if (!after) after = FindProp(SelectedNode(0));
  if (!after) {
    ObjHandle root = Cur().curRoot;
    if (!IsTheory(root)) RaiseError(kMsgNotebookDataError);
    PlaceAt(item, root, ChildCount(root), 0);
    return;
  }
  ObjHandle head = FindProp(after);
  if (IsEmptyContainer(head)) {
    PlaceAt(item, head, FirstProp(head), 0);
    return;
  }
  ObjHandle container = ParentOf(head);
  if (!container && IsTheory(head)) {  // a whole root: its end
    PlaceAt(item, head, ChildCount(head), 0);
    return;
  }
  if (!IsTheory(container)) RaiseError(kMsgNotebookDataError);
  // After the whole subtree of the row the item stands in, at that row's level.
  int index = IndexInParent(head);
  int rowHead = RowHeadIndex(container, index);
  PlaceAt(item, container, EndOfTreeProp(container, rowHead), OutlineLevel(container, index));
}

ObjHandle PropAfterContainer(ObjHandle after) {
  if (!after) after = FindProp(SelectedNode(0));
  if (!after) return Cur().curRoot;
  ObjHandle head = FindProp(after);
  if (IsEmptyContainer(head)) return head;
  ObjHandle container = ParentOf(head);
  if (!container && IsTheory(head)) return head;
  return container;
}

void AppendProp(ObjHandle item, ObjHandle container) {
  if (!IsTheory(container)) RaiseError(kMsgNotebookDataError);
  PlaceAt(item, container, ChildCount(container), 0);
}

bool IsOutlineItem(ObjHandle node) {
  ObjHandle container = ParentOf(node);
  return IsProp(node) && IsTheory(container) && IndexInParent(node) >= FirstProp(container);
}

}  // namespace calvora
