#include "dialogs/dialogs/text_style_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dialogs/font_key_dialogs_fixture.h"
#include "platform/windows/application.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct TextStyleDialogTest : testing::FontKeyDialogFixture {
  TextStyleArgs args;
  void SetUp() override {
    FontKeyDialogFixture::SetUp();
    std::snprintf(args.family, sizeof args.family, "Beta");
    std::snprintf(args.sizeText, sizeof args.sizeText, "12");
    args.bold = 1;
    args.italic = 4;
    args.underline = 0;
    args.squeeze = 2;
    args.message = "Change the font by these rules";
  }
  static int Selected(DialogHandle d) { return List(d, kItemTextStyleFamilies)->currentSelection(); }
  static bool Kept(DialogHandle d) { return platform::CheckState(d, kItemTextStyleKeepFamily) == platform::kChecked; }
};

TEST_F(TextStyleDialogTest, FillsFromTheRecord) {
  Answer([](DialogHandle d) {
    EXPECT_EQ(platform::ItemText(d, kItemTextStyleMessage), "Change the font by these rules");
    EXPECT_EQ(List(d, kItemTextStyleFamilies)->count(), FaceCount());
    EXPECT_EQ(Selected(d), 1);
    EXPECT_FALSE(Kept(d));
    EXPECT_EQ(platform::CheckState(d, kItemTextStylePoints), platform::kChecked);
    EXPECT_EQ(platform::ItemText(d, kItemTextStyleSize), "12");
    int start = -1, end = -1;
    ASSERT_TRUE(platform::EditSelection(d, kItemTextStyleSize, &start, &end));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 2);
    EXPECT_EQ(platform::ComboSelection(d, kItemTextStyleBold), 0);       // ON
    EXPECT_EQ(platform::ComboSelection(d, kItemTextStyleItalic), 2);     // non-functions
    EXPECT_EQ(platform::ComboSelection(d, kItemTextStyleUnderline), 1);  // OFF
    EXPECT_EQ(platform::ComboSelection(d, kItemTextStyleSqueeze), 2);    // same
    platform::SimulateButton(d, 2);
  });
  EXPECT_EQ(TextStyleDialog(&args), 0);
  EXPECT_EQ(args.fontIndex, -1);
  EXPECT_STREQ(args.sizeText, "12");
}

