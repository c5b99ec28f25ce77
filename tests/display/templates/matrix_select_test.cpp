#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "display/objects/text_selection.h"
#include "display/objects/word.h"
#include "display/templates/matrix.h"
#include "display/templates/template.h"
#include "../objects/objects_fixture.h"

namespace calvora::objects_test {
namespace {

class MatrixSelectTest : public ObjectsTest {
 protected:
  // The matrix between the words "p" and "q" of a row under a header.
  eMatrix& Hold(std::unique_ptr<eMatrix> m) {
    auto row = NewSimpString(3);
    row->setChild(0, Row({"p"})->takeChild(0));
    row->setChild(1, std::move(m));
    row->setChild(2, Row({"q"})->takeChild(0));
    root_ = NewHeader(std::move(row), 0);
    return Held();
  }
  eExpr& Line() { return *root_->child(0); }
  eMatrix& Held() { return *static_cast<eMatrix*>(Line().child(1)); }
  static std::unique_ptr<eSimpMatrix> Letters(int rows, int columns) {
    auto m = NewSimpMatrix(rows, columns);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) m->setCell(r, c, Row({std::string(1, static_cast<char>('a' + r * columns + c))}));
    return m;
  }
  static std::string Cells(const eMatrix& m) {
    std::string out;
    for (int r = 0; r < m.rows(); ++r)
      for (int c = 0; c < m.columns(); ++c) out += (r || c ? (c ? " " : "/") : "") + (m.cell(r, c) ? Items(*m.cell(r, c)) : "-");
    return out;
  }
  // The only record of the set after the operation ran on the record.
  TextSelRec Run(void (*op)(TextEditState&, const TextSelRec&), const TextSelRec& from, bool shift = false) {
    ed.selections = {from};
    ed.shift = shift;
    ForEachSelection(ed, op);
    ed.shift = false;
    EXPECT_EQ(ed.selections.size(), 1u);
    return ed.selections.empty() ? TextSelRec{} : ed.selections.back();
  }
  // The middle of a cell in port coordinates.
  Point CellMiddle(eMatrix& m, int r, int c) {
    GetExprAbsZone(*m.cell(r, c), st);
    return {(st.zone.left + st.zone.right) / 2, (st.zone.top + st.zone.bottom) / 2};
  }
  std::unique_ptr<eHeader> root_;
};

using Op = void (*)(TextEditState&, const TextSelRec&);
const Op kLeft = [](TextEditState& e, const TextSelRec& r) { r.owner->moveLeft(e, r, r); };
const Op kRight = [](TextEditState& e, const TextSelRec& r) { r.owner->moveRight(e, r, r); };
const Op kUp = [](TextEditState& e, const TextSelRec& r) { r.owner->moveUp(e, r); };
const Op kDown = [](TextEditState& e, const TextSelRec& r) { r.owner->moveDown(e, r); };
const Op kTab = [](TextEditState& e, const TextSelRec& r) { r.owner->nextField(e, r); };
const Op kSplit = [](TextEditState& e, const TextSelRec& r) { r.owner->splitSel(e, r); };
const Op kNarrow = [](TextEditState& e, const TextSelRec& r) { r.owner->narrowSel(e, r); };

// Records of a 3 x 2 matrix (three rows, two columns): {columns, rows}.
TEST_F(MatrixSelectTest, CaretsAndBlocksMoveOverColumnsAndRows) {
  eMatrix& m = Hold(Letters(3, 2));
  struct Case {
    const char* name;
    Op op;
    bool shift;
    TextSelRec from, want;
  } cases[] = {
      {"down a row boundary", kDown, false, {&m, 0, 2, 2, 2}, {&m, 0, 2, 3, 3}},
      {"down stays at the last boundary", kDown, false, {&m, 0, 2, 3, 3}, {&m, 0, 2, 3, 3}},
      {"up stays at row 0", kUp, false, {&m, 0, 2, 0, 0}, {&m, 0, 2, 0, 0}},
      {"up from a block: a row caret at its top", kUp, false, {&m, 0, 1, 1, 3}, {&m, 0, 2, 1, 1}},
      {"down from a block: a row caret at its bottom", kDown, false, {&m, 0, 1, 1, 3}, {&m, 0, 2, 3, 3}},
      {"shift down extends over the rows", kDown, true, {&m, 0, 2, 1, 1}, {&m, 0, 2, 1, 2}},
      {"left one column", kLeft, false, {&m, 2, 2, 0, 3}, {&m, 1, 1, 0, 3}},
      {"right from a block: a column caret at its end", kRight, false, {&m, 0, 1, 0, 2}, {&m, 1, 1, 0, 3}},
      {"shift right extends over the columns", kRight, true, {&m, 0, 0, 0, 3}, {&m, 0, 1, 0, 3}},
      {"right past the last column leaves the matrix", kRight, false, {&m, 2, 2, 0, 3}, {Line().child(2), 1, 1}},
      {"tab goes one cell right", kTab, false, {&m, 0, 1, 0, 1}, {&m, 1, 2, 0, 1}},
      {"tab from the end of a row goes to the next row", kTab, false, {&m, 1, 2, 0, 1}, {&m, 0, 1, 1, 2}},
      {"tab from the last cell goes to the first", kTab, false, {&m, 1, 2, 2, 3}, {&m, 0, 1, 0, 1}},
      {"narrowing takes the first cell", kNarrow, false, {&m, 1, 2, 1, 3}, m.cell(1, 1)->getWholeSel()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.op, c.from, c.shift), c.want);
  }
}

