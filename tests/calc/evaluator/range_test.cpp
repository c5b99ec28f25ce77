#include <gtest/gtest.h>

#include "calc/evaluator/calc_bindings.h"
#include "calc/calc_messages.h"
#include "calc/evaluator/calculator.h"
#include "calc/evaluator/range.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

class RangeTest : public ::testing::Test {
 protected:
  void SetUp() override { InitCalculator(); }
  void TearDown() override { EXPECT_EQ(VarBindingCount(), 0); }
  test::TreeBuilder b;
};

TEST_F(RangeTest, ByCountAndByIncrement) {
  ObjHandle eq = b.Build("=(@t, :(0, *(2, 5)))");  // the ends are calculated
  Range r;
  InitRangeFromEq(&r, eq, 4, kRangeByCount);
  EXPECT_EQ(r.start, 0);
  EXPECT_EQ(r.end, 10);
  EXPECT_EQ(r.step, 2.5);
  EXPECT_EQ(r.count(), 5);
  EXPECT_EQ(r.first(), 0);
  EXPECT_EQ(test::TreeText(r.variable), "@t");
  InitRangeFromEq(&r, eq, 3, kRangeByIncrement);
  EXPECT_EQ(r.step, 3);
  EXPECT_EQ(r.last, 3);  // 0, 3, 6, 9
  EXPECT_FALSE(RangeDone(r));
  r.index = 4;
  EXPECT_TRUE(RangeDone(r));
  FreeRange(&r);
  DisposeObj(eq);  // the range kept a copy of its own
}

TEST_F(RangeTest, PutBindsAndReleaseUnbinds) {
  ObjHandle eq = b.Build("=(@t, :(1, 2))");
  Range r;
  StartRange(eq, &r, 10, kRangeByCount);
  DisposeObj(eq);
  r.put(1.5);
  EXPECT_EQ(r.value, 1.5);
  EXPECT_EQ(VarBindingCount(), 1);
  ObjHandle t = b.Build("*(2, @t)");
  EXPECT_EQ(CalcReal(t), 3.0);  // the variable has the range's value
  r.put(2);
  EXPECT_EQ(CalcReal(t), 4.0);
  EXPECT_EQ(VarBindingCount(), 1) << "a new value replaces the old binding";
  FreeRange(&r);
  EXPECT_EQ(VarBindingCount(), 0);
  EXPECT_EQ(RunGuarded([&] { CalcReal(t); }), kMsgUndefinedValue);
  ClearErrorFlag();
  EXPECT_FALSE(r.equation);
  DisposeObj(t);
}

TEST_F(RangeTest, Errors) {
  Range r;
  ObjHandle notRange = b.Build("=(@t, 5)");
  EXPECT_EQ(RunGuarded([&] { InitRangeFromEq(&r, notRange, 1, kRangeByCount); }), kMsgNotARange);
  ObjHandle notVar = b.Build("=(t, :(1, 2))");
  EXPECT_EQ(RunGuarded([&] { InitRangeFromEq(&r, notVar, 1, kRangeByCount); }), kMsgNotARange);
  ObjHandle eq = b.Build("=(@t, :(1, 2))");
  EXPECT_EQ(RunGuarded([&] { InitRangeFromEq(&r, eq, 0, kRangeByIncrement3); }), kMsgZeroIncrement);
  ObjHandle unknown = b.Build("=(@t, :(1, y))");
  EXPECT_EQ(RunGuarded([&] { InitRangeFromEq(&r, unknown, 1, kRangeByCount); }), kMsgUndefinedValue);
  ClearErrorFlag();
  EXPECT_TRUE(RangeDone(r));  // the failed calls left the range empty
  for (ObjHandle h : {notRange, notVar, eq, unknown}) DisposeObj(h);
}

TEST_F(RangeTest, EmptyAndUnboundedRanges) {
  ObjHandle down = b.Build("=(@t, :(5, 1))");
  Range r;
  InitRangeFromEq(&r, down, 1, kRangeByIncrement);
  EXPECT_TRUE(RangeDone(r));
  EXPECT_EQ(r.count(), 0);
  StartRange(down, &r, 4, kRangeUnbounded);
  EXPECT_EQ(r.step, -1);
  r.index = 1000000;
  EXPECT_FALSE(RangeDone(r));
  FreeRange(&r);
  DisposeObj(down);
}

}  // namespace
}  // namespace calvora
