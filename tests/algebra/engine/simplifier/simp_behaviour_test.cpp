#include <gtest/gtest.h>

#include "algebra/engine/simplifier/simp.h"
#include "algebra/record/switches.h"
#include "core/nodes/constructors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

TEST(Simplifier, MarksTheNodesItBuilds) {
  ObjHandle s = SimpExpr(UniqueTree(BuildTree("=(+(x, x), y)"))).release();
  ASSERT_EQ(TreeText(s), "=(*(2, x), y)");
  ObjHandle product = GetChild(s, 0);
  EXPECT_TRUE(FlagsOf(product) & kFlagSimplified);
  EXPECT_TRUE(FlagsOf(GetChild(product, 0)) & kFlagSimplified);
  EXPECT_FALSE(FlagsOf(GetChild(s, 1)) & kFlagSimplified);  // y was kept as it was
  EXPECT_FALSE(FlagsOf(s) & kFlagSimplified);
  DisposeObj(s);
}

TEST(Simplifier, CopyUnlessConsumedAndNoLeaks) {
  std::size_t cells = LiveCellCount();
  ObjHandle e = BuildTree("*(+(x, 1), +(x, 1), /(1, 3), 3)");
  ObjHandle s = SimpCopy(e).release();
  EXPECT_EQ(TreeText(e), "*(+(x, 1), +(x, 1), /(1, 3), 3)");
  EXPECT_EQ(TreeText(s), "^(+(x, 1), 2)");
  DisposeObj(e);
  DisposeObj(s);
  EXPECT_EQ(LiveCellCount(), cells);
}

TEST(Simplifier, OnePassWithoutAutomaticSimplification) {
  // A Simplify rule's result is simplified only by a later pass.
  ObjHandle theory = NewCaseTheory();
  InsertChild(theory, 1, NewSimplifyRule(BuildTree(";(f, `p)"), BuildTree("+(`p, `p)")));
  SetTheory(theory);
  {
    SwitchScope off(AutoSimplifyFlag(), 0);
    ObjHandle s = SimpExpr(UniqueTree(BuildTree(";(f, x)"))).release();
    EXPECT_EQ(TreeText(s), "+(x, x)");
    DisposeObj(s);
  }
  ObjHandle s = SimpExpr(UniqueTree(BuildTree(";(f, x)"))).release();
  EXPECT_EQ(TreeText(s), "*(2, x)");
  DisposeObj(s);
  ClearTheory();
  DisposeObj(theory);
}

// The arbitrary constant an integral of zero gets: c100 in the default naming settings
// (base c, counter 100).
TEST(Simplifier, IntegralOfZero) {
  {
    SwitchScope casing(AutoCasingFlag(), 1);
    ObjHandle s = SimpExpr(UniqueTree(BuildTree("j(*(0, #16, x))"))).release();
    EXPECT_EQ(TreeText(s), "_(c, 100)");  // 0 + c100, then the 0 goes
    DisposeObj(s);
    SwitchScope onePass(AutoSimplifyFlag(), 0);
    s = SimpExpr(UniqueTree(BuildTree("j(*(*(x, 0), #16, x))"))).release();
    EXPECT_EQ(TreeText(s), "+(0, _(c, 100))");
    DisposeObj(s);
  }
  {
    SwitchScope casing(AutoCasingFlag(), 0);
    ObjHandle s = SimpExpr(UniqueTree(BuildTree("j(*(0, #16, x))"))).release();
    EXPECT_EQ(TreeText(s), "0");
    DisposeObj(s);
  }
  // An integral nothing resolves keeps its differential and variable; only the integrand is
  // simplified.
  ObjHandle s = SimpExpr(UniqueTree(BuildTree("j(*(x, x, ;(#256, ^(x, 3)), #16, x))"))).release();
  EXPECT_EQ(TreeText(s), "j(*(^(x, 2), ;(#256, ^(x, 3)), #16, x))");
  DisposeObj(s);
}

TEST(Simplifier, LeavesRulePatternsAlone) {
  ObjHandle rule = NewTransformRule(BuildTree("+(`p, `p)"), BuildTree("*(2, `p)"));
  ObjHandle s = SimpCopy(rule).release();
  EXPECT_EQ(TreeText(GetChild(s, 0)), "+(`p, `p)");
  DisposeObj(s);
  DisposeObj(rule);
}

TEST(Simplifier, LargeNumbersStayExactOrBecomeReal) {
  ObjHandle s = SimpExpr(UniqueTree(BuildTree("*(^(2, 100), ^(2, 100), /(1, ^(2, 199)))"))).release();
  EXPECT_EQ(TreeText(s), "2");
  DisposeObj(s);
  // Past 255 digits a product becomes a real, never a wrapped integer.
  s = SimpExpr(UniqueTree(BuildTree("*(^(10, 200), ^(10, 100))"))).release();
  EXPECT_EQ(TypeOf(s), kObjReal);
  EXPECT_DOUBLE_EQ(RealValue(s), 1e300);
  DisposeObj(s);
  s = SimpExpr(UniqueTree(BuildTree("+(n\"99999999999999999999\", 1)"))).release();
  EXPECT_EQ(TreeText(s), "n\"100000000000000000000\"");
  DisposeObj(s);
  s = SimpExpr(UniqueTree(BuildTree("^(0, 0)"))).release();
  EXPECT_EQ(TreeText(s), "^(0, 0)");
  DisposeObj(s);
}

}  // namespace
}  // namespace calvora
