// The typeset-text command interpreter: every command code that reaches a focused text item
// (typing, styles, colours, templates, moves, deletions, numbering, nudges, text undo).
#pragma once
#include <cstdint>
#include <memory>

#include "core/zone.h"
#include "editing/text/text_edits.h"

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
  // The state the item is laid out and drawn with (its ports, its variable test); null
  // while it is not shown. Nudges take their step from its measuring port's scale.
  virtual ExprDisplayState* displayState() { return nullptr; }
  // The commands that belong to the item rather than to its text: copy (0x6114, 0x6125),
  // copy as picture (0x6124), the copy of a cut (0x6113), paste (0x6115), selecting the item
  // (0x6302) and every item (0x6307), splitting it (0x6641). False when the item cannot do
  // it: a cut then deletes nothing.
  virtual bool itemCommand(std::uint16_t /*code*/) { return false; }
  // The view scrolls so that the selection shows.
  virtual void scrollToSelection() {}
};

// Snapshot kinds: 0 none (a batch over several items), 1 the edit is undoable.
// Returns false when the code is not a typeset-text command (the caller beeps).
bool DoTextCommand(TextEditState& ed, TextCommandTarget& target, std::uint16_t code,
                   int snapshotKind);

// A session over the target's tree for one command: the session's slot lends the tree the
// item owns, and a tree that takes its place (undo, an edit put back after an error) goes to
// the item. Sessions of one item share one slot, so the one-level undo finds its snapshot.
class TargetSession {
 public:
  TargetSession(TextEditState& ed, TextCommandTarget& target);
  ~TargetSession();
  TargetSession(const TargetSession&) = delete;
  TargetSession& operator=(const TargetSession&) = delete;
  TextEditSession& get() { return session_; }

 private:
  TextEditSession session_;
  TextCommandTarget& target_;
  TextCommandTarget* previousTarget_ = nullptr;
  eExpr* previousTree_ = nullptr;
};

// The grid drag of a click with Ctrl (the selection moves by whole grid steps of the
// screen's scale) or with Alt and Shift (its nudges are reset; deep with Ctrl as well).
void GridDragText(TextEditState& ed, TextCommandTarget& target, Point anchor, bool ctrl, bool altShift);

// The one-level text undo of the target's item (false when the snapshot is another's).
bool UndoTextEdit(TextEditState& ed, TextCommandTarget& target);

}  // namespace calvora
