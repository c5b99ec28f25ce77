#include "display/templates/matrix_edit.h"

#include <utility>

#include "display/objects/row.h"
#include "display/objects/text_edit.h"

namespace calvora {

namespace {

bool FullHeight(const eMatrix& m, const CellBlock& b) { return b.firstRow == 0 && b.endRow == m.rows(); }
bool FullWidth(const eMatrix& m, const CellBlock& b) { return b.firstColumn == 0 && b.endColumn == m.columns(); }

// The rows's items take the matrix's place in the parent row.
void ReplaceByItems(TextEditState& ed, eMatrix& m, std::unique_ptr<eExpr> items) {
  eExpr* parent = m.parent();
  if (!parent || !parent->isString()) return;
  const int at = m.index(), n = items->count();
  eString* row = SpliceString(*static_cast<eString*>(parent), at, at + 1, std::move(items));
  ed.inserted = {row, at, at + n};
}

}  // namespace

CellBlock MakeRoomForBlock(eMatrix*& m, CellBlock b, int height, int width) {
  if (FullHeight(*m, b) && !FullWidth(*m, b)) {
    m = m->replaceColumns(b.firstColumn, b.endColumn, width);
    return {0, b.firstColumn, m->rows(), b.firstColumn + width};
  }
  if (FullWidth(*m, b) && !FullHeight(*m, b)) {
    m = m->replaceRows(b.firstRow, b.endRow, height);
    return {b.firstRow, 0, b.firstRow + height, m->columns()};
  }
  return b;
}

CellBlock PasteIntoMatrix(TextEditState& ed, eMatrix& target, const CellBlock& block, std::unique_ptr<eExpr> node) {
  if (!node) return block;
  if (!node->isString() && !node->isMatrix()) node = WrapInSimpString(std::move(node));
  if (block == target.wholeGrid()) {
    if (node->isString()) {
      ReplaceByItems(ed, target, std::move(node));
    } else if (eExpr* parent = target.parent()) {
      const int at = target.index();
      parent->setChild(at, std::move(node));
      ed.inserted = {parent, at, at + 1};
    }
    return block;
  }
  eMatrix* m = &target;
  const eMatrix* pasted = node->isMatrix() ? static_cast<const eMatrix*>(node.get()) : nullptr;
  const CellBlock b = MakeRoomForBlock(m, block, pasted ? pasted->rows() : 1, pasted ? pasted->columns() : 1);
  for (int r = b.firstRow; r < b.endRow; ++r)
    for (int c = b.firstColumn; c < b.endColumn; ++c) {
      const eExpr* from = pasted ? pasted->cell((r - b.firstRow) % pasted->rows(), (c - b.firstColumn) % pasted->columns())
                                 : node.get();
      m->setCell(r, c, from ? from->copy() : NewEmptySimpString());
    }
  ed.inserted = MatrixRecord(*m, b);
  m->invalidatePath();
  return b;
}

void TypeIntoMatrix(TextEditState& ed, eMatrix& target, const CellBlock& block, std::unique_ptr<eExpr> item) {
  if (!item) return;
  if (block == target.wholeGrid()) {
    eExpr* parent = target.parent();
    if (!parent) return;
    const int at = target.index();
    parent->setChild(at, std::move(item));
    parent->invalidatePath();
    SetCaret(ed, {parent, at + 1, at + 1});
    return;
  }
  const bool edgeCaret = block.firstColumn == block.endColumn &&
                         (block.firstColumn == 0 || block.firstColumn == target.columns());
  if (FullHeight(target, block) && edgeCaret) {
    // A caret on the left or right edge of the grid types beside it, in the parent.
    eExpr* parent = target.parent();
    if (!parent) return;
    const int at = target.index() + (block.firstColumn == 0 ? 0 : 1);
    ed.current = {parent, at, at};
    parent->keystroke(ed);
    return;
  }
  eMatrix* m = &target;
  const CellBlock b = MakeRoomForBlock(m, block, 1, 1);
  const std::unique_ptr<eSimpString> wrapped = WrapInSimpString(std::move(item));
  ed.selections.clear();
  for (int r = b.firstRow; r < b.endRow; ++r)
    for (int c = b.firstColumn; c < b.endColumn; ++c) {
      m->setCell(r, c, wrapped->copy());
      eExpr* cell = m->cell(r, c);
      ed.selections.push_back({cell, cell->count(), cell->count()});
    }
  if (!ed.selections.empty()) ed.current = ed.selections.back();
  m->invalidatePath();
}

namespace {

// A matrix of one cell gives way to the cell's content in its parent row; the caret goes
// to the start of it, one item further in when `further`.
void Collapse(TextEditState& ed, eMatrix& m, bool further) {
  eExpr* parent = m.parent();
  if (!parent || !parent->isString()) return;
  const int at = m.index();
  std::unique_ptr<eExpr> content = m.takeCell(0, 0);
  if (!content) content = NewEmptySimpString();
  eString* row = SpliceString(*static_cast<eString*>(parent), at, at + 1, std::move(content));
  row->invalidatePath();
  const int caret = std::min(at + (further ? 1 : 0), row->count());
  SetCaret(ed, {row, caret, caret});
}

}  // namespace

MatrixEditResult BackspaceInMatrix(TextEditState& ed, eMatrix& target, CellBlock b, int direction) {
  const bool columnCaret = b.firstColumn == b.endColumn && FullHeight(target, b);
  const bool rowCaret = b.firstRow == b.endRow && FullWidth(target, b);
  if (direction < 0 && (columnCaret || rowCaret)) {
    int& start = columnCaret ? b.firstColumn : b.firstRow;
    if (start == 0) {
      // At the left or top edge: the parent's backspace goes on before the matrix.
      if (eExpr* parent = target.parent()) {
        ed.current = {parent, target.index(), target.index()};
        parent->backspace(ed, direction);
      }
      return {};
    }
    --start;
  }
  if (b == target.wholeGrid()) {
    eExpr* parent = target.parent();
    if (parent && parent->isString()) {
      const int at = target.index();
      eString* row = static_cast<eString*>(parent)->replaceRange(at, at + 1, 0);  // deletes the matrix
      row->invalidatePath();
      SetCaret(ed, {row, at, at});
    }
    return {};
  }
  eMatrix* m = &target;
  CellBlock caret;
  bool removed = false;
  if (FullHeight(target, b) && b.endColumn > b.firstColumn) {
    m = target.replaceColumns(b.firstColumn, b.endColumn, 0);
    caret = {0, b.firstColumn, m->rows(), b.firstColumn}, removed = true;
  } else if (FullWidth(target, b) && b.endRow > b.firstRow) {
    m = target.replaceRows(b.firstRow, b.endRow, 0);
    caret = {b.firstRow, 0, b.firstRow, m->columns()}, removed = true;
  }
  if (removed) {
    if (m->count() == 1) {
      Collapse(ed, *m, b.firstColumn > 0 || b.firstRow > 0);
      return {};
    }
    m->invalidatePath();
    return {m, caret};
  }
  ed.selections.clear();
  for (int r = b.firstRow; r < b.endRow; ++r)
    for (int c = b.firstColumn; c < b.endColumn; ++c) {
      m->setCell(r, c, NewPlaceholder(ed, m->colour, false));
      eExpr* cell = m->cell(r, c);
      ed.selections.push_back({cell, cell->count(), cell->count()});
    }
  if (!ed.selections.empty()) ed.current = ed.selections.back();
  m->invalidatePath();
  return {m, b};
}

}  // namespace calvora
