#include "notebook/current_notebook.h"

#include <string>

#include "core/core_services.h"
#include "editing/selection.h"
#include "editing/undo_buffer.h"
#include "display/objects/style_table.h"
#include "notebook/engine_switches.h"
#include "core/file_view.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_layout.h"
#include "notebook/outline.h"

namespace calvora {
namespace {

CurrentState& gCur = MutableCurrentState();

Notebook* OrCurrent(Notebook* notebook) { return notebook ? notebook : gCur.curNotebook; }

// The notebook layer's answers to the expression core: change marks, undo, re-layout and
// the current notebook's settings.
class CurrentNotebookServices : public CoreServices {
 public:
  // The editing layer's undo buffer keeps the records of every area's changes.
  void UndoReset() override { calvora::UndoReset(); }
  void UndoSaveReplace(ObjHandle node) override { calvora::UndoSaveReplace(node); }
  void UndoSavePropIns(ObjHandle item) override { calvora::UndoSavePropIns(item); }
  void UndoSavePropDel(ObjHandle item) override { calvora::UndoSavePropDel(item); }
  void ClearSelection() override { calvora::ClearSelection(); }
  void Select(ObjHandle obj, std::int32_t range) override { calvora::Select(obj, range); }
  void SelectNode(ObjHandle node) override {
    calvora::ClearSelection();  // the selection list itself, not the member of this object
    ToggleSelect(node, kSelWhole);
  }
  void MarkNotebookChanged(Notebook* notebook) override {
    Notebook* nb = OrCurrent(notebook);
    if (nb == gCur.curNotebook) {
      MarkNotebookDirty();
    } else if (nb) {
      nb->dirty = 1;
      nb->editCount += 1;
      nb->idleTicks = 0;
    }
  }
  // The changed chain is laid out again in the active view and the area it covers is
  // invalidated in the notebook's views.
  void InvalChange(ObjHandle node) override { InvalNotebookChange(node); }
  void RelayoutNotebook(Notebook* notebook) override {
    if (Notebook* nb = OrCurrent(notebook))
      for (int i = 0; i < nb->viewCount; ++i) LayoutNotebookForView(nb->views[i], nb);
  }
  void InvalidateNotebook(Notebook* notebook) override {
    if (Notebook* nb = OrCurrent(notebook))
      for (int i = 0; i < nb->viewCount; ++i) nb->views[i]->invalidate();
  }
};

}  // namespace

CoreServices& NotebookCoreServices() {
  static CurrentNotebookServices services;
  return services;
}

void SetCurrentNotebook(Notebook* notebook) {
  if (!notebook) {
    ClearCurrentNotebook();
    return;
  }
  gCur.curNotebook = notebook;
  gCur.curSelList = &notebook->selList;
  gCur.curRoot = notebook->root;
  gCur.curSettings = &notebook->settings;
  CopyEngineSwitches(notebook->settings);
  // Typed text inherits the notebook's text face and size.
  dobj::SetNotebookTextStyle(notebook->settings.mathFamily, notebook->settings.mainSize);
}

void SetCurrentNotebook(Notebook* notebook, FileView* activeView) {
  gCur.prevActiveView = gCur.activeView;
  gCur.activeView = activeView;
  SetCurrentNotebook(notebook);
}

void ClearCurrentNotebook(bool clearActiveView) {
  gCur.curNotebook = nullptr;
  gCur.curSelList = nullptr;
  gCur.curRoot = kNoObj;
  gCur.curSettings = nullptr;
  if (clearActiveView) gCur.activeView = nullptr;
}

void SetCurrentFileView(FileView* view) { gCur.curFileView = view; }

void LinkNotebook(Notebook* notebook) {
  notebook->next = gCur.notebookList;
  gCur.notebookList = notebook;
}

void UnlinkNotebook(Notebook* notebook) {
  for (Notebook** p = &gCur.notebookList; *p; p = &(*p)->next) {
    if (*p == notebook) {
      *p = notebook->next;
      notebook->next = nullptr;
      return;
    }
  }
}

void ForgetView(FileView* view) {
  if (gCur.activeView == view) gCur.activeView = nullptr;
  if (gCur.prevActiveView == view) gCur.prevActiveView = nullptr;
  if (gCur.curFileView == view) gCur.curFileView = nullptr;
}

}  // namespace calvora
