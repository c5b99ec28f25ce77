// The typeset-text command interpreter: every command code that reaches a focused text item
// (typing, styles, colours, templates, moves, deletions, numbering, nudges, text undo).
#pragma once
#include <cstdint>
#include <memory>

namespace calvora {

class eExpr;
class eHeader;
struct TextEditState;

// What a command needs of the text item it edits.
class TextCommandTarget {
 public:
  virtual ~TextCommandTarget() = default;
  // The edited item's root (its child 0 is the display tree).
  virtual eHeader* root() = 0;
  // Replaces the item's root (the one-level text undo puts back the snapshot).
  virtual void setRoot(std::unique_ptr<eHeader> root) = 0;
  // The item is laid out again and redrawn after the tree changed.
  virtual void relayout() = 0;
};

// Snapshot kinds: 0 none (a batch over several items), 1 the edit is undoable.
// Returns false when the code is not a typeset-text command (the caller beeps).
bool DoTextCommand(TextEditState& ed, TextCommandTarget& target, std::uint16_t code,
                   int snapshotKind);

}  // namespace calvora
