// The current state every area reads: the current notebook, its root theory, its settings
// and its selection list, the active view and the view file commands act on, the list of
// open notebooks, and the expression the running dialog or lesson step shows. The notebook
// layer alone changes the notebook's part (notebook/current_notebook.h), the dialogs and
// lessons the shown expression (dialogs/framework/dialog_widget.h); the two window flags are
// the shell's. Every other area reads it here directly instead of asking a layer above.
#pragma once
#include <cstdint>

#include "core/handle.h"

namespace calvora {

struct Notebook;
struct NotebookSettings;
class FileView;

inline constexpr int kMaxSelEntries = 250;                // entries a selection list holds
inline constexpr int kSelListSlots = kMaxSelEntries + 1;  // and the terminator

// One entry of a selection list: the node (null ends a list) and its range code (-1 the
// whole node, -2 the node with its parentheses, -3/-4 an insertion point before/after it,
// else a run of children or a block of matrix cells; editing/selection.h names them).
struct SelRec {
  ObjHandle obj;
  std::int32_t range = -1;
};

// At most 250 entries, then the terminator (an entry with a null node).
struct SelList {
  SelRec slots[kSelListSlots];
};

// Number of entries before the terminator.
int SelCount(const SelList& list);
// Whether the entry names a live node (a handle to a freed node is stale).
bool SelEntryLive(const SelRec& entry);

struct CurrentState {
  Notebook* curNotebook = nullptr;
  SelList* curSelList = nullptr;
  ObjHandle curRoot;
  NotebookSettings* curSettings = nullptr;
  FileView* activeView = nullptr;      // target of invalidation and scrolling
  FileView* prevActiveView = nullptr;  // the active view before the last activation
  FileView* curFileView = nullptr;     // target of file commands
  Notebook* notebookList = nullptr;    // every open notebook, newest first
  // Set by the window system: every window is closing after the out-of-memory message (the
  // notebooks' close query then saves each changed notebook beside its file instead of
  // asking), and whether the palette window is open.
  bool emergencyClose = false;
  bool paletteOpen = false;
  // The expression published for the running dialog or lesson step, for its expression
  // views: borrowed, not owned (the publisher clears it before it frees it).
  ObjHandle publishedExpr;
  // Set by the notebooks: the palette layout in effect (0 none, 1-4 the layouts), and that
  // the page-break marks must paginate again before they next show (a layout changed, or a
  // notebook went away).
  int paletteLayout = 0;
  bool pageBreaksStale = true;
  // Set by the text items: the comment that holds the typing focus, if any (it may have
  // been deleted since; the text items check it when they next look).
  ObjHandle textFocusItem;
};

const CurrentState& Cur();
// The writable state: for the notebook layer's setters and for tests that stand in for a
// notebook (through ScopedCurrentState).
CurrentState& MutableCurrentState();

// One entry of the current selection: a node and its range code.
struct SelectedPart {
  ObjHandle obj;
  std::int32_t range = -1;
};

// The current selection list read directly: the number of entries, entry i (an empty entry
// out of range or when its node is gone) and the node of entry i.
int SelectionCount();
SelectedPart SelectionEntry(int i);
ObjHandle SelectedNode(int i);

// Sets the current state for a scope and puts the previous one back at its end.
class ScopedCurrentState {
 public:
  explicit ScopedCurrentState(const CurrentState& state) : saved_(Cur()) {
    MutableCurrentState() = state;
  }
  ~ScopedCurrentState() { MutableCurrentState() = saved_; }
  ScopedCurrentState(const ScopedCurrentState&) = delete;
  ScopedCurrentState& operator=(const ScopedCurrentState&) = delete;

 private:
  CurrentState saved_;
};

}  // namespace calvora
