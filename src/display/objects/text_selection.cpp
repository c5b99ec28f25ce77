#include "display/objects/text_selection.h"

#include <algorithm>

#include "core/errors.h"
#include "display/objects/leaf.h"
#include "display/objects/row.h"
#include "display/objects/word.h"

namespace calvora {

namespace {

bool IsSelfOrAncestor(const eExpr* a, const eExpr* b) {
  for (; b; b = b->parent())
    if (a == b) return true;
  return false;
}

// The record's owner as a whole, in the owner's parent (none for a root); a cell as its
// column and row of the matrix (whose whole selection gives the column count).
TextSelRec Lift(const TextSelRec& r) {
  if (!r.owner || !r.owner->parent()) return {};
  eExpr* p = r.owner->parent();
  const int i = r.owner->index();
  if (p->isMatrix()) {
    const int columns = std::max(1, p->getWholeSel().end);
    return {p, i % columns, i % columns + 1, i / columns, i / columns + 1};
  }
  return {p, i, i + 1, 0, 0};
}

TextSelRec Union(const TextSelRec& a, const TextSelRec& b) {
  return {a.owner, std::min(a.start, b.start), std::max(a.end, b.end), std::min(a.startRow, b.startRow),
          std::max(a.endRow, b.endRow)};
}

constexpr int kJoinLevels = 3;

// The previous record and the new caret lifted (each at most three levels) until their
// owners meet, the fewest lifts first; none when they do not meet. `anchor` is then the end
// of the lifted previous record away from the lifted caret.
TextSelRec JoinAtCommonLevel(const TextSelRec& previous, const TextSelRec& caret, int* anchor) {
  for (int total = 0; total <= 2 * kJoinLevels; ++total)
    for (int i = std::max(0, total - kJoinLevels); i <= std::min(total, kJoinLevels); ++i) {
      TextSelRec p = previous, c = caret;
      for (int k = 0; k < i && p.owner; ++k) p = Lift(p);
      for (int k = 0; k < total - i && c.owner; ++k) c = Lift(c);
      if (p.owner && p.owner == c.owner) {
        *anchor = std::max(c.start, c.end) <= std::min(p.start, p.end) ? std::max(p.start, p.end)
                                                                       : std::min(p.start, p.end);
        return Union(p, c);
      }
    }
  return {};
}

void PutBack(TextEditState& ed, const TextSelRec& sel) { AddSelectionRecord(ed, sel); }

// Where a Shift move that ends at `position` starts from in the previous record: the anchor
// kept from the last Shift move when it is an end of that record, else the caret itself, else
// the end the move goes away from.
int AnchorFor(const TextEditState& ed, const TextSelRec& previous, int position) {
  const int s = std::min(previous.start, previous.end), e = std::max(previous.start, previous.end);
  if (ed.anchor.owner == previous.owner && (ed.anchor.start == s || ed.anchor.start == e)) return ed.anchor.start;
  if (s == e) return s;
  return position < s ? e : s;
}

// The word "?" of a slot (a row) that holds nothing else, or null.
eExpr* PlaceholderOf(eExpr* slot) {
  if (!slot || !slot->isString() || slot->count() != 1) return nullptr;
  eExpr* w = slot->child(0);
  return w && w->isWord() && static_cast<eWord*>(w)->text() == "?" ? w : nullptr;
}

// A caret entering a slot (a field of a template, a cell) at the position; a slot holding
// only "?" has it selected instead, so that typing replaces it (not while Shift extends).
void EnterSlot(TextEditState& ed, eExpr* slot, int position, const TextSelRec& extend) {
  if (eExpr* placeholder = ed.shift ? nullptr : PlaceholderOf(slot))
    return PlaceSelection(ed, placeholder->getWholeSel(), extend);
  PlaceCaret(ed, slot, position, 0, extend);
}

// The node's cell: the node or its nearest ancestor whose parent is a matrix (or null).
eExpr* CellOf(eExpr* n) {
  for (; n && n->parent(); n = n->parent())
    if (n->parent()->isMatrix()) return n;
  return nullptr;
}

// Up (step -1) or down (+1) from a record inside a cell: the cell of the same column one row
// away is entered at its end (its "?" selected); a cell of the first or last row passes the
// move to the cell of an enclosing matrix. False outside every matrix or at its edge.
bool MoveToNextCellRow(TextEditState& ed, eExpr* node, const TextSelRec& sel, int step) {
  for (eExpr* cell = CellOf(node); cell; cell = CellOf(cell->parent())) {
    eExpr* m = cell->parent();
    const int columns = std::max(1, m->getWholeSel().end);
    const int target = cell->index() + step * columns;
    eExpr* to = target >= 0 && target < m->count() ? m->child(target) : nullptr;
    if (to && to->isString()) {
      EnterSlot(ed, to, to->count(), sel);
      return true;
    }
  }
  return false;
}

// The end of the record that a Shift move moves: the one away from the anchor of the last
// Shift move; without one, the start going left and the end going right.
int MovingEnd(const TextEditState& ed, const TextSelRec& sel, bool left) {
  const int s = std::min(sel.start, sel.end), e = std::max(sel.start, sel.end);
  if (ed.shift && s != e && ed.anchor.owner == sel.owner) {
    if (ed.anchor.start == s) return e;
    if (ed.anchor.start == e) return s;
  }
  return left ? s : e;
}

}  // namespace

// ---- The set

TextSelRec AddSelectionRecord(TextEditState& ed, const TextSelRec& record) {
  if (!record.owner) return {};
  auto& set = ed.selections;
  for (auto it = set.begin(); it != set.end(); ++it)
    if (IsSelfOrAncestor(it->owner, record.owner) || IsSelfOrAncestor(record.owner, it->owner)) {
      ed.removed = *it;
      set.erase(it);
      return ed.removed;
    }
  if (static_cast<int>(set.size()) >= ed.selectionCapacity - 1) ed.selectionCapacity *= 2;
  set.push_back(record);
  return {};
}

TextSelRec AddSelection(TextEditState& ed, eExpr* owner, int start, int end, int startRow, int endRow) {
  return AddSelectionRecord(ed, {owner, start, end, startRow, endRow});
}

void RemoveSelectionRecord(TextEditState& ed, const eExpr* owner) {
  auto& set = ed.selections;
  auto it = std::find_if(set.begin(), set.end(), [owner](const TextSelRec& r) { return r.owner == owner; });
  if (it != set.end()) set.erase(it);
}

std::vector<TextSelRec>& SnapshotSelections(TextEditState& ed) {
  if (ed.snapshotTaken) CALVORA_INTERNAL_CHECK("eDS");
  ed.snapshot = std::move(ed.selections);
  ed.selections.clear();
  ed.snapshotTaken = true;
  return ed.snapshot;
}

void FreeSelectionSnapshot(TextEditState& ed) {
  if (!ed.snapshotTaken) CALVORA_INTERNAL_CHECK("eDS");
  ed.snapshot.clear();
  ed.snapshotTaken = false;
}

void PlaceCaret(TextEditState& ed, eExpr* owner, int position, int row, const TextSelRec& previous) {
  PlaceSelection(ed, {owner, position, position, row, row}, previous);
}

void PlaceSelection(TextEditState& ed, TextSelRec rec, const TextSelRec& previous) {
  const bool caret = rec.start == rec.end && rec.startRow == rec.endRow;
  if (ed.shift && previous.owner && caret && previous.owner == rec.owner && !rec.owner->isMatrix()) {
    // Within one word or row the range runs from the anchor to the new position.
    const int anchor = AnchorFor(ed, previous, rec.start);
    ed.anchor = {rec.owner, anchor, anchor};
    rec = {rec.owner, std::min(anchor, rec.start), std::max(anchor, rec.start), rec.startRow, rec.endRow};
  } else if (ed.shift && previous.owner) {
    int anchor = 0;
    const TextSelRec joined = JoinAtCommonLevel(previous, rec, &anchor);
    if (joined.owner) {
      ed.anchor = {joined.owner, anchor, anchor};
      rec = joined;
    } else {
      AddSelectionRecord(ed, previous);
    }
  } else {
    ed.anchor = {};
  }
  AddSelectionRecord(ed, rec);
  ed.current = rec;
  if (ed.revealSelection) ed.revealSelection(ed, rec);
}

void ForEachSelection(TextEditState& ed, void (*operation)(TextEditState&, const TextSelRec&)) {
  // Records of nodes replaced meanwhile follow them in the snapshot (RetargetSelections).
  SnapshotSelections(ed);
  for (std::size_t i = 0; i < ed.snapshot.size(); ++i) {
    const TextSelRec r = ed.snapshot[i];
    if (r.owner) operation(ed, r);
  }
  FreeSelectionSnapshot(ed);
}

void MoveSelectionsLeft(TextEditState& ed) {
  ForEachSelection(ed, [](TextEditState& e, const TextSelRec& r) { r.owner->moveLeft(e, r, r); });
}

void MoveSelectionsRight(TextEditState& ed) {
  ForEachSelection(ed, [](TextEditState& e, const TextSelRec& r) { r.owner->moveRight(e, r, r); });
}

// ---- Containers of the base class (templates, the root wrapper)

void eExpr::splitSel(TextEditState& ed, const TextSelRec& sel) {
  if (count() == 0) return PutBack(ed, sel);
  for (int i = 0; i < count(); ++i)
    if (eExpr* k = child(i)) AddSelectionRecord(ed, k->getWholeSel());
}

void eExpr::widenSel(TextEditState& ed, const TextSelRec& sel) {
  if (!parent()) return PutBack(ed, sel);
  AddSelectionRecord(ed, parent()->getWholeSel());
}

void eExpr::narrowSel(TextEditState& ed, const TextSelRec& sel) {
  if (eExpr* first = child(0)) return (void)AddSelectionRecord(ed, first->getWholeSel());
  PutBack(ed, sel);
}

void eExpr::exitToParent(TextEditState& ed, const TextSelRec& sel) { PutBack(ed, sel); }
void eExpr::nextField(TextEditState&, const TextSelRec&) {}
void eExpr::moveLeft(TextEditState& ed, const TextSelRec& sel, const TextSelRec&) { PutBack(ed, sel); }
void eExpr::moveRight(TextEditState& ed, const TextSelRec& sel, const TextSelRec&) { PutBack(ed, sel); }
// Up and down go from row to row of the matrix whose cell holds the record.
void eExpr::moveUp(TextEditState& ed, const TextSelRec& sel) {
  if (!MoveToNextCellRow(ed, this, sel, -1)) PutBack(ed, sel);
}
void eExpr::moveDown(TextEditState& ed, const TextSelRec& sel) {
  if (!MoveToNextCellRow(ed, this, sel, 1)) PutBack(ed, sel);
}

void eExpr::enterAtStart(TextEditState& ed, const TextSelRec& extend) {
  if (eExpr* first = child(0)) return EnterSlot(ed, first, 0, extend);
  if (parent()) PlaceCaret(ed, parent(), index() + 1, 0, extend);
}

void eExpr::enterAtEnd(TextEditState& ed, const TextSelRec& extend) {
  if (eExpr* last = child(count() - 1)) {
    const TextSelRec end = last->getEndSel();
    return EnterSlot(ed, last, last->isWord() || last->isString() ? end.end : last->count(), extend);
  }
  if (parent()) PlaceCaret(ed, parent(), index(), 0, extend);
}

// ---- Words

void eWord::splitSel(TextEditState& ed, const TextSelRec& sel) { PutBack(ed, sel); }

void eWord::widenSel(TextEditState& ed, const TextSelRec& sel) {
  eExpr* row = parent();
  if (!row) return PutBack(ed, sel);
  const bool whole = std::min(sel.start, sel.end) <= 0 && std::max(sel.start, sel.end) >= length();
  if (whole && row->count() == 1 && row->parent()) return (void)AddSelectionRecord(ed, row->parent()->getWholeSel());
  AddSelectionRecord(ed, row->getWholeSel());
}

void eWord::narrowSel(TextEditState& ed, const TextSelRec& sel) { PutBack(ed, sel); }

void eWord::exitToParent(TextEditState& ed, const TextSelRec& sel) {
  if (!parent()) return PutBack(ed, sel);
  parent()->exitToParent(ed, parent()->getWholeSel());
}

void eWord::nextField(TextEditState& ed, const TextSelRec& sel) {
  if (!parent()) return PutBack(ed, sel);
  parent()->nextField(ed, parent()->getWholeSel());
}

void eWord::moveLeft(TextEditState& ed, const TextSelRec& sel, const TextSelRec& extend) {
  const int s = std::min(sel.start, sel.end), e = std::max(sel.start, sel.end);
  if (s != e && !ed.shift) return PlaceCaret(ed, this, s, 0, extend);
  const int at = MovingEnd(ed, sel, true);
  if (at <= 0) {
    if (!parent()) return PutBack(ed, sel);
    return parent()->moveLeft(ed, {parent(), index(), index()}, extend);
  }
  PlaceCaret(ed, this, roundDown(at - 1), 0, extend);
}

void eWord::moveRight(TextEditState& ed, const TextSelRec& sel, const TextSelRec& extend) {
  const int s = std::min(sel.start, sel.end), e = std::max(sel.start, sel.end);
  if (s != e && !ed.shift) return PlaceCaret(ed, this, e, 0, extend);
  const int at = MovingEnd(ed, sel, false);
  if (at >= length()) {
    if (!parent()) return PutBack(ed, sel);
    return parent()->moveRight(ed, {parent(), index() + 1, index() + 1}, extend);
  }
  PlaceCaret(ed, this, roundUp(at + 1), 0, extend);
}

void eWord::moveUp(TextEditState& ed, const TextSelRec& sel) {
  if (!MoveToNextCellRow(ed, this, sel, -1)) PutBack(ed, sel);
}
void eWord::moveDown(TextEditState& ed, const TextSelRec& sel) {
  if (!MoveToNextCellRow(ed, this, sel, 1)) PutBack(ed, sel);
}

void eWord::enterAtStart(TextEditState& ed, const TextSelRec& extend) {
  PlaceCaret(ed, this, std::min(length(), isAsian() ? 2 : roundUp(1)), 0, extend);
}

void eWord::enterAtEnd(TextEditState& ed, const TextSelRec& extend) {
  PlaceCaret(ed, this, std::max(0, isAsian() ? length() - 2 : roundDown(length() - 1)), 0, extend);
}

// ---- Rows

void eString::splitSel(TextEditState& ed, const TextSelRec& sel) {
  const int s = std::max(0, std::min(sel.start, sel.end)), e = std::min(count(), std::max(sel.start, sel.end));
  for (int i = s; i < e; ++i) {
    eExpr* item = child(i);
    if (!item) continue;
    for (int k = 0; k < item->count(); ++k)
      if (eExpr* grand = item->child(k)) AddSelectionRecord(ed, grand->getWholeSel());
    if (item->isWord()) AddSelectionRecord(ed, item->getWholeSel());
  }
}

void eString::widenSel(TextEditState& ed, const TextSelRec& sel) {
  const bool whole = std::min(sel.start, sel.end) <= 0 && std::max(sel.start, sel.end) >= count();
  if (whole && parent() && parent()->parent()) return (void)AddSelectionRecord(ed, parent()->getWholeSel());
  AddSelectionRecord(ed, getWholeSel());
}

void eString::narrowSel(TextEditState& ed, const TextSelRec& sel) {
  const int s = std::min(sel.start, sel.end), e = std::max(sel.start, sel.end);
  eExpr* item = child(s);
  if (e - s == 1 && item) {
    eExpr* first = item->child(0);
    return (void)AddSelectionRecord(ed, first ? first->getWholeSel() : item->getWholeSel());
  }
  if (item) return (void)AddSelectionRecord(ed, item->getWholeSel());
  PutBack(ed, sel);
}

void eString::exitToParent(TextEditState& ed, const TextSelRec& sel) {
  if (!parent()) return PutBack(ed, sel);
  AddSelectionRecord(ed, parent()->getEndSel());
}

void eString::nextField(TextEditState& ed, const TextSelRec& sel) {
  eExpr* p = parent();
  if (!p) return PutBack(ed, sel);
  for (int k = 1; k <= p->count(); ++k)
    if (eExpr* next = p->child((index() + k) % p->count())) return (void)AddSelectionRecord(ed, next->getWholeSel());
}

void eString::moveLeft(TextEditState& ed, const TextSelRec& sel, const TextSelRec& extend) {
  const int s = std::min(sel.start, sel.end), e = std::max(sel.start, sel.end);
  if (s != e && !ed.shift) return PlaceCaret(ed, this, s, 0, extend);
  const int at = MovingEnd(ed, sel, true);
  if (at > 0) {
    eExpr* before = child(at - 1);
    // Shift extends a caret into the word before it letter by letter, a range by items.
    if (ed.shift && s == e && sel == extend && before && before->isWord()) {
      const TextSelRec end = before->getEndSel();
      return before->moveLeft(ed, end, end);
    }
    if (before && !ed.shift) return before->enterAtEnd(ed, extend);
    return PlaceCaret(ed, this, at - 1, 0, extend);
  }
  eExpr* p = parent();
  if (p && index() > 0 && p->child(index() - 1)) {
    eExpr* prev = p->child(index() - 1);
    return EnterSlot(ed, prev, prev->getEndSel().end, extend);
  }
  if (p && p->parent()) return PlaceCaret(ed, p->parent(), p->index(), 0, extend);
  PutBack(ed, sel);
}

void eString::moveRight(TextEditState& ed, const TextSelRec& sel, const TextSelRec& extend) {
  const int s = std::min(sel.start, sel.end), e = std::max(sel.start, sel.end);
  if (s != e && !ed.shift) return PlaceCaret(ed, this, e, 0, extend);
  const int at = MovingEnd(ed, sel, false);
  if (at < count()) {
    eExpr* after = child(at);
    if (ed.shift && s == e && sel == extend && after && after->isWord())
      return after->moveRight(ed, {after, 0, 0}, {after, 0, 0});
    if (after && !ed.shift) return after->enterAtStart(ed, extend);
    return PlaceCaret(ed, this, at + 1, 0, extend);
  }
  eExpr* p = parent();
  if (p && index() + 1 < p->count() && p->child(index() + 1)) return EnterSlot(ed, p->child(index() + 1), 0, extend);
  if (p && p->parent()) return PlaceCaret(ed, p->parent(), p->index() + 1, 0, extend);
  PutBack(ed, sel);
}

}  // namespace calvora
