// The glyphs the recording port receives: operators and relations drawn from the Symbol
// font by their Symbol codes, the big signs, and the relation of a conclusion chosen by
// its steps.
#include <algorithm>

#include <gtest/gtest.h>

#include "algebra/record/conclusion.h"
#include "algebra/record/step.h"
#include "core/nodes/items.h"
#include "display/display_fixture.h"

namespace calvora::display_test {
namespace {

class SymbolDrawingTest : public DisplayTest {
 protected:
  // Whether the text was drawn in the font.
  bool DrewIn(const std::string& text, int font) const {
    const std::string head = text + "@" + std::to_string(font) + " ";
    auto texts = DrawnTexts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.rfind(head, 0) == 0; });
  }
  bool Called(const std::string& prefix) const {
    return std::any_of(drawPort.calls.begin(), drawPort.calls.end(),
                       [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  }
};

struct GlyphCase {
  const char* tree;
  const char* code;  // the Symbol code drawn
  int level;         // of the Symbol font
};

TEST_F(SymbolDrawingTest, OperatorsAndRelationsUseTheirSymbolCodes) {
  const GlyphCase cases[] = {
      {"[(a, b)", "\xA3", 0},       // less or equal
      {"\\(a, b)", "\xB9", 0},      // not equal
      {"](a, b)", "\xB3", 0},       // greater or equal
      {"c(a, b)", "\xB4", 0},       // cross product: times
      {"d(a, b)", "\xB7", 0},       // dot product: bullet
      {"-(a)", "-", 0},             // the minus sign
      {";(s(i, 1, n), i)", "\xE5", 0},  // sum sign
      {"x(i, k, 1, n)", "\xD5", 0},     // product sign
      {"l(x, 0, y)", "\xAE", 2},        // the limit's arrow, at level 2
      {"p[v](x, f)", "\xB6", 0},        // the partial sign
  };
  for (const GlyphCase& c : cases) {
    Draw(Tree(c.tree));
    EXPECT_TRUE(DrewIn(c.code, Font(kSymbolFonts, c.level))) << c.tree;
  }
}

TEST_F(SymbolDrawingTest, PlainRelationsStayInThePlainFont) {
  Draw(Tree("<(a, b)"));
  EXPECT_TRUE(DrewIn("<", Font(kPlainFonts, 0)));
  Draw(Tree("+(a, b)"));
  EXPECT_TRUE(DrewIn("+", Font(kPlainFonts, 0)));
}

TEST_F(SymbolDrawingTest, IntegralSignSpansFromTheUpperBoundsBaselineToTheLowerBoundsDepth) {
  Draw(Tree("j(x, 0, 1)"));
  // Box 36 x 36; the upper bound's baseline is 6, the lower bound's depth 8 - 6 = 2; the
  // sign is half a level size (7) wide with a pen of two units.
  EXPECT_TRUE(Called("integralSign 0,6,7,34 7 1 0 2 0"));
}

TEST_F(SymbolDrawingTest, ConclusionRelationFollowsTheMarkOfItsSteps) {
  struct Case {
    std::vector<int> kinds;
    const char* glyph;
    FontSet set;
  } cases[] = {
      {{}, "=", kPlainFonts},
      {{kStepSimplify, kStepArrow}, "\xAE", kSymbolFonts},
      {{kStepMarked}, "\xC8", kPlainFonts},
      {{kStepInternalMarked, kStepArrow}, "\xC8", kPlainFonts},  // the first marked step decides
  };
  for (const Case& c : cases) {
    UniqueTree conclusion(NewConclusion(test::BuildTree("=(a, b)")));
    for (int kind : c.kinds) {
      Step step;
      step.kind = kind;
      AppendStep(conclusion.get(), step);
    }
    Draw(GetChild(conclusion.get(), 0));
    EXPECT_TRUE(DrewIn(c.glyph, Font(c.set, 0))) << c.kinds.size();
  }
}

TEST_F(SymbolDrawingTest, EquationOutsideAConclusionIsPlain) {
  UniqueTree given(NewProp(test::BuildTree("=(a, b)")));
  Draw(GetChild(given.get(), 0));
  EXPECT_TRUE(DrewIn("=", Font(kPlainFonts, 0)));
}

}  // namespace
}  // namespace calvora::display_test
