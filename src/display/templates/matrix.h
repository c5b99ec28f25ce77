// Grids of cells: the matrix of typeset text (one uniform grid; with one column of
// paragraphs, the stack of paragraphs of a text item) and the display grid that new line
// and new field make (per-row and per-column sizing, alignment, rules between cells).
// Cell (r, c) is child c + r * columns. A matrix is never resized in place: replacing rows
// or columns makes a new matrix that takes the old one's place.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/objects/expr.h"

namespace calvora {

// Raised for a matrix read from outside that has no rows or no columns.
inline constexpr int kMsgBadMatrixSize = 636;
// Raises 636 unless the grid has at least one row and one column (and fits a child count).
void CheckMatrixSize(int rows, int columns);

// A block of cells: rows [firstRow, endRow), columns [firstColumn, endColumn). A caret
// between columns has firstColumn == endColumn and spans all rows; between rows likewise.
struct CellBlock {
  int firstRow = 0, firstColumn = 0, endRow = 0, endColumn = 0;
  bool operator==(const CellBlock&) const = default;
};

class eMatrix : public eExpr {
 public:
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  eExpr* cell(int r, int c) const { return inGrid(r, c) ? child(c + r * columns_) : nullptr; }
  std::unique_ptr<eExpr> takeCell(int r, int c);
  void setCell(int r, int c, std::unique_ptr<eExpr> node);
  bool isMatrix() const override { return true; }
  void draw(ExprDisplayState& st) override { eExpr::draw(st); }
  // The same kind of grid (simple or display), of the same rows and columns, with equal
  // cells; a display grid's alignment and rules are layout, not compared.
  bool equal(const eExpr& other, bool flag) const override;

  // Selections: a record's start and end are column lines, its rows row lines.
  TextSelRec getWholeSel() override { return {this, 0, columns_, 0, rows_}; }
  TextSelRec getEndSel() override;
  void getHighlightArea(const TextSelRec& sel, ExprDisplayState& st) override;
  // A cell holding both points takes the click; else the lines nearest the points make a
  // block (the whole grid: the matrix in its parent; one cell: the cell's content).
  bool click(ExprDisplayState& st, Point anchor, Point current, bool doubleClick, TextSelRec& out) override;
  bool drag(ExprDisplayState& st, Point anchor, Point current, TextSelRec& out) override;
  std::unique_ptr<eExpr> extract(const TextSelRec& sel) override;
  // A row holding only a matrix is unwrapped; the node is pasted over the selected block.
  void insert(TextEditState& ed, const TextSelRec& sel, std::unique_ptr<eExpr> node) override;
  void keystroke(TextEditState& ed) override;
  void backspace(TextEditState& ed, int direction) override;
  // Backspace at the start of cell i: its items join cell i - 1.
  void joinAtChild(TextEditState& ed, int i) override;
  // Visits every cell of the block (a caret between columns or rows goes to onCaret).
  void traverseSel(TextEditState& ed, const TextSelRec& sel, bool split, bool recursive, const ExprVisit& visit,
                   const ExprVisit& visitLeaf, const CaretVisit& onCaret) override;
  void splitSel(TextEditState& ed, const TextSelRec& sel) override;
  void narrowSel(TextEditState& ed, const TextSelRec& sel) override;
  void exitToParent(TextEditState& ed, const TextSelRec& sel) override;
  void nextField(TextEditState& ed, const TextSelRec& sel) override;
  void moveLeft(TextEditState& ed, const TextSelRec& sel, const TextSelRec& extend) override;
  void moveRight(TextEditState& ed, const TextSelRec& sel, const TextSelRec& extend) override;
  void moveUp(TextEditState& ed, const TextSelRec& sel) override;
  void moveDown(TextEditState& ed, const TextSelRec& sel) override;
  // A column caret (all rows) and a row caret (all columns).
  TextSelRec columnCaret(int c) { return {this, c, c, 0, rows_}; }
  TextSelRec rowCaret(int r) { return {this, 0, columns_, r, r}; }

