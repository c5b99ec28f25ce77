#include "notebook/outline.h"

#include "core/core_services.h"
#include "core/nodes/placement.h"

#include <algorithm>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_layout.h"

namespace calvora {
namespace {

constexpr int kInline = kLevelContinuesRow;
constexpr int kMaxLevel = kLevelContinuesRow - 1;

void SetLevel(ObjHandle node, int level) { ObjPtr(node)->level = static_cast<std::uint8_t>(level); }

bool HasFlag(ObjHandle node, std::uint8_t flag) { return (FlagsOf(node) & flag) != 0; }

// The item that holds a node: the node itself or its nearest ancestor that is an item.
ObjHandle ItemOf(ObjHandle node) {
  while (node && !IsOutlineItem(node)) node = ParentOf(node);
  return node;
}

}  // namespace

int PropLevel(ObjHandle container, int i) {
  ObjHandle child = GetChild(container, i);
  return child ? ObjPtr(child)->level : 0;
}


ObjHandle StartOfRowProp(ObjHandle node) {
  ObjHandle item = ItemOf(node);
  if (!item) return kNoObj;
  ObjHandle container = ParentOf(item);
  int first = FirstProp(container);
  int i = IndexInParent(item);
  while (PropLevel(container, i) == kInline && i > first) --i;
  if (PropLevel(container, i) == kInline) CALVORA_INTERNAL_CHECK("StartOfRowProp: All inline.");
  return GetChild(container, i);
}

void MoveRowsProp(ObjHandle container, int start, int dest, bool afterTree, bool indent,
                  bool makeInline) {
  ObjHandle destItem = GetChild(container, dest);
  int end = EndOfTreeProp(container, start);
  int p = afterTree                 ? EndOfTreeProp(container, dest)
          : (indent || makeInline) ? EndOfRowProp(container, dest)
                                   : dest;
  if (!destItem || (dest >= start && dest < end) || (p > start && p < end)) {
    CALVORA_INTERNAL_CHECK("MoveRowsProp");  // a block cannot move into itself
    return;
  }
  if (makeInline) {
    for (int k = start; k < end; ++k)
      if (HasFlag(GetChild(container, k), kFlagLocked))
        RaiseErrorWithObj(kMsgLockedItemInline, GetChild(container, k));
  }
  if (indent && !HasFlag(destItem, kFlagLocked)) SetFlags(destItem, 0, kFlagCollapsed);
  // The first item of the block gets level e; the other rows shift with it.
  int e = PropLevel(container, dest) + (indent ? 1 : 0);
  int shift = e - PropLevel(container, start);
  int n = end - start;
  for (int k = 0; k < n; ++k) InsertChild(container, p, kNoObj);
  if (start >= p) start += n;
  for (int k = 0; k < n; ++k) {
    ObjHandle item = TakeChild(container, start + k);
    int level = ObjPtr(item)->level;
    if (makeInline) {
      if (level != kInline) SetFlags(item, 0, kFlagCollapsed);
      SetLevel(item, kInline);
    } else if (k == 0) {
      SetLevel(item, std::clamp(e, 0, kMaxLevel));
    } else if (level != kInline) {
      SetLevel(item, std::clamp(level + shift, 0, kMaxLevel));
    }
    SetChild(container, p + k, item);
  }
  DeleteChildRange(container, start, start + n);
  GetCoreServices().InvalChange(container);
  MarkNotebookDirty();
}

ObjHandle RevealProp(ObjHandle node) {
  ObjHandle item = ItemOf(node);
  for (ObjHandle n = node; n; n = ParentOf(n)) {
    if (HasFlag(n, kFlagCollapsed)) {
      SetFlags(n, 0, kFlagCollapsed);
      InvalNodeSizeUp(n);
    }
    if (n == item) break;
  }
  ObjHandle result = item ? item : node;
  for (ObjHandle cur = item; cur && IsOutlineItem(cur); cur = ParentOf(cur)) {
    ObjHandle container = ParentOf(cur);
    int m = ObjPtr(cur)->level;
    for (int i = IndexInParent(cur) - 1; i >= FirstProp(container); --i) {
      ObjHandle before = GetChild(container, i);
      int level = PropLevel(container, i);
      if (!before || level >= m) continue;
      if (HasFlag(before, kFlagCollapsed)) {
        if (HasFlag(before, kFlagLocked)) {
          result = before;
        } else {
          SetFlags(before, 0, kFlagCollapsed);
          InvalNodeSizeUp(before);
        }
      }
      m = level;
    }
  }
  GetCoreServices().InvalChange(node);
  UpdateNotebook();
  return result;
}

void RevealAndSelect(ObjHandle node) {
  ObjHandle item = RevealProp(node);
  if (Cur().curNotebook) ToggleSelect(item, kSelWhole);
}

}  // namespace calvora
