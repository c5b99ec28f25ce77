// Help > Print Palette/Keyboard QuickRef through the program's own wiring: Continue prints
// the key chart into the file the print dialog chose, and with no printer to print on the
// user is told so instead of getting nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/text/resstrings.h"
#include "help/help_pages.h"
#include "platform/dialog_host/print_dialog.h"
#include "real_window_fixture.h"
#include "shell/printing/printer_setup.h"
#include "startup_test_support.h"

namespace calvora {
namespace {

namespace fs = std::filesystem;

class QuickReferenceEndToEnd : public test::RealWindowTest {
 protected:
  void SetUp() override {
    RealWindowTest::SetUp();
    ASSERT_TRUE(folder_.valid());
    NewPrinterSetup();
    platform::SetPrintDialogAnswerer([this](const platform::PrintDialogRequest&) {
      ++printDialogs_;
      platform::PrintDialogAnswer a;
      a.accepted = true;
      a.outputFile = outputFile_;
      return a;
    });
    onDialog_ = [](platform::DialogHandle d, int id) {
      if (id == kDlgQuickReference) platform::SimulateButton(d, 1);  // Continue
      else platform::EndModalDialog(d, 1);
    };
  }
  void TearDown() override {
    platform::SetPrintDialogAnswerer(nullptr);
    FreePrinterSetup();
    RealWindowTest::TearDown();
  }

  testing::TempFolder folder_;
  std::string outputFile_;
  int printDialogs_ = 0;
};

TEST_F(QuickReferenceEndToEnd, ContinuePrintsTheKeyChartIntoTheChosenFile) {
  outputFile_ = folder_.path() + "/chart.pdf";
  ASSERT_TRUE(ChooseMenu("Print Palette/Keyboard QuickRef"));
  EXPECT_EQ(dialogs_, std::vector<int>{kDlgQuickReference});
  EXPECT_EQ(printDialogs_, 1);
  ASSERT_TRUE(fs::exists(outputFile_));
  EXPECT_GT(fs::file_size(outputFile_), 0u);
  EXPECT_TRUE(boxes_.empty());

}

TEST_F(QuickReferenceEndToEnd, WithNoPrinterContinueSaysSo) {
  if (platform::HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
  outputFile_.clear();  // the default printer, which does not exist
  ASSERT_TRUE(ChooseMenu("Print Palette/Keyboard QuickRef"));
  EXPECT_EQ(dialogs_, std::vector<int>{kDlgQuickReference});
  EXPECT_EQ(printDialogs_, 1);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind(GetResString(kMsgNoDefaultPrinter), 0), 0u) << boxes_[0];
}

}  // namespace
}  // namespace calvora
