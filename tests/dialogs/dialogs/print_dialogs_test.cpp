#include "dialogs/dialogs/print_dialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_state.h"
#include "dialogs/dialogs/print_and_small_dialogs.h"
#include "platform/system/codepage.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct PrintDialogsTest : testing::DialogFixture {
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
    InstallPrintAndSmallDialogs();
  }
  static std::string Text(DialogHandle d, int id) { return platform::ItemText(d, id); }
};

TEST_F(PrintDialogsTest, TheQuestionShowsThePagesAcrossAndOkPrints) {
  std::string shown;
  Answer([&](DialogHandle d) {
    shown = Text(d, kItemPagesAcrossText);
    platform::SimulateButton(d, 1);
  });
  EXPECT_TRUE(ConfirmPrintAcross(3, true));
  EXPECT_EQ(shown, platform::Utf8ToAnsi("이 노트북은 폭이 3 페이지입니다."));
}

TEST_F(PrintDialogsTest, CancelAbandonsTheJob) {
  Answer([](DialogHandle d) { platform::SimulateButton(d, 2); });
  EXPECT_FALSE(ConfirmPrintAcross(2, true));
  Answer([](DialogHandle d) { platform::SimulateEscape(d); });
  EXPECT_FALSE(ConfirmPrintAcross(2, true));
}

TEST_F(PrintDialogsTest, NoQuestionForOnePageAcrossOrWithTheFlagOff) {
  int asked = 0;
  Answer([&](DialogHandle d) {
    ++asked;
    platform::SimulateButton(d, 2);
  });
  EXPECT_TRUE(ConfirmPrintAcross(1, true));
  EXPECT_TRUE(ConfirmPrintAcross(4, false));
  EXPECT_EQ(asked, 0);
}

TEST_F(PrintDialogsTest, APrintAcrossDialogThatCannotBeMadeLetsPrintingGoOn) {
  SetDialogTemplateLoader([](int, platform::DialogTemplate&) { return false; });
  EXPECT_TRUE(ConfirmPrintAcross(3, true));
}

TEST_F(PrintDialogsTest, ThePagesAcrossReplaceOnlyTheFirstPercentD) {
  struct Case {
    const char* text;
    int pages;
    const char* shown;
  };
  const Case cases[] = {{"%d pages", 3, "3 pages"},
                        {"no count", 3, "no count"},
                        {"%s and %d and %d", 12, "%s and 12 and %d"},
                        {"100% %d", 2, "100% 2"}};
  for (const Case& c : cases) EXPECT_EQ(FormatPagesAcross(c.text, c.pages), c.shown) << c.text;
}

TEST_F(PrintDialogsTest, TheResolutionComesBackAsTypedOnOk) {
  char text[kPrintTextSize] = "300";
  std::string shown;
  Answer([&](DialogHandle d) {
    shown = Text(d, kItemResolutionField);
    platform::SimulateButton(d, kItemPrinterDefault);  // changes nothing, ends nothing
    EXPECT_EQ(Dialogs().result, -1);
    EXPECT_EQ(Text(d, kItemResolutionField), "300");
    platform::SimulateTyping(d, kItemResolutionField, "high 600");
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(PrinterResolutionDialog(text), 1);
  EXPECT_EQ(shown, "300");
  EXPECT_STREQ(text, "high 600");  // not checked to be a number
}

TEST_F(PrintDialogsTest, CancelKeepsTheResolution) {
  char text[kPrintTextSize] = "300";
  Answer([](DialogHandle d) {
    platform::SimulateTyping(d, kItemResolutionField, "72");
    platform::SimulateButton(d, 2);
  });
  EXPECT_EQ(PrinterResolutionDialog(text), 0);
  EXPECT_STREQ(text, "300");
}

TEST_F(PrintDialogsTest, TheResolutionCopyIsBoundedToTheBuffer) {
  char text[6] = "300";
  Answer([](DialogHandle d) {
    platform::SimulateTyping(d, kItemResolutionField, "1234567890");
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(PrinterResolutionDialog(text, sizeof text), 1);
  EXPECT_STREQ(text, "12345");
}

TEST_F(PrintDialogsTest, TheProgressDialogKeepsItsTextsAndEndsOnlyWithCancel) {
  std::string document, page;
  Answer([&](DialogHandle d) {
    document = Text(d, 614);
    page = Text(d, 617);
    platform::SimulateEnter(d);
    platform::SimulateButton(d, 616);
    EXPECT_EQ(Dialogs().result, -1);
    platform::SimulateButton(d, 2);
  });
  EXPECT_EQ(PrintProgressDialog(0), 0);
  EXPECT_EQ(document, "Untitled...  ");
  EXPECT_EQ(page, "0  ");
}

}  // namespace
}  // namespace calvora
