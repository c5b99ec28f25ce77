#include "editing/drag_selection.h"

#include <optional>

#include "algebra/commands/manipulations/algebra_commands.h"
#include "algebra/record/switches.h"
#include "core/core_services.h"
#include "core/nodes/obj.h"
#include "core/nodes/placement.h"
#include "editing/editing_services.h"
#include "editing/highlight.h"

namespace calvora {
namespace {

bool FirstEntryIsItem(CoreServices& core) {
  return core.SelectionCount() > 0 && IsOutlineItem(core.SelectionEntry(0).obj);
}

// The outline of the selection, moved by (dx, dy), as the drag's feedback region: the
// highlight rectangle of every entry exclusive-ored in.
void ShowSelectionOutline(CoreServices& core, int dx, int dy) {
  EditingServices& services = GetEditingServices();
  services.ClearFeedbackRegion();
  for (int i = 0; i < core.SelectionCount(); ++i) {
    SelectedPart entry = core.SelectionEntry(i);
    Zone z;
    if (!entry.obj || !GetHiliteRect(entry.obj, entry.range, &z)) continue;
    services.XorRegionZone(OffsetZone(z, dx, dy));
  }
}

// Whether the node is one of the selected parts or lies inside one.
bool InsideSelection(CoreServices& core, ObjHandle node) {
  for (ObjHandle n = node; n; n = ParentOf(n))
    for (int i = 0; i < core.SelectionCount(); ++i)
      if (core.SelectionEntry(i).obj == n) return true;
  return false;
}

// The dragged equations substituted into the part they were dropped on.
void SubstituteOnto(CoreServices& core, SelectedPart target) {
  if (!target.obj || InsideSelection(core, target.obj)) return;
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
  if (core.SelectionCount() == 0) return;
  bool items = FirstEntryIsItem(core);
  if (host.DoubleClick()) {
    if (items)
      host.ToggleCollapseSelected();
    else
      DoSimplify();
    return;
  }
  std::optional<Point> dropAt;
  {
    DragScope scope;
    ShowSelectionOutline(core, 0, 0);
    host.TrackMouse(
        [&](Point p) {
          host.DragOnGraph(p, false);
          if (!items || !host.DragItems(p, false))
            ShowSelectionOutline(core, p.x - press.x, p.y - press.y);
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
