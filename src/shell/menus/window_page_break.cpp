#include "shell/menus/window_page_break.h"

#include "core/core_services.h"
#include "core/current_state.h"
#include "core/nodes/obj.h"
#include "core/nodes/placement.h"
#include "editing/selection.h"
#include "notebook/notebook_display.h"

namespace calvora {

void InsertPageBreak() {
  CoreServices& doc = GetCoreServices();
  if (!Cur().curNotebook || SelectionCount() == 0) return;
  ObjHandle statement = FindProp(SelectedNode(0));
  if (!statement) return;
  ClearSelection();
  ObjHandle pageBreak = NewObj('B', 0);
  InsertPropAfter(pageBreak, statement);
  InvalNotebookObj(pageBreak);
  GetCoreServices().UndoReset();
  GetCoreServices().UndoSavePropIns(pageBreak);
  // The placement has marked the notebook changed; its views are laid out again.
  doc.RelayoutNotebook(nullptr);
}

}  // namespace calvora
