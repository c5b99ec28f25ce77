#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/errors.h"
#include "display/objects/leaf.h"
#include "display/templates/matrix.h"
#include "display/templates/matrix_edit.h"
#include "display/templates/template.h"
#include "../objects/objects_fixture.h"

namespace calvora::objects_test {
namespace {

class MatrixTest : public ObjectsTest {
 protected:
  // The matrix as the only item of a row under a header.
  eMatrix& Hold(std::unique_ptr<eMatrix> m) {
    auto row = NewSimpString(1);
    row->setChild(0, std::move(m));
    root_ = NewHeader(std::move(row), 0);
    return Held();
  }
  eMatrix& Held() { return *static_cast<eMatrix*>(root_->child(0)->child(0)); }
  // The cells row by row, rows separated by "/".
  static std::string Cells(const eMatrix& m) {
    std::string out;
    for (int r = 0; r < m.rows(); ++r) {
      if (r) out += "/";
      for (int c = 0; c < m.columns(); ++c) {
        if (c) out += " ";
        const eExpr* k = m.cell(r, c);
        out += k ? Items(*k) : "-";
      }
    }
    return out;
  }
  static std::unique_ptr<eSimpMatrix> Letters(int rows, int columns) {
    auto m = NewSimpMatrix(rows, columns);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) m->setCell(r, c, Row({std::string(1, static_cast<char>('a' + r * columns + c))}));
    return m;
  }
  std::unique_ptr<eHeader> root_;
};

TEST_F(MatrixTest, GridsLayOutTheirCells) {
  auto simp = NewSimpMatrix(2, 2);
  for (int i = 0; i < 4; ++i) simp->setCell(i / 2, i % 2, Row({"ab"}));
  DxOptions lines;  // as a new line makes them
  lines.horizontal = 0, lines.ownRowHeights = 1, lines.ownColumnWidths = 1, lines.tightEdges = 1;
  auto dxLines = NewDxMatrix(2, 1, nullptr);
  dxLines->options = lines;
  dxLines->setCell(0, 0, Row({"ab"}));
  dxLines->setCell(1, 0, Row({"abc"}));
  auto dxFields = NewDxMatrix(1, 2, nullptr);
  dxFields->setCell(0, 0, Row({"ab"}));
  dxFields->setCell(0, 1, Row({"abc"}));
  struct Case {
    const char* name;
    std::unique_ptr<eMatrix> m;
    const char* box;
    const char* cells;
    int columnLine1, rowLine1;
  } cases[] = {
      {"uniform grid", std::move(simp), "0,0,40,30/14/25", "2,1 22,1 2,16 22,16", 20, 15},
      {"two lines, left aligned and tight", std::move(dxLines), "0,0,26,29/14/25", "1,1 1,16", 25, 14},
      {"two fields, centred", std::move(dxFields), "0,0,55,16/8/11", "6,2 29,2", 27, 15},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    eMatrix& m = Hold(std::move(c.m));
    Measure(*root_);
    EXPECT_EQ(BoxText(m), c.box);
    std::string placed;
    for (int i = 0; i < m.count(); ++i)
      placed += (i ? " " : "") + std::to_string(m.child(i)->box.left) + "," + std::to_string(m.child(i)->box.top);
    EXPECT_EQ(placed, c.cells);
    EXPECT_EQ(m.columnX(1), c.columnLine1);
    EXPECT_EQ(m.rowY(1), c.rowLine1);
  }
}

// Two grids are equal when their kind, shape and cells are; colours and a display grid's
// alignment are not compared.
TEST_F(MatrixTest, GridsAreEqualByKindShapeAndCells) {
  auto dx = [](int rows, int columns) {
    auto m = NewDxMatrix(rows, columns, nullptr);
    for (int i = 0; i < rows * columns; ++i) m->setChild(i, Row({std::string(1, static_cast<char>('a' + i))}));
    return m;
  };
  auto recoloured = Letters(2, 2);
  recoloured->colour = 5;
  recoloured->cell(0, 1)->colour = 3;
  auto realigned = dx(2, 2);
  realigned->options.horizontal = 2;
  auto other = Letters(2, 2);
  other->setCell(1, 1, Row({"z"}));
  const struct {
    std::unique_ptr<eMatrix> a, b;
    bool equal;
    const char* what;
  } cases[] = {
      {Letters(2, 2), Letters(2, 2), true, "same cells"},
      {Letters(2, 2), std::move(recoloured), true, "colours ignored"},
      {dx(2, 2), std::move(realigned), true, "alignment ignored"},
      {Letters(2, 2), std::move(other), false, "one cell differs"},
      {Letters(1, 4), Letters(2, 2), false, "same cells in another shape"},
      {Letters(2, 2), dx(2, 2), false, "simple and display grids"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a->equal(*c.b, false), c.equal) << c.what;
    EXPECT_EQ(c.b->equal(*c.a, false), c.equal) << c.what << ", the other way";
  }
  EXPECT_FALSE(Letters(1, 1)->equal(*Row({"a"}), false)) << "a grid is not its cell";
  EXPECT_FALSE(Row({"a"})->equal(*Letters(1, 1), false));
}

TEST_F(MatrixTest, RowsAndColumnsAreReplacedByANewMatrixInTheOldOnesPlace) {
  struct Case {
    bool rows;
    int first, end, n;
    const char* cells;
  } cases[] = {
      {true, 1, 1, 1, "a b c/- - -/d e f"},  // insert a row
      {true, 0, 1, 0, "d e f"},              // delete the first row
      {false, 1, 2, 0, "a c/d f"},           // delete a column
      {false, 3, 3, 2, "a b c - -/d e f - -"},
      {false, 0, 3, 1, "-/-"},               // three columns become one empty one
      {true, 0, 2, 0, "a b c/d e f"},        // no rows left: refused
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells);
    eMatrix& m = Hold(Letters(2, 3));
    ed.selections = {{&m, 0, 1}};
    eMatrix* result = c.rows ? m.replaceRows(c.first, c.end, c.n) : m.replaceColumns(c.first, c.end, c.n);
    EXPECT_EQ(result, &Held());
    EXPECT_EQ(Cells(*result), c.cells);
    EXPECT_EQ(ed.selections[0].owner, result);
  }
}

