// Drawing rows: glyphs at their gaps, the dot between juxtaposed numbers, and a collapsed
// sum's markers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "display/display_fixture.h"
#include "display/layout/obj_layout.h"

namespace calvora::display_test {
namespace {

using ::testing::ElementsAre;

class RowDrawingTest : public DisplayTest {};

TEST_F(RowDrawingTest, SumDrawsItsPlusAtTheGapAfterTheFirstTerm) {
  Draw(Tree("+(a, b)"));
  const std::string plain = std::to_string(Font(kPlainFonts, 0));
  const std::string var = std::to_string(Font(kVarFonts, 0));
  // Names start e + 1 = 2 into their box; texts sit on y = baseline 8 + quarter size 3.
  EXPECT_THAT(DrawnTexts(), ElementsAre("a@" + var + " 2,11", "+@" + plain + " 15,11",
                                        "b@" + var + " 27,11"));
}

// A list (the pairs Factor Pairs gives) is a row of its elements after commas.
TEST_F(RowDrawingTest, AListShowsItsElementsAfterCommas) {
  Draw(Tree(",(a, b)"));
  const std::vector<std::string> texts = DrawnTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].rfind(",@" + std::to_string(Font(kPlainFonts, 0)), 0), 0u) << texts[1];
}

TEST_F(RowDrawingTest, JuxtaposedNumbersAreSetOffByADot) {
  Draw(Tree("*(2, 3)"));
  EXPECT_THAT(drawPort.calls,
              ElementsAre(::testing::HasSubstr("\"2\""), "startDeluxeLine 1 0,0,0,255 0 1",
                          "dotAt 9 6", "endLine", ::testing::HasSubstr("\"3\" ")));
  Draw(Tree("*(2, x)"));
  for (const std::string& call : drawPort.calls) EXPECT_EQ(call.find("dotAt"), std::string::npos);
}

TEST_F(RowDrawingTest, NegatedSumShowsTheMinusBeforeItsParentheses) {
  ObjHandle t = Tree("-(+(a, b))");
  Draw(t);
  const std::vector<std::string> texts = DrawnTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "-@" + std::to_string(Font(kSymbolFonts, 0)) + " 2,11");
  // The sum starts after the minus (2 + 9 + 2) and its parenthesis (4 units).
  EXPECT_EQ(BoxText(GetChild(t, 0)), "17,0,55,15/8");
}

TEST_F(RowDrawingTest, CollapsedSumShowsMarkerPlusTermPlusMarker) {
  ObjHandle sum = Tree("+(a, b, c, d, e)");
  SetFlags(sum, kFlagCollapsed, 0);
  ObjPtr(sum)->level = 2;
  EXPECT_EQ(Measure(sum).width, 28 + 12 + 13 + 12 + 28);
  Draw(sum);
  const std::string plain = std::to_string(Font(kPlainFonts, 0));
  const std::string var = std::to_string(Font(kVarFonts, 0));
  // Dots one unit above the baseline (y 7), every 5 units over the 28-unit marker.
  EXPECT_THAT(drawPort.calls,
              ElementsAre("startDeluxeLine 2 0,0,0,255 0 1", "dotAt 0 7", "dotAt 5 7",
                          "dotAt 10 7", "dotAt 15 7", "dotAt 20 7", "dotAt 25 7", "endLine",
                          "drawDeluxeString \"+\" " + plain + " 30 11 0,0,0,255 1",
                          "drawDeluxeString \"c\" " + var + " 42 11 0,0,0,255 1",
                          "drawDeluxeString \"+\" " + plain + " 55 11 0,0,0,255 1",
                          "startDeluxeLine 2 0,0,0,255 0 1", "dotAt 65 7", "dotAt 70 7",
                          "dotAt 75 7", "dotAt 80 7", "dotAt 85 7", "dotAt 90 7", "endLine"));
}

TEST_F(RowDrawingTest, OnlyNodesMeetingTheUpdateZoneAreDrawn) {
  ObjHandle t = Tree("+(a, b)");
  Measure(t);
  drawPort.calls.clear();
  DisplayContext ctx(drawPort, settings);
  ctx.update = Zone{20, 0, 40, 20, 0, 0};  // covers b only
  DrawObjHere(ctx, GetChild(t, 1));
  DrawObjHere(ctx, GetChild(t, 0));
  EXPECT_EQ(DrawnTexts().size(), 1u);
}

}  // namespace
}  // namespace calvora::display_test
