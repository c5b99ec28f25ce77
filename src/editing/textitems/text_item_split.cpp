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
#include "display/objects/leaf.h"
#include "display/objects/paragraph.h"
#include "display/objects/row.h"
#include "display/objects/style_record.h"
#include "display/objects/text_selection.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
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

// A one-column matrix: the stack of lines that new lines make in a text item's paragraph.
eMatrix* AsStack(eExpr* node) {
  if (!node || !node->isMatrix()) return nullptr;
  auto* m = static_cast<eMatrix*>(node);
  return m->columns() == 1 ? m : nullptr;
}

// The stack a paragraph holds as its only item, every line of it a row; else null (the
// paragraph is one line).
eMatrix* StackOf(eExpr* paragraph) {
  if (!paragraph || !paragraph->isString() || paragraph->count() != 1) return nullptr;
  eMatrix* m = AsStack(paragraph->child(0));
  if (!m) return nullptr;
  for (int r = 0; r < m->rows(); ++r)
    if (!m->cell(r, 0) || !m->cell(r, 0)->isString()) return nullptr;
  return m;
}

// Where the caret cuts its paragraph: before item `at`, or inside word `at` before byte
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

// The item splits only through paragraphs and the stacks that stand in them: every node
// from the caret's paragraph up to the tree's top is one of those.
bool SplitsThrough(const eExpr* paragraph, const eExpr* tree) {
  for (const eExpr* n = paragraph; n != tree; n = n->parent()) {
    eExpr* p = n->parent();
    if (!p) return false;
    if (p->isDxString()) continue;
    if (!AsStack(p) || !n->isString() || !p->parent() || !p->parent()->isDxString()) return false;
  }
  return true;
}

// A blank put at the cut, found again after the tree is flattened; a word cut at the caret
// becomes two words on either side of it.
eExpr* PlaceMarker(const Cut& cut) {
  int at = cut.at;
  std::unique_ptr<eExpr> tail;
  if (cut.byte >= 0) {
    auto* word = static_cast<eWord*>(cut.paragraph->child(at));
    tail = word->copy();
    static_cast<eWord*>(tail.get())->replaceText(0, cut.byte, "");
    word->replaceText(cut.byte, word->length(), "");
    ++at;
  }
  const dobj::StyleRecord unset = dobj::UnsetStyle();
  std::unique_ptr<eExpr> marker = NewPseudo('s', &unset, 0);
  eExpr* mark = marker.get();
  eString* row = cut.paragraph->replaceRange(at, at, tail ? 2 : 1);
  row->setChild(at, std::move(marker));
  if (tail) row->setChild(at + 1, std::move(tail));
  return mark;
}

// Paragraphs held as items of paragraphs, and one-cell matrices in paragraphs, give way to
// their items, through the whole tree.
void Flatten(eExpr* node) {
  if (!node) return;
  if (node->isDxString()) {
    auto* row = static_cast<eString*>(node);
    for (int i = 0; i < row->count();) {
      eExpr* k = row->child(i);
      if (k && k->isDxString()) {
        row = SpliceString(*row, i, i + 1, row->takeChild(i));
        continue;
      }
      if (k && k->isMatrix() && k->count() == 1 && k->child(0) && k->child(0)->isString()) {
        row = SpliceString(*row, i, i + 1, static_cast<eMatrix*>(k)->takeCell(0, 0));
        continue;
      }
      Flatten(k);
      ++i;
    }
    return;
  }
  for (int i = 0; i < node->count(); ++i) Flatten(node->child(i));
}

// From the node up to the tree's top, what lies before it (keepBefore false) or after it
// goes, at every level; a stack left with one line gives way to that line's items.
void CutUpwards(eExpr* node, bool keepBefore) {
  while (eExpr* p = node->parent()) {
    const int i = node->index();
    if (eMatrix* m = AsStack(p)) {
      node = keepBefore ? m->replaceRows(i + 1, m->rows(), 0) : m->replaceRows(0, i, 0);
    } else if (p->isDxString()) {
      auto* row = static_cast<eString*>(p);
      eString* kept = keepBefore ? row->replaceRange(i + 1, row->count(), 0) : row->replaceRange(0, i, 0);
      const int at = keepBefore ? i : 0;
      if (eMatrix* m = AsStack(kept->child(at)); m && m->rows() == 1 && m->cell(0, 0) && m->cell(0, 0)->isString())
        kept = SpliceString(*kept, at, at + 1, m->takeCell(0, 0));
      node = kept;
    } else {
      return;  // the item's root
    }
  }
}

// The copy keeps what lies before the marker, the item what lies after it.
void KeepBeforeMarker(eExpr* marker) {
  auto* row = static_cast<eString*>(marker->parent());
  CutUpwards(row->replaceRange(marker->index(), row->count(), 0), true);
}

void KeepAfterMarker(eExpr* marker) {
  auto* row = static_cast<eString*>(marker->parent());
  CutUpwards(row->replaceRange(0, marker->index() + 1, 0), false);
}

