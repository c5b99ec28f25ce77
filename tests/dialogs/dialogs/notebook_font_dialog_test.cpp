#include "dialogs/dialogs/notebook_font_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "dialogs/font_key_dialogs_fixture.h"
#include "editing/highlight.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_services.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct NotebookFontDialogTest : testing::FontKeyDialogFixture {
  NotebookFontArgs args;
  void SetUp() override {
    FontKeyDialogFixture::SetUp();
    std::snprintf(args.mainSize, sizeof args.mainSize, "12");
    std::snprintf(args.smallSize, sizeof args.smallSize, "11");
    std::snprintf(args.minSize, sizeof args.minSize, "9");
    std::snprintf(args.family, sizeof args.family, "Beta");
  }
  static std::string Text(DialogHandle d, int id) { return platform::ItemText(d, id); }
};

TEST_F(NotebookFontDialogTest, FillsFromTheRecordAndReadsBackOnOk) {
  args.italic = 1;
  Answer([](DialogHandle d) {
    EXPECT_EQ(List(d, kItemMathFamilies)->count(), FaceCount());
    EXPECT_EQ(List(d, kItemMathFamilies)->currentSelection(), 1);
    EXPECT_EQ(Text(d, kItemMathMainSize), "12");
    EXPECT_EQ(Text(d, kItemMathSmallSize), "11");
    EXPECT_EQ(Text(d, kItemMathMinSize), "9");
    EXPECT_EQ(platform::CheckState(d, kItemMathItalic), platform::kChecked);
    List(d, kItemMathFamilies)->clickEntry(2, false);
    platform::SimulateButton(d, kItemMathItalic);
    platform::SimulateTyping(d, kItemMathMainSize, "24");
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(NotebookFontDialog(&args), 1);
  EXPECT_EQ(args.fontIndex, 2);
  EXPECT_STREQ(args.mainSize, "24");
  EXPECT_STREQ(args.smallSize, "19");
  EXPECT_STREQ(args.minSize, "14");
  EXPECT_EQ(args.italic, 0);
}

TEST_F(NotebookFontDialogTest, CancelLeavesTheRecord) {
  Answer([](DialogHandle d) {
    platform::SimulateTyping(d, kItemMathMainSize, "30");
    List(d, kItemMathFamilies)->clickEntry(0, false);
    platform::SimulateButton(d, 2);
  });
  EXPECT_EQ(NotebookFontDialog(&args), 0);
  EXPECT_STREQ(args.mainSize, "12");
  EXPECT_EQ(args.fontIndex, -1);
}

TEST_F(NotebookFontDialogTest, SmallerSizesFollowTheTypedOne) {
  struct Case {
    int item;
    const char* typed;
    const char* main;
    const char* small;
    const char* min;
  };
  const Case cases[] = {
      {kItemMathMainSize, "12", "12", "11", "9"},   {kItemMathMainSize, "24", "24", "19", "14"},
      {kItemMathMainSize, "6", "6", "6", "6"},      {kItemMathMainSize, "200", "127", "87", "60"},
      {kItemMathMainSize, "", "6", "6", "6"},       {kItemMathMainSize, "3", "3", "11", "9"},
      {kItemMathSmallSize, "11", "12", "11", "9"},  {kItemMathSmallSize, "20", "12", "12", "10"},
      {kItemMathSmallSize, "4", "12", "4", "9"},    {kItemMathMinSize, "15", "12", "11", "11"},
      {kItemMathMinSize, "x", "12", "11", "6"},     {kItemMathMinSize, "2", "12", "11", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.item));
    Answer([&](DialogHandle d) {
      platform::SimulateTyping(d, c.item, c.typed);
      EXPECT_EQ(Text(d, kItemMathMainSize), c.main);
      EXPECT_EQ(Text(d, kItemMathSmallSize), c.small);
      EXPECT_EQ(Text(d, kItemMathMinSize), c.min);
      platform::SimulateButton(d, 2);
    });
    NotebookFontDialog(&args);
  }
}

TEST_F(NotebookFontDialogTest, DoubleClickOnAFaceAccepts) {
  Answer([](DialogHandle d) { List(d, kItemMathFamilies)->clickEntry(0, true); });
  EXPECT_EQ(NotebookFontDialog(&args), 1);
  EXPECT_EQ(args.fontIndex, 0);
}

// The changed fonts are applied with the settings, which marks the notebook changed: its edit
// count tells how often.
// The highlight is shown when a test starts: the dialog takes it off while it is up.
struct NotebookFontCommandTest : NotebookFontDialogTest {
  void SetUp() override {
    NotebookFontDialogTest::SetUp();
    ShowHilite(true);
  }
  void TearDown() override {
    ClearCurrentNotebook();
    NotebookFontDialogTest::TearDown();
  }
};

TEST_F(NotebookFontCommandTest, OkStoresTheNotebooksFontAndRedraws) {
  Notebook nb;
  std::snprintf(nb.settings.mathFamily, sizeof nb.settings.mathFamily, "Gamma");
  nb.settings.mainSize = 14;
  nb.settings.smallSize = 12;
  nb.settings.minSize = 10;
  nb.settings.italicVars = 1;
  SetCurrentNotebook(&nb);
  Answer([this](DialogHandle d) {
    EXPECT_EQ(List(d, kItemMathFamilies)->currentSelection(), 2);
    EXPECT_EQ(Text(d, kItemMathMainSize), "14");
    EXPECT_FALSE(HiliteShown());
    List(d, kItemMathFamilies)->clickEntry(0, false);
    platform::SimulateTyping(d, kItemMathMinSize, "3");
    platform::SimulateButton(d, kItemMathItalic);
    platform::SimulateButton(d, 1);
  });
  AskNotebookFont();
  EXPECT_STREQ(nb.settings.mathFamily, "Alpha");
  EXPECT_EQ(nb.settings.mainSize, 14);
  EXPECT_EQ(nb.settings.smallSize, 12);
  EXPECT_EQ(nb.settings.minSize, 3);
  EXPECT_EQ(nb.settings.italicVars, 0);
  EXPECT_EQ(nb.editCount, 1);
  EXPECT_TRUE(HiliteShown());
}

TEST_F(NotebookFontCommandTest, CancelOrAFaceNotInstalledKeepsTheFace) {
  Notebook nb;
  std::snprintf(nb.settings.mathFamily, sizeof nb.settings.mathFamily, "Missing");
  SetCurrentNotebook(&nb);
  Answer([](DialogHandle d) { platform::SimulateButton(d, 2); });
  AskNotebookFont();
  EXPECT_EQ(nb.editCount, 0);
  EXPECT_TRUE(HiliteShown());
  Answer([](DialogHandle d) {
    EXPECT_EQ(List(d, kItemMathFamilies)->currentSelection(), -1);
    platform::SimulateButton(d, 1);
  });
  AskNotebookFont();
  EXPECT_STREQ(nb.settings.mathFamily, "Missing");
  EXPECT_EQ(nb.editCount, 1);
}

}  // namespace
}  // namespace calvora
