#include "notebook/notebook_editing_services.h"

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "editing/editing_services.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "notebook/drag_feedback.h"
#include "notebook/file_view.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_layout.h"
#include "notebook/notebook_services.h"
#include "notebook/outline.h"
#include "editing/textitems/text_focus.h"

namespace calvora {
namespace {

bool HoldsPoint(ObjHandle node, Point p) {
  if (FlagsOf(node) & kFlagHidden) return false;
  Zone box = NodeAbsBox(node);
  return box.left < box.right && box.top < box.bottom && PtInZone(box, p);
}

// The deepest shown node under the point, from the root down: what a dragged selection is
// dropped on. A statement answers with its expression.
SelectedPart DeepestPartAt(ObjHandle root, Point p) {
  ObjHandle found = kNoObj;
  for (ObjHandle node = root; node;) {
    ObjHandle next = kNoObj;
    for (int i = FirstChildIndex(node); i < ChildCount(node) && !next; ++i)
      if (ObjHandle child = GetChild(node, i); child && HoldsPoint(child, p)) next = child;
    if (!next) break;
    found = node = next;
  }
  if (found && IsStatement(found)) found = GetChild(found, 0);
  return found && !IsOutlineItem(found) ? SelectedPart{found, kSelWhole} : SelectedPart{};
}

class NotebookEditing final : public EditingServices {
 public:
  void ClearTextFocus() override { calvora::ClearTextFocus(); }
  bool DragItems(Point p, bool drop) override { return DragProps(p, drop); }
  bool ToggleCollapseSelected() override { return calvora::ToggleCollapseSelected(); }
  SelectedPart PartAt(Point p) override {
    return Cur().curNotebook ? DeepestPartAt(Cur().curNotebook->root, p) : SelectedPart{};
  }
  void ClearFeedbackRegion() override { ClearDragFeedback(); }
  void XorRegionZone(const Zone& zone) override { XorDragFeedback(zone); }
  // The highlight draws on the port of the active view, when it has one.
  oGraphPort* ActiveViewPort() override {
    FileView* view = Cur().activeView;
    return view && Cur().curNotebook ? view->drawPort() : nullptr;
  }
  Zone ActiveViewZone() override {
    FileView* view = Cur().activeView;
    return view && Cur().curNotebook ? view->visibleZone() : Zone{};
  }
  void UpdateViews(ObjHandle node, std::int32_t range) override {
    calvora::UpdateViews(node, range);
  }
};

}  // namespace

EditingServices& NotebookEditingServices() {
  static NotebookEditing services;
  return services;
}

}  // namespace calvora
