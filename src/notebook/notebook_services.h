// What the notebook document needs of the layers above it: the graphs' rendering and
// animation, the shell's window system, menus, palettes and interface language, the text
// items and the key interpreter. The shell installs its implementation at start-up; until
// then (and in tests that install none) every call does nothing and every question gets the
// answer "nothing there".
//
// What the layers below provide is called directly: fonts and measuring through the ports,
// the typeset layout, drawing and invalidation (notebook/notebook_display.h), the highlight,
// the undo records and the selection.
#pragma once
#include <cstdint>
#include <string>

#include "core/handle.h"
#include "core/services.h"
#include "core/zone.h"

namespace calvora {

struct Notebook;
class FileView;
class DocumentView;

class NotebookServices {
 public:
  virtual ~NotebookServices() = default;

  // ---- Graphs and their animation.
  // Renders one queued graph of the notebook again, or advances its running animation or
  // turning graph by one step; true when it did something.
  virtual bool GraphStep(Notebook& /*notebook*/) { return false; }
  // A press while an animation runs or waits stops it; true when the press is consumed.
  virtual bool StopAnimationOnClick(Point /*p*/) { return false; }
  virtual void AnimateGraph(ObjHandle /*graph*/) {}
  // The 3-D graph being turned (null: none).
  virtual void SetTurningGraph(ObjHandle /*graph*/) {}
  // Selects a graph's context, projects it and sets up its transform; may raise.
  virtual void PrepareGraph(ObjHandle /*graph*/) {}
  virtual void RedrawChangedGraphs() {}
  // The notebook's cached graph pictures are dropped.
  virtual void FlushGraphImages(Notebook& /*notebook*/) {}
  // Every graph under the root is to be rendered again.
  virtual void InvalidateAllGraphs(ObjHandle /*root*/) {}


  // ---- The menus, the key map and the palettes, following the current notebook.
  // A main-menu command by its identifier.
  virtual void CheckMenu(int /*id*/, bool /*on*/) {}
  virtual void EnableMenu(int /*id*/, bool /*on*/) {}
  // The view's item in the Window menu.
  virtual void CheckWindowItem(FileView* /*view*/, bool /*on*/) {}
  // Closes the palette window (layout 0) or builds it again in the layout.
  virtual void UpdatePaletteLayout(int /*layout*/) {}
  // The palettes are repainted / the palette grid is built again.
  virtual void RefreshPalettes() {}
  virtual void RebuildPalette() {}

  // ---- Document windows, the file dialogs and the boxes of the file commands. Without the
  // shell no window can be made: NewDocumentView raises 614 (no memory for a window), the
  // dialogs answer Cancel and the boxes show nothing.
  // A new view of the notebook with its document window (not yet shown); the window rectangle
  // (null: the shell places it) and the title. The view is not yet attached to the notebook.
  virtual DocumentView* NewDocumentView(const std::string& title, const Zone* windowRect);
  // The view's item in the Window menu: appended with a title, removed.
  virtual void AddWindowItem(DocumentView* /*view*/, const std::string& /*title*/) {}
  virtual void RemoveWindowItem(DocumentView* /*view*/) {}
  // The save question about a file name: 1 Yes, 2 No, 0 Cancel.
  virtual int AskSaveChanges(const std::string& /*fileName*/) { return 0; }
};

inline NotebookServices& GetNotebookServices() { return ServiceSlot<NotebookServices>::Get(); }
inline NotebookServices* SetNotebookServices(NotebookServices* s) {
  return ServiceSlot<NotebookServices>::Set(s);
}

}  // namespace calvora
