#include "notebook/notebook_editing_services.h"

#include "core/nodes/obj.h"
#include "editing/editing_services.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_layout.h"
#include "notebook/notebook_services.h"
#include "notebook/outline.h"
#include "editing/textitems/text_focus.h"

namespace calvora {
namespace {

class NotebookEditing final : public EditingServices {
 public:
  void ClearTextFocus() override { calvora::ClearTextFocus(); }
  bool DragItems(Point p, bool drop) override { return DragProps(p, drop); }
  bool ToggleCollapseSelected() override { return calvora::ToggleCollapseSelected(); }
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
