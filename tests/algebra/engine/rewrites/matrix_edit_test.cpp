#include <gtest/gtest.h>

#include "algebra/engine/rewrites/matrix_edit.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

std::string Dims(ObjHandle m) {
  int r = 0, c = 0;
  GetMatrixDims(m, &r, &c);
  return std::to_string(r) + "x" + std::to_string(c) + ":" + std::to_string(ChildCount(m));
}

TEST(MatrixEdit, RowsAndColumnsKeepTheDimensionWord) {
  ObjHandle m = BuildTree("m(a, b; c, d)");
  ASSERT_TRUE(AppendMatrixRow(m));
  EXPECT_EQ(TreeText(m), "m(a, b; c, d; ?, ?)");
  EXPECT_EQ(Dims(m), "3x2:6");
  ASSERT_TRUE(AppendMatrixColumn(m));
  EXPECT_EQ(TreeText(m), "m(a, b, ?; c, d, ?; ?, ?, ?)");
  EXPECT_EQ(Dims(m), "3x3:9");
  ASSERT_TRUE(DeleteMatrixRow(m, 1));
  EXPECT_EQ(TreeText(m), "m(a, b, ?; ?, ?, ?)");
  ASSERT_TRUE(DeleteMatrixColumn(m, 0));
  EXPECT_EQ(TreeText(m), "m(b, ?; ?, ?)");
  EXPECT_EQ(Dims(m), "2x2:4");
  EXPECT_FALSE(DeleteMatrixRow(m, 2));
  EXPECT_FALSE(DeleteMatrixColumn(m, -1));
  ASSERT_TRUE(DeleteMatrixRow(m, 0));
  EXPECT_FALSE(DeleteMatrixRow(m, 0));  // the last row stays
  EXPECT_EQ(Dims(m), "1x2:2");
  ObjHandle x = BuildTree("x");
  EXPECT_FALSE(AppendMatrixRow(x));
  DisposeObj(x);
  DisposeObj(m);
}

TEST(MatrixEdit, CopyAndPasteBlocks) {
  ObjHandle m = BuildTree("m(a, b, c; d, e, f; g, h, i)");
  ObjHandle block = CopySubMatrix(m, RangeFromBlock({1, 1, 3, 3}));
  EXPECT_EQ(TreeText(block), "m(e, f; h, i)");
  EXPECT_EQ(Dims(block), "2x2:4");
  EXPECT_FALSE(CopySubMatrix(m, RangeFromBlock({1, 1, 4, 3})));
  EXPECT_FALSE(CopySubMatrix(m, RangeFromBlock({1, 1, 1, 3})));  // an insertion line
  // A 1 x 2 content tiles a 3 x 3 block; a scalar fills one.
  ObjHandle row = BuildTree("m(1, 2)");
  ASSERT_TRUE(PasteIntoMatrix(m, RangeFromBlock({0, 0, 3, 3}), row));
  EXPECT_EQ(TreeText(m), "m(1, 2, 1; 1, 2, 1; 1, 2, 1)");
  ObjHandle scalar = BuildTree("z");
  ASSERT_TRUE(PasteIntoMatrix(m, RangeFromBlock({2, 2, 3, 3}), scalar));
  EXPECT_EQ(TreeText(m), "m(1, 2, 1; 1, 2, 1; 1, 2, z)");
  // Pasting a matrix into itself reads the content as it was.
  ASSERT_TRUE(PasteIntoMatrix(m, RangeFromBlock({0, 0, 3, 3}), m));
  EXPECT_EQ(TreeText(m), "m(1, 2, 1; 1, 2, 1; 1, 2, z)");
  EXPECT_FALSE(PasteIntoMatrix(m, RangeFromBlock({0, 0, 1, 4}), scalar));
  for (ObjHandle h : {m, block, row, scalar}) DisposeObj(h);
}

}  // namespace
}  // namespace calvora
