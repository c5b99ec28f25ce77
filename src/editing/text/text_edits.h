// Edits of typeset text: the bracket every edit of a display tree runs in, the one-level
// snapshot that Undo restores, and the invalidation of layout up and down a tree.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "display/objects/expr.h"
#include "display/objects/text_edit.h"

namespace calvora {

// What an edit of one text item works on: its edit state, the slot that owns its display
// tree, and (when it is shown) the state its selection is drawn with.
struct TextEditSession {
  TextEditState& ed;
  std::unique_ptr<eExpr>* root = nullptr;
  ExprDisplayState* shown = nullptr;
  // Set when the slot only lends a tree that something else owns (a text item's record): a
  // tree that takes the old one's place goes to the owner through this, which deletes the
  // old tree; the slot then lends the new one.
  std::function<void(std::unique_ptr<eExpr>)> giveRoot;
};

// A copy of a display tree with the selection set mapped into the copy.
struct TextTreeCopy {
  std::unique_ptr<eExpr> tree;
  std::vector<TextSelRec> records;
  const std::unique_ptr<eExpr>* from = nullptr;  // the slot the copy was taken of
  const eExpr* fromTree = nullptr;               // and the tree it held then
};
TextTreeCopy CopyTextTree(const TextEditSession& s);
// The copy becomes the session's tree and selection set.
void RestoreTextTree(TextEditSession& s, TextTreeCopy copy);

// The module state of text edits.
struct TextEditGlobals {
  bool batchEditOpen = false;
  bool deferRedraw = false;  // the next end of edit leaves the redraw to the idle step
  int pendingEdits = 0;      // edits made while input was waiting
  int snapshotKind = -1;
  TextTreeCopy snapshot;     // the one-level text undo
  bool (*inputPending)() = nullptr;
};
TextEditGlobals& TextEdits();

// Takes the undo snapshot unless a run of edits of the same nonzero kind has one already.
void BeginTextEditState(TextEditSession& s, int kind);
// Restores the snapshot taken from this session's tree (false when there is none).
bool UndoTextEdit(TextEditSession& s);
void DiscardTextSnapshot();

void BeginTextEdit(TextEditSession& s, int kind);
// Ends an edit of the node: the item is laid out again around it.
void EndTextEdit(TextEditSession& s, eExpr* node);
void BeginBatchTextEdit(TextEditSession& s);
void EndBatchTextEdit(TextEditSession& s);

// One edit: begun on construction; finish() ends it on the node changed. Left without
// finish (an error in the middle), the tree, the selection and the edit state are put back
// as they were at the start.
class TextEditBracket {
 public:
  TextEditBracket(TextEditSession& s, int kind);
  ~TextEditBracket();
  TextEditBracket(const TextEditBracket&) = delete;
  TextEditBracket& operator=(const TextEditBracket&) = delete;
  void finish(eExpr* node);

 private:
  TextEditSession& s_;
  TextTreeCopy saved_;
  TextEditGlobals savedGlobals_;
  int savedOpenEdits_;
  bool finished_ = false;
};

// The node and every ancestor lose their layout; returns the topmost.
eExpr* InvalidateUp(eExpr* node);
void InvalidateParents(eExpr* node);
// The node and every descendant lose their layout.
void InvalidateDisplayTree(eExpr* node);

}  // namespace calvora
