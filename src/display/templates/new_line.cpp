#include "core/user_services.h"
#include "display//templates/new_line.h"

#include <algorithm>
#include <utility>

#include "core/errors.h"
#include "display/display_services.h"
#include "display/objects/row.h"
#include "display/objects/text_edit.h"

namespace calvora {

namespace {

// The row with items [start, end) removed (the row given is deleted).
std::unique_ptr<eExpr> Cut(std::unique_ptr<eExpr> node, int start, int end) {
  if (!node || !node->isString()) return node;
  eString* fresh = static_cast<eString*>(node.get())->replaceRange(start, end, 0);
  return std::unique_ptr<eExpr>(fresh);
}

// The caret's item position in the row (its end when the caret is elsewhere).
int CaretIn(const TextEditState& ed, const eExpr& row) {
  return ed.current.owner == &row ? std::clamp(ed.current.start, 0, row.count()) : row.count();
}

// The row split at the caret: it keeps the items before, the part after is returned.
std::unique_ptr<eExpr> SplitOff(TextEditState& ed, eExpr*& row) {
  const int caret = CaretIn(ed, *row);
  std::unique_ptr<eExpr> after = Cut(row->copy(), 0, caret);
  if (row->isString()) row = static_cast<eString*>(row)->replaceRange(caret, row->count(), 0);
  return after;
}

std::unique_ptr<eDxMatrix> NewBreakGrid(bool newLine, const eExpr& first) {
  auto g = NewDxMatrix(newLine ? 2 : 1, newLine ? 1 : 2, nullptr);
  g->options.vertical = 1;
  g->options.horizontal = first.isDxString() ? 0 : 1;
  g->options.ownRowHeights = 1;
  g->options.ownColumnWidths = 1;
  g->options.tightEdges = newLine ? 1 : 0;
  g->colour = first.colour;
  return g;
}

void SelectWhole(TextEditState& ed, eExpr* node) { SetCaret(ed, {node, 0, node ? node->count() : 0}); }

}  // namespace

void SplitTemplateField(TextEditState& ed, eTemplate& t, int i, bool newLine) {
  std::unique_ptr<eExpr> field = t.takeChild(i);
  if (!field || !field->isString()) {
    CALVORA_INTERNAL_CHECK(newLine ? "ExNL" : "ExNF");
    t.setChild(i, std::move(field));
    return;
  }
  OpenEdit(ed);
  const int caret = CaretIn(ed, *field);
  std::unique_ptr<eExpr> first = Cut(field->copy(), caret, field->count());
  std::unique_ptr<eExpr> wrapper = Cut(field->copy(), 0, field->count());
  std::unique_ptr<eExpr> second = Cut(std::move(field), 0, caret);
  eExpr* secondRow = second.get();
  auto grid = NewBreakGrid(newLine, *first);
  grid->setCell(0, 0, std::move(first));
  grid->setCell(newLine ? 1 : 0, newLine ? 0 : 1, std::move(second));
  eString* holder = static_cast<eString*>(wrapper.get())->replaceRange(0, 0, 1);
  wrapper.reset();
  holder->setChild(0, std::move(grid));
  t.setChild(i, std::unique_ptr<eExpr>(holder));
  t.invalidatePath();
  SetCaret(ed, {secondRow, 0, 0});
  EndEdit(ed, &t);
}

void NewLineInMatrix(TextEditState& ed, eMatrix& target, int i) {
  eExpr* cell = target.child(i);
  if (!cell) return;
  OpenEdit(ed);
  const int r = i / target.columns() + 1;
  const std::unique_ptr<eSimpString> mark = NewPlaceholder(ed, target.colour, true);
  std::unique_ptr<eExpr> rest = SplitOff(ed, cell);
  eExpr* restRow = rest.get();
  eMatrix* m = target.replaceRows(r, r, 1);
  m->setCell(r, 0, std::move(rest));
  for (int c = 1; c < m->columns(); ++c) m->setCell(r, c, mark->copy());
  m->invalidatePath();
  SetCaret(ed, {restRow, 0, 0});
  EndEdit(ed, m);
}

void NewFieldInMatrix(TextEditState& ed, eMatrix& target, int i) {
  eExpr* cell = target.child(i);
  if (!cell) return;
  OpenEdit(ed);
  const int row = i / target.columns(), column = i % target.columns();
  const std::unique_ptr<eSimpString> mark = NewPlaceholder(ed, target.colour, true);
  std::unique_ptr<eExpr> rest = SplitOff(ed, cell);
  if (target.rows() > 1 && column + 1 < target.columns()) {
    // The rest of the cell moves to the start of the next one, which is selected whole.
    eExpr* next = target.cell(row, column + 1);
    eExpr* joined = next && next->isString() ? SpliceString(*static_cast<eString*>(next), 0, 0, std::move(rest)) : next;
    target.invalidatePath();
    SelectWhole(ed, joined);
    EndEdit(ed, &target);
    return;
  }
  eExpr* restRow = rest.get();
  eMatrix* m = target.replaceColumns(column + 1, column + 1, 1);
  for (int r = 0; r < m->rows(); ++r) m->setCell(r, column + 1, r == row ? std::move(rest) : mark->copy());
  m->invalidatePath();
  SelectWhole(ed, restRow);
  EndEdit(ed, m);
}

eExpandable* ResizeExpandable(eExpandable& x, int first, int end, int n) {
  first = std::clamp(first, 1, x.count());
  end = std::clamp(end, first, x.count());
  const int shift = n - (end - first);
  std::unique_ptr<eExpandable> fresh = x.newInstance(x.takeChild(0), x.count() + shift);
  fresh->colour = x.colour;
  std::uint32_t subtype = x.subtype & 1;
  for (int i = 1; i < x.count(); ++i) {
    if (i >= first && i < end) continue;
    const int to = i < first ? i : i + shift;
    if (to < 32 && i < 32 && (x.subtype & (1u << i))) subtype |= 1u << to;
    fresh->setChild(to, x.takeChild(i));
  }
  fresh->subtype = subtype;
  eExpandable* result = fresh.get();
  RetargetSelections(&x, result);
  if (eExpr* p = x.parent()) p->setChild(x.index(), std::move(fresh));
  else fresh.release();  // the owner of the old node owns the new one
  return result;
}

void NewFieldInExpandable(TextEditState& ed, eExpandable& x, int i) {
  if (x.count() >= kMostExpandableChildren) {
    GetUserServices().Beep();
    return;
  }
  eExpr* child = x.child(i);
  if (!child) return;
  OpenEdit(ed);
  std::unique_ptr<eExpr> rest = SplitOff(ed, child);
  eExpr* restRow = rest.get();
  eExpandable* grown = ResizeExpandable(x, i + 1, i + 1, 1);
  grown->setChild(i + 1, std::move(rest));
  grown->invalidatePath();
  SelectWhole(ed, restRow);
  EndEdit(ed, grown);
}

void JoinExpandableAt(TextEditState& ed, eExpandable& x, int i) {
  eExpr* before = x.child(i - 1);
  eExpr* at = x.child(i);
  if (i < 1 || !before || !at || !before->isString()) return;
  OpenEdit(ed);
  const int join = before->count();
  eString* joined = SpliceString(*static_cast<eString*>(before), join, join, x.takeChild(i));
  eExpandable* smaller = ResizeExpandable(x, i, i + 1, 0);
  if (smaller->count() > 1 || !smaller->parent() || !smaller->parent()->isString()) {
    smaller->invalidatePath();
    SetCaret(ed, {joined, join, join});
    EndEdit(ed, smaller);
    return;
  }
  // One child left: its items take the expandable's place in the row.
  eString& row = *static_cast<eString*>(smaller->parent());
  const int place = smaller->index();
  eString* result = SpliceString(row, place, place + 1, smaller->takeChild(0));
  result->invalidatePath();
  SetCaret(ed, {result, place + join, place + join});
  EndEdit(ed, result);
}

void eExpandable::joinAtChild(TextEditState& ed, int i) {
  if (i <= 0) {
    eTemplate::joinAtChild(ed, i);
    return;
  }
  JoinExpandableAt(ed, *this, i);
}

bool NewLineOrField(TextEditState& ed, eExpr& node, int i, bool newLine) {
  if (node.isMatrix()) {
    newLine ? NewLineInMatrix(ed, static_cast<eMatrix&>(node), i) : NewFieldInMatrix(ed, static_cast<eMatrix&>(node), i);
    return true;
  }
  if (!node.isTemplate()) return false;
  if (i < 0) {
    CALVORA_INTERNAL_CHECK(newLine ? "ExNL" : "ExNF");
    return true;
  }
  if (!newLine)
    if (auto* x = dynamic_cast<eExpandable*>(&node)) {
      NewFieldInExpandable(ed, *x, i);
      return true;
    }
  SplitTemplateField(ed, static_cast<eTemplate&>(node), i, newLine);
  return true;
}

}  // namespace calvora