// The row where the text of the tree starts: down through the first lines of stacks.
eString* FirstRow(eExpr* tree) {
  eExpr* node = tree;
  while (node->count() > 0) {
    eMatrix* m = AsStack(node->child(0));
    if (!m || !m->cell(0, 0) || !m->cell(0, 0)->isString()) break;
    node = m->cell(0, 0);
  }
  return static_cast<eString*>(node);
}

struct JoinPoint {
  eString* row = nullptr;
  int at = 0;
};

// The source paragraph's content joins the end of the target paragraph: its first line
// goes on the target's last line, and the further lines of a stack follow as lines of the
// target's stack (which the target gets when it had none).
JoinPoint JoinParagraphs(eString* target, std::unique_ptr<eExpr> source) {
  eMatrix* into = StackOf(target);
  eMatrix* from = StackOf(source.get());
  if (into && from) {
    const int n = into->rows(), extra = from->rows() - 1;
    std::unique_ptr<eExpr> first = from->takeCell(0, 0);
    std::vector<std::unique_ptr<eExpr>> rest;
    for (int r = 1; r < from->rows(); ++r) rest.push_back(from->takeCell(r, 0));
    const JoinPoint at = JoinParagraphs(static_cast<eString*>(into->cell(n - 1, 0)), std::move(first));
    if (extra > 0) {
      eMatrix* grown = into->replaceRows(n, n, extra);
      for (int k = 0; k < extra; ++k) grown->setCell(n + k, 0, std::move(rest[static_cast<std::size_t>(k)]));
    }
    return at;
  }
  if (into) return JoinParagraphs(static_cast<eString*>(into->cell(into->rows() - 1, 0)), std::move(source));
  if (from) {
    // The target's items start the source's first line, and the source's stack takes
    // the target's items' place.
    const int n = target->count();
    auto items = NewDxString(n, nullptr);
    for (int i = 0; i < n; ++i) items->setChild(i, target->takeChild(i));
    eString* line = SpliceString(*static_cast<eString*>(from->cell(0, 0)), 0, 0, std::move(items));
    std::unique_ptr<eExpr> stack = source->takeChild(0);
    eString* row = target->replaceRange(0, n, 1);
    row->setChild(0, std::move(stack));
    return {line, n};
  }
  const int at = target->count();
  return {SpliceString(*target, at, at, std::move(source)), at};
}

void PlaceCaret(TextEditState& ed, eString* row, int at) {
  ed.selections.clear();
  AddSelection(ed, row, at, at);
  ed.current = ed.selections.front();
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
  if (!SplitsThrough(cut.paragraph, tree)) return false;
  ObjHandle container = ParentOf(item);
  if (!container) return false;
  const bool record = Keys().undoEnabled;
  // The split is one action of its own: Undo gives back the item as it was before it.
  if (record) {
    UndoReset();
    UndoSaveReplace(item);
  }
  eExpr* marker = PlaceMarker(cut);
  Flatten(TextItemTree(item));
  const std::vector<int> path = PathFrom(TextItemTree(item), marker);
  ObjHandle copy = DupObj(item);
  ObjPtr(copy)->level = ObjPtr(item)->level;
  SetFlags(copy, 0, kFlagCollapsed | kFlagLocked);
  InsertChild(container, IndexInParent(item), copy);
  if (record) UndoSavePropIns(copy);
  if (eExpr* copyMarker = Follow(TextItemTree(copy), path); copyMarker && copyMarker->parent())
    KeepBeforeMarker(copyMarker);
  KeepAfterMarker(marker);
  PlaceCaret(*ed, FirstRow(TextItemTree(item)), 0);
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
    if (ed && FocusedTextItem() == item) PlaceCaret(*ed, FirstRow(tree), 0);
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
  // The join is one action: Undo gives back both items as they were.
  UndoReset();
  if (Keys().undoEnabled) {
    UndoSaveReplace(previous);
    UndoSavePropDel(item);
  }
  // The item's paragraph is taken out whole and joins the end of the previous one.
  eHeader* root = TextItemRoot(item);
  std::unique_ptr<eExpr> moved = root->takeChild(0);
  root->setChild(0, NewDxString(0, nullptr));
  const JoinPoint join = JoinParagraphs(static_cast<eString*>(target), std::move(moved));
  DeleteChildRange(container, index, index + 1);
  SetTextFocus(previous);
  if (TextEditState* now = FocusedTextEdit(); now && join.row) PlaceCaret(*now, join.row, join.at);
  ShowChange(previous);
  GetCoreServices().MarkNotebookChanged(nullptr);
  GetCoreServices().InvalidateNotebook(nullptr);
}

void RequestJoinWithPrevious() { g_joinRequested = true; }

bool TakeJoinRequest() { return std::exchange(g_joinRequested, false); }

}  // namespace calvora
