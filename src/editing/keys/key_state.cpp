#include "editing/keys/key_state.h"

#include "core/errors.h"
#include "core/knowledge/knowledge.h"
#include "core/nodes/tree_height.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "editing/keys/command_codes.h"

namespace calvora {

KeyState& Keys() {
  static KeyState state;
  return state;
}

ScopedKeyRecording::ScopedKeyRecording(bool undoEnabled, bool quietEditing)
    : undo_(Keys().undoEnabled), quiet_(Keys().quietEditing) {
  Keys().undoEnabled = undoEnabled;
  Keys().quietEditing = quietEditing;
}

ScopedKeyRecording::~ScopedKeyRecording() {
  Keys().undoEnabled = undo_;
  Keys().quietEditing = quiet_;
}

void CheckReplayDepth(ObjHandle node) {
  // The whole tree through the node counts, not only the levels above it: a postfix key
  // wraps everything typed so far. Typed parentheses do not count: the encode pass after the
  // read takes them away (the reader bounds them by the open parentheses of the text).
  if (HeightThrough(node) < kMaxTreeHeight) return;
  RaiseError(Keys().undoEnabled ? kMsgDefinitionTooDeep : kMsgNotebookDataError);
}

}  // namespace calvora
