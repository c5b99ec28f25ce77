#include "editing/drag_selection.h"

#include <optional>

#include "algebra/commands/manipulations/algebra_commands.h"
#include "algebra/record/switches.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "core/user_services.h"
#include "display/layout/obj_layout.h"
#include "editing/drag_feedback.h"
#include "editing/editing_services.h"
#include "editing/highlight.h"
#include "editing/selection.h"

namespace calvora {
namespace {

bool FirstEntryIsItem() {
  return SelectionCount() > 0 && IsOutlineItem(SelectionEntry(0).obj);
}

// The outline of the selection, moved by (dx, dy), as the drag's feedback region: the
// highlight rectangle of every entry exclusive-ored in.
void ShowSelectionOutline(int dx, int dy) {
  ClearDragFeedback();
  for (int i = 0; i < SelectionCount(); ++i) {
    SelectedPart entry = SelectionEntry(i);
    Zone z;
    if (!entry.obj || !GetHiliteRect(entry.obj, entry.range, &z)) continue;
    XorDragFeedback(OffsetZone(z, dx, dy));
  }
}

// Whether the node is one of the selected parts or lies inside one.
bool InsideSelection(ObjHandle node) {
  for (ObjHandle n = node; n; n = ParentOf(n))
    for (int i = 0; i < SelectionCount(); ++i)
      if (SelectionEntry(i).obj == n) return true;
  return false;
}

bool HoldsPoint(ObjHandle node, Point p) {
  if (FlagsOf(node) & kFlagHidden) return false;
  Zone box;
  GetObjAbsBox(node, &box);
  return box.left < box.right && box.top < box.bottom && PtInZone(box, p);
}

// The deepest shown node of the current notebook under the point, from the root down: what a
// dragged selection is dropped on. A statement answers with its expression.
SelectedPart PartAt(Point p) {
  if (!Cur().curNotebook) return {};
  ObjHandle found = kNoObj;
  for (ObjHandle node = Cur().curRoot; node;) {
    ObjHandle next = kNoObj;
    for (int i = FirstChildIndex(node); i < ChildCount(node) && !next; ++i)
      if (ObjHandle child = GetChild(node, i); child && HoldsPoint(child, p)) next = child;
    if (!next) break;
    found = node = next;
  }
  if (found && IsStatement(found)) found = GetChild(found, 0);
  return found && !IsOutlineItem(found) ? SelectedPart{found, kSelWhole} : SelectedPart{};
}

// The dragged equations substituted into the part they were dropped on.
void SubstituteOnto(CoreServices& core, SelectedPart target) {
  if (!target.obj || InsideSelection(target.obj)) return;
  core.Select(target.obj, target.range);
  DoSubstitute();
}

// Restores the highlight and empties the feedback region however the drag ends.
class DragScope {
 public:
  DragScope() { ShowHilite(false); }
  ~DragScope() {
    ClearDragFeedback();
    ShowHilite(true);
  }
  DragScope(const DragScope&) = delete;
  DragScope& operator=(const DragScope&) = delete;
};

void Drop(EditingServices& host, CoreServices& core, bool items, Point p) {
  if (host.DragOnGraph(p, true)) return;
  if (items && host.DragItems(p, true)) return;
  if (Switches().manipulationDrag) SubstituteOnto(core, PartAt(p));
}

}  // namespace

void DragSelection(Point press) {
  CoreServices& core = GetCoreServices();
  EditingServices& host = GetEditingServices();
  if (SelectionCount() == 0) return;
  bool items = FirstEntryIsItem();
  if (GetUserServices().DoubleClick()) {
    if (items)
      host.ToggleCollapseSelected();
    else
      DoSimplify();
    return;
  }
  std::optional<Point> dropAt;
  {
    DragScope scope;
    ShowSelectionOutline(0, 0);
    GetUserServices().TrackMouse(
        [&](Point p) {
          host.DragOnGraph(p, false);
          if (!items || !host.DragItems(p, false))
            ShowSelectionOutline(p.x - press.x, p.y - press.y);
        },
        [&](Point p, bool released) {
          if (released) dropAt = p;
        });
  }
  // The drop runs after the tracking loop has ended, so that what it raises reaches the
  // caller's error frame and not the window system's event loop.
  if (dropAt) Drop(host, core, items, *dropAt);
}

}  // namespace calvora
