// The measure pass: the box cache by level, automatic collapse, the parenthesis styles,
// absolute boxes, incremental re-layout, and a raise out of a layout.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "display/display_fixture.h"
#include "display/layout/obj_layout.h"
#include "display/layout/parens.h"

namespace calvora::display_test {
namespace {

class LayoutPassTest : public DisplayTest {};

TEST_F(LayoutPassTest, ANodeCachedAtOneLevelIsLaidOutAgainAtAnother) {
  ObjHandle x = Tree("x");
  DisplayContext ctx(measurePort, settings);
  EXPECT_EQ(SizeObjAt(ctx, x, 0).height, 15);
  EXPECT_EQ(SizeObjAt(ctx, x, 1).height, 11);
  EXPECT_EQ(SizeObjAt(ctx, x, 2).height, 10);
  EXPECT_EQ(ctx.nodesMeasured, 3);
  SizeObjAt(ctx, x, 2);
  EXPECT_EQ(ctx.nodesMeasured, 3);  // cached at that level
}

class CollapseTest : public LayoutPassTest {
 protected:
  CollapseTest() {
    settings.autoHide = true;
    measurePort.metrics.charWidth = 600;  // every name wider than 32 times the scale
  }
  ObjHandle Simplified(const char* text) {
    ObjHandle t = Tree(text);
    SetFlags(t, kFlagSimplified, 0);
    return t;
  }
};

TEST_F(CollapseTest, LargeSimplifiedFractionFoldsIntoAMarker) {
  ObjHandle f = Simplified("/(a, b)");
  LayoutSize s = Measure(f);
  EXPECT_TRUE(FlagsOf(f) & kFlagCollapsed);
  EXPECT_FALSE(FlagsOf(f) & kFlagSimplified);
  EXPECT_EQ(s.width, 28);   // 2 x level size
  EXPECT_EQ(s.height, 14);  // level size
  EXPECT_EQ(s.baseline, 7);
  EXPECT_TRUE(FlagsOf(GetChild(f, 0)) & kFlagHidden);
}

TEST_F(CollapseTest, RelationsAndSmallOrUnsimplifiedNodesStayOpen) {
  EXPECT_FALSE(FlagsOf(Simplified("=(a, b)")) & kFlagCollapsed);
  ObjHandle r = Simplified("=(a, b)");
  Measure(r);
  EXPECT_FALSE(FlagsOf(r) & kFlagCollapsed);
  ObjHandle plain = Tree("/(a, b)");
  Measure(plain);
  EXPECT_FALSE(FlagsOf(plain) & kFlagCollapsed);
  settings.autoHide = false;
  ObjHandle off = Simplified("/(a, b)");
  Measure(off);
  EXPECT_FALSE(FlagsOf(off) & kFlagCollapsed);
}

TEST_F(CollapseTest, LargeSumKeepsOneTermBeforeAMarker) {
  ObjHandle sum = Simplified("+(a, b, c)");
  LayoutSize s = Measure(sum);
  EXPECT_TRUE(FlagsOf(sum) & kFlagCollapsed);
  // a (600 + 5 units), the gaps around "+" (600 wide too) and the marker.
  EXPECT_EQ(s.width, 605 + 2 + 600 + 2 + 28);
  EXPECT_FALSE(FlagsOf(GetChild(sum, 0)) & kFlagHidden);
  EXPECT_TRUE(FlagsOf(GetChild(sum, 1)) & kFlagHidden);
  EXPECT_EQ(BoxText(GetChild(sum, 2)), "0,0,0,0/0");
}

TEST_F(LayoutPassTest, NestedParenthesesCycleRoundSquareCurly) {
  ObjHandle root = Tree("((((((((((x)))))");
  Measure(root);
  // The root grouping has no parentheses; each grouping inside it has.
  const int expected[] = {0, 1, 2, 0};
  ObjHandle n = GetChild(root, 0);
  for (int style : expected) {
    EXPECT_EQ(ObjPtr(n)->flags2 & kFlags2ParenMask, style);
    n = GetChild(n, 0);
  }
}

// A function's argument is in round brackets at any depth; the groupings around it and inside
// it keep their nesting styles: -(∫[-cos(x)] dx) as By Parts leaves it.
TEST_F(LayoutPassTest, AFunctionsArgumentIsInRoundBracketsAtAnyDepth) {
  ObjHandle root = Tree("-(j(*(-(;(cos, x)), #16, x)))");
  Measure(root);
  ObjHandle integral = GetChild(root, 0);
  ObjHandle negated = GetChild(GetChild(integral, 0), 0);
  ObjHandle argument = GetChild(GetChild(negated, 0), 1);
  EXPECT_EQ(ParenStyleOf(integral), kParenRound);
  EXPECT_EQ(ParenStyleOf(negated), kParenSquare);
  EXPECT_EQ(ObjPtr(argument)->flags2 & kFlags2ParenMask, kParenCurly) << "its nesting depth";
  EXPECT_EQ(ParenStyleOf(argument), kParenRound);
  // A grouping typed as the argument, inside another grouping: round too.
  ObjHandle grouped = Tree("((((;(sin, ((x))))");
  Measure(grouped);
  ObjHandle apply = GetChild(GetChild(grouped, 0), 0);
  ASSERT_EQ(TypeOf(apply), kObjApply);
  EXPECT_EQ(ParenStyleOf(GetChild(apply, 1)), kParenRound);
}

TEST_F(LayoutPassTest, AbsoluteBoxSumsTheAncestorsAndIsEmptyUnderADroppedLayout) {
  ObjHandle root = Tree("=(y, +(x, 1))");
  Measure(root);
  OffsetObjBox(root, 100, 50);
  Zone z;
  ASSERT_TRUE(GetObjAbsBox(At(root, {1, 1}), &z));
  EXPECT_EQ(z.left, 100 + 29 + 25);
  EXPECT_EQ(z.top, 50);
  EXPECT_EQ(z.right, z.left + 8);
  EXPECT_EQ(z.baseline, 8);
  SetFlags(At(root, {1}), 0, kFlagSizeCached);
  EXPECT_FALSE(GetObjAbsBox(At(root, {1, 1}), &z));
  EXPECT_EQ(z.left, 1);
  EXPECT_EQ(z.top, 1);
  EXPECT_EQ(z.right, -1);
  EXPECT_EQ(z.bottom, -1);
}

TEST_F(LayoutPassTest, RelayoutMeasuresOnlyTheDroppedChain) {
  ObjHandle root = Tree("=(+(a, *(2, b), c), /(+(x, y), ^(z, 2)))");
  DisplayContext ctx(measurePort, settings);
  const LayoutSize first = SizeObjAt(ctx, root, 0);
  const std::string before = BoxText(At(root, {1, 1, 0}));
  // The changed leaf and its ancestors lose their layout, as the invalidation does.
  for (ObjHandle n = At(root, {1, 1, 0}); n; n = ParentOf(n)) SetFlags(n, 0, kFlagSizeCached);
  ctx.nodesMeasured = 0;
  const LayoutSize again = SizeObjAt(ctx, root, 0);
  EXPECT_EQ(ctx.nodesMeasured, 4);
  EXPECT_EQ(again.width, first.width);
  EXPECT_EQ(BoxText(At(root, {1, 1, 0})), before);
  EXPECT_EQ(BoxText(At(root, {0, 1})), "25,0,46,15/8");  // a cached sibling keeps its place
}

TEST_F(LayoutPassTest, ACancelledLayoutLeavesLevelAndParenDepthAsTheyWere) {
  ObjHandle root = Tree("*(a, +(b, ^(+(c, d), 2)))");
  DisplayContext ctx(measurePort, settings);
  ctx.level = 1;
  ctx.parenDepth = 2;
  {
    AbortAfter abort(6);  // while the exponent is laid out at the second script level
    EXPECT_THROW(SizeObjAt(ctx, root, 0), CalvoraError);
  }
  EXPECT_EQ(ctx.level, 1);
  EXPECT_EQ(ctx.parenDepth, 2);
  // The layout finished later is the one a fresh context makes.
  SizeObjAt(ctx, root, 0);
  ObjHandle fresh = Tree("*(a, +(b, ^(+(c, d), 2)))");
  Measure(fresh);
  for (auto path : {std::initializer_list<int>{}, {1}, {1, 1}, {1, 1, 0}, {1, 1, 0, 1}}) {
    EXPECT_EQ(BoxText(At(root, path)), BoxText(At(fresh, path)));
    EXPECT_EQ(ObjPtr(At(root, path))->flags2, ObjPtr(At(fresh, path))->flags2);
  }
}

}  // namespace
}  // namespace calvora::display_test