TEST_F(MatrixTest, TypingFillsEveryCellOfTheBlockWithACaretInEach) {
  eMatrix& m = Hold(NewSimpMatrixFilled(ed, 3, 3));
  ed.code = 'x';
  TypeIntoMatrix(ed, m, {0, 0, 2, 2}, NewCharInInsertionStyle(ed));
  EXPECT_EQ(Cells(Held()), "x x ?/x x ?/? ? ?");
  ASSERT_EQ(ed.selections.size(), 4u);
  for (const TextSelRec& s : ed.selections) {
    EXPECT_EQ(s.owner->parent(), &Held());
    EXPECT_EQ(s.start, 1);
    EXPECT_EQ(s.end, 1);
  }
}

TEST_F(MatrixTest, TypingAtACaretBetweenColumnsOrRowsAddsOne) {
  struct Case {
    CellBlock block;
    const char* cells;
  } cases[] = {
      {{0, 1, 2, 1}, "a x b/c x d"},  // between the columns, full height
      {{1, 0, 1, 2}, "a b/x x/c d"},  // between the rows, full width
      {{0, 0, 2, 1}, "x b/x d"},      // the first column: replaced by the new one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells);
    eMatrix& m = Hold(Letters(2, 2));
    ed.code = 'x';
    TypeIntoMatrix(ed, m, c.block, NewCharInInsertionStyle(ed));
    EXPECT_EQ(Cells(Held()), c.cells);
  }
}

TEST_F(MatrixTest, TypingAtTheLeftEdgeTypesBesideTheMatrix) {
  eMatrix& m = Hold(Letters(2, 2));
  ed.code = 'x';
  TypeIntoMatrix(ed, m, {0, 0, 2, 0}, NewCharInInsertionStyle(ed));
  const eExpr& row = *root_->child(0);
  ASSERT_EQ(row.count(), 2);
  EXPECT_TRUE(row.child(1)->isMatrix());
  EXPECT_EQ(Items(row).substr(0, 2), "x|");
}

TEST_F(MatrixTest, PastingFillsOrTilesTheBlock) {
  auto pair = [] {
    auto p = NewSimpMatrix(1, 2);
    p->setCell(0, 0, Row({"p"}));
    p->setCell(0, 1, Row({"q"}));
    return p;
  };
  eMatrix& m = Hold(Letters(2, 4));
  PasteIntoMatrix(ed, m, {0, 0, 2, 4}, pair());  // the whole grid: the pasted matrix takes its place
  EXPECT_EQ(Cells(Held()), "p q");
  eMatrix& big = Hold(Letters(3, 5));
  const CellBlock filled = PasteIntoMatrix(ed, big, {0, 0, 2, 4}, pair());
  EXPECT_EQ(Cells(Held()), "p q p q e/p q p q j/k l m n o");
  EXPECT_EQ(filled, (CellBlock{0, 0, 2, 4}));
  eMatrix& wide = Hold(Letters(3, 2));
  PasteIntoMatrix(ed, wide, {0, 0, 2, 2}, pair());  // whole rows: as many rows as pasted
  EXPECT_EQ(Cells(Held()), "p q/e f");
  eMatrix& rows = Hold(Letters(2, 2));
  PasteIntoMatrix(ed, rows, {0, 1, 2, 2}, Row({"z"}));  // a column: one new column of copies
  EXPECT_EQ(Cells(Held()), "a z/c z");
}