TEST_F(MatrixSelectTest, LeftFromTheFirstColumnContinuesInTheRowBeforeTheMatrix) {
  eMatrix& m = Hold(Letters(2, 2));
  const TextSelRec r = Run(kLeft, {&m, 0, 0, 0, 2});
  EXPECT_EQ(r.owner, Line().child(0));  // into the word "p", before its last letter
  EXPECT_EQ(r.start, 0);
}

TEST_F(MatrixSelectTest, SplittingABlockSelectsEachOfItsCells) {
  eMatrix& m = Hold(Letters(2, 3));
  ed.selections = {{&m, 1, 3, 0, 2}};
  ForEachSelection(ed, kSplit);
  std::string cells;
  for (const TextSelRec& r : ed.selections) cells += Items(*r.owner) + " ";
  EXPECT_EQ(cells, "b c e f ");
}

TEST_F(MatrixSelectTest, ATraversalOfABlockVisitsTheLeavesOfItsCellsAndACaretIsACaret) {
  eMatrix& m = Hold(Letters(3, 3));
  std::string leaves;
  int carets = 0;
  auto leaf = [&](eExpr& n) { leaves += static_cast<eWord&>(n).text(); };
  auto caret = [&](const TextSelRec&) { ++carets; };
  m.traverseSel(ed, {&m, 1, 3, 1, 3}, false, true, nullptr, leaf, caret);
  EXPECT_EQ(leaves, "efhi");
  m.traverseSel(ed, {&m, 1, 1, 0, 3}, false, true, nullptr, leaf, caret);
  EXPECT_EQ(carets, 1);
  EXPECT_EQ(leaves, "efhi");
}

TEST_F(MatrixSelectTest, ArrowsAndTabMoveTheCaretBetweenCells) {
  eMatrix& m = Hold(Letters(2, 2));
  eExpr* a = m.cell(0, 0);
  ed.selections = {{a, 1, 1}};  // after the last item of cell a
  MoveSelectionsRight(ed);
  ASSERT_EQ(ed.selections.size(), 1u);
  EXPECT_EQ(ed.selections[0], (TextSelRec{m.cell(0, 1), 0, 0}));
  ed.selections = {{m.cell(0, 1), 0, 0}};
  MoveSelectionsLeft(ed);
  EXPECT_EQ(ed.selections[0], (TextSelRec{a, 1, 1}));
  ed.selections = {{m.cell(1, 1), 1, 1}};  // the end of the last cell: after the matrix
  MoveSelectionsRight(ed);
  EXPECT_EQ(ed.selections[0], (TextSelRec{&Line(), 2, 2}));
  // Tab in a word of a cell selects the next cell, after the last cell the first.
  eExpr* lastWord = m.cell(1, 1)->child(0);
  EXPECT_EQ(Run(kTab, {m.cell(0, 0)->child(0), 0, 0}), m.cell(0, 1)->getWholeSel());
  EXPECT_EQ(Run(kTab, {lastWord, 1, 1}), a->getWholeSel());
}

// Up and down from inside a cell (a word of it or its row) go to the cell of the same
// column one row away, at its end; a cell holding only "?" has it selected.
TEST_F(MatrixSelectTest, UpAndDownFromInsideACellGoToTheCellAboveOrBelow) {
  eMatrix& m = Hold(Letters(3, 2));
  m.setCell(2, 1, Row({"?"}));
  eExpr* a = m.cell(0, 0)->child(0);
  struct Case {
    const char* name;
    Op op;
    TextSelRec from, want;
  } cases[] = {
      {"down from a word", kDown, {a, 1, 1}, {m.cell(1, 0), 1, 1}},
      {"up from a cell's row", kUp, {m.cell(1, 1), 0, 0}, {m.cell(0, 1), 1, 1}},
      {"down into a placeholder selects it", kDown, {m.cell(1, 1), 1, 1}, m.cell(2, 1)->child(0)->getWholeSel()},
      {"up in the first row stays", kUp, {a, 0, 1}, {a, 0, 1}},
      {"down in the last row stays", kDown, {m.cell(2, 0)->child(0), 1, 1}, {m.cell(2, 0)->child(0), 1, 1}},
      {"a word outside every matrix stays", kDown, {Line().child(0), 1, 1}, {Line().child(0), 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.op, c.from), c.want);
  }
}