  // The x of column line c and the y of row line r, relative to the matrix.
  virtual int columnX(int c) const;
  virtual int rowY(int r) const;
  // Rows [first, end) give way to n new rows of empty cells in a new matrix, which takes
  // this one's place in its parent (deleting this one); without a parent the caller owns
  // both. Selection records on this matrix move to the new one. A result without rows is
  // refused: nothing changes and this matrix is returned.
  eMatrix* replaceRows(int first, int end, int n);
  eMatrix* replaceColumns(int first, int end, int n);
  // A new matrix of the same class with copies of the block's cells (null for an empty block).
  std::unique_ptr<eMatrix> extractBlock(const CellBlock& block) const;

  bool singleColumnOfParagraphs() const;
  CellBlock wholeGrid() const { return {0, 0, rows_, columns_}; }

 protected:
  eMatrix(int rows, int columns);
  eMatrix(const eMatrix&) = default;
  bool inGrid(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < columns_; }
  // An empty matrix of this class and options with that many rows and columns.
  virtual std::unique_ptr<eMatrix> sameKind(int rows, int columns) const = 0;
  // Axis, baseline and size from the first cells of the middle and last rows.
  void finishBox(int width, int height, int sizeFound);
  // The largest axis, descent, width and font size over the cells (measured first).
  struct Extents {
    int axis = 0, descent = 0, width = 0, size = 0;
  };
  Extents measureCells(ExprDisplayState& st);
  void stackRows(int s, int offset);
  void placeCells(const ExprDisplayState& st, const Extents& e);

 private:
  eMatrix* replaceWith(std::unique_ptr<eMatrix> fresh);
  int rows_, columns_;
  int gap_ = 0, offset_ = 0;  // the frame gap and offset of the last measure
};

class eSimpMatrix : public eMatrix {
 public:
  eSimpMatrix(int rows, int columns) : eMatrix(rows, columns) {}
  void measure(ExprDisplayState& st) override;

 protected:
  eSimpMatrix(const eSimpMatrix&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;
  std::unique_ptr<eMatrix> sameKind(int rows, int columns) const override;
};

// Options of a display grid.
struct DxOptions {
  std::uint8_t vertical = 1;    // 0 top, 1 on the row's axis, 2 bottom
  std::uint8_t horizontal = 1;  // 0 left, 1 centre, 2 right, else a character to align on
  std::uint8_t ownRowHeights = 0, ownColumnWidths = 0, tightEdges = 0;
  // Rules: word r, bits 2c and 2c + 1 (0 none, 1 plain, 2 and 3 the second line style).
  std::array<std::uint32_t, 8> horizontalRules{};  // on row line r between column lines c, c + 1
  std::array<std::uint32_t, 8> verticalRules{};    // on column line c between row lines r, r + 1
};

class eDxMatrix : public eMatrix {
 public:
  eDxMatrix(int rows, int columns) : eMatrix(rows, columns) {}
  void measure(ExprDisplayState& st) override;
  void rescale(ExprDisplayState& st) override;
  void draw(ExprDisplayState& st) override;
  bool isDxMatrix() const override { return true; }
  int columnX(int c) const override;
  int rowY(int r) const override;

  DxOptions options;

 protected:
  eDxMatrix(const eDxMatrix&) = default;
  std::unique_ptr<eExpr> cloneNode() const override;
  std::unique_ptr<eMatrix> sameKind(int rows, int columns) const override;

 private:
  // The left part of a cell for the column's alignment: a share of its width, or the x of
  // the character it aligns on (its middle without one).
  int leftPart(eExpr& cell, ExprDisplayState& st) const;
  std::vector<int> rowLines_, columnLines_;
};

// The block a record of the matrix covers (ends ordered and clamped to the grid) and back.
CellBlock MatrixBlockOf(const eMatrix& m, const TextSelRec& sel);
TextSelRec MatrixRecord(eMatrix& m, const CellBlock& block);

// The block of cells between the lines nearest two points of a click or drag outside every
// cell (st.zone is the matrix's zone); a double click takes the whole grid.
CellBlock MatrixBlockAt(const eMatrix& m, const ExprDisplayState& st, Point p, Point q, bool doubleClick);

std::unique_ptr<eSimpMatrix> NewSimpMatrix(int rows, int columns);
// With a "?" placeholder in every cell.
std::unique_ptr<eSimpMatrix> NewSimpMatrixFilled(TextEditState& ed, int rows, int columns);
// With the model's options and colour, or the defaults.
std::unique_ptr<eDxMatrix> NewDxMatrix(int rows, int columns, const eDxMatrix* model);

}  // namespace calvora
