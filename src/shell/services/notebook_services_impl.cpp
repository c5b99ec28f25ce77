#include "shell/services/notebook_services_impl.h"

#include "core/errors.h"
#include "graphs/animation/graph_animation.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/graphs_services.h"
#include "graphs/interaction/graph_job.h"
#include "graphs/model/graph_transform.h"
#include "graphs/motion/spin_state.h"
#include "notebook/current_notebook.h"
#include "core/file_view.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_services.h"
#include "platform/windows/application.h"
#include "platform/windows/key_event.h"
#include "shell/files/files.h"
#include "shell/menus/menus.h"
#include "shell/printing/page_breaks.h"
#include "shell/windows/notebook_file_services.h"
#include "shell/windows/palette_window.h"

namespace calvora {
namespace {

// What the shell does not wire here keeps the do-nothing default.
class ShellNotebookServices final : public NotebookServices {
 public:
  bool GraphStep(Notebook& notebook) override { return GraphJob(notebook); }
  bool StopAnimationOnClick(Point p) override { return calvora::StopAnimationOnClick(p); }
  void AnimateGraph(ObjHandle graph) override { calvora::AnimateGraph(graph); }
  void PrepareGraph(ObjHandle graph) override { calvora::PrepareGraph(graph); }
  void RedrawChangedGraphs() override { calvora::RedrawChangedGraphs(); }
  void FlushGraphImages(Notebook& notebook) override { calvora::FlushGraphImages(notebook); }
  void InvalidateAllGraphs(ObjHandle root) override { calvora::InvalidateAllGraphs(root); }

  // Null stops the spin; a graph that spins already (resumed as its notebook was read) spins
  // on, and any other graph stops the one that spins.
  void SetTurningGraph(ObjHandle graph) override {
    if (SpinningGraph() != graph) StopSpinning();
  }

  void CheckMenu(int id, bool on) override { CheckMenuCommand(id, on); }
  void EnableMenu(int id, bool on) override { EnableMenuCommand(id, on); }

  // The document windows, file dialogs and boxes of the file commands.
  DocumentView* NewDocumentView(const std::string& title, const Zone* rect) override {
    return NewNotebookWindow(title, rect);
  }
  void AddWindowItem(DocumentView* view, const std::string& title) override {
    AddNotebookWindowItem(view, title);
  }
  void RemoveWindowItem(DocumentView* view) override { RemoveNotebookWindowItem(view); }
  void CheckWindowItem(FileView* view, bool on) override { CheckNotebookWindowItem(view, on); }
  int AskSaveChanges(const std::string& name) override { return calvora::AskSaveChanges(name.c_str()); }

  // The palette window.
  void UpdatePaletteLayout(int layout) override { calvora::UpdatePaletteLayout(layout); }
  void RefreshPalettes() override { calvora::RefreshPalettes(); }
  void RebuildPalette() override { calvora::RebuildPalette(); }
};

}  // namespace

void InstallNotebookServices() {
  static ShellNotebookServices services;
  SetNotebookServices(&services);
}

}  // namespace calvora
