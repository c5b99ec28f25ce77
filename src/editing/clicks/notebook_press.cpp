#include "editing/clicks/notebook_press.h"

#include "core/nodes/equality.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/user_services.h"
#include "editing/clicks/click_obj.h"
#include "editing/drag_selection.h"
#include "editing/highlight.h"
#include "editing/selection.h"

namespace calvora {
namespace {

bool SameEntry(const SelRec& a, const SelRec& b) { return a.obj == b.obj && a.range == b.range; }

// Every node of the item equal to the clicked node, the clicked node among them.
void SelectAllEqual(ObjHandle clicked) {
  ObjHandle item = FindProp(clicked);
  if (!item) item = clicked;
  TraverseObj(
      item,
      [&](ObjHandle node) {
        if (node != item && IsEqual(node, clicked)) Select(node, kSelWhole);
      },
      [](ObjHandle) {});
}

// The release: the candidate goes into the list, with the highlight kept in step.
void Release(const SelRec& candidate, bool shift, bool ctrlAlt, bool doubleClick) {
  ShowHilite(false);
  HiliteEntry(candidate);  // the candidate's own highlight comes off
  if (ctrlAlt) {
    if (SelList* list = CurrentSelList()) ClearSelList(*list);
    SelectAllEqual(candidate.obj);
  } else {
    ToggleSelect(candidate.obj, candidate.range);
    // A shift double click: the first toggle took out the entries inside it, the second adds it.
    if (shift && doubleClick) ToggleSelect(candidate.obj, candidate.range);
  }
  ShowHilite(true);
}

}  // namespace

bool TrackNotebookPress(ObjHandle root, Point p) {
  UserServices& user = GetUserServices();
  if (user.HeldModifiers().ctrl && HitSelection(p, nullptr, nullptr)) {
    DragSelection(p);
    return true;
  }
  const bool shift = user.HeldModifiers().shift;
  if (!shift) {
    ShowHilite(false);
    ClearSelection();
    ShowHilite(true);
  }
  SelRec candidate;
  bool acted = false;
  ClickTreeAt(root, p, p, &candidate, &acted);
  // A press that popped up a menu, folded an outline or went to an item's own editor has had
  // its release already: there is nothing to track.
  if (acted) return true;
  if (!candidate.obj) return false;
  const bool doubleClick = user.DoubleClick();
  HiliteEntry(candidate);
  bool released = false;
  user.TrackMouse(
      [&](Point q) {
        SelRec next;
        ClickTreeAt(root, p, q, &next);
        if (!next.obj || SameEntry(next, candidate)) return;
        HiliteEntry(candidate);
        candidate = next;
        HiliteEntry(candidate);
      },
      [&](Point, bool up) { released = up; });
  if (!released) {
    HiliteEntry(candidate);
    return true;
  }
  const UserServices::HeldKeys held = user.HeldModifiers();
  const bool ctrlAlt = held.ctrl && held.alt;
  Release(candidate, shift, ctrlAlt, doubleClick);
  return true;
}

}  // namespace calvora
