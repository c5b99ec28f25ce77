// The undo buffer's module state, shared by its recording, widening and playing parts.
#pragma once
#include <array>

#include "core/nodes/unique_tree.h"
#include "editing/undo_buffer.h"

namespace calvora {

struct UndoSlot {
  UniqueTree copy;
  ObjHandle parent;
  std::int32_t index = 0;
  UndoKind kind = UndoKind::kReplace;
};

struct UndoGroup {
  std::array<UndoSlot, kUndoSlots> slots;
  int count = 0;
  bool isRedo = false;          // the next Undo plays forwards
  Notebook* owner = nullptr;    // null while the group is empty
  bool incomplete = false;      // a change of the action was not recorded
  bool reset = false;           // UndoReset has run once (start-up does it)
};

UndoGroup& Undo();

// Gives the group up after a change could not be recorded: its copies are freed, and it stays
// the owner's, marked incomplete, so that Undo there tells the user instead of playing.
void AbandonUndoGroup();

// A detached copy of the tree with its references turned back into names.
ObjHandle UnboundCopy(ObjHandle tree);

}  // namespace calvora
