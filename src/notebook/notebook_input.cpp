// Activation, clicks and keys reaching the notebook from its views.
#include "algebra/commands/manipulations/apply_mode.h"
#include "algebra/commands/steps/recompute.h"
#include "core/errors.h"
#include "core/user_services.h"
#include "editing/clicks/cursor_help.h"
#include "editing/clicks/notebook_press.h"
#include "editing/clicks/rclick_obj.h"
#include "editing/commands/do_key.h"
#include "editing/editing_services.h"
#include "editing/highlight.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "core/file_view.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_menu_state.h"
#include "notebook/notebook_services.h"
#include "editing/textitems/text_focus.h"

namespace calvora {
namespace {

// A press that hit nothing: with rippling deferred and nothing selected, the stale
// conclusions are queued and the changed graphs drawn again.
void EmptySpacePress(Notebook& nb, bool repaint) {
  const NotebookSettings& s = nb.settings;
  if (s.rippleImmediately || SelCount(nb.selList) != 0) return;
  if (s.alwaysRecompute) ReComputeAll();
  if (!s.holdGraphRedraw) GetNotebookServices().RedrawChangedGraphs();
  if (repaint && Cur().curFileView && Cur().activeView) Cur().activeView->drawWhole();
}

// Hover help: the walk over the notebook's tree in the view's metrics. Ctrl over the
// selection (of the current notebook only: the selection is the current one's) offers its
// drag.
CursorAnswer NotebookHover(Notebook& nb, FileView* view, Point p) {
  if (!view) {
    CALVORA_INTERNAL_CHECK("nb:cursor");
    return CursorAnswer{};
  }
  ViewDisplay display(view, nb.settings);
  const bool ctrl = GetUserServices().HeldModifiers().ctrl && Cur().curNotebook == &nb;
  return NotebookCursorHelp(display.ctx().metrics(), nb.root, p, ctrl, view->visibleZone());
}

}  // namespace

// The highlight draws on the active view's port in the current notebook's display
// settings, both of which follow the current notebook.
void Notebook::activate(FileView* view) {
  // Another view taking over ends the text editing of the one before.
  if (view != Cur().activeView) ClearTextFocus();
  SetCurrentNotebook(this, view);
  UpdateNotebookMenus();
  ShowHilite(true);
}

void Notebook::deactivate(FileView* /*view*/) {
  GetEditingServices().PauseAnimation();
  ShowHilite(false);
  EraseHilite();
  ClearTextFocus();
  ClearCurrentNotebook(true);
}

void Notebook::click(Point p) {
  if (!Cur().curNotebook) SetCurrentNotebook(this, viewCount > 0 ? views[0] : nullptr);
  if (GetNotebookServices().StopAnimationOnClick(p)) return;
  EndApplying();
  // The press and the right press act on the current notebook's tree.
  Notebook* current = Cur().curNotebook;
  if (!current || !TrackNotebookPress(current->root, p)) EmptySpacePress(*this, true);
}

void Notebook::rightClick(Point p) {
  if (GetNotebookServices().StopAnimationOnClick(p)) return;
  EndApplying();
  Notebook* current = Cur().curNotebook;
  if (!current || !RightPressAt(current->root, p)) EmptySpacePress(*this, false);
}

void Notebook::keystroke(int code) { NotebookKeystroke(code); }
void Notebook::asianChar(int code) { DoAsianChar(code); }
void Notebook::blink() {
  ToggleHiliteRegion();
  BlinkTextCaret();
}

void Notebook::cursorHelp(FileView* view, Point p, int* cursor, int* help, Zone* zone) {
  const CursorAnswer a = NotebookHover(*this, view, p);
  if (cursor) *cursor = a.kind;
  if (help) *help = a.help;
  if (zone) *zone = a.zone;
}

}  // namespace calvora
