#include "dialogs/dialogs/comment_options_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/dialog_fixture.h"
#include "platform/dialog_host/dialog_host.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct CommentOptionsDialogTest : testing::DialogFixture {
  NotebookSettings settings;
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader(nullptr);
    settings.textWidth = 360;
    settings.rulerUnits = 0;
    settings.showRuler = 1;
    settings.textImageFormats = 2;
  }
  static std::string Width(DialogHandle d) { return platform::ItemText(d, kItemCommentWidth); }
};

TEST_F(CommentOptionsDialogTest, FillsFromTheSettings) {
  std::string width;
  int ruler = -1, mono = -1, web = -1, metafile = -1, inch = -1;
  Answer([&](DialogHandle d) {
    width = Width(d);
    ruler = platform::CheckState(d, kItemCommentRuler);
    inch = platform::CheckState(d, kItemCommentInch);
    mono = platform::CheckState(d, kItemCommentMonoPicture);
    web = platform::CheckState(d, kItemCommentWebPicture);
    metafile = platform::CheckState(d, kItemCommentMetafilePicture);
    platform::SimulateEscape(d);
  });
  EXPECT_FALSE(EditCommentOptions(settings));
  EXPECT_EQ(width, "5");
  EXPECT_EQ(ruler, platform::kChecked);
  EXPECT_EQ(inch, platform::kChecked);
  EXPECT_EQ(mono, platform::kChecked);
  EXPECT_EQ(web, platform::kChecked);
  EXPECT_EQ(metafile, platform::kUnchecked);
}

TEST_F(CommentOptionsDialogTest, UnitChoicesConvertTheWidth) {
  std::vector<std::string> shown;
  Answer([&](DialogHandle d) {
    for (int unit : {1, 2, 3, 0}) {
      platform::SimulateButton(d, kItemCommentInch + unit);
      shown.push_back(Width(d));
    }
    platform::SimulateTyping(d, kItemCommentWidth, "100");
    platform::SimulateButton(d, kItemCommentInch);
    shown.push_back(Width(d));  // 7200 points, clamped to 2000
    platform::SimulateTyping(d, kItemCommentWidth, "abc");
    platform::SimulateButton(d, kItemCommentInch + 2);
    shown.push_back(Width(d));  // not a number: 0, clamped to 20 points
    platform::SimulateEscape(d);
  });
  EXPECT_FALSE(EditCommentOptions(settings));
  EXPECT_EQ(shown, (std::vector<std::string>{"12.7", "360", "30", "5", "27.78", "20"}));
  EXPECT_EQ(settings.textWidth, 360);  // Cancel after unit changes leaves the settings alone
  EXPECT_EQ(settings.rulerUnits, 0);
}

TEST_F(CommentOptionsDialogTest, OkWritesTheSettingsBack) {
  Answer([&](DialogHandle d) {
    platform::SimulateButton(d, kItemCommentInch + 1);  // 12.7 cm
    platform::SimulateTyping(d, kItemCommentWidth, "10");
    platform::SimulateButton(d, kItemCommentRuler);
    platform::SimulateButton(d, kItemCommentMonoPicture);  // checked again at once
    platform::SimulateButton(d, kItemCommentWebPicture);
    platform::SimulateButton(d, kItemCommentMetafilePicture);
    EXPECT_EQ(platform::CheckState(d, kItemCommentMonoPicture), platform::kChecked);
    platform::SimulateButton(d, 1);
  });
  EXPECT_TRUE(EditCommentOptions(settings));
  EXPECT_EQ(settings.rulerUnits, 1);
  EXPECT_EQ(settings.textWidth, 283);  // 10 x 28.3465, truncated
  EXPECT_EQ(settings.showRuler, 0);
  EXPECT_EQ(settings.textImageFormats, 1);
}

TEST_F(CommentOptionsDialogTest, OkWithoutAUnitChangeStoresTheTypedWidthWithinWhatAFileHolds) {
  struct Case {
    const char* typed;
    std::int32_t points;
  };
  const Case cases[] = {{"100", 7200}, {"abc", 10}, {"1000", 32000}, {"-5", 10}};
  for (const Case& c : cases) {
    Answer([&](DialogHandle d) {
      platform::SimulateTyping(d, kItemCommentWidth, c.typed);
      platform::SimulateButton(d, 1);
    });
    EXPECT_TRUE(EditCommentOptions(settings));
    EXPECT_EQ(settings.textWidth, c.points) << c.typed;
    EXPECT_EQ(settings.textImageFormats, 2);  // web picture kept, metafile clear
  }
}

TEST_F(CommentOptionsDialogTest, LabelClickChoosesTheUnit) {
  int pointChecked = -1;
  std::string width;
  Answer([&](DialogHandle d) {
    platform::SimulateDialogClick(d, 400, 40);  // the point radio's label
    pointChecked = platform::CheckState(d, kItemCommentInch + 2);
    width = Width(d);
    platform::SimulateEscape(d);
  });
  EditCommentOptions(settings);
  EXPECT_EQ(pointChecked, platform::kChecked);
  EXPECT_EQ(width, "360");
}

}  // namespace
}  // namespace calvora
