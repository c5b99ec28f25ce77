#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/errors.h"
#include "core/obj.h"
#include "core/obj_lifetime.h"
#include "core/range.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

// A numeric engine that knows integers, a name "ten" and records bindings.
struct FakeEngine {
  static inline std::map<std::string, double> bound;
  static inline int unbinds = 0;
  static double Calc(ObjHandle e) {
    if (TypeOf(e) == kObjInteger) return IntValue(e);
    if (TypeOf(e) == kObjName && std::string(LeafText(e)) == "ten") return 10;
    RaiseError(745);
  }
  static void Bind(ObjHandle v, double x) { bound[test::TreeText(v)] = x; }
  static void Unbind(ObjHandle v) {
    bound.erase(test::TreeText(v));
    ++unbinds;
  }
};

class RangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeEngine::bound.clear();
    FakeEngine::unbinds = 0;
    SetRangeHooks({FakeEngine::Calc, FakeEngine::Bind, FakeEngine::Unbind});
  }
  void TearDown() override { SetRangeHooks({}); }
  test::TreeBuilder b;
};

TEST_F(RangeTest, ByCountAndByIncrement) {
  ObjHandle eq = b.Build("=(@t, :(0, ten))");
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
  EXPECT_EQ(FakeEngine::bound["@t"], 1.5);
  FreeRange(&r);
  EXPECT_TRUE(FakeEngine::bound.empty());
  EXPECT_EQ(FakeEngine::unbinds, 1);
  EXPECT_FALSE(r.equation);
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
  EXPECT_EQ(RunGuarded([&] { InitRangeFromEq(&r, unknown, 1, kRangeByCount); }), 745);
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
