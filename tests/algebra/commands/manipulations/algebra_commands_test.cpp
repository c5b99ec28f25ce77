#include <gtest/gtest.h>

#include "algebra/commands/manipulations/algebra_commands.h"
#include "algebra/manip_engine_fixture.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using engine_test::EngineTest;

TEST_F(EngineTest, MatrixEditsActAtTheSelectedCell) {
  ObjHandle given = AddGiven("=(A, m(1, 2; 3, 4))");
  ObjHandle matrix = At(given, {0, 1});
  SelectOnly(GetChild(matrix, 1));  // row 0, column 1
  DoAppendMatrixRow();
  EXPECT_EQ(test::TreeText(matrix), "m(1, 2; 3, 4; ?, ?)");
  EXPECT_EQ(doc_.selection.size(), 1u);
  EXPECT_EQ(doc_.selection[0].obj, matrix);

  SelectOnly(GetChild(matrix, 1));
  DoDeleteMatrixColumn();
  EXPECT_EQ(test::TreeText(matrix), "m(1; 3; ?)");
  SelectOnly(GetChild(matrix, 2));  // row 2
  DoDeleteMatrixRow();
  EXPECT_EQ(test::TreeText(matrix), "m(1; 3)");
  SelectOnly(matrix);
  DoAppendMatrixColumn();
  EXPECT_EQ(test::TreeText(matrix), "m(1, ?; 3, ?)");
  int rows = 0, columns = 0;
  GetMatrixDims(matrix, &rows, &columns);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(columns, 2);

  SelectOnly(At(given, {0, 0}));  // no matrix there
  DoAppendMatrixRow();
  EXPECT_EQ(test::TreeText(matrix), "m(1, ?; 3, ?)");
}

}  // namespace
}  // namespace calvora
