// The settings record's defaults and the fonts derived from it through the ports' font table
// and measuring port.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/text/resstrings.h"
#include "display/objects/style_table.h"
#include "notebook/notebook_settings.h"
#include "notebook_fakes.h"
#include "ports/ports/fonts.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/port.h"
#include "support/test_ports.h"

namespace calvora {
namespace {

using platform::FaceInfo;

FaceInfo Face(const char* name, int charset, int pitch) {
  FaceInfo f;
  f.name = name;
  f.family = "Liberation Sans";
  f.charset = charset;
  f.pitchAndFamily = pitch;
  return f;
}

// The standard text font 't' is Times New Roman, the default text font 'd' Liberation Sans.
const std::vector<FaceInfo> kWesternFaces = {
    Face("Times New Roman", platform::kAnsiCharset, platform::kPitchSerif),
    Face("Liberation Sans", platform::kAnsiCharset, platform::kPitchSans),
    Face("Symbol", platform::kSymbolCharset, platform::kPitchSymbol),
};
// The standard text font 't' is the Korean serif face Batang.
const std::vector<FaceInfo> kKoreanFaces = {
    Face("Batang", platform::kHangulCharset, platform::kPitchSerif),
    Face("Liberation Sans", platform::kAnsiCharset, platform::kPitchSans),
    Face("Symbol", platform::kSymbolCharset, platform::kPitchSymbol),
};

// The ports' font table made of the faces given; the installed faces come back afterwards.
class FontTableOf {
 public:
  explicit FontTableOf(const std::vector<FaceInfo>& faces) { MakeFontTableFrom(faces); }
  ~FontTableOf() { MakeFontTable(); }
};

// The ports' measuring port is one of fixed metrics (each text as high as ascent plus
// descent); the previous one comes back afterwards.
class MeasuringWith {
 public:
  explicit MeasuringWith(testing::FixedMetrics metrics)
      : port_(metrics), previous_(Ports().measurePort) {
    Ports().measurePort = &port_;
  }
  ~MeasuringWith() { Ports().measurePort = previous_; }

 private:
  testing::FixedMetricsPort port_;
  oMeasurePort* previous_;
};

// The face, size and style of a font-cache entry, as "face/size" with "b" and "i".
std::string StyleOf(int font) {
  StyleRecord style;
  GetFontStyle(font, &style);
  return std::string(style.face) + "/" + std::to_string(style.size) + (style.bold ? "b" : "") +
         (style.italic ? "i" : "");
}

TEST(NotebookSettings, DefaultsTable) {
  test::NotebookFakes fakes;
  FontTableOf faces(kWesternFaces);
  NotebookSettings s;
  std::memset(&s.textWidth, 0x5A, sizeof s.textWidth);  // overwritten by the defaults
  dobj::StyleRecord changed = dobj::StyleEntry(5);
  changed.size = 30;
  dobj::SetStyleEntry(5, changed);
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
  EXPECT_EQ(dobj::StyleEntry(5).size, dobj::kSizeUnchanged);  // the style table is reset too
}

TEST(NotebookSettings, SizesFollowTheStandardTextFont) {
  const struct {
    int s, main, small, min;
  } cases[] = {{12, 14, 12, 10}, {10, 11, 10, 8}, {9, 10, 9, 8}, {18, 23, 18, 14}};
  for (const auto& c : cases) {
    NotebookSettings s;
    SizesFromTextFont(s, c.s);
    EXPECT_EQ(s.mainSize, c.main) << c.s;
    EXPECT_EQ(s.smallSize, c.small) << c.s;
    EXPECT_EQ(s.minSize, c.min) << c.s;
  }
}

TEST(NotebookSettings, DerivedFontsPerSizeLevel) {
  test::NotebookFakes fakes;
  FontTableOf faces(kWesternFaces);
  NotebookSettings s;
  DefaultNotebookSettings(s);
  s.italicVars = 1;
  ComputeNotebookFonts(s, false);
  std::vector<std::string> styles;
  for (const std::int32_t* fonts : {s.plainFonts, s.varFonts, s.boldFonts, s.symbolFonts})
    for (int level = 0; level < kSizeLevels; ++level) styles.push_back(StyleOf(fonts[level]));
  EXPECT_EQ(styles, (std::vector<std::string>{"Times New Roman/14", "Times New Roman/12",
                                              "Times New Roman/10", "Times New Roman/14i",
                                              "Times New Roman/12i", "Times New Roman/10i",
                                              "Times New Roman/14bi", "Times New Roman/12bi",
                                              "Times New Roman/10bi", "Symbol/14", "Symbol/12",
                                              "Symbol/10"}));
  // The same entries the ports give for those styles.
  StyleRecord boldSmall;
  std::strcpy(boldSmall.face, "Times New Roman");
  boldSmall.size = 12;
  boldSmall.bold = boldSmall.italic = 1;
  EXPECT_EQ(s.boldFonts[1], FontForStyle(boldSmall));
}

TEST(NotebookSettings, TallDigitsWhenTheDigitsReachBelowTheExtraLine) {
  test::NotebookFakes fakes;
  FontTableOf faces(kWesternFaces);
  NotebookSettings s;
  {
    MeasuringWith port({8, 10, 3});  // the digits' box goes 3 below the extra line
    DefaultNotebookSettings(s);
    EXPECT_EQ(s.tallDigits, 1);
  }
  {
    MeasuringWith port({8, 10, 0});  // the box ends on it
    ComputeNotebookFonts(s, false);
    EXPECT_EQ(s.tallDigits, 0);
  }
  ComputeNotebookFonts(s, false);  // nothing measured without a measuring port
  EXPECT_EQ(s.tallDigits, 0);
}

TEST(NotebookSettings, AFaceOfTheWrongCharacterSetGivesWayToTheDefaultFont) {
  test::NotebookFakes fakes;
  FontTableOf faces(kKoreanFaces);
  NotebookSettings s;
  DefaultNotebookSettings(s);
  EXPECT_STREQ(s.mathFamily, "Liberation Sans");
  SetLanguageClass('r');
  DefaultNotebookSettings(s);
  EXPECT_STREQ(s.mathFamily, "Batang");
  std::strcpy(s.mathFamily, "Batang");
  SetLanguageClass('w');
  ComputeNotebookFonts(s, false);  // no family check
  EXPECT_STREQ(s.mathFamily, "Batang");
}

TEST(NotebookSettings, TheDefaultFontsAreTheInstalledFacesOfThePorts) {
  test::NotebookFakes fakes;
  InitGraphics();
  NotebookSettings s;
  DefaultNotebookSettings(s);
  EXPECT_GT(std::strlen(s.mathFamily), 0u);
  EXPECT_EQ(StyleOf(s.plainFonts[0]), std::string(s.mathFamily) + "/" + std::to_string(s.mainSize));
  EXPECT_EQ(StyleOf(s.symbolFonts[2]), "Symbol/" + std::to_string(s.minSize));
  ShutdownGraphics();
}

}  // namespace
}  // namespace calvora
