#include "calc/evaluator/calc_operators.h"

#include <gtest/gtest.h>

#include "calc/values/calc_stack.h"

namespace calvora {
namespace {

// 1 + 2 * 3 - 4 / 8 as a sum of three operands.
TEST(CalcOperators, NaryAndBinaryOperatorsCombineTheirOperands) {
  CalcScope scope;
  PushInteger(1);
  PushInteger(2);
  PushInteger(3);
  ASSERT_TRUE(CalcOperator('*', 2));
  PushInteger(4);
  PushInteger(8);
  ASSERT_TRUE(CalcOperator('/', 2));
  ASSERT_TRUE(CalcOperator('-', 1));
  ASSERT_TRUE(CalcOperator('+', 3));
  EXPECT_EQ(CalcStackCount(), 1);
  EXPECT_EQ(PopReal(), 6.5);
}

TEST(CalcOperators, UnknownTypesAndWrongCountsLeaveTheStackAlone) {
  CalcScope scope;
  PushInteger(1);
  EXPECT_FALSE(CalcOperator('v', 1));
  EXPECT_FALSE(CalcOperator('/', 1));
  EXPECT_FALSE(CalcOperator('^', 2));  // only one entry on the stack
  EXPECT_FALSE(CalcOperator('+', 0));
  EXPECT_EQ(CalcStackCount(), 1);
  ASSERT_TRUE(CalcOperator('!', 1));
  EXPECT_EQ(PopReal(), 1.0);
}

}  // namespace
}  // namespace calvora
