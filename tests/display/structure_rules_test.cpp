// Where parentheses go, the levels of fractions, accents on names, the geometry rules of
// sums, integrals and marks, and the digit count of ranges.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "display/display_fixture.h"
#include "display/handlers/names.h"
#include "display/handlers/numbers.h"
#include "display/layout/obj_layout.h"
#include "display/layout/parens.h"

namespace calvora::display_test {
namespace {

class StructureRulesTest : public DisplayTest {};

TEST_F(StructureRulesTest, NeedParensFollowsPrecedenceAndTheStructuralExceptions) {
  struct Case {
    const char* tree;
    std::vector<int> path;
    bool parens;
  } cases[] = {
      {"m(a, b; c, d)", {}, true},             // a matrix at the top of a statement
      {"((m(a, b; c, d))", {0}, false},       // inside a user grouping
      {"{(m(a, b; c, d))", {0}, false},        // inside a conditional brace
      {"+(a, b)", {}, false},                  // no parent
      {"*(a, +(b, c))", {1}, true},            // weaker operand
      {"+(a, *(b, c))", {1}, false},           // stronger operand
      {"+(a, +(b, c))", {1}, true},            // equal strength
      {"+(a, ((b))", {1}, true},              // a grouping always
      {"^(+(a, b), 2)", {0}, true},            // the base of a power
      {"^(a, +(b, c))", {1}, false},           // not the first child of ^ _ x j
      {"_(a, +(b, c))", {1}, false},
      {"j(x, +(a, b), 1)", {1}, false},
      {";(f, x)", {1}, true},                  // the argument of an application
      {";(f, ((x))", {1}, true},              // a grouping too
      {";(^(f, 2), x)", {0}, false},           // the function, by precedence
      {"/(+(a, b), c)", {0}, false},           // fractions, roots, bars ... never
      {"%(+(a, b))", {0}, false},
      {"|(+(a, b))", {0}, false},
      {"p[u](+(x, y), f)", {0}, true},         // fraction forms: more than one child
      {"p[u](x, f)", {0}, false},
      {"p[v](x, ?)", {1}, true},
      {"p[d](+(x, y))", {0}, false},           // the operator form takes none
  };
  for (const Case& c : cases) {
    ObjHandle t = Tree(c.tree);
    ObjHandle n = t;
    for (int i : c.path) n = GetChild(n, i);
    EXPECT_EQ(NeedParens(ParentOf(n), n), c.parens) << c.tree;
  }
}

TEST_F(StructureRulesTest, FractionOfTwoNumbersIsLaidOutAtTheSecondScriptLevel) {
  ObjHandle half = Tree("+(a, /(1, 2))");
  Measure(half);
  // Digits at level 2 are 7 high: 7 + 7 + 3 rule widths.
  EXPECT_EQ(BoxText(GetChild(half, 1)), "25,0,35,17/8");
  EXPECT_EQ(BoxText(At(half, {1, 0})), "1,0,9,7/5");
  ObjHandle mixed = Tree("/(1, x)");
  Measure(mixed);
  EXPECT_EQ(BoxText(GetChild(mixed, 0)), "3,0,11,11/8");
}

TEST_F(StructureRulesTest, AccentWordShowsOverTheRestOfTheNameOnly) {
  ObjHandle bar = Tree("xBAR");
  LayoutSize s = Measure(bar);
  EXPECT_EQ(s.width, 13);   // x alone
  EXPECT_EQ(s.height, 18);  // 3 units of room for the bar
  EXPECT_EQ(s.baseline, 11);
  Draw(bar);
  EXPECT_NE(std::find(drawPort.calls.begin(), drawPort.calls.end(), "lineTo 9 2"),
            drawPort.calls.end());
  LayoutSize word = Measure(Tree("BAR"));
  EXPECT_EQ(word.width, 24 + 2 + 2 + 2);  // three letters, no accent
  EXPECT_EQ(word.height, 15);
}

TEST_F(StructureRulesTest, SumWithAndWithoutItsLowerBound) {
  ObjHandle bare = Tree("s(i)");
  LayoutSize s = Measure(bare);
  EXPECT_EQ(s.width, 13);
  EXPECT_EQ(BoxText(GetChild(bare, 0)), "0,18,13,28/5");
  Draw(bare);
  for (const std::string& t : DrawnTexts()) EXPECT_NE(t.substr(0, 2), "=@");

  ObjHandle lower = Tree("s(i, 1)");
  EXPECT_EQ(Measure(lower).width, 13 + 2 * 8 + 8);
  EXPECT_EQ(BoxText(GetChild(lower, 1)), "29,18,37,25/5");
  Draw(lower);
  // "=" in the level-2 plain font a quarter of the way from the variable to the bound.
  const std::vector<std::string> texts = DrawnTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      "=@" + std::to_string(Font(kPlainFonts, 2)) + " 17,25"),
            texts.end());
}

