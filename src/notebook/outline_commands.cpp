// The outline commands: Show and Hide (all, or the selection), locking a fold, and indenting
// and outdenting an item.
#include <cstdint>

#include "core/core_services.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/user_abort.h"
#include "core/user_services.h"
#include "display/layout/obj_layout.h"
#include "editing/highlight.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_layout.h"
#include "notebook/notebook_services.h"
#include "notebook/outline.h"
#include "editing/textitems/text_focus.h"

namespace calvora {
namespace {

constexpr int kInline = kLevelContinuesRow;
constexpr int kSlideSteps = 4;

bool HasFlag(ObjHandle node, std::uint8_t flag) { return (FlagsOf(node) & flag) != 0; }

void SetCollapsed(ObjHandle node, bool collapsed) {
  SetFlags(node, collapsed ? kFlagCollapsed : 0, collapsed ? 0 : kFlagCollapsed);
}

// Whether an item has items below it in the outline (its subtree reaches past its row).
bool HasSubtree(ObjHandle item) {
  ObjHandle container = ParentOf(item);
  int i = IndexInParent(item);
  return EndOfRowProp(container, i) < EndOfTreeProp(container, i);
}

// The fold rule of Show All and Hide All for an item: locked items stay, items without a
// subtree are never folded, others get the new state.
void FoldItem(ObjHandle item, bool collapse) {
  if (HasFlag(item, kFlagLocked)) return;
  SetCollapsed(item, collapse && HasSubtree(item));
}

// Lays out again what a fold of the item changes: its area and the item after its row.
void InvalFold(ObjHandle item) {
  InvalNotebookObj(item);
  ObjHandle container = ParentOf(item);
  int after = EndOfRowProp(container, IndexInParent(item));
  GetCoreServices().InvalChange(after < ChildCount(container) ? GetChild(container, after) : item);
}

int SizeOfLevel(const NotebookSettings& s, ObjHandle node) {
  switch ((ObjPtr(node)->flags2 & kFlags2SizeLevelMask) >> 2) {
    case 1: return s.smallSize;
    case 2: return s.minSize;
    default: return s.mainSize;
  }
}

// The view slides over the elided node after its elision point moved: right for a move
// left, left for a move right.
void SlideElided(ObjHandle node, int point, bool movedLeft) {
  const NotebookSettings* s = Cur().curSettings;
  if (!s) return;
  Zone z = NodeAbsBox(node);
  int step = 2 * SizeOfLevel(*s, node);
  if (point > 0) z.left += step;
  if (point < ChildCount(node) - 1) z.right -= step;
  int dx = (z.right - z.left) / 4;
  for (int k = 0; k < kSlideSteps; ++k) GetUserServices().ScrollZone(z, movedLeft ? dx : -dx, 0);
}

// Moves the elision point of an elided sum or product by one towards the selected side, and
// selects the operands on the side it came from.
void MoveElisionPoint(SelRec& entry) {
  ObjHandle node = entry.obj;
  int n = ChildCount(node);
  int c = SelStart(entry, n);
  int d = SelEnd(entry, n);
  int g = ObjPtr(node)->level;
  if (g >= d) {
    if (g > 0) {
      ObjPtr(node)->level = static_cast<std::uint8_t>(g - 1);
      entry.range = g - 1;
      SlideElided(node, g - 1, true);
    } else {
      entry.range = 1 << 16 | n;
    }
  } else if (c >= g + 1) {
    if (n == g + 1) {
      entry.range = n - 1;
    } else {
      ObjPtr(node)->level = static_cast<std::uint8_t>(g + 1);
      entry.range = n | (g + 2) << 16;
      SlideElided(node, g + 1, false);
    }
  }
}

// The nearest item before index i whose level satisfies the test, or -1.
template <class Test>
int FindBefore(ObjHandle container, int i, Test test) {
  for (int j = i - 1; j >= FirstProp(container); --j)
    if (test(PropLevel(container, j))) return j;
  return -1;
}

void Reselect(const SelRec& entry, ObjHandle item) {
  ToggleSelect(entry.obj, entry.range);
  GetCoreServices().InvalChange(item);
  MarkNotebookDirty();
}

}  // namespace

void SetAllCollapsed(bool collapse) {
  Notebook* nb = Cur().curNotebook;
  if (!nb) return;
  ShowHilite(false);
  TraverseObj(
      nb->root,
      [collapse](ObjHandle node) {
        CheckUserAbort();
        if (IsOutlineItem(node)) {
          FoldItem(node, collapse);
        } else if (!collapse) {
          SetCollapsed(node, false);  // Show All also undoes every elided sum
        }
      },
      [](ObjHandle) {});
  InvalCurrentNotebook();
  ShowHilite(true);
  {
    ViewDisplay display(Cur().activeView, nb->settings);
    SizeObjAt(display.ctx(), nb->root, 0);
  }
  UpdateNotebook();
  MarkNotebookDirty();
  if (collapse) ClearSelection();
}

void ShowHideSelected(bool hide) {
  SelList* list = Cur().curSelList;
  if (!list || SelCount(*list) == 0) RaiseError(kMsgNothingToShowHide);
  ShowHilite(false);
  bool elisionMoved = false;
  for (int i = 0; i < SelCount(*list); ++i) {
    SelRec& entry = list->slots[i];
    if (!SelEntryLive(entry)) continue;
    ObjHandle node = entry.obj;
    if (!elisionMoved && IsNary(node) && HasFlag(node, kFlagCollapsed)) {
      MoveElisionPoint(entry);
      elisionMoved = true;
    }
    if (IsOutlineItem(node)) {
      FoldItem(node, hide);
      InvalFold(node);
    } else {
      SetCollapsed(node, hide);
      GetCoreServices().InvalChange(node);
    }
  }
  ShowHilite(true);
  MarkNotebookDirty();
  UpdateNotebook();
}

void ToggleLockItem() {
  SelList* list = Cur().curSelList;
  ObjHandle item;
  if (list && SelCount(*list) == 1 && SelEntryLive(list->slots[0])) {
    item = list->slots[0].obj;
    while (item && !IsOutlineItem(item)) item = ParentOf(item);
  } else {
    item = FocusedTextItem();
  }
  if (!item || !HasFlag(item, kFlagCollapsed)) RaiseError(kMsgLockNeedsOneFold);
  CheckNotLocked(nullptr);
  std::uint8_t locked = HasFlag(item, kFlagLocked) ? 0 : kFlagLocked;
  SetFlags(item, locked, static_cast<std::uint8_t>(kFlagLocked & ~locked));
  InvalNotebookObj(item);
  MarkNotebookDirty();
  ClearSelection();
}

bool ToggleCollapseSelected() {
  SelList* list = Cur().curSelList;
  if (!list) return false;
  ShowHilite(false);
  bool flipped = false;
  for (int i = 0; i < SelCount(*list); ++i) {
    ObjHandle item = list->slots[i].obj;
    if (!SelEntryLive(list->slots[i]) || !IsOutlineItem(item)) continue;
    if (HasFlag(item, kFlagLocked)) continue;
    if (!HasSubtree(item)) {
      SetCollapsed(item, false);
      continue;
    }
    SetCollapsed(item, !HasFlag(item, kFlagCollapsed));
    InvalFold(item);
    MarkNotebookDirty();
    flipped = true;
  }
  ShowHilite(true);
  return flipped;
}

void ToggleCollapseItem(ObjHandle item) {
  if (!item || !IsOutlineItem(item) || HasFlag(item, kFlagLocked) || !HasSubtree(item)) return;
  ShowHilite(false);
  SetCollapsed(item, !HasFlag(item, kFlagCollapsed));
  InvalFold(item);
  MarkNotebookDirty();
  ShowHilite(true);
  UpdateViews(item, kSelWhole);
}

// The selected item that an indent or outdent moves, with its container and index; false
// for a part that is no outline item and for the first item, which stays where it is.
static bool ItemToShift(const SelRec& entry, ObjHandle* p, ObjHandle* s, int* i) {
  *p = GetSelProp(entry.obj);
  if (!IsOutlineItem(*p)) return false;
  *s = ParentOf(*p);
  *i = IndexInParent(*p);
  if (*i == FirstProp(*s)) return false;
  InvalNodeSizeUp(*p);
  return true;
}

void OutdentProp(const SelRec& entry) {
  ObjHandle p, s;
  int i = 0;
  if (!ItemToShift(entry, &p, &s, &i)) return;
  int l = PropLevel(s, i);
  if (l == kInline) {
    ObjHandle head = StartOfRowProp(p);
    MoveRowsProp(s, i, IndexInParent(head), false, true, false);
  } else if (l > 0) {
    int parent = FindBefore(s, i, [l](int level) { return level < l; });
    if (parent >= 0) MoveRowsProp(s, i, parent, true, false, false);
  } else {
    GetUserServices().Beep();
  }
  Reselect(entry, p);
}

void IndentProp(const SelRec& entry) {
  ObjHandle p, s;
  int i = 0;
  if (!ItemToShift(entry, &p, &s, &i)) return;
  int l = PropLevel(s, i);
  int h = IndexInParent(StartOfRowProp(GetChild(s, i - 1)));
  int b = PropLevel(s, h);
  if (l == kInline) {
    GetUserServices().Beep();  // an inline item cannot go further in
  } else if (l >= b + 1) {
    MoveRowsProp(s, i, h, false, false, true);
  } else if (l == b) {
    MoveRowsProp(s, i, h, false, true, false);
  } else {
    int target = FindBefore(s, i, [l](int level) { return level == l + 1; });
    if (target >= 0) {
      MoveRowsProp(s, i, target, true, false, false);
      RevealProp(p);
    }
  }
  Reselect(entry, p);
}

}  // namespace calvora
