#include "shell/printing/print_job.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "platform/dialog_host/message_box.h"
#include "platform/dialog_host/print_dialog.h"
#include "shell/errors/crash_reporter.h"
#include "shell/errors/error_env.h"
#include "shell/errors/message_boxes.h"
#include "shell/printing/printer_setup.h"

namespace calvora {
namespace {

// Page objects of a PDF file ("/Type /Page", not the "/Type /Pages" tree).
int CountPdfPages(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  int pages = 0;
  const std::string key = "/Type /Page";
  for (std::size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + 1))
    if (at + key.size() < s.size() && s[at + key.size()] != 's') ++pages;
  return pages;
}

// The bounding boxes of the marks on each page, as Ghostscript's bbox device reports them
// (empty when gs is not installed).
std::vector<std::string> PageMarks(const std::string& path) {
  std::vector<std::string> boxes;
  if (std::system("command -v gs >/dev/null 2>&1") != 0) return boxes;
  std::string command = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=bbox '" + path + "' 2>&1";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return boxes;
  char line[256];
  while (std::fgets(line, sizeof line, out))
    if (std::string(line).rfind("%%BoundingBox:", 0) == 0) boxes.emplace_back(line);
  pclose(out);
  return boxes;
}

class PrintJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The error boxes need the error record, and that the crash reporter: both are made
    // here with a folder of the test's own (not the user's state folder) and disposed of
    // at the end, so that the crash tests later in the program install theirs.
    char pattern[] = "/tmp/calvora-printjob-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    crashFolder_ = pattern;
    ASSERT_TRUE(InitCrashReporter({false, crashFolder_}));
    InitErrorEnv();
    NewPrinterSetup();
    // One file per test and process: ctest runs the tests of this fixture side by side.
    path_ = ::testing::TempDir() + "/calvora_print_job_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
            std::to_string(getpid()) + ".pdf";
    std::remove(path_.c_str());
    platform::SetPrintDialogAnswerer([this](const platform::PrintDialogRequest& r) {
      requests_.push_back(r);
      platform::PrintDialogAnswer a;
      a.accepted = accept_;
      a.outputFile = path_;
      return a;
    });
    platform::SetBoxAnswerer([this](const platform::BoxRequest& r) {
      boxes_.push_back(r.text);
      return platform::kIdOk;
    });
  }
  void TearDown() override {
    SetPrintPageHook(nullptr);
    platform::SetBoxAnswerer(nullptr);
    platform::SetPrintDialogAnswerer(nullptr);
    FreePrinterSetup();
    std::remove(path_.c_str());
    DisposeErrorEnv();
    DisposeCrashReporter();
    std::filesystem::remove_all(crashFolder_);
  }
  // Each page paints a box so that it has something on it.
  int Print(int pages) {
    return PrintPages(pages, [this](wPrinterPort& port, int page) {
      printed_.push_back(page);
      port.paintZone(Zone{100, 100, 600, 400, 0, 0}, kOpaqueBlack);
    });
  }

  std::string crashFolder_;
  std::string path_;
  bool accept_ = true;
  std::vector<platform::PrintDialogRequest> requests_;
  std::vector<std::string> boxes_;
  std::vector<int> printed_;
};

TEST_F(PrintJobTest, TwoPagesMakeATwoPagePdf) {
  ASSERT_TRUE(PrintJobDialog());
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_FALSE(requests_[0].allowPageRange);
  EXPECT_EQ(GetPrinterSetup()->flags, kPdJobFlags);
  EXPECT_TRUE(GetPrintState().dcFromDialog);
  EXPECT_EQ(Print(2), 0);
  EXPECT_EQ(printed_, (std::vector<int>{1, 2}));
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(CountPdfPages(path_), 2);
  // What the callback painted reached both pages.
  std::vector<std::string> marks = PageMarks(path_);
  if (!marks.empty()) {
    ASSERT_EQ(marks.size(), 2u);
    for (const std::string& box : marks) EXPECT_EQ(box.find("0 0 0 0"), std::string::npos) << box;
  }
  // The job ends with the device deleted and the state cleared.
  EXPECT_FALSE(GetPrintState().printing);
  EXPECT_FALSE(GetPrintState().dcFromDialog);
  EXPECT_EQ(GetPrinterSetup()->dc, nullptr);
  EXPECT_EQ(GetModalState().currentDialog, platform::kNoDialog);
}

TEST_F(PrintJobTest, CancelAfterTheFirstPageStopsTheJobWithTheCancelMessage) {
  ASSERT_TRUE(PrintJobDialog());
  bool printingDuringJob = false;
  SetPrintPageHook([&](int page) {
    printingDuringJob = GetPrintState().printing;
    if (page == 1) CancelPrintJob();
  });
  EXPECT_EQ(Print(3), kMsgUserCancelled);
  EXPECT_TRUE(printingDuringJob);
  EXPECT_EQ(printed_, (std::vector<int>{1}));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind(LoadResText(kMsgUserCancelled), 0), 0u);
  EXPECT_EQ(PendingError(), 0);
  EXPECT_FALSE(GetPrintState().printing);
  EXPECT_EQ(GetModalState().currentDialog, platform::kNoDialog);
}

TEST_F(PrintJobTest, AChosenRangeOfThreeToTwoPrintsNothing) {
  ASSERT_TRUE(PrintJobDialog());
  PrinterSetup* s = GetPrinterSetup();
  s->flags |= kPdPageNums;
  s->fromPage = 3;
  s->toPage = 2;
  EXPECT_EQ(Print(5), 0);
  EXPECT_TRUE(printed_.empty());
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(PrintJobTest, ACancelledDialogIsNotConfirmed) {
  accept_ = false;
  EXPECT_FALSE(PrintJobDialog());
  EXPECT_FALSE(GetPrintState().dcFromDialog);
  EXPECT_EQ(GetPrinterSetup()->dc, nullptr);
}

TEST_F(PrintJobTest, PageInfoOfTheChosenPdfPrinter) {
  ASSERT_TRUE(RunPrintDlg(kPdReturnDc));
  PageInfo info = GetPageInfo();
  EXPECT_GT(info.dpi, 0);
  EXPECT_GT(info.size.x, 0);
  EXPECT_GT(info.size.y, info.size.x);  // portrait
  EXPECT_EQ(GetPrinterSetup()->dc, nullptr);  // made for the query only, deleted again
}

}  // namespace
}  // namespace calvora
