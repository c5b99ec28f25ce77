// The notebook document: its expression tree (a root theory 'M'), selection, settings, lock
// fields, the counters of the automatic save, the queues of work that the timer does one job
// at a time, and the up to four views that show it. A notebook lives while it has a view:
// removing its last view deletes it.
#pragma once
#include <cstdint>
#include <deque>

#include "core/handle.h"
#include "core/nodes/ostack.h"
#include "core/zone.h"
#include "editing/selection.h"
#include "notebook/notebook_settings.h"
#include "message_numbers.h"

namespace calvora {

class FileView;

inline constexpr int kMaxNotebookViews = 4;
inline constexpr int kAuthorBytes = 32;
inline constexpr std::int64_t kAutosaveThreshold = 10000;  // edits x idle ticks
// Unsaved changes go to a recovery file at most this often (ticks of 100 ms: 3 minutes),
// and only once the notebook has had no edit for the quiet ticks (2 seconds).
inline constexpr std::int32_t kRecoveryIntervalTicks = 1800;
inline constexpr std::int32_t kRecoveryQuietTicks = 20;

struct Notebook {
  // A notebook with an empty root theory and selection, at the head of the notebook list;
  // its settings are a copy of the current notebook's, or the defaults when none is current.
  Notebook();
  virtual ~Notebook();
  Notebook(const Notebook&) = delete;
  Notebook& operator=(const Notebook&) = delete;

  // Input from a view.
  virtual void click(Point p);
  virtual void rightClick(Point p);
  virtual void keystroke(int code);
  virtual void asianChar(int code);
  virtual void blink();
  // One timer tick: at most one job (a recomputation, else a graph step, else a recovery
  // file, else the automatic save test); true when one ran.
  virtual bool tick();
  // Hover help at a point of the view: the cursor kind, the help text and the zone where
  // that answer holds.
  virtual void cursorHelp(FileView* view, Point p, int* cursor, int* help, Zone* zone);
  virtual void activate(FileView* view);
  virtual void deactivate(FileView* view);
  virtual bool recomputeOne();
  virtual bool graphStep();
  // Counts one idle tick and saves the notebook when edits x idle ticks passes 10000.
  virtual bool autosave();
  // Counts one tick and, when the notebook has unsaved changes, no edit for the quiet ticks
  // and no recovery file for the interval, writes one through its first view with a file.
  // True when one was written. A failed write is left for the next interval.
  bool recoveryStep();

  // Paints the notebook into the view.
  void draw(const Zone& zone, FileView* view);

  // 842 when four views are there.
  void addView(FileView* view);
  // Removes a view of this notebook (a view it does not hold changes nothing) and deletes the
  // notebook when none is left: the caller must not use it after removing its last view.
  void removeView(FileView* view);

  Notebook* next = nullptr;  // in the list of all notebooks
  FileView* views[kMaxNotebookViews] = {};
  std::int32_t viewCount = 0;
  ObjHandle root;
  SelList selList;
  NotebookSettings settings;
  char authorName[kAuthorBytes] = {};
  char authorAddress[kAuthorBytes] = {};
  std::uint8_t dirty = 0;
  std::uint8_t lockedBody = 0;  // locked and the password not given yet
  std::int32_t lockKey = 0;     // 0: no lock
  std::int32_t idleTicks = 0;
  std::int32_t editCount = 0;
  std::int32_t recoveryTicks = 0;       // ticks since the last recovery file (or the open)
  std::int32_t recoveryQuietTicks = 0;  // ticks with the edit count unchanged
  std::int32_t recoveryEditCount = 0;   // the edit count at the last tick
  std::deque<ObjHandle> recomputeQueue;  // conclusions to recompute, first queued first
  oStack graphQueue;                     // graphs to render again
  ObjHandle pendingTurn;       // a 3-D graph to start turning after the next paint
  ObjHandle pendingAnimation;  // a graph to start animating after the next paint
};

// Marks the current notebook changed (one edit) and sets the command interpreter's change
// flag.
void MarkNotebookDirty();
// Counts edits of the current notebook and restarts its idle count.
void NoteActivity(int edits);

// Raises 855 when the notebook (null: the current one) is locked and not yet unlocked;
// returns the notebook.
Notebook* CheckNotLocked(Notebook* notebook);

}  // namespace calvora
