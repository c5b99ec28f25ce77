#include "shell/services/notebook_services_impl.h"

#include "core/knowledge/build_knowledge.h"
#include "core/errors.h"
#include "editing/clicks/cursor_help.h"
#include "editing/clicks/notebook_press.h"
#include "editing/clicks/rclick_obj.h"
#include "editing/commands/key_map.h"
#include "graphs/animation/graph_animation.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/graphs_services.h"
#include "graphs/interaction/graph_job.h"
#include "graphs/model/graph_transform.h"
#include "graphs/motion/spin_state.h"
#include "notebook/current_notebook.h"
#include "notebook/file_view.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_menu_state.h"
#include "notebook/notebook_services.h"
#include "platform/windows/application.h"
#include "platform/windows/key_event.h"
#include "shell/files/file_types.h"
#include "shell/files/files.h"
#include "shell/files/paths.h"
#include "shell/menus/menus.h"
#include "shell/printing/page_breaks.h"
#include "shell/windows/notebook_file_services.h"
#include "shell/windows/palette_window.h"

namespace calvora {
namespace {

// Hover help: the walk over the notebook's tree in the view's metrics. Ctrl over the
// selection (of the current notebook only: the selection is the current one's) offers its
// drag.
CursorAnswer NotebookHover(Notebook& nb, FileView* view, Point p) {
  if (!view) {
    CALVORA_INTERNAL_CHECK("nb:cursor");
    return CursorAnswer{};
  }
  ViewDisplay display(view, nb.settings);
  const bool ctrl = (platform::QueryKeyboardModifiers() & platform::kModCtrl) && Cur().curNotebook == &nb;
  return NotebookCursorHelp(display.ctx().metrics(), nb.root, p, ctrl, view->visibleZone());
}

// What the shell does not wire here keeps the do-nothing default.
class ShellNotebookServices final : public NotebookServices {
 public:
  bool GraphStep(Notebook& notebook) override { return GraphJob(notebook); }
  bool StopAnimationOnClick(Point p) override { return calvora::StopAnimationOnClick(p); }
  void AnimateGraph(ObjHandle graph) override { calvora::AnimateGraph(graph); }
  void PrepareGraph(ObjHandle graph) override { calvora::PrepareGraph(graph); }
  void PauseAnimation() override { calvora::PauseAnimation(); }
  void RedrawChangedGraphs() override { calvora::RedrawChangedGraphs(); }
  void FlushGraphImages(Notebook& notebook) override { calvora::FlushGraphImages(notebook); }
  void InvalidateAllGraphs(ObjHandle root) override { calvora::InvalidateAllGraphs(root); }

  // Null stops the spin; a graph that spins already (resumed as its notebook was read) spins
  // on, and any other graph stops the one that spins.
  void SetTurningGraph(ObjHandle graph) override {
    if (SpinningGraph() != graph) StopSpinning();
  }

  // Refresh: the knowledge of the current notebook built afresh from its declarations.
  void RefreshCurrentKnowledge() override {
    if (int error = calvora::RefreshCurrentKnowledge()) RaiseError(error);
  }
  // The check marks, the enabled commands, the palette layout and the Return and Enter roles
  // follow the notebook being activated.
  void UpdateMenusOnActivation() override { UpdateNotebookMenus(); }

  void ClearPageBreakFlags() override { calvora::ClearPageBreakFlags(); }
  void MarkPageBreaksStale() override { calvora::MarkPageBreaksStale(); }
  char LanguageClass() override { return GetLanguageClass(); }
  void CheckMenu(int id, bool on) override { CheckMenuCommand(id, on); }
  void EnableMenu(int id, bool on) override { EnableMenuCommand(id, on); }
  // The notebook's Return and Enter roles go into the key map the interpreter reads.
  void SetKeyCommand(int keystroke, std::int32_t code) override {
    KeyMap()[static_cast<std::size_t>(keystroke) % kKeyMapSize] = static_cast<std::uint32_t>(code);
  }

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
  bool EmergencyClose() override { return InEmergencyClose(); }
  std::string ProgramFilePath(const std::string& name) override { return GetModulePath(name); }
  std::string NativePath(const std::string& path) override { return NativePathOf(path); }
  char FileKindOf(const std::string& path) override { return GetFileTypeOf(path); }
  void GiveExtension(std::string& path, char kind) override { SetFileExtension(path, kind); }

  void CursorHelp(Notebook& nb, FileView* view, Point p, int* cursor, int* help, Zone* zone) override {
    const CursorAnswer a = NotebookHover(nb, view, p);
    if (cursor) *cursor = a.kind;
    if (help) *help = a.help;
    if (zone) *zone = a.zone;
  }
  // The press and the right press on the current notebook's tree.
  bool TrackPress(FileView* /*view*/, Point p) override {
    Notebook* nb = Cur().curNotebook;
    return nb && TrackNotebookPress(nb->root, p);
  }
  bool RightPress(Point p) override {
    Notebook* nb = Cur().curNotebook;
    return nb && RightPressAt(nb->root, p);
  }
  // The palette window.
  bool PaletteOpen() override { return PaletteWindowOpen(); }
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