// A cell of an inner matrix's last row passes Down to the cell of the outer matrix below.
TEST_F(MatrixSelectTest, DownFromTheLastRowOfAnInnerMatrixGoesOnInTheOuterOne) {
  auto outer = NewSimpMatrix(2, 1);
  auto holder = NewSimpString(1);
  holder->setChild(0, Letters(1, 1));
  outer->setCell(0, 0, std::move(holder));
  outer->setCell(1, 0, Row({"z"}));
  eMatrix& m = Hold(std::move(outer));
  auto& inner = *static_cast<eMatrix*>(m.cell(0, 0)->child(0));
  EXPECT_EQ(Run(kDown, {inner.cell(0, 0)->child(0), 1, 1}), (TextSelRec{m.cell(1, 0), 1, 1}));
}

TEST_F(MatrixSelectTest, ShiftExtendsACaretInOneCellToACaretInAnotherAsABlock) {
  eMatrix& m = Hold(Letters(3, 3));
  const TextSelRec previous{m.cell(0, 0), 1, 1};
  ed.selections = {previous};
  ed.shift = true;
  RemoveSelectionRecord(ed, m.cell(0, 0));
  PlaceCaret(ed, m.cell(1, 1), 0, 0, previous);
  ASSERT_EQ(ed.selections.size(), 1u);
  EXPECT_EQ(ed.selections[0], (TextSelRec{&m, 0, 2, 0, 2}));
}

