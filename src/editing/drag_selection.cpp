#include "editing/drag_selection.h"

#include <optional>

#include "algebra/commands/manipulations/algebra_commands.h"
#include "algebra/record/switches.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/nodes/obj.h"
#include "core/nodes/placement.h"
#include "core/user_services.h"
#include "editing/editing_services.h"
#include "editing/highlight.h"

namespace calvora {
namespace {

bool FirstEntryIsItem() {
  return SelectionCount() > 0 && IsOutlineItem(SelectionEntry(0).obj);
}

// The outline of the selection, moved by (dx, dy), as the drag's feedback region: the
// highlight rectangle of every entry exclusive-ored in.
void ShowSelectionOutline(int dx, int dy) {
  EditingServices& services = GetEditingServices();
  services.ClearFeedbackRegion();
  for (int i = 0; i < SelectionCount(); ++i) {
    SelectedPart entry = SelectionEntry(i);
    Zone z;
    if (!entry.obj || !GetHiliteRect(entry.obj, entry.range, &z)) continue;
    services.XorRegionZone(OffsetZone(z, dx, dy));
  }
}

// Whether the node is one of the selected parts or lies inside one.
bool InsideSelection(ObjHandle node) {
  for (ObjHandle n = node; n; n = ParentOf(n))
    for (int i = 0; i < SelectionCount(); ++i)
      if (SelectionEntry(i).obj == n) return true;
  return false;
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
    GetEditingServices().ClearFeedbackRegion();
    ShowHilite(true);
  }
  DragScope(const DragScope&) = delete;
  DragScope& operator=(const DragScope&) = delete;
};

void Drop(EditingServices& host, CoreServices& core, bool items, Point p) {
  if (host.DragOnGraph(p, true)) return;
  if (items && host.DragItems(p, true)) return;
  if (Switches().manipulationDrag) SubstituteOnto(core, host.PartAt(p));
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
