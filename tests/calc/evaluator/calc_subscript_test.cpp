// Subscripts of matrices: A[r, c] by 1-based row and column, v[i] on a one-row or
// one-column matrix, undefined off the matrix, and no value for a base that is no matrix.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/evaluator/calc_bindings.h"
#include "calc/calc_messages.h"
#include "calc/values/calc_stack.h"
#include "calc/evaluator/calculator.h"
#include "calc/evaluator/range.h"
#include "../calc_eval_fixture.h"
#include "core/errors.h"

namespace calvora {
namespace {

using calc_test::CalcEvalTest;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST_F(CalcEvalTest, SubscriptsPickMatrixEntries) {
  struct Case {
    const char* tree;
    double expected;
  } cases[] = {
      {"_(m(1, 2; 3, 4), 2, 1)", 3},
      {"_(m(1, 2; 3, 4), 1, 2)", 2},
      {"_(m(1, 2; 3, 4), +(1, 1), *(2, 1))", 4},  // subscripts are calculated
      {"_(m(1.5, 2; 3, 4), 1, 1)", 1.5},
      {"_(m(1, 2, 3; 4, 5, 6), 2, 3)", 6},
      {"_(,(7, 8, 9), 3)", 9},             // one row, one index
      {"_(m(7; 8; 9), 2)", 8},             // one column, one index
      {"_(m(1, 2; 3, 4), 3, 1)", kNaN},    // row out of range
      {"_(m(1, 2; 3, 4), 1, 0)", kNaN},    // column 0
      {"_(m(1, 2; 3, 4), -(1), 1)", kNaN}, // negative
      {"_(m(1, 2; 3, 4), 1.5, 1)", kNaN},  // not a whole number
      {"_(m(1, 2; 3, 4), ?, 1)", kNaN},    // undefined index
      {"_(m(1, 2; 3, 4), 2)", kNaN},       // one index on a square matrix
      {"_(,(7, 8, 9), 4)", kNaN},
  };
  for (const Case& c : cases) ExpectReal(c.tree, c.expected, 0);
}

TEST_F(CalcEvalTest, SubscriptedDefinedMatrixFollowsItsDefinition) {
  Define("=(@A, m(1, 2; 3, 4; 5, 6))");
  ExpectReal("_(@A, 3, 2)", 6, 0);
  ExpectReal("_(@A, 4, 2)", kNaN, 0);
}

// A base that is no matrix has no value, as before subscripts of matrices had one.
TEST_F(CalcEvalTest, SubscriptOfANonMatrixHasNoValue) {
  for (const char* tree : {"_(3, 1)", "_(@k, 1)", "_(,(7, 8), 1, 1, 1)", "_(foo, 2)"})
    EXPECT_EQ(RaisedBy(tree), kMsgCalcNotReal) << tree;
}

// A subscripted name such as k_3 carries a value of its own, as range variables need.
TEST_F(CalcEvalTest, SubscriptedNamesTakeBindings) {
  ObjHandle k3 = Tree("_(@k, 3)");
  ScopedVarBinding binding(k3, RealValue(7));
  EXPECT_EQ(CalcReal(k3), 7);
  EXPECT_EQ(RaisedBy("_(@k, 4)"), kMsgCalcNotReal);  // another subscript is another name
}

// A range whose end is a matrix runs over the matrix's rows.
TEST_F(CalcEvalTest, ARangeEndingAtAMatrixCountsItsRows) {
  Define("=(@A, m(1, 2; 3, 4; 5, 6))");
  Range r;
  ASSERT_EQ(RunGuarded([&] { InitRangeFromEq(&r, Tree("=(@k, :(1, @A))"), 1, kRangeByIncrement); }), 0);
  EXPECT_EQ(r.end, 3);
  EXPECT_EQ(r.count(), 3);
  FreeRange(&r);
}

}  // namespace
}  // namespace calvora
