#include "notebook/notebook_editing_services.h"

#include "editing/editing_services.h"
#include "notebook/current_notebook.h"
#include "notebook/file_view.h"
#include "notebook/notebook_layout.h"
#include "notebook/notebook_services.h"
#include "notebook/outline.h"

namespace calvora {
namespace {

class NotebookEditing final : public EditingServices {
 public:
  SelList* CurrentSelectionList() override { return Cur().curSelList; }
  void ClearTextFocus() override { GetNotebookServices().ClearTextFocus(); }
  bool DragItems(Point p, bool drop) override { return DragProps(p, drop); }
  bool ToggleCollapseSelected() override { return calvora::ToggleCollapseSelected(); }
  void ClearFeedbackRegion() override { GetNotebookServices().ClearFeedbackRegion(); }
  void XorRegionZone(const Zone& zone) override { GetNotebookServices().XorRegionZone(zone); }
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
