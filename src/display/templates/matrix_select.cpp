// Selections, clicks and edits of a matrix as a node of a display tree: its records are
// blocks of cells (columns start..end, rows startRow..endRow), and the edits of a block
// (typing, backspace, paste) go to the block operations of matrix_edit.
#include <algorithm>
#include <utility>

#include "display/objects/row.h"
#include "display/objects/text_edit.h"
#include "display/objects/text_selection.h"
#include "display/templates/matrix.h"
#include "display/templates/matrix_edit.h"

namespace calvora {

CellBlock MatrixBlockOf(const eMatrix& m, const TextSelRec& sel) {
  const int c0 = std::clamp(std::min(sel.start, sel.end), 0, m.columns());
  const int c1 = std::clamp(std::max(sel.start, sel.end), c0, m.columns());
  const int r0 = std::clamp(std::min(sel.startRow, sel.endRow), 0, m.rows());
  const int r1 = std::clamp(std::max(sel.startRow, sel.endRow), r0, m.rows());
  return {r0, c0, r1, c1};
}

TextSelRec MatrixRecord(eMatrix& m, const CellBlock& b) {
  return {&m, b.firstColumn, b.endColumn, b.firstRow, b.endRow};
}

namespace {

bool Inside(const ExprBox& z, Point p) { return p.x >= z.left && p.x < z.right && p.y >= z.top && p.y < z.bottom; }

// Cell i takes the click or drag when both points lie in its absolute box.
bool OfferCell(eMatrix& m, int i, ExprDisplayState& st, Point anchor, Point current, bool doubleClick, bool isDrag,
               TextSelRec& out) {
  eExpr* k = m.child(i);
  if (!k) return false;
  ExprBox z = k->box;
  z.left += st.zone.left, z.right += st.zone.left;
  z.top += st.zone.top, z.bottom += st.zone.top;
  if (!Inside(z, anchor) || !Inside(z, current)) return false;
  const ExprBox saved = st.zone;
  st.zone = z;
  const bool taken = isDrag ? k->drag(st, anchor, current, out) : k->click(st, anchor, current, doubleClick, out);
  st.zone = saved;
  return taken;
}

bool HitMatrix(eMatrix& m, ExprDisplayState& st, Point anchor, Point current, bool doubleClick, bool isDrag,
               TextSelRec& out) {
  for (int i = 0; i < m.count(); ++i)
    if (OfferCell(m, i, st, anchor, current, doubleClick, isDrag, out)) return true;
  CellBlock b = MatrixBlockAt(m, st, anchor, current, doubleClick && !isDrag);
  if (b == m.wholeGrid() && m.parent()) {
    out = {m.parent(), m.index(), m.index() + 1};
    return true;
  }
  if (b.endRow - b.firstRow == 1 && b.endColumn - b.firstColumn == 1)
    if (eExpr* k = m.cell(b.firstRow, b.firstColumn)) {
      out = k->isString() ? TextSelRec{k, 0, k->count()} : k->getWholeSel();
      return true;
    }
  if (b.firstColumn == b.endColumn) {
    if (m.singleColumnOfParagraphs() && b.firstRow != b.endRow) {
      // Beside a stack of paragraphs a drag over rows takes whole paragraphs.
      if (b.firstColumn == 1) ++b.firstRow;
      else --b.endRow;
      b.firstRow = std::min(b.firstRow, b.endRow);
      b.firstColumn = 0, b.endColumn = 1;
    } else {
      b.firstRow = 0, b.endRow = m.rows();
    }
  } else if (b.firstRow == b.endRow) {
    b.firstColumn = 0, b.endColumn = m.columns();
  }
  out = MatrixRecord(m, b);
  return true;
}

bool IsRange(const CellBlock& b) { return b.firstColumn != b.endColumn && b.firstRow != b.endRow; }

// A matrix of one cell gives way to the cell's items in its parent row; the caret goes
// `offset` items into them.
void CollapseAt(TextEditState& ed, eMatrix& m, int offset) {
  eExpr* parent = m.parent();
  if (!parent || !parent->isString()) return;
  const int at = m.index();
  std::unique_ptr<eExpr> content = m.takeCell(0, 0);
  if (!content) content = NewEmptySimpString();
  eString* row = SpliceString(*static_cast<eString*>(parent), at, at + 1, std::move(content));  // deletes m
  row->invalidatePath();
  const int caret = std::min(at + offset, row->count());
  SetCaret(ed, {row, caret, caret});
}

bool RowEmpty(const eMatrix& m, int r) {
  for (int c = 0; c < m.columns(); ++c)
    if (const eExpr* k = m.cell(r, c); k && k->count() > 0) return false;
  return true;
}

}  // namespace

TextSelRec eMatrix::getEndSel() {
  if (parent()) return {parent(), index() + 1, index() + 1};
  return columnCaret(columns_);
}

void eMatrix::getHighlightArea(const TextSelRec& sel, ExprDisplayState& st) {
  const CellBlock b = MatrixBlockOf(*this, sel);
  ExprBox& z = st.zone;
  const int left = z.left, top = z.top;
  z.left = left + columnX(b.firstColumn), z.right = left + columnX(b.endColumn);
  z.top = top + rowY(b.firstRow), z.bottom = top + rowY(b.endRow);
}

bool eMatrix::click(ExprDisplayState& st, Point anchor, Point current, bool doubleClick, TextSelRec& out) {
  return HitMatrix(*this, st, anchor, current, doubleClick, false, out);
}

bool eMatrix::drag(ExprDisplayState& st, Point anchor, Point current, TextSelRec& out) {
  return HitMatrix(*this, st, anchor, current, false, true, out);
}

std::unique_ptr<eExpr> eMatrix::extract(const TextSelRec& sel) { return extractBlock(MatrixBlockOf(*this, sel)); }

void eMatrix::insert(TextEditState& ed, const TextSelRec& sel, std::unique_ptr<eExpr> node) {
  if (node && node->isString() && node->count() == 1 && node->child(0) && node->child(0)->isMatrix())
    node = node->takeChild(0);
  PasteIntoMatrix(ed, *this, MatrixBlockOf(*this, sel), std::move(node));
}

void eMatrix::keystroke(TextEditState& ed) {
  TypeIntoMatrix(ed, *this, MatrixBlockOf(*this, ed.current), NewCharInInsertionStyle(ed));
}

void eMatrix::backspace(TextEditState& ed, int direction) {
  // The matrix may be replaced or deleted here: nothing of it is read afterwards.
  const MatrixEditResult r = BackspaceInMatrix(ed, *this, MatrixBlockOf(*this, ed.current), direction);
  if (!r.matrix) return;
  const bool inCell = ed.current.owner && ed.current.owner->parent() == r.matrix;
  if (!inCell) {
    RemoveSelectionRecord(ed, r.matrix);
    SetCaret(ed, MatrixRecord(*r.matrix, r.caret));
  }
}

void eMatrix::joinAtChild(TextEditState& ed, int i) {
  eExpr* before = child(i - 1);
  eExpr* at = child(i);
  if (i <= 0 || !before || !before->isString() || (at && !at->isString())) return eExpr::joinAtChild(ed, i);
  const int join = before->count();
  const int r = i / columns_, c = i % columns_;
  eString* joined = static_cast<eString*>(before);
  if (std::unique_ptr<eExpr> items = takeChild(i); items && items->count() > 0)
    joined = SpliceString(*joined, join, join, std::move(items));
  setChild(i, NewEmptySimpString());
  eMatrix* m = this;
  if (rows_ == 1) m = replaceColumns(c, c + 1, 0);
  else if (c == 0 && RowEmpty(*this, r)) m = replaceRows(r, r + 1, 0);
  // `this` may be gone now; m is the matrix that holds the joined cell.
  if (m->count() == 1) return CollapseAt(ed, *m, join);
  m->invalidatePath();
  SetCaret(ed, {joined, join, join});
}

void eMatrix::traverseSel(TextEditState& ed, const TextSelRec& sel, bool split, bool recursive,
                          const ExprVisit& visit, const ExprVisit& visitLeaf, const CaretVisit& onCaret) {
  ed.inserted = sel;
  const CellBlock b = MatrixBlockOf(*this, sel);
  if (!IsRange(b)) {
    if (onCaret) onCaret(sel);
    return;
  }
  for (int r = b.firstRow; r < b.endRow; ++r)
    for (int c = b.firstColumn; c < b.endColumn; ++c)
      if (eExpr* k = cell(r, c)) k->traverse(split, recursive, visit, visitLeaf);
}

// ---- Selection and navigation

void eMatrix::splitSel(TextEditState& ed, const TextSelRec& sel) {
  const CellBlock b = MatrixBlockOf(*this, sel);
  bool any = false;
  for (int r = b.firstRow; r < b.endRow; ++r)
    for (int c = b.firstColumn; c < b.endColumn; ++c)
      if (eExpr* k = cell(r, c)) AddSelectionRecord(ed, k->getWholeSel()), any = true;
  if (!any) AddSelectionRecord(ed, sel);
}

void eMatrix::narrowSel(TextEditState& ed, const TextSelRec& sel) {
  const CellBlock b = MatrixBlockOf(*this, sel);
  if (eExpr* k = cell(b.firstRow, b.firstColumn)) return (void)AddSelectionRecord(ed, k->getWholeSel());
  AddSelectionRecord(ed, sel);
}

void eMatrix::exitToParent(TextEditState& ed, const TextSelRec&) { AddSelectionRecord(ed, getEndSel()); }

void eMatrix::nextField(TextEditState& ed, const TextSelRec& sel) {
  CellBlock b = MatrixBlockOf(*this, sel);
  const int width = b.endColumn - b.firstColumn, height = b.endRow - b.firstRow;
  ++b.firstColumn, ++b.endColumn;
  if (b.endColumn > columns_) {
    b.firstColumn = 0, b.endColumn = width;
    ++b.firstRow, ++b.endRow;
    if (b.endRow > rows_) b.firstRow = 0, b.endRow = height;
  }
  AddSelectionRecord(ed, MatrixRecord(*this, b));
}

void eMatrix::moveLeft(TextEditState& ed, const TextSelRec& sel, const TextSelRec& extend) {
  const CellBlock b = MatrixBlockOf(*this, sel);
  if (IsRange(b) && !ed.shift) return PlaceSelection(ed, columnCaret(b.firstColumn), extend);
  if (b.firstColumn == 0) {
    if (!parent()) return (void)AddSelectionRecord(ed, sel);
    return parent()->moveLeft(ed, {parent(), index(), index()}, extend);
  }
  PlaceSelection(ed, columnCaret(b.firstColumn - 1), extend);
}

void eMatrix::moveRight(TextEditState& ed, const TextSelRec& sel, const TextSelRec& extend) {
  const CellBlock b = MatrixBlockOf(*this, sel);
  if (IsRange(b) && !ed.shift) return PlaceSelection(ed, columnCaret(b.endColumn), extend);
  if (b.endColumn >= columns_) {
    if (!parent()) return (void)AddSelectionRecord(ed, sel);
    return parent()->moveRight(ed, {parent(), index() + 1, index() + 1}, extend);
  }
  PlaceSelection(ed, columnCaret(b.endColumn + 1), extend);
}

void eMatrix::moveUp(TextEditState& ed, const TextSelRec& sel) {
  const CellBlock b = MatrixBlockOf(*this, sel);
  if (b.firstRow != b.endRow && !ed.shift) return PlaceSelection(ed, rowCaret(b.firstRow), sel);
  if (b.firstRow == 0) return (void)AddSelectionRecord(ed, sel);
  PlaceSelection(ed, rowCaret(b.firstRow - 1), sel);
}

void eMatrix::moveDown(TextEditState& ed, const TextSelRec& sel) {
  const CellBlock b = MatrixBlockOf(*this, sel);
  if (b.firstRow != b.endRow && !ed.shift) return PlaceSelection(ed, rowCaret(b.endRow), sel);
  if (b.endRow >= rows_) return (void)AddSelectionRecord(ed, sel);
  PlaceSelection(ed, rowCaret(b.endRow + 1), sel);
}

}  // namespace calvora
