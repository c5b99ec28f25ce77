#include "editing/textitems/text_item_split.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/core_services.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "display/items/text_items.h"
#include "display/objects/paragraph.h"
#include "display/objects/row.h"
#include "display/objects/text_selection.h"
#include "display/objects/word.h"
#include "display/templates/template.h"
#include "editing/keys/key_state.h"
#include "editing/selection.h"
#include "editing/text/text_edits.h"
#include "editing/textitems/text_edit_context.h"
#include "editing/textitems/text_focus.h"
#include "editing/undo_buffer.h"

namespace calvora {
namespace {

bool g_joinRequested = false;

// The child indices from the root down to the node (empty when the node is the root).
std::vector<int> PathFrom(const eExpr* root, const eExpr* node) {
  std::vector<int> path;
  for (; node && node != root; node = node->parent()) path.insert(path.begin(), node->index());
  return path;
}

eExpr* Follow(eExpr* root, const std::vector<int>& path) {
  for (int i : path)
    if (root) root = root->child(i);
  return root;
}

// Where the caret cuts the paragraph: before item `at`, or inside word `at` before byte
// `byte` (byte < 0: not inside a word).
struct Cut {
  eString* paragraph = nullptr;
  int at = 0;
  int byte = -1;
};

bool CaretCut(const TextEditState& ed, Cut* out) {
  if (ed.selections.empty()) return false;
  const TextSelRec& sel = ed.selections.front();
  eExpr* owner = sel.owner;
  if (!owner) return false;
  if (owner->isWord()) {
    auto* word = static_cast<eWord*>(owner);
    eExpr* row = owner->parent();
    if (!row || !row->isDxString()) return false;
    out->paragraph = static_cast<eString*>(row);
    out->at = owner->index();
    // A caret at either end of the word cuts between items.
    if (sel.end <= 0) {
      out->byte = -1;
    } else if (sel.end >= word->length()) {
      out->at += 1;
      out->byte = -1;
    } else {
      out->byte = sel.end;
    }
    return true;
  }
  if (!owner->isDxString()) return false;
  out->paragraph = static_cast<eString*>(owner);
  out->at = sel.end;
  return true;
}

// The copy keeps what lies before the cut.
void KeepBefore(eString* row, const Cut& cut) {
  if (cut.byte >= 0) {
    auto* word = static_cast<eWord*>(row->child(cut.at));
    word->replaceText(cut.byte, word->length(), "");
    row = row->replaceRange(cut.at + 1, row->count(), 0);
  } else {
    row = row->replaceRange(cut.at, row->count(), 0);
  }
  (void)row;
}

// The item keeps what lies after the cut; returns its row.
eString* KeepAfter(eString* row, const Cut& cut) {
  if (cut.byte >= 0) {
    auto* word = static_cast<eWord*>(row->child(cut.at));
    word->replaceText(0, cut.byte, "");
  }
  return row->replaceRange(0, cut.at, 0);
}

void ShowChange(ObjHandle item) {
  RelayoutTextItem(item);
  GetCoreServices().InvalChange(item);
}

}  // namespace

bool SplitTextItemAtCaret(ObjHandle item) {
  TextEditState* ed = FocusedTextEdit();
  eExpr* tree = TextItemTree(item);
  Cut cut;
  if (!ed || FocusedTextItem() != item || !tree || !CaretCut(*ed, &cut)) return false;
  ObjHandle container = ParentOf(item);
  if (!container) return false;
  const std::vector<int> path = PathFrom(tree, cut.paragraph);
  if (Keys().undoEnabled) UndoSaveReplace(item);
  ObjHandle copy = DupObj(item);
  ObjPtr(copy)->level = ObjPtr(item)->level;
  SetFlags(copy, 0, kFlagCollapsed | kFlagLocked);
  InsertChild(container, IndexInParent(item), copy);
  if (Keys().undoEnabled) UndoSavePropIns(copy);
  if (eExpr* copyRow = Follow(TextItemTree(copy), path); copyRow && copyRow->isString())
    KeepBefore(static_cast<eString*>(copyRow), cut);
  eString* rest = KeepAfter(cut.paragraph, cut);
  ed->selections.clear();
  AddSelection(*ed, rest, 0, 0);
  ed->current = ed->selections.front();
  ShowChange(copy);
  ShowChange(item);
  GetCoreServices().MarkNotebookChanged(nullptr);
  GetCoreServices().InvalidateNotebook(nullptr);
  return true;
}

void JoinTextItemWithPrevious(ObjHandle item) {
  eExpr* tree = TextItemTree(item);
  ObjHandle container = ParentOf(item);
  if (!tree || !container) return;
  const int index = IndexInParent(item);
  TextEditState* ed = FocusedTextEdit();
  if (index <= FirstProp(container)) {
    if (ed && FocusedTextItem() == item) {
      ed->selections.clear();
      AddSelection(*ed, tree, 0, 0);
      ed->current = ed->selections.front();
    }
    return;
  }
  ObjHandle previous = GetChild(container, index - 1);
  eExpr* target = TextItemTree(previous);
  if (TypeOf(previous) != kObjTextItem || !target || !target->isString() || !tree->isString()) {
    ClearTextFocus();
    Select(item, -1);
    return;
  }
  ClearTextFocus();
  // The item's paragraph is taken out whole and its items spliced onto the previous one.
  eHeader* root = TextItemRoot(item);
  std::unique_ptr<eExpr> moved = root->takeChild(0);
  root->setChild(0, NewDxString(0, nullptr));
  auto* row = static_cast<eString*>(target);
  const int join = row->count();
  eString* joined = SpliceString(*row, join, join, std::move(moved));
  DeleteChildRange(container, index, index + 1);
  UndoReset();
  DiscardTextSnapshot();
  SetTextFocus(previous);
  if (TextEditState* now = FocusedTextEdit(); now && joined) {
    AddSelection(*now, joined, join, join);
    now->current = now->selections.front();
  }
  ShowChange(previous);
  GetCoreServices().MarkNotebookChanged(nullptr);
  GetCoreServices().InvalidateNotebook(nullptr);
}

void RequestJoinWithPrevious() { g_joinRequested = true; }

bool TakeJoinRequest() { return std::exchange(g_joinRequested, false); }

}  // namespace calvora
