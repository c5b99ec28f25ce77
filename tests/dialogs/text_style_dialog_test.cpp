#include "dialogs/text_style_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dialogs/font_key_dialogs_fixture.h"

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
    EXPECT_EQ(List(d, kItemTextStyleFamilies)->count(), 3);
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
  EXPECT_EQ(testing::gFontListsMade, 1);
  EXPECT_EQ(testing::gFontListsDeleted, 1);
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

}  // namespace
}  // namespace calvora
