// The state of the key handlers while a command code is applied to the selection: the code,
// the recording flags, the typing mode and the operator being typed. One struct, reached
// through Keys(), so that the interpreter, the notebook reader and the tests set it in one
// place.
#pragma once
#include <cstdint>

#include "core/handle.h"

namespace calvora {

struct KeyState {
  // The code being applied to the current selection entry.
  std::int32_t curKeyCode = 0;
  // Set by commands that changed the notebook; cleared before the selection stage.
  bool somethingChanged = false;
  // The code was applied to two or more selection entries.
  bool severalSelected = false;
  // Linear (Fortran-style) typing: no operator holds typing inside its slots.
  bool fortranTyping = true;
  // Undo saving, and quiet editing (no change notices, no redrawing: a file is being read).
  bool undoEnabled = true;
  bool quietEditing = false;
  // The format version of the file being replayed (0 when none is).
  int replayVersion = 0;
  // The node whose change is being reported to its dependants (none outside the notice),
  // so that a graph whose animation sentence holds it follows the edit.
  ObjHandle editedNode;
  // The operator being typed and its flag (a negated new operand for '+', a new row for
  // 'm', the three-operand form for 'j'); valid for one key.
  char typedOp = 0;
  bool typedOpFlag = false;
};

KeyState& Keys();

// Sets the recording flags for the scope and puts the old ones back at its end.
class ScopedKeyRecording {
 public:
  ScopedKeyRecording(bool undoEnabled, bool quietEditing);
  ~ScopedKeyRecording();
  ScopedKeyRecording(const ScopedKeyRecording&) = delete;
  ScopedKeyRecording& operator=(const ScopedKeyRecording&) = delete;

 private:
  bool undo_, quiet_;
};

// Typing cannot grow the tree past the shared height bound (core/nodes/tree_height.h): a key that
// would put another level above or below `node` when the tree through it is already at the
// bound raises 636 in a replay (undo off, as a file's body replays) and 676 when typed (the
// notebook reader takes twice as many open parentheses, so whatever a replay builds is
// written back within what it reads).
void CheckReplayDepth(ObjHandle node);

}  // namespace calvora
