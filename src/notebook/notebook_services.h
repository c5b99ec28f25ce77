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
  virtual void PauseAnimation() {}
  virtual void RedrawChangedGraphs() {}
  // The notebook's cached graph pictures are dropped.
  virtual void FlushGraphImages(Notebook& /*notebook*/) {}
  // Every graph under the root is to be rendered again.
  virtual void InvalidateAllGraphs(ObjHandle /*root*/) {}

  // ---- The window system: page-break marks.
  virtual void ClearPageBreakFlags() {}
  virtual void MarkPageBreaksStale() {}
  // The one-letter class of the interface language ('r', 'w', 'j', 'a' or 'x').
  virtual char LanguageClass() { return 'w'; }

  // ---- The menus, the key map and the palettes, following the current notebook.
  // A main-menu command by its identifier.
  virtual void CheckMenu(int /*id*/, bool /*on*/) {}
  virtual void EnableMenu(int /*id*/, bool /*on*/) {}
  // The view's item in the Window menu.
  virtual void CheckWindowItem(FileView* /*view*/, bool /*on*/) {}
  // The menus of a notebook being activated.
  virtual void UpdateMenusOnActivation() {}
  // Whether the palette window is open.
  virtual bool PaletteOpen() { return false; }
  // The palette layout in effect (0 none, 1-4 the layouts).
  virtual void SetPaletteLayoutInEffect(int /*layout*/) {}
  // Closes the palette window (layout 0) or builds it again in the layout.
  virtual void UpdatePaletteLayout(int /*layout*/) {}
  // The palettes are repainted / the palette grid is built again.
  virtual void RefreshPalettes() {}
  virtual void RebuildPalette() {}
  // Typing in FORTRAN form.
  virtual void SetFortranTyping(bool /*on*/) {}
  // The command code a keystroke code is sent as.
  virtual void SetKeyCommand(int /*keystroke*/, std::int32_t /*code*/) {}
  // Rebuilds the knowledge of the current root for the Refresh command; may raise.
  virtual void RefreshCurrentKnowledge() {}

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
  // The close of every window after the out-of-memory message is under way.
  virtual bool EmergencyClose() { return false; }
  // The path of a file in the program's own folder.
  virtual std::string ProgramFilePath(const std::string& name) { return name; }
  // A path of the program's code page as the file system names it.
  virtual std::string NativePath(const std::string& path) { return path; }
  // The file kind of a path's extension ('n' notebook, 'N' template, 'c' catalogue, 'P' web
  // notebook, 't' text ...) and the path given the extension of a kind.
  virtual char FileKindOf(const std::string& /*path*/) { return 'n'; }
  virtual void GiveExtension(std::string& /*path*/, char /*kind*/) {}

  // The press, drag and release over the notebook's tree in the view; true when the press
  // hit a part of the tree.
  virtual bool TrackPress(FileView* /*view*/, Point /*p*/) { return false; }
  // The right-click hit test; true when it found an entry.
  virtual bool RightPress(Point /*p*/) { return false; }
  // Hover help over the notebook in the view at the point (view coordinates): cursor kind,
  // help string and the zone it holds for (outputs may be null).
  virtual void CursorHelp(Notebook& /*notebook*/, FileView* /*view*/, Point /*p*/, int* /*cursor*/,
                          int* /*help*/, Zone* /*zone*/) {}
};

inline NotebookServices& GetNotebookServices() { return ServiceSlot<NotebookServices>::Get(); }
inline NotebookServices* SetNotebookServices(NotebookServices* s) {
  return ServiceSlot<NotebookServices>::Set(s);
}

}  // namespace calvora
