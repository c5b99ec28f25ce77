#include "display/objects/text_edit.h"

#include <algorithm>

#include "core/errors.h"
#include "display/objects/leaf.h"
#include "display/objects/style_table.h"
#include "display/objects/word.h"

namespace calvora {

namespace {

std::vector<TextEditState*>& LiveStates() {
  static std::vector<TextEditState*> states;
  return states;
}

}  // namespace

TextEditState::TextEditState() { LiveStates().push_back(this); }

TextEditState::~TextEditState() {
  auto& live = LiveStates();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

namespace {

// The record moved to the new owner: positions shifted, then (for an owner whose whole
// selection lies in itself) kept inside it, rows and all, so that a record of a matrix
// that lost rows or columns still names cells of the new one.
TextSelRec Retargeted(const TextSelRec& r, eExpr* now, int shift) {
  if (!now) return {};
  TextSelRec moved{now, r.start + shift, r.end + shift, r.startRow, r.endRow};
  if (const TextSelRec whole = now->getWholeSel(); whole.owner == now) {
    moved.start = std::clamp(moved.start, 0, whole.end), moved.end = std::clamp(moved.end, 0, whole.end);
    moved.startRow = std::clamp(moved.startRow, 0, whole.endRow);
    moved.endRow = std::clamp(moved.endRow, 0, whole.endRow);
  }
  return moved;
}

}  // namespace

void RetargetSelections(eExpr* old, eExpr* now, int shift) {
  if (!old) return;
  for (TextEditState* ed : LiveStates()) {
    for (auto* list : {&ed->selections, &ed->snapshot}) {
      for (TextSelRec& r : *list)
        if (r.owner == old) r = Retargeted(r, now, shift);
      if (!now) list->erase(std::remove_if(list->begin(), list->end(), [](const TextSelRec& r) { return !r.owner; }),
                            list->end());
    }
    for (TextSelRec* r : {&ed->current, &ed->inserted, &ed->anchor})
      if (r->owner == old) *r = Retargeted(*r, now, shift);
  }
}

void OpenEdit(TextEditState& ed) { ++ed.openEdits; }

void RelayoutAfterTextEdit(TextEditState& ed, eExpr* node) {
  if (!node) return;
  ed.edited = true;
  node->invalidatePath();
  if (ed.afterEdit) ed.afterEdit(node);
}

void EndEdit(TextEditState& ed, eExpr* node) {
  if (ed.openEdits > 0) --ed.openEdits;
  RelayoutAfterTextEdit(ed, node);
}

void SetCaret(TextEditState& ed, TextSelRec sel) {
  ed.current = sel;
  if (sel.owner && std::find(ed.selections.begin(), ed.selections.end(), sel) == ed.selections.end())
    ed.selections.push_back(sel);
}

void ResetTypingStyle(TextEditState& ed) {
  ed.typingStyle = dobj::UnsetStyle();
  ed.typingColour = -1;
}

// ---- The style at a selection

namespace {

struct StyleWalk {
  dobj::StyleRecord acc;
  bool first = true;
  bool caretInWord = false;
};

void TakeStyle(StyleWalk& w, const dobj::StyleRecord& s) {
  if (w.first) w.acc = s;
  else dobj::MergeStyle(w.acc, s);
  w.first = false;
}

// Every leaf of the node.
void VisitLeaves(StyleWalk& w, eExpr& node) {
  if (w.caretInWord) return;
  if (node.count() == 0) {
    if (const auto* leaf = dynamic_cast<const eChar*>(&node)) TakeStyle(w, leaf->ownStyle());
    return;
  }
  for (int i = 0; i < node.count(); ++i)
    if (eExpr* k = node.child(i)) VisitLeaves(w, *k);
}

void VisitCaret(StyleWalk& w, eExpr* owner, int position) {
  if (!owner) return;
  if (owner->isWord()) {
    if (position == 0 && owner->parent()) {
      VisitCaret(w, owner->parent(), owner->index());
      return;
    }
    TakeStyle(w, static_cast<eChar*>(owner)->ownStyle());
    return;
  }
  if (owner->isString()) {
    if (position > 0) {
      if (eExpr* before = owner->child(position - 1)) {
        const bool saved = w.caretInWord;
        w.caretInWord = false;
        VisitLeaves(w, *before);
        w.caretInWord = saved;
      }
      return;
    }
    // The style at the start of a row: the end of the field before it, or the caret
    // before the node that holds the row.
    eExpr* holder = owner->parent();
    if (!holder) return;
    if (owner->index() > 0) {
      if (eExpr* before = holder->child(owner->index() - 1)) VisitCaret(w, before, before->count());
      return;
    }
    eExpr* up = holder->parent();
    if (!up || !up->isString()) {
      if (up) CALVORA_INTERNAL_CHECK("getStartOfStringFont");
      return;
    }
    VisitCaret(w, up, holder->index());
    return;
  }
  if (owner->isMatrix()) VisitLeaves(w, *owner);
}

void SubtractTransient(dobj::StyleRecord& acc) {
  for (int i = 1; i < dobj::kStyleTableSize; ++i) {
    const dobj::StyleRecord& entry = dobj::StyleEntry(i);
    if (entry.transient && dobj::StyleMatches(acc, entry)) dobj::RelativeStyle(acc, entry);
  }
}

}  // namespace

void CollectSelectionStyle(TextEditState& ed, const TextSelRec& sel, dobj::StyleRecord& out, bool first,
                           bool subtract) {
  StyleWalk w;
  w.acc = first ? dobj::UnsetStyle() : out;
  w.first = first;
  w.caretInWord = sel.owner && sel.owner->isWord() && sel.start == sel.end;
  if (sel.owner) {
    if (sel.start == sel.end) {
      VisitCaret(w, sel.owner, sel.start);
    } else if (sel.owner->isWord()) {
      TakeStyle(w, static_cast<eChar*>(sel.owner)->ownStyle());
    } else {
      const int s = std::clamp(std::min(sel.start, sel.end), 0, sel.owner->count());
      const int e = std::clamp(std::max(sel.start, sel.end), s, sel.owner->count());
      for (int i = s; i < e; ++i)
        if (eExpr* k = sel.owner->child(i)) VisitLeaves(w, *k);
    }
  }
  if (subtract) SubtractTransient(w.acc);
  dobj::ApplyStyle(w.acc, ed.typingStyle);
  out = w.acc;
}

namespace {

// The colour at the selection: the typing colour when one is set, else the colour of the
// word at the caret or of the item before it.
int ColourAtSelection(const TextEditState& ed) {
  if (ed.typingColour >= 0) return ed.typingColour;
  eExpr* owner = ed.current.owner;
  if (!owner) return 0;
  if (owner->isWord()) return owner->colour;
  const int before = std::min(ed.current.start, ed.current.end) - 1;
  if (eExpr* item = owner->child(before)) return item->colour;
  return owner->colour;
}

}  // namespace

void GetInsertionStyle(TextEditState& ed, dobj::StyleRecord* style, int* colour) {
  CollectSelectionStyle(ed, ed.current, *style, true, true);
  dobj::NormalizeStyle(*style);
  dobj::StyleRecord carried;
  if (dobj::CommandCodeStyle(ed.code, &carried)) {
    if (((ed.code >> 8) - 16) % 32 == 0) *style = dobj::UnchangedStyle();
    else dobj::ApplyStyle(*style, carried);
  }
  *colour = ColourAtSelection(ed);
}

}  // namespace calvora
