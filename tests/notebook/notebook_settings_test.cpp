// The settings record's defaults and the fonts derived from it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/resstrings.h"
#include "notebook/notebook_settings.h"
#include "notebook_fakes.h"

namespace calvora {
namespace {

TEST(NotebookSettings, DefaultsTable) {
  test::NotebookFakes fakes;
  NotebookSettings s;
  std::memset(&s.textWidth, 0x5A, sizeof s.textWidth);  // overwritten by the defaults
  DefaultNotebookSettings(s);
  const struct {
    const char* field;
    double value;
    double expected;
  } numbers[] = {
      {"mainSize", double(s.mainSize), 14},  // (3 x 12 - 7) / 2
      {"smallSize", double(s.smallSize), 12},
      {"minSize", double(s.minSize), 10},  // 2 x 12 / 3 + 2
      {"italicVars", double(s.italicVars), 0},
      {"iconMode", double(s.iconMode), 3},
      {"paletteLayout", double(s.paletteLayout), 1},
      {"reservedByte", double(s.reservedByte), 1},
      {"autoSimplify", double(s.autoSimplify), 1},
      {"autoCasing", double(s.autoCasing), 1},
      {"reservedMenuByte", double(s.reservedMenuByte), 1},
      {"fortranKeys", double(s.fortranKeys), 1},
      {"reservedTextValue", double(s.reservedTextValue), 0},
      {"textWidth", double(s.textWidth), 468},
      {"displayDigits", double(s.displayDigits), 15},
      {"autoHide", double(s.autoHide), 0},
      {"nameCounter", double(s.nameCounter), 100},
      {"graphPixmaps", double(s.graphPixmaps), 0},
      {"holdGraphRedraw", double(s.holdGraphRedraw), 0},
      {"integrationFineRes", double(s.integrationFineRes), 43},
      {"integrationCoarseRes", double(s.integrationCoarseRes), 1},
      {"relativeError", s.relativeError, 1e-8},
      {"doubleIntegralError", s.doubleIntegralError, 1e-4},
      {"multipleIntegralError", s.multipleIntegralError, 1e-2},
      {"showStepDetails", double(s.showStepDetails), 1},
      {"alwaysRecompute", double(s.alwaysRecompute), 1},
      {"returnKeyCode", double(s.returnKeyCode), 26177},
      {"enterKeyCode", double(s.enterKeyCode), 26178},
      {"shiftReturnKeyCode", double(s.shiftReturnKeyCode), 26115},
      {"shiftEnterKeyCode", double(s.shiftEnterKeyCode), 26178},
      {"animShowBounds", double(s.animShowBounds), 1},
      {"animShowFrames", double(s.animShowFrames), 1},
      {"animShowValue", double(s.animShowValue), 1},
      {"showRuler", double(s.showRuler), 0},
      {"rulerUnits", double(s.rulerUnits), 0},
      {"newGraphColour red", double(s.newGraphColour[0]), 128},
      {"newGraphColour green", double(s.newGraphColour[1]), 64},
      {"newGraphColour blue", double(s.newGraphColour[2]), 128},
      {"reservedWord", double(s.reservedWord), -1},
      {"autosave", double(s.autosave), 0},
      {"centredAxes", double(s.centredAxes), 0},
      {"plotIntoEmptySlot", double(s.plotIntoEmptySlot), 0},
      {"reservedLong", double(s.reservedLong), -1},
      {"reservedLongs[0]", double(s.reservedLongs[0]), -1},
      {"reservedLongs[3]", double(s.reservedLongs[3]), -1},
      {"guessDeclarations", double(s.guessDeclarations), 1},
      {"rippleImmediately", double(s.rippleImmediately), 1},
      {"graphCacheMode", double(s.graphCacheMode), 0},
      {"hyphenIsMinus", double(s.hyphenIsMinus), 0},
      {"textImageFormats", double(s.textImageFormats), 2},
      {"copyRounded", double(s.copyRounded), 1},
      {"useCymbol", double(s.useCymbol), 0},
      {"psFontMode", double(s.psFontMode), 0},
      {"psFontMode2", double(s.psFontMode2), 0},
      {"reservedBytes[0]", double(s.reservedBytes[0]), 0},
      {"reservedBytes[1]", double(s.reservedBytes[1]), 0},
      {"printVerticalOnly", double(s.printVerticalOnly), 0},
      {"showPageBreaks", double(s.showPageBreaks), 0},
  };
  for (const auto& n : numbers) EXPECT_EQ(n.value, n.expected) << n.field;
  const struct {
    const char* field;
    std::string value;
    std::string expected;
  } texts[] = {
      {"mathFamily", s.mathFamily, "Times New Roman"},
      {"reservedText", s.reservedText, ""},
      {"realConstBase", s.realConstBase, "c"},
      {"intConstBase", s.intConstBase, "n"},
      {"varBase", s.varBase, "k"},
      {"printHeader", s.printHeader, GetResString(kMsgDefaultPrintHeader)},
  };
  for (const auto& t : texts) EXPECT_EQ(t.value, t.expected) << t.field;
  EXPECT_EQ(fakes.fonts.styleResets, 1);
}

TEST(NotebookSettings, SizesFollowTheStandardTextFont) {
  test::NotebookFakes fakes;
  const struct {
    int s, main, small, min;
  } cases[] = {{12, 14, 12, 10}, {10, 11, 10, 8}, {9, 10, 9, 8}, {18, 23, 18, 14}};
  for (const auto& c : cases) {
    fakes.fonts.textSize = c.s;
    NotebookSettings s;
    DefaultNotebookSettings(s);
    EXPECT_EQ(s.mainSize, c.main) << c.s;
    EXPECT_EQ(s.smallSize, c.small) << c.s;
    EXPECT_EQ(s.minSize, c.min) << c.s;
  }
}

TEST(NotebookSettings, DerivedFontsPerSizeLevel) {
  test::NotebookFakes fakes;
  NotebookSettings s;
  DefaultNotebookSettings(s);
  s.italicVars = 1;
  fakes.fonts.requests.clear();
  ComputeNotebookFonts(s, false);
  EXPECT_EQ(fakes.fonts.requests,
            (std::vector<std::string>{"Times New Roman/14", "Times New Roman/12",
                                      "Times New Roman/10", "Times New Roman/14i",
                                      "Times New Roman/12i", "Times New Roman/10i",
                                      "Times New Roman/14bi", "Times New Roman/12bi",
                                      "Times New Roman/10bi", "Symbol/14", "Symbol/12",
                                      "Symbol/10"}));
  EXPECT_EQ(s.plainFonts[0], 1);
  EXPECT_EQ(s.varFonts[2], 6);
  EXPECT_EQ(s.boldFonts[0], 7);
  EXPECT_EQ(s.symbolFonts[2], 12);
}

TEST(NotebookSettings, TallDigitsWhenTheDigitsReachBelowTheExtraLine) {
  test::NotebookFakes fakes;
  NotebookSettings s;
  fakes.fonts.digitsBox = Zone{0, 2, 60, 13, 9, 10};
  DefaultNotebookSettings(s);
  EXPECT_EQ(s.tallDigits, 1);
  fakes.fonts.digitsBox = Zone{0, 2, 60, 12, 9, 10};
  ComputeNotebookFonts(s, false);
  EXPECT_EQ(s.tallDigits, 0);
}

TEST(NotebookSettings, AFaceOfTheWrongCharacterSetGivesWayToTheDefaultFont) {
  test::NotebookFakes fakes;
  fakes.fonts.textFace = "Batang";
  NotebookSettings s;
  DefaultNotebookSettings(s);
  EXPECT_STREQ(s.mathFamily, "Arial");
  fakes.fonts.language = 'r';
  DefaultNotebookSettings(s);
  EXPECT_STREQ(s.mathFamily, "Batang");
  std::strcpy(s.mathFamily, "Batang");
  fakes.fonts.language = 'w';
  ComputeNotebookFonts(s, false);  // no family check
  EXPECT_STREQ(s.mathFamily, "Batang");
}

TEST(NotebookSettings, OneLetterNames) {
  const struct {
    const char* name;
    bool one;
  } cases[] = {{"x", true}, {"x''", true}, {"x'", true}, {"xy", false}, {"", false},
               {"''", false}, {"\xB0\xA1", true}, {"\xB0\xA1'", true}, {"ab'", false}};
  for (const auto& c : cases) EXPECT_EQ(IsOneLetterName(c.name), c.one) << c.name;
  EXPECT_FALSE(IsOneLetterName(nullptr));
}

}  // namespace
}  // namespace calvora