TEST_F(MatrixSelectTest, ClicksAndDragsSelectCellsColumnsRowsOrTheMatrix) {
  auto grid = NewSimpMatrix(3, 3);
  for (int i = 0; i < 9; ++i) grid->setCell(i / 3, i % 3, Row({"ab"}));
  eMatrix& m = Hold(std::move(grid));
  Measure(*root_);
  GetExprAbsZone(m, st);
  const ExprBox z = st.zone;
  const int column1 = z.left + m.columnX(1), row1 = z.top + m.rowY(1);
  const Point a = CellMiddle(m, 0, 0), b = CellMiddle(m, 1, 1);
  const Point between{column1, (a.y + b.y) / 2};
  struct Case {
    const char* name;
    Point p, q;
    bool drag, twice;
    TextSelRec want;
  } cases[] = {
      {"a click on a column line: a caret over all rows", between, between, false, false, {&m, 1, 1, 0, 3}},
      {"a click on a row line: a caret over all columns", {a.x + 3, row1}, {a.x + 3, row1}, false, false, {&m, 0, 3, 1, 1}},
      {"a drag from cell to cell: the block", a, b, true, false, {&m, 0, 2, 0, 2}},
      {"a drag over the grid: the matrix in its row", {z.left + 1, z.top + 1}, {z.right - 2, z.bottom - 2}, true, false,
       {&Line(), 1, 2}},
      {"a double click beside the cells: the matrix", between, between, false, true, {&Line(), 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GetExprAbsZone(m, st);
    TextSelRec out;
    ASSERT_TRUE(c.drag ? m.drag(st, c.p, c.q, out) : m.click(st, c.p, c.q, c.twice, out));
    EXPECT_EQ(out, c.want);
  }
  GetExprAbsZone(m, st);
  TextSelRec inCell;
  ASSERT_TRUE(m.click(st, a, a, false, inCell));
  EXPECT_EQ(inCell.owner, m.cell(0, 0)->child(0));  // the word of the cell takes it
}

TEST_F(MatrixSelectTest, TheHighlightOfABlockRunsBetweenItsLines) {
  eMatrix& m = Hold(Letters(3, 3));
  Measure(*root_);
  GetExprAbsZone(m, st);
  const ExprBox z = st.zone;
  m.getHighlightArea({&m, 1, 3, 0, 2}, st);
  EXPECT_EQ(st.zone.left, z.left + m.columnX(1));
  EXPECT_EQ(st.zone.right, z.left + m.columnX(3));
  EXPECT_EQ(st.zone.top, z.top + m.rowY(0));
  EXPECT_EQ(st.zone.bottom, z.top + m.rowY(2));
}

TEST_F(MatrixSelectTest, EditsOfASelectedBlockGoThroughTheMatrix) {
  eMatrix& m = Hold(Letters(3, 3));
  ed.code = 'x';
  ed.current = {&m, 0, 2, 0, 2};
  m.keystroke(ed);
  EXPECT_EQ(Cells(Held()), "x x c/x x f/g h i");
  EXPECT_EQ(ed.selections.size(), 4u);

  eMatrix& row = Hold(Letters(1, 3));
  ed.selections.clear();
  ed.current = {&row, 0, 2, 0, 1};  // two of the three columns deleted: no matrix is left
  row.backspace(ed, -1);
  EXPECT_EQ(Items(Line()), "p|c|q");

  eMatrix& wide = Hold(Letters(2, 3));
  ed.selections.clear();
  ed.current = {&wide, 1, 2, 0, 2};  // a whole column deleted: a column caret where it was
  wide.backspace(ed, 1);
  EXPECT_EQ(Cells(Held()), "a c/d f");
  ASSERT_EQ(ed.selections.size(), 1u);
  EXPECT_EQ(ed.selections[0], (TextSelRec{&Held(), 1, 1, 0, 2}));
}

TEST_F(MatrixSelectTest, InsertingARowHoldingAMatrixTilesItsCells) {
  eMatrix& m = Hold(Letters(3, 5));
  auto pair = NewSimpMatrix(1, 2);
  pair->setCell(0, 0, Row({"s"}));
  pair->setCell(0, 1, Row({"t"}));
  auto wrapped = NewSimpString(1);
  wrapped->setChild(0, std::move(pair));
  m.insert(ed, {&m, 0, 4, 0, 2}, std::move(wrapped));
  EXPECT_EQ(Cells(Held()), "s t s t e/s t s t j/k l m n o");
  EXPECT_EQ(ed.inserted, (TextSelRec{&Held(), 0, 4, 0, 2}));
  EXPECT_EQ(Cells(*static_cast<eMatrix*>(Held().extract({&Held(), 3, 5, 1, 2}).get())), "t j");
}

TEST_F(MatrixSelectTest, BackspaceAtTheStartOfACellJoinsItToTheCellBefore) {
  struct Case {
    int rows, columns, at;
    const char* emptyCell;  // a cell emptied first ("" for none)
    const char* line;
    const char* cells;
  } cases[] = {
      {1, 2, 1, "", "p|a|b|q", ""},           // one row: the column goes, one cell is left
      {2, 2, 2, "", "p|<m>|q", "a b|c/ d"},   // the next row keeps its other cells
      {2, 2, 2, "d", "p|<m>|q", "a b|c"},     // a row left empty goes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    eMatrix& m = Hold(Letters(c.rows, c.columns));
    if (*c.emptyCell) m.setCell(1, 1, NewEmptySimpString());
    ed.selections.clear();
    const int joinAt = m.child(c.at - 1)->count();
    m.joinAtChild(ed, c.at);
    if (*c.cells) {
      EXPECT_EQ(Cells(Held()), c.cells);
      EXPECT_EQ(ed.current.start, joinAt);
      EXPECT_EQ(ed.current.owner->parent(), &Held());
    } else {
      EXPECT_EQ(Items(Line()), c.line);
      EXPECT_EQ(ed.current, (TextSelRec{&Line(), 2, 2}));
    }
  }
}

TEST_F(MatrixSelectTest, RecordsOfAReplacedMatrixKeepTheirRowsInsideTheNewOne) {
  eMatrix& m = Hold(Letters(3, 2));
  ed.selections = {{&m, 0, 2, 1, 2}, {&m, 0, 1, 2, 3}};
  eMatrix* fewer = m.replaceRows(0, 1, 0);
  EXPECT_EQ(ed.selections[0], (TextSelRec{fewer, 0, 2, 1, 2}));
  EXPECT_EQ(ed.selections[1], (TextSelRec{fewer, 0, 1, 2, 2}));  // clamped to the two rows left
}

TEST_F(MatrixSelectTest, AGridAlignedOnACharacterLinesItUpInEachColumn) {
  auto grid = NewDxMatrix(3, 1, nullptr);
  grid->options.horizontal = '=';
  grid->setCell(0, 0, Row({"a=b"}));
  grid->setCell(1, 0, Row({"abcd=e"}));
  grid->setCell(2, 0, Row({"xy"}));  // without one: on its middle
  eMatrix& m = Hold(std::move(grid));
  Measure(*root_);
  auto equalsAt = [&](int r) { return m.cell(r, 0)->box.left + m.cell(r, 0)->whereChar(st, '='); };
  EXPECT_EQ(equalsAt(0), equalsAt(1));
  EXPECT_EQ(m.cell(0, 0)->box.left - m.cell(1, 0)->box.left, 3 * 8);
  EXPECT_EQ(m.cell(2, 0)->box.left + 8, equalsAt(0));
}

}  // namespace
}  // namespace calvora::objects_test
