#include "editing/clicks/click_obj.h"

#include <gtest/gtest.h>

#include "core/nodes/obj.h"
#include "editing/clicks/click_fixture.h"
#include "editing/selection.h"

namespace calvora::click_test {
namespace {

// abc·(x + y): the product 0..100, the name abc 0..24 (edges 0, 9, 17, 24), the sum 40..80
// with the room of its parentheses 5 on each side (35..85), x 40..48 and y 72..80.
class ClickMathTest : public ClickTest {
 protected:
  ClickMathTest() {
    product_ = Box(Tree("*(abc, +(x, y))"), 0, 0, 100, 20, "P");
    Box(GetChild(product_, 0), 0, 0, 24, 20, "abc");
    ObjHandle sum = Box(GetChild(product_, 1), 40, 0, 80, 20, "S");
    Box(GetChild(sum, 0), 0, 0, 8, 20, "x");
    Box(GetChild(sum, 1), 32, 0, 40, 20, "y");
  }
  std::string At(int x0, int x1, bool doubleClick = false) {
    return Text(Click(product_, Point{x0, 10}, Point{x1, 10}, doubleClick));
  }
  ObjHandle product_;
};

TEST_F(ClickMathTest, WhatAPressOrADragAtEachPointSelects) {
  struct Case {
    int anchor, point;
    const char* selects;
  } cases[] = {
      {10, 10, "abc 1..1"},  // between the first and second letters
      {17, 17, "abc 2..2"},  // between the second and third
      {10, 23, "abc 1..3"},  // a drag over the last two letters
      {1, 23, "abc 0..3"},
      {36, 36, "S -3"},      // at the outer edge of the left parenthesis
      {38, 38, "S -2"},      // on the parenthesis: the sum with its parentheses
      {84, 84, "S -4"},      // at the outer edge of the right parenthesis
      {60, 60, "S 1..1"},    // between the operands of the sum
      {60, 78, "S 1..2"},    // from there into y: the run of y
      {43, 43, "x 0..0"},    // a one-letter name keeps a caret a pixel either side of its middle
      {44, 44, "x 1..1"},    //   exactly at its middle: the caret after it
      {45, 45, "x 1..1"},
      {41, 47, "x 0..1"},    //   a drag across it selects it
      {95, 95, "P 2..2"},    // after the last operand of the product
      {28, 30, "P 1..1"},    // between abc and the parenthesis
      {10, 60, "P 0..1"},    // a drag from abc to short of the sum's middle: abc
      {10, 70, "P 0..2"},    //   and past it: the run of both operands
  };
  for (const Case& c : cases)
    EXPECT_EQ(At(c.anchor, c.point), c.selects) << c.anchor << " to " << c.point;
}

TEST_F(ClickMathTest, ADoubleClickSelectsTheWholeNode) {
  EXPECT_EQ(At(10, 10, true), "abc -1");
  EXPECT_EQ(At(60, 60, true), "S -1");
}

TEST_F(ClickMathTest, HiddenNodesAreSkippedAndCollapsedOnesSelectedWhole) {
  ObjHandle sum = GetChild(product_, 1);
  ObjPtr(GetChild(sum, 0))->flags |= kFlagHidden;
  EXPECT_EQ(At(44, 44), "S 0..0") << "the sum takes a click on its hidden operand";
  ObjPtr(GetChild(product_, 0))->flags |= kFlagCollapsed;
  EXPECT_EQ(At(10, 10), "abc -1");
  ObjPtr(sum)->flags |= kFlagCollapsed;
  EXPECT_NE(At(60, 60), "S -1") << "a collapsed sum keeps its positions";
}

TEST_F(ClickMathTest, APointOutsideTheTreeTakesNothing) {
  EXPECT_EQ(Text(Click(product_, Point{150, 10}, Point{150, 10})), "none");
  EXPECT_EQ(Text(Click(product_, Point{10, 10}, Point{150, 10})), "none")
      << "a drag out of the tree";
}

// A node with no operands of the subtree kind (the question mark): an insertion point within
// two units of an edge, the node itself in between.
TEST_F(ClickTest, EdgesOfANodeWithoutChildren) {
  ObjHandle eq = Box(Tree("=(?, y)"), 0, 0, 60, 20);
  Box(GetChild(eq, 0), 0, 0, 20, 20, "?");
  Box(GetChild(eq, 1), 40, 0, 48, 20);
  auto at = [&](int a, int p) { return Text(Click(eq, Point{a, 5}, Point{p, 5})); };
  EXPECT_EQ(at(1, 1), "? -3");
  EXPECT_EQ(at(1, 10), "? -1") << "a drag from the left edge to the middle";
  EXPECT_EQ(at(19, 19), "? -4");
  EXPECT_EQ(at(10, 10), "? -1");
}

TEST_F(ClickTest, ADoubleClickOnANegationInASumSelectsTheSum) {
  ObjHandle sum = Box(Tree("+(a, -(b))"), 0, 0, 60, 20, "sum");
  Box(GetChild(sum, 0), 0, 0, 8, 20);
  ObjHandle neg = Box(GetChild(sum, 1), 20, 0, 50, 20, "neg");
  Box(GetChild(neg, 0), 20, 0, 28, 20);
  EXPECT_EQ(Text(Click(sum, Point{25, 5}, Point{25, 5})), "neg -1");
  EXPECT_EQ(Text(Click(sum, Point{25, 5}, Point{25, 5}, true)), "sum -1");
}

// A 3 x 3 matrix 0..90 by 0..60 (columns 30 wide, rows 20 high) with small elements in the
// middle of their cells.
class ClickMatrixTest : public ClickTest {
 protected:
  ClickMatrixTest() {
    matrix_ = Box(Tree("m(a, b, c; d, e, f; g, h, k)"), 0, 0, 90, 60, "M");
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        Box(GetChild(matrix_, FirstElement() + r * 3 + c), c * 30 + 10, r * 20 + 5, c * 30 + 20,
            r * 20 + 15, std::string(1, "abcdefghk"[r * 3 + c]));
  }
  int FirstElement() const { return ChildCount(matrix_) - 9; }
  std::string Drag(Point a, Point p) { return Text(Click(matrix_, a, p)); }
  ObjHandle matrix_;
};

TEST_F(ClickMatrixTest, BlocksOfCells) {
  EXPECT_EQ(Drag({35, 25}, {85, 55}), "M 1,1..3,3") << "the lower right 2 x 2 cells";
  EXPECT_EQ(Drag({85, 55}, {35, 25}), "M 1,1..3,3") << "dragged the other way";
  EXPECT_EQ(Drag({28, 5}, {32, 50}), "M 0,1..3,1") << "between two columns: all rows";
  EXPECT_EQ(Drag({5, 38}, {80, 42}), "M 2,0..2,3") << "between two rows: all columns";
  EXPECT_EQ(Drag({16, 8}, {16, 8}), "a 1..1") << "a press on an element goes to it";
}

TEST_F(ClickMatrixTest, AMatrixTooSmallForItsRowsSelectsNothing) {
  Box(matrix_, 0, 0, 90, 2, "M");
  for (int i = FirstElement(); i < ChildCount(matrix_); ++i) Box(GetChild(matrix_, i), 0, 0, 0, 0);
  EXPECT_EQ(Drag({5, 1}, {60, 1}), "none");
}

TEST_F(ClickMatrixTest, ADoubleClickSelectsTheMatrix) {
  EXPECT_EQ(Text(Click(matrix_, Point{35, 25}, Point{35, 25}, true)), "M -1");
}

}  // namespace
}  // namespace calvora::click_test