TEST_F(MatrixTest, AGridWithoutCellsIsRefusedAndABlockWithoutCellsExtractsNothing) {
  EXPECT_EQ(RunGuarded([] { CheckMatrixSize(0, 3); }), 636);
  EXPECT_EQ(RunGuarded([] { CheckMatrixSize(2, 0); }), 636);
  EXPECT_EQ(RunGuarded([] { CheckMatrixSize(1, 1); }), 0);
  const auto m = Letters(2, 3);
  EXPECT_EQ(m->extractBlock({0, 1, 2, 1}), nullptr);
  EXPECT_EQ(Cells(*m->extractBlock({1, 1, 2, 3})), "e f");
}


// The uniform 2 x 2 grid of "ab" cells: column lines 0, 20, 40 and row lines 0, 15, 30.
TEST_F(MatrixTest, PointsBetweenCellsNameTheLinesNearestThem) {
  auto simp = NewSimpMatrix(2, 2);
  for (int i = 0; i < 4; ++i) simp->setCell(i / 2, i % 2, Row({"ab"}));
  eMatrix& m = Hold(std::move(simp));
  Measure(*root_);
  GetExprAbsZone(m, st);
  struct Case {
    Point p, q;
    bool twice;
    CellBlock want;
  } cases[] = {
      {{20, 5}, {20, 25}, false, {0, 1, 2, 1}},  // on the middle column line, top to bottom
      {{5, 15}, {35, 15}, false, {1, 0, 1, 2}},  // on the middle row line, left to right
      {{1, 5}, {1, 5}, false, {0, 0, 1, 0}},     // the left edge of the first row
      {{1, 14}, {1, 14}, false, {1, 0, 1, 0}},   // near the row line below it: a caret on the line
      {{1, 5}, {38, 29}, false, {0, 0, 2, 2}},
      {{20, 15}, {20, 15}, true, {0, 0, 2, 2}},  // a double click takes the grid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p.x * 100 + c.p.y);
    EXPECT_EQ(MatrixBlockAt(m, st, c.p, c.q, c.twice), c.want);
  }
}


TEST_F(MatrixTest, BackspaceRemovesColumnsAndRowsOrEmptiesCells) {
  struct Case {
    int rows, columns;
    CellBlock block;
    const char* after;  // the matrix's cells, or the row holding what is left
    bool gone;
  } cases[] = {
      {1, 3, {0, 0, 1, 2}, "c", true},               // two of three columns: the last cell's content remains
      {2, 2, {0, 2, 2, 2}, "a/c", false},            // a caret after the last column takes that column
      {3, 2, {1, 0, 2, 2}, "a b/e f", false},        // a whole row
      {2, 2, {0, 0, 1, 2}, "c d", false},
      {2, 3, {0, 0, 2, 2}, "c/f", false},
      {2, 2, {0, 0, 1, 1}, "? b/c d", false},        // a block of cells becomes placeholders
      {2, 2, {0, 0, 2, 2}, "", true},                // the whole grid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    eMatrix& m = Hold(Letters(c.rows, c.columns));
    const MatrixEditResult r = BackspaceInMatrix(ed, m, c.block, -1);
    if (c.gone) {
      EXPECT_EQ(r.matrix, nullptr);
      EXPECT_EQ(Items(*root_->child(0)), c.after);
    } else {
      ASSERT_NE(r.matrix, nullptr);
      EXPECT_EQ(Cells(*r.matrix), c.after);
    }
  }
}

TEST_F(MatrixTest, BackspaceAtTheLeftEdgeGoesOnBeforeTheMatrix) {
  auto row = Row({"ab"});
  row = std::unique_ptr<eSimpString>(static_cast<eSimpString*>(row->replaceRange(1, 1, 1)));
  row->setChild(1, Letters(2, 2));
  root_ = NewHeader(std::move(row), 0);
  eMatrix& m = *static_cast<eMatrix*>(root_->child(0)->child(1));
  EXPECT_EQ(BackspaceInMatrix(ed, m, {0, 0, 2, 0}, -1).matrix, nullptr);
  EXPECT_EQ(Items(*root_->child(0)), "a|<<a>|<b>|<c>|<d>>");  // the word before lost its last letter
}

}  // namespace
}  // namespace calvora::objects_test
