// The state that edits of display trees work on: the selection set, the selection the
// current operation acts on, the key being typed with its style and colour, and the end of
// every edit. Records never outlive their owner: a node's destructor drops the records that
// point to it from every live state.
#pragma once
#include <cstdint>
#include <vector>

#include "display/objects/expr.h"
#include "display/objects/style_record.h"

namespace calvora {

struct TextEditState {
  TextEditState();
  ~TextEditState();
  TextEditState(const TextEditState&) = delete;
  TextEditState& operator=(const TextEditState&) = delete;

  std::vector<TextSelRec> selections;  // the selection set
  std::vector<TextSelRec> snapshot;    // the set while an edit walks it
  TextSelRec current;                  // the selection the operation acts on
  TextSelRec inserted;                 // what a paste or insertion put in
  std::uint16_t code = 0;              // the command code being executed (its low byte is the key)
  dobj::StyleRecord typingStyle;       // a pending style change for the next typed key
  int typingColour = -1;               // -1: the colour at the selection
  bool batch = false;                  // a batch edit: no merging of words meanwhile
  int openEdits = 0;
  bool edited = false;                 // an edit was recorded since the last scroll
  bool caretsShown = false;            // the carets are inverted on the screen now
  bool shift = false;                  // Shift held for the move being made (it extends)
  TextSelRec anchor;                   // where the Shift-extended range began (owner, start)
  int selectionCapacity = 2;           // records the set holds with its end record; doubles
  bool snapshotTaken = false;          // the snapshot holds the set an edit walks
  TextSelRec removed;                  // the record the last AddSelectionRecord took out
  // The text item's re-layout after an edit of the tree holding the node (none: the node
  // and its ancestors only lose their layout).
  void (*afterEdit)(eExpr* node) = nullptr;
  // Backspace at the start of a text item's first row: the item joins the one before it.
  void (*joinWithItemBefore)(eExpr* root) = nullptr;
  // A caret or range just placed: the text item lays the owner out again and scrolls the
  // view to its highlight area when that lies outside the visible area.
  void (*revealSelection)(TextEditState& ed, const TextSelRec& sel) = nullptr;

  unsigned char key() const { return static_cast<unsigned char>(code & 0xFF); }
};

// Every record whose owner is `old` (in every live state) now points to `now`; a null
// `now` drops them. `shift` is added to the start and end of the records moved.
void RetargetSelections(eExpr* old, eExpr* now, int shift = 0);
void OpenEdit(TextEditState& ed);
// Ends an edit of the node's tree: re-lays out what changed (RelayoutAfterTextEdit).
void EndEdit(TextEditState& ed, eExpr* node);
void RelayoutAfterTextEdit(TextEditState& ed, eExpr* node);
// The caret or range becomes the current selection and joins the selection set.
void SetCaret(TextEditState& ed, TextSelRec sel);

// The style and colour for the next typed character (transient entries subtracted, the
// pending typing style and the command code's style applied).
void GetInsertionStyle(TextEditState& ed, dobj::StyleRecord* style, int* colour);
// The style of one selection, merged into `out` unless `first`.
void CollectSelectionStyle(TextEditState& ed, const TextSelRec& sel, dobj::StyleRecord& out,
                           bool first, bool subtractTransient);
// The typing style becomes the unset style and the typing colour -1.
void ResetTypingStyle(TextEditState& ed);

}  // namespace calvora
