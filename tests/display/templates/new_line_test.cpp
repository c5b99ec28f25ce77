#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "display/templates/matrix.h"
#include "display/templates/new_line.h"
#include "display/templates/rules.h"
#include "display/templates/scripts.h"
#include "template_fixture.h"

namespace calvora::objects_test {
namespace {

class NewLineTest : public TemplateTest {
 protected:
  template <class T>
  T& Hold(std::unique_ptr<T> node) {
    return HoldUnder(std::move(node), 0, false);
  }
  eExpr& Row0() { return *root_->child(0); }
  static std::string Cells(const eMatrix& m) {
    std::string out;
    for (int r = 0; r < m.rows(); ++r) {
      if (r) out += "/";
      for (int c = 0; c < m.columns(); ++c) out += (c ? " " : "") + (m.cell(r, c) ? Items(*m.cell(r, c)) : "-");
    }
    return out;
  }
};

TEST_F(NewLineTest, ANewLineInAFieldMakesTwoLinesAndAnotherAddsAThird) {
  eFraction& f = Hold(NewFraction(Row({"ab", "cd"}), Row({"e"})));
  ed.current = {f.child(0), 1, 1};
  ASSERT_TRUE(NewLineOrField(ed, f, 0, true));
  const eExpr& field = *f.child(0);
  ASSERT_EQ(field.count(), 1);
  ASSERT_TRUE(field.child(0)->isDxMatrix());
  auto& grid = *static_cast<eDxMatrix*>(field.child(0));
  EXPECT_EQ(Cells(grid), "ab/cd");
  EXPECT_EQ(grid.options.tightEdges, 1);
  EXPECT_EQ(grid.options.ownRowHeights, 1);
  EXPECT_EQ(ed.current, (TextSelRec{grid.cell(1, 0), 0, 0}));
  ed.current = {grid.cell(1, 0), 1, 1};  // after "cd"
  ASSERT_TRUE(NewLineOrField(ed, grid, 1, true));
  auto& three = *static_cast<eDxMatrix*>(f.child(0)->child(0));
  EXPECT_EQ(Cells(three), "ab/cd/");
  EXPECT_EQ(ed.current, (TextSelRec{three.cell(2, 0), 0, 0}));
  Measure(*root_);
  EXPECT_GT(three.rowY(3), three.rowY(2));
}

TEST_F(NewLineTest, ANewFieldSplitsAFieldSideBySideAndGrowsTheGrid) {
  eRoot& r = Hold(NewRoot(Row({"ab", "cd"}), nullptr));
  ed.current = {r.child(0), 1, 1};
  ASSERT_TRUE(NewLineOrField(ed, r, 0, false));
  auto& grid = *static_cast<eDxMatrix*>(r.child(0)->child(0));
  EXPECT_EQ(Cells(grid), "ab cd");
  EXPECT_EQ(grid.options.tightEdges, 0);
  ed.current = {grid.cell(0, 1), 1, 1};  // the last column of one row: a column is added
  NewLineOrField(ed, grid, 1, false);
  auto& wider = *static_cast<eDxMatrix*>(r.child(0)->child(0));
  EXPECT_EQ(Cells(wider), "ab cd ");
  EXPECT_EQ(ed.current, (TextSelRec{wider.cell(0, 2), 0, 0}));
}

TEST_F(NewLineTest, ANewFieldInAGridOfTwoRowsMovesTheRestIntoTheNextCell) {
  auto m = NewDxMatrix(2, 2, nullptr);
  m->setCell(0, 0, Row({"x", "y"}));
  m->setCell(0, 1, Row({"b"}));
  m->setCell(1, 0, Row({"c"}));
  m->setCell(1, 1, Row({"d"}));
  eDxMatrix& grid = Hold(std::move(m));
  ed.current = {grid.cell(0, 0), 1, 1};
  NewLineOrField(ed, grid, 0, false);
  EXPECT_EQ(Cells(grid), "x y|b/c d");
  EXPECT_EQ(ed.current, (TextSelRec{grid.cell(0, 1), 0, 2}));
}

TEST_F(NewLineTest, ANewFieldInATensorAddsAnIndexUntilItHoldsFifteen) {
  auto t = NewTensor(Row({"T"}), 2);
  t->subtype = 0x2;  // index 1 upper
  t->setChild(1, Row({"i", "j"}));
  Hold(std::move(t));
  auto tensor = [&] { return static_cast<eTensor*>(Row0().child(0)); };
  ed.current = {tensor()->child(1), 1, 1};
  NewLineOrField(ed, *tensor(), 1, false);
  EXPECT_EQ(tensor()->count(), 3);
  EXPECT_EQ(Items(*tensor()), "<T>|<i>|<j>");
  EXPECT_EQ(tensor()->subtype, 0x2u);  // the new index is lower
  EXPECT_EQ(ed.current, (TextSelRec{tensor()->child(2), 0, 1}));
  while (tensor()->count() < 15) {
    ed.current = {tensor()->child(1), 0, 0};
    NewLineOrField(ed, *tensor(), 1, false);
  }
  EXPECT_EQ(beeps.count, 0);
  ed.current = {tensor()->child(1), 0, 0};
  NewLineOrField(ed, *tensor(), 1, false);
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(tensor()->count(), 15);
}

TEST_F(NewLineTest, JoiningIndicesMergesThemAndABareBaseReplacesTheTensor) {
  auto t = NewTensor(Row({"T"}), 3);
  t->subtype = 0x4;  // index 2 upper
  t->setChild(1, Row({"i"}));
  t->setChild(2, Row({"j"}));
  Hold(std::move(t));
  auto* tensor = static_cast<eTensor*>(Row0().child(0));
  tensor->joinAtChild(ed, 2);
  tensor = static_cast<eTensor*>(Row0().child(0));
  EXPECT_EQ(Items(*tensor), "<T>|<i|j>");
  EXPECT_EQ(tensor->subtype, 0u);
  EXPECT_EQ(ed.current, (TextSelRec{tensor->child(1), 1, 1}));
  tensor->joinAtChild(ed, 1);
  EXPECT_EQ(Items(Row0()), "T|i|j");
  EXPECT_EQ(ed.current, (TextSelRec{&Row0(), 1, 1}));
}

}  // namespace
}  // namespace calvora::objects_test
