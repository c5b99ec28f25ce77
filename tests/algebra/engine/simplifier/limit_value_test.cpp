#include <gtest/gtest.h>

#include <cmath>

#include "algebra/engine/simplifier/limit_value.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;

// The walk finds an undefined part at any depth, and a quotient by what the zero test takes
// for zero; the test decides, so a caller may take only a literal zero or what expands to 0.
TEST(LimitValue, HoldsUndefinedFindsUndefinedPartsByTheGivenZeroTest) {
  bool (*const literal)(ObjHandle) = IsZero;
  bool (*const everyDenominator)(ObjHandle) = [](ObjHandle) { return true; };
  struct Case {
    const char* tree;
    bool (*isZero)(ObjHandle);
    bool undefined;
  };
  const Case cases[] = {
      {"+(a, *(b, ?))", literal, true},
      {"+(a, *(b, c))", literal, false},
      {"+(1, /(a, 0))", literal, true},
      {"+(1, /(a, -(0)))", literal, true},
      {"/(a, -(b, b))", literal, false},
      {"/(a, -(b, b))", everyDenominator, true},
      {"^(x, 2)", everyDenominator, false},
  };
  for (const Case& c : cases) {
    ObjHandle tree = BuildTree(c.tree);
    EXPECT_EQ(HoldsUndefined(tree, c.isZero), c.undefined) << c.tree;
    DisposeObj(tree);
  }
  EXPECT_TRUE(HoldsUndefined(kNoObj, literal));
}

TEST(LimitValue, InfiniteLimitTakesItsSideFromTheSign) {
  EXPECT_EQ(InfiniteLimit(2.5).kind, LimitValue::kPlusInfinity);
  EXPECT_EQ(InfiniteLimit(-1).kind, LimitValue::kMinusInfinity);
  EXPECT_EQ(InfiniteLimit(0).kind, LimitValue::kUnknown);
  EXPECT_EQ(InfiniteLimit(std::nan("")).kind, LimitValue::kUnknown);
  EXPECT_EQ(SignOf(InfiniteLimit(-3)), -1);
  EXPECT_TRUE(IsInfinite(InfiniteLimit(1)));
  EXPECT_FALSE(IsInfinite(FiniteLimit(BuildTree("2"))));
}

}  // namespace
}  // namespace calvora