TEST_F(TextStyleDialogTest, OkReadsBackEveryChoice) {
  Answer([](DialogHandle d) {
    List(d, kItemTextStyleFamilies)->clickEntry(2, false);
    platform::SimulateButton(d, kItemTextStyleLarger);
    platform::SimulateTyping(d, kItemTextStyleSize, "2");
    platform::SimulateComboChoice(d, kItemTextStyleBold, 2);      // same
    platform::SimulateComboChoice(d, kItemTextStyleItalic, 1);    // letters
    platform::SimulateComboChoice(d, kItemTextStyleUnderline, 0); // ON
    platform::SimulateComboChoice(d, kItemTextStyleSqueeze, 1);   // OFF
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(TextStyleDialog(&args), 1);
  EXPECT_EQ(args.fontIndex, 2);
  EXPECT_EQ(args.keepFamily, 0);
  EXPECT_EQ(args.sizeMode, kSizeStepsLarger);
  EXPECT_STREQ(args.sizeText, "2");
  EXPECT_EQ(args.bold, 2);
  EXPECT_EQ(args.italic, 3);
  EXPECT_EQ(args.underline, 1);
  EXPECT_EQ(args.squeeze, 0);
}

TEST_F(TextStyleDialogTest, KeepingTheFamilyDropsTheChoiceAndChoosingOneUnchecksIt) {
  args.family[0] = 0;
  args.keepFamily = 1;
  args.sizeMode = kSizeStepsSmaller;
  Answer([](DialogHandle d) {
    EXPECT_EQ(Selected(d), -1);
    EXPECT_TRUE(Kept(d));
    EXPECT_EQ(platform::CheckState(d, kItemTextStyleSmaller), platform::kChecked);
    platform::SimulateButton(d, kItemTextStyleKeepFamily);  // checked: stays checked
    EXPECT_TRUE(Kept(d));
    List(d, kItemTextStyleFamilies)->clickEntry(0, false);
    EXPECT_FALSE(Kept(d));
    EXPECT_EQ(Selected(d), 0);
    platform::SimulateButton(d, kItemTextStyleKeepFamily);
    EXPECT_TRUE(Kept(d));
    EXPECT_EQ(Selected(d), -1);
    List(d, kItemTextStyleFamilies)->clickEntry(1, false);
    EXPECT_FALSE(Kept(d));
    platform::SimulateDialogClick(d, 100, 190);  // the text of the check box
    EXPECT_TRUE(Kept(d));
    EXPECT_EQ(Selected(d), -1);
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(TextStyleDialog(&args), 1);
  EXPECT_EQ(args.keepFamily, 1);
  EXPECT_EQ(args.sizeMode, kSizeStepsSmaller);
}

TEST_F(TextStyleDialogTest, DoubleClickOnAFamilyAccepts) {
  args.keepFamily = 1;
  Answer([](DialogHandle d) { List(d, kItemTextStyleFamilies)->clickEntry(0, true); });
  EXPECT_EQ(TextStyleDialog(&args), 1);
  EXPECT_EQ(args.fontIndex, 0);
  EXPECT_EQ(args.keepFamily, 0);
}

TEST_F(TextStyleDialogTest, MixedValuesOpenUnchosenAndStayUnlessChosen) {
  args.bold = 5;
  args.italic = 5;
  args.squeeze = 3;
  Answer([](DialogHandle d) {
    EXPECT_EQ(platform::ComboSelection(d, kItemTextStyleBold), -1);
    EXPECT_EQ(platform::ComboSelection(d, kItemTextStyleItalic), -1);
    EXPECT_EQ(platform::ComboSelection(d, kItemTextStyleSqueeze), -1);
    platform::SimulateComboChoice(d, kItemTextStyleItalic, 3);  // OFF
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(TextStyleDialog(&args), 1);
  EXPECT_EQ(args.bold, 5);
  EXPECT_EQ(args.italic, 0);
  EXPECT_EQ(args.squeeze, 3);
}

TEST_F(TextStyleDialogTest, TheDetailedStylePlaceholderClosesOnEscape) {
  Answer([](DialogHandle d) { platform::SimulateEscape(d); });
  EXPECT_EQ(DetailedStyleDialog(0), 0);
}

struct AskTextStyleTest : TextStyleDialogTest {
  TextStyleFields style;
  void SetUp() override {
    TextStyleDialogTest::SetUp();
    std::snprintf(style.family, sizeof style.family, "Beta");
  }
};

TEST_F(AskTextStyleTest, SizesAreMappedBothWaysAndKeptInRange) {
  struct Case {
    std::int32_t passed;
    bool relative;
    int modeButton;  // 0: leave the mode
    const char* typed;  // null: leave the text
    const char* shown;
    std::int32_t size;
    int beeps;
  };
  const Case cases[] = {
      {12, true, 0, nullptr, "12", 12, 0},                            // points stay
      {12, true, 0, "3", "12", 6, 1},                                 // too small
      {-998, true, 0, nullptr, "2", -1000, 0},                        // two steps larger, unchanged
      {-1003, true, 0, nullptr, "3", -1000, 0},                       // three steps smaller, unchanged
      {-998, false, 0, nullptr, "2", -998, 0},                        // not relative: the steps as shown
      {-998, true, kItemTextStyleLarger, "5", "2", -997, 0},          // three more steps larger
      {12, true, kItemTextStyleLarger, "60", "12", -950, 1},          // too many steps larger
      {12, true, kItemTextStyleSmaller, "30", "12", -1020, 1},        // too many steps smaller
      {-2000, true, 0, nullptr, "1000", -1000, 0},                    // mixed: no change
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.passed) + " " + (c.typed ? c.typed : "-"));
    style.size = c.passed;
    const int beepsBefore = platform::BeepCount();
    Answer([&](DialogHandle d) {
      EXPECT_EQ(platform::ItemText(d, kItemTextStyleSize), c.shown);
      if (c.modeButton) platform::SimulateButton(d, c.modeButton);
      if (c.typed) platform::SimulateTyping(d, kItemTextStyleSize, c.typed);
      platform::SimulateButton(d, 1);
    });
    EXPECT_EQ(AskTextStyle(&style, c.relative, "m"), 33);
    EXPECT_EQ(style.size, c.size);
    EXPECT_EQ(platform::BeepCount() - beepsBefore, c.beeps);
  }
}

TEST_F(AskTextStyleTest, FamilyAndStylesTravelThroughTheRecord) {
  std::snprintf(style.family, sizeof style.family, "*");
  style.bold = 9;  // out of range: shown as OFF
  style.italicKind = 4;
  style.squeeze = 7;
  Answer([](DialogHandle d) {
    EXPECT_TRUE(Kept(d));
    EXPECT_EQ(Selected(d), -1);
    EXPECT_EQ(platform::ComboSelection(d, kItemTextStyleBold), 1);
    EXPECT_EQ(platform::ComboSelection(d, kItemTextStyleItalic), 2);
    EXPECT_EQ(platform::ComboSelection(d, kItemTextStyleSqueeze), 1);
    List(d, kItemTextStyleFamilies)->clickEntry(2, false);
    platform::SimulateComboChoice(d, kItemTextStyleItalic, 3);  // OFF
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(AskTextStyle(&style, false, "m"), 33);
  EXPECT_STREQ(style.family, "Gamma");
  EXPECT_EQ(style.bold, 0);
  EXPECT_EQ(style.italicKind, 0);
  EXPECT_EQ(style.italic, 0);
  EXPECT_EQ(style.squeeze, 0);
}

TEST_F(AskTextStyleTest, CancelLeavesTheStyle) {
  style.size = 14;
  Answer([](DialogHandle d) {
    platform::SimulateTyping(d, kItemTextStyleSize, "20");
    platform::SimulateButton(d, kItemTextStyleKeepFamily);
    platform::SimulateButton(d, 2);
  });
  EXPECT_EQ(AskTextStyle(&style, true, "m"), 0);
  EXPECT_EQ(style.size, 14);
  EXPECT_STREQ(style.family, "Beta");
}

}  // namespace
}  // namespace calvora