TEST_F(StructureRulesTest, BareIntegralIsTwoHalfSizesAndAnEighthWiderThanItsIntegrand) {
  LayoutSize s = Measure(Tree("j(x)"));
  EXPECT_EQ(s.width, 13 + 2 * 7 + 1);
  Draw(Tree("j(x)"));
  EXPECT_NE(std::find(drawPort.calls.begin(), drawPort.calls.end(),
                      "integralSign 0,0,7,28 7 1 0 2 0"),
            drawPort.calls.end());
}

TEST_F(StructureRulesTest, BraceAndBarsAddFixedDeviceUnitsAtEveryScale) {
  for (int scale : {16, 32, 48}) {
    testing::FixedMetricsPort port(testing::FixedMetrics{}, scale);
    DisplayContext ctx(port, settings);
    const int x = SizeObjAt(ctx, Tree("x"), 0).width;
    EXPECT_EQ(SizeObjAt(ctx, Tree("{(x)"), 0).width, x + 9) << scale;
    EXPECT_EQ(SizeObjAt(ctx, Tree("|(x)"), 0).width, x + 10) << scale;
  }
}

TEST_F(StructureRulesTest, LargeParenthesesAreFenceShapesSmallOnesStrokes) {
  // A child 160 high at scale 16 takes 160 / 16 + 4 = 14 units a side: drawn as curves.
  ObjHandle tall = Tree("*(a, +(b, c))");
  Measure(tall);
  ObjHandle sum = GetChild(tall, 1);
  ObjPtr(sum)->box.bottom = 160;
  drawPort.calls.clear();
  DisplayContext ctx(drawPort, settings);
  ctx.current = Zone{20, 0, 58, 160, 8, 0};
  DrawParens(ctx, sum);
  ASSERT_FALSE(drawPort.calls.empty());
  EXPECT_EQ(drawPort.calls.front().rfind("paintHorn 7,0,20,80", 0), 0u) << drawPort.calls.front();
  drawPort.calls.clear();
  ctx.current = Zone{20, 0, 58, 15, 8, 0};
  DrawParens(ctx, sum);
  EXPECT_EQ(drawPort.calls.front(), "startDeluxeLine 1 0,0,0,255 0 1");
}

TEST(DigitsForRange, DigitsFollowTheBinaryExponentOfValueOverSpan) {
  EXPECT_EQ(DigitsForRange(0.01, 1, 0), 2);
  EXPECT_EQ(DigitsForRange(0, 1, 1), 1);
  EXPECT_EQ(DigitsForRange(1e-6, -1, 1), 6);
  EXPECT_EQ(DigitsForRange(1, 0, 0), 1);  // an infinite ratio
  EXPECT_EQ(DigitsForRange(1e-300, 1, 0), 15);
}

}  // namespace
}  // namespace calvora::display_test

namespace calvora::display_test {
namespace {

class VarRefTest : public DisplayTest {};

TEST_F(VarRefTest, ReferenceTakesItsDeclarationsNameBoxOfTheLevel) {
  ObjHandle ref = Tree("^(y, @x)");
  Measure(ref);
  ObjHandle decl = RefDecl(GetChild(ref, 1));
  ASSERT_TRUE(DeclData(decl)->nameBoxesValid);
  // Height, width and baseline per level: the name x at levels 0, 1 and 2.
  const std::int16_t* level0 = DeclData(decl)->nameBoxes[0];
  EXPECT_EQ(level0[0], 15);
  EXPECT_EQ(level0[1], 13);
  EXPECT_EQ(level0[2], 8);
  EXPECT_EQ(BoxText(GetChild(ref, 1)), "13,0,26,10/5");  // the exponent, at level 2
}

TEST_F(VarRefTest, LinearOperatorsStandFurtherInAndNamelessDeclarationsShowQueries) {
  Draw(Tree("@L:4"));
  EXPECT_EQ(DrawnTexts().front(), "L@" + std::to_string(Font(kVarFonts, 0)) + " 4,11");
  UniqueTree nameless(MakeVarDecl(MakeUndefined(), kClassVariable));
  UniqueTree ref(MakeVarRef(nameless.get()));
  LayoutSize s = Measure(ref.get());
  EXPECT_EQ(s.width, 14);
  EXPECT_EQ(s.height, 14);
  Draw(ref.get());
  EXPECT_EQ(DrawnTexts().front(), "??@" + std::to_string(Font(kPlainFonts, 0)) + " 2,17");
}

TEST(OneLetterNames, PrimesFollowOneCharacterOfOneOrTwoBytes) {
  const struct {
    const char* name;
    bool one;
  } cases[] = {{"x", true}, {"x''", true}, {"x'", true}, {"xy", false}, {"", false},
               {"''", false}, {"\xB0\xA1", true}, {"\xB0\xA1'", true}, {"ab'", false}};
  for (const auto& c : cases) EXPECT_EQ(IsOneLetterName(c.name), c.one) << c.name;
}

}  // namespace
}  // namespace calvora::display_test
