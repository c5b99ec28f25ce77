#include <gtest/gtest.h>

#include <string>

#include "core/knowledge/independence.h"
#include "core/knowledge/matcher.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::TreeText;

struct MatchCase {
  const char* expr;
  const char* pattern;
  bool matches;
};

// @x is a declared variable, @c:1 a declared constant, #1 pi, #16 the differential d.
const MatchCase kLetterClasses[] = {
    {"3", "`n", true},
    {"-(3)", "`n", false},  // no negative number binds i-n
    {"2.5", "`i", false},
    {"#1", "`a", true},
    {"@c:1", "`a", true},
    {"*(2, #1)", "`a", true},
    {";(#256, 2)", "`b", true},
    {"@x", "`a", false},
    {"x", "`a", false},  // an undeclared name is not constant
    {"+(1, @x)", "`h", false},
    {"@x", "`o", true},
    {"+(1, @x)", "`r", true},
    {"@x", "`s", true},
    {"_(@x, 1)", "`t", true},
    {"#1", "`z", true},
    {"+(1, @x)", "`z", false},
    {"`A", "`A", true},  // capitals bind nothing: only an equal wildcard matches
    {"x", "`A", false},
};

TEST(Matcher, LetterClasses) {
  test::TreeBuilder b;
  for (const MatchCase& c : kLetterClasses) {
    ObjHandle e = b.Build(c.expr), p = b.Build(c.pattern);
    EXPECT_EQ(MatchPattern(e, p), c.matches) << c.expr << " against " << c.pattern;
    DisposeObj(e);
    DisposeObj(p);
  }
}

const MatchCase kShapes[] = {
    {"^(@x, 2)", "^(`x, `n)", true},
    {"^(@x, -(2))", "^(`x, `n)", false},
    {"*(@x, @x)", "*(`x, `x)", true},  // a bound letter matches only an equal expression
    {"*(@x, @y)", "*(`x, `x)", false},
    {"*(3, @x)", "*(`x, `n)", true},   // operands in another order
    {"+(@x, 2, #1)", "+(`a, `x, `b)", true},
    {"+(@x, @y)", "+(`a, `x)", false},
    {"*(@x, *(2, @y))", "*(*(`n, `y), `x)", true},
    {"/(1, @x)", "/(`x, `n)", false},  // only sums and products commute
    {"j(*(^(@x, 2), #16, @x))", "j(*(^(`x, `n), #16, `x))", true},
    {"j(*(^(@x, 2), #16, @y))", "j(*(^(`x, `n), #16, `x))", false},
    {"m(1, 2)", "m(`n, `m)", true},
    {"m(1, 2)", "m(`n; `m)", false},  // a 2 x 1 pattern for a 1 x 2 matrix
};

TEST(Matcher, ShapesBindingsAndCommutativeOperands) {
  test::TreeBuilder b;
  for (const MatchCase& c : kShapes) {
    ObjHandle e = b.Build(c.expr), p = b.Build(c.pattern);
    EXPECT_EQ(MatchPattern(e, p), c.matches) << c.expr << " against " << c.pattern;
    DisposeObj(e);
    DisposeObj(p);
  }
}

// Products of up to 16 operands match in any order; longer ones only in their own order.
TEST(Matcher, AnyOrderOnlyUpToSixteenOperands) {
  test::TreeBuilder b;
  for (int n : {16, 17}) {
    std::string expr = "*(@y", pattern = "*(";
    for (int i = 1; i < n; ++i) expr += ", " + std::to_string(i);
    for (int i = 1; i < n; ++i) pattern += std::to_string(i) + ", ";
    expr += ")";
    pattern += "`x)";
    ObjHandle e = b.Build(expr), p = b.Build(pattern);
    EXPECT_EQ(MatchPattern(e, p), n <= kMaxCommutativeOperands) << n;
    DisposeObj(e);
    DisposeObj(p);
  }
}

