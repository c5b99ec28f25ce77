#include "dialogs/dialogs/print_options_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/services.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/dialogs_services_fake.h"
#include "platform/system/codepage.h"
#include "platform/dialog_host/dialog_host.h"

namespace calvora {
namespace {

using platform::DialogHandle;

std::vector<int> gMessages;

struct PrintOptionsDialogTest : testing::DialogFixture {
  NotebookSettings settings;
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader(nullptr);
    gMessages.clear();
    std::strcpy(settings.printHeader, "?n - ?p");
    settings.printVerticalOnly = 0;
  }
  testing::MessageRecorder messages{gMessages};
  ScopedServices<UserServices> useMessages{messages};
};

TEST_F(PrintOptionsDialogTest, FillsFromTheSettingsAndOkStoresTheChoices) {
  struct Case {
    int radio;
    std::uint8_t stored;
  };
  const Case cases[] = {{kItemPrintAcross, 1}, {kItemPrintVerticalOnly, 0}};
  for (const Case& c : cases) {
    std::string header;
    Answer([&](DialogHandle d) {
      header = platform::ItemText(d, kItemPrintHeader);
      platform::SimulateTyping(d, kItemPrintHeader, "?d ?t");
      platform::SimulateButton(d, c.radio);
      platform::SimulateButton(d, 1);
    });
    EXPECT_TRUE(EditPrintOptions(settings));
    EXPECT_EQ(settings.printVerticalOnly, c.stored);
    EXPECT_EQ(std::string(settings.printHeader), "?d ?t");
    std::strcpy(settings.printHeader, "?n - ?p");
    EXPECT_EQ(header, "?n - ?p");
  }
  EXPECT_TRUE(gMessages.empty());
}

TEST_F(PrintOptionsDialogTest, CancelLeavesTheSettings) {
  Answer([&](DialogHandle d) {
    platform::SimulateTyping(d, kItemPrintHeader, "new");
    platform::SimulateButton(d, kItemPrintAcross);
    platform::SimulateEscape(d);
  });
  EXPECT_FALSE(EditPrintOptions(settings));
  EXPECT_EQ(std::string(settings.printHeader), "?n - ?p");
  EXPECT_EQ(settings.printVerticalOnly, 0);
}

TEST_F(PrintOptionsDialogTest, AHeaderOf100BytesIsRefusedAndShownAgainCut) {
  std::vector<std::string> shown;
  Answer([&](DialogHandle d) {
    shown.push_back(platform::ItemText(d, kItemPrintHeader));
    if (shown.size() == 1) platform::SimulateTyping(d, kItemPrintHeader, std::string(100, 'h'));
    platform::SimulateButton(d, 1);
  });
  EXPECT_TRUE(EditPrintOptions(settings));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], std::string(99, 'h'));
  EXPECT_EQ(std::string(settings.printHeader), std::string(99, 'h'));
  EXPECT_EQ(gMessages, std::vector<int>{kMsgHeaderTooLong});
}

TEST_F(PrintOptionsDialogTest, AHeaderOf99BytesIsAccepted) {
  int runs = 0;
  Answer([&](DialogHandle d) {
    ++runs;
    platform::SimulateTyping(d, kItemPrintHeader, std::string(99, 'h'));
    platform::SimulateButton(d, 1);
  });
  EXPECT_TRUE(EditPrintOptions(settings));
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(gMessages.empty());
}

TEST_F(PrintOptionsDialogTest, TheCutNeverSplitsADoubleByteCharacter) {
  // 98 bytes and a Korean character make 100 bytes; the cut drops the character whole.
  std::string typed = std::string(98, 'h') + platform::Utf8ToAnsi("가");
  Answer([&](DialogHandle d) {
    if (platform::ItemText(d, kItemPrintHeader) == "?n - ?p") platform::SimulateTyping(d, kItemPrintHeader, typed);
    platform::SimulateButton(d, 1);
  });
  EXPECT_TRUE(EditPrintOptions(settings));
  EXPECT_EQ(std::string(settings.printHeader), std::string(98, 'h'));
}

TEST_F(PrintOptionsDialogTest, HeaderTextDialogEditsTheBuffer) {
  for (int button : {1, 2}) {
    char header[kHeaderTextBytes] = "old";
    Answer([&](DialogHandle d) {
      EXPECT_EQ(platform::ItemText(d, kItemHeaderTextField), "old");
      platform::SimulateTyping(d, kItemHeaderTextField, "new");
      platform::SimulateButton(d, button);
    });
    EXPECT_EQ(HeaderTextDialog(header), button == 1 ? 1 : 0);
    EXPECT_EQ(std::string(header), button == 1 ? "new" : "old");
  }
}

}  // namespace
}  // namespace calvora