TEST(Matcher, FailedOrderingsLeaveNoStrayBinding) {
  test::TreeBuilder b;
  // The in-order attempt binds x to 3 before failing; the reordered match must rebind it.
  ObjHandle e = b.Build("*(3, @y)"), p = b.Build("*(`x, `n)");
  ASSERT_TRUE(MatchPattern(e, p));
  EXPECT_EQ(TreeText(MatchBinding('x')), "@y");
  EXPECT_EQ(TreeText(MatchBinding('n')), "3");
  EXPECT_FALSE(MatchBinding('a'));
  DisposeObj(e);
  DisposeObj(p);
}

TEST(Matcher, BindingsAreClearedByTheNextMatch) {
  test::TreeBuilder b;
  ObjHandle e1 = b.Build("@x"), e2 = b.Build("2"), p = b.Build("`x");
  ASSERT_TRUE(MatchPattern(e1, p));
  ASSERT_TRUE(MatchPattern(e2, p));  // x was bound to @x; a fresh match binds it again
  EXPECT_EQ(TreeText(MatchBinding('x')), "2");
  for (ObjHandle h : {e1, e2, p}) DisposeObj(h);
}

TEST(Matcher, InstantiateCopiesBindingsAndKeepsUnboundLetters) {
  test::TreeBuilder b;
  ObjHandle e = b.Build("j(*(^(@x, 3), #16, @x))");
  ObjHandle lhs = b.Build("j(*(^(`x, `n), #16, `x))");
  ObjHandle rhs = b.Build("/(^(`x, +(`n, 1)), +(`n, 1), `c, ?, j(`x))");
  ASSERT_TRUE(MatchPattern(e, lhs));
  ObjHandle result = InstantiateMatch(rhs);
  EXPECT_EQ(TreeText(result), "/(^(@x, +(3, 1)), +(3, 1), `c, ?, j(@x))");
  EXPECT_EQ(TreeText(rhs), "/(^(`x, +(`n, 1)), +(`n, 1), `c, ?, j(`x))");
  ObjHandle whole = b.Build("`n");
  ObjHandle three = InstantiateMatch(whole);
  EXPECT_EQ(TreeText(three), "3");
  EXPECT_NE(three, GetChild(GetChild(GetChild(e, 0), 0), 1));  // a copy, not the binding
  for (ObjHandle h : {e, lhs, rhs, result, whole, three}) DisposeObj(h);
}

TEST(Matcher, LettersAToHBindOnlyWhatTheIndependenceTestCallsConstant) {
  test::TreeBuilder b;
  const struct {
    const char* expr;
    bool binds;
  } cases[] = {{"3", true}, {"+(2, *(3, 4))", true}, {"@x", false}, {"+(@x, 1)", false}};
  for (const auto& c : cases) {
    ObjHandle e = b.Build(c.expr), p = b.Build("`a");
    EXPECT_EQ(MatchPattern(e, p), c.binds) << c.expr;
    EXPECT_EQ(MatchPattern(e, p), IsIndependentConstant(e)) << c.expr;
    DisposeObj(e);
    DisposeObj(p);
  }
}

TEST(Matcher, ReplaceAll) {
  test::TreeBuilder b;
  ObjHandle tree = b.Build("+(x, *(x, y), ^(x, 2))");
  ObjHandle old = b.Build("x"), repl = b.Build("+(a, 1)");
  tree = ReplaceAll(tree, old, repl);
  EXPECT_EQ(TreeText(tree), "+(+(a, 1), *(+(a, 1), y), ^(+(a, 1), 2))");
  EXPECT_EQ(TreeText(old), "x");
  EXPECT_EQ(TreeText(repl), "+(a, 1)");
  ObjHandle whole = b.Build("x");
  whole = ReplaceAll(whole, old, repl);
  EXPECT_EQ(TreeText(whole), "+(a, 1)");
  for (ObjHandle h : {tree, old, repl, whole}) DisposeObj(h);
}

}  // namespace
}  // namespace calvora
