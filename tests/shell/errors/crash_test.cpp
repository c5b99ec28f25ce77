#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/errors.h"
#include "platform/system/crash_handler.h"
#include "platform/system/settings.h"
#include "shell/errors/crash_page.h"
#include "shell/errors/crash_reporter.h"
#include "shell/errors/internal_check_log.h"
#include "platform/system/product_registry.h"
#include "core/core_services.h"
#include "shell/services/core_services_impl.h"

namespace calvora {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<fs::path> FilesWith(const std::string& folder, const std::string& extension) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == extension) found.push_back(e.path());
  return found;
}

std::string MakeTempFolder() {
  char pattern[] = "/tmp/calvora-crashpage-XXXXXX";
  return mkdtemp(pattern) ? pattern : "";
}

TEST(CrashPage, EveryInsertedTextIsEscapedAndNeverExpandedAgain) {
  CrashPageFields f;
  f.productVersion = "3.6 <beta>";
  f.platformInfo = "Linux & \"friends\"";
  f.crashReport = "report with $loggedInfo$ inside";
  f.loggedInfo = "Assertion failure (<x>) on ('a.cpp':1)\n";
  f.dumpfileInfo = "<none>";
  std::string page = FillCrashPage(
      "v=$productVersion$|p=$platformInfo$|r=$crashReport$|l=$loggedInfo$|d=$dumpfileInfo$|$x$|$", f,
      "/tmp");
  EXPECT_EQ(page,
            "v=3.6 &lt;beta&gt;|p=Linux &amp; &quot;friends&quot;|r=report with $loggedInfo$ inside"
            "|l=Assertion failure (&lt;x&gt;) on (&#39;a.cpp&#39;:1)\n|d=&lt;none&gt;|$x$|$");
}

TEST(CrashPage, BaseMarkerBecomesABaseElementForTheTemplateFolder) {
  EXPECT_EQ(FillCrashPage("<head><!-- BASE --></head>", {}, "/opt/cal vora/Crash\"Page/"),
            "<head><base href=\"file:///opt/cal%20vora/Crash%22Page/\"/></head>");
  EXPECT_EQ(FillCrashPage("<!-- BASE -->", {}, "/a"), "<base href=\"file:///a/\"/>");
}

class CrashReporterTest : public ::testing::Test {
 protected:
  ScopedServices<CoreServices> core_{ShellCoreServices()};  // checks reach the crash log
  void SetUp() override {
    folder_ = MakeTempFolder();
    ASSERT_FALSE(folder_.empty());
    ASSERT_TRUE(InitCrashReporter({false, folder_ + "/reports"}));
    ClearInternalCheckLog();
    templatePath_ = folder_ + "/CrashPage/crash.html";
    fs::create_directories(folder_ + "/CrashPage");
    std::ofstream(templatePath_) << "<!-- BASE -->V[$productVersion$] R[$crashReport$] L[$loggedInfo$]";
  }
  void TearDown() override {
    ClearInternalCheckLog();
    DisposeCrashReporter();
    fs::remove_all(folder_);
  }
  std::string reports() const { return folder_ + "/reports"; }
  std::string folder_;
  std::string templatePath_;
};

TEST_F(CrashReporterTest, LoggedCheckReachesThePageEscaped) {
  SetCrashReporterVersion("3.6.0 [U11]");
  ReportInternalCheck("<oGr::drawArc> & co", "..\\zaredu\\PMENU.CPP", 412);
  EXPECT_EQ(LoggedInfo(), "Assertion failure (<oGr::drawArc> & co) on (..\\zaredu\\PMENU.CPP:412)\n");
  std::string report = platform::WriteCrashReportNow(SIGSEGV, reinterpret_cast<void*>(0x10));
  ASSERT_FALSE(report.empty());
  std::vector<std::string> pages = BuildPendingCrashPages(templatePath_);
  ASSERT_EQ(pages.size(), 1u);
  std::string page = ReadAll(pages[0]);
  EXPECT_NE(page.find("L[Assertion failure (&lt;oGr::drawArc&gt; &amp; co) on (..\\zaredu\\PMENU.CPP:412)\n]"),
            std::string::npos)
      << page;
  EXPECT_EQ(page.find("<oGr::"), std::string::npos);
  EXPECT_NE(page.find("V[3.6.0 [U11]]"), std::string::npos);
  EXPECT_NE(page.find("Signal: 11 SIGSEGV"), std::string::npos);
  EXPECT_EQ(page.rfind("<base href=\"file://" + folder_ + "/CrashPage/\"/>", 0), 0u) << page.substr(0, 80);
  EXPECT_TRUE(BuildPendingCrashPages(templatePath_).empty()) << "a report gets one page";
}

TEST_F(CrashReporterTest, WithoutTemplateOnlyTheReportIsWritten) {
  ASSERT_FALSE(platform::WriteCrashReportNow(SIGBUS, nullptr).empty());
  EXPECT_TRUE(BuildPendingCrashPages(folder_ + "/nowhere/crash.html").empty());
  EXPECT_EQ(FilesWith(reports(), ".rpt").size(), 1u);
  EXPECT_TRUE(FilesWith(reports(), ".html").empty());
  EXPECT_EQ(BuildPendingCrashPages(templatePath_).size(), 1u) << "the report waits for a template";
}

TEST_F(CrashReporterTest, TwoCrashesInOneSecondGetDistinctNames) {
  std::string a = platform::WriteCrashReportNow(SIGSEGV, nullptr);
  std::string b = platform::WriteCrashReportNow(SIGSEGV, nullptr);
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_NE(a, b);
  EXPECT_EQ(FilesWith(reports(), ".rpt").size(), 2u);
  EXPECT_EQ(fs::path(a).filename().string().rfind("VzCrashReport-", 0), 0u);
  EXPECT_EQ(BuildPendingCrashPages(templatePath_).size(), 2u);
}

TEST_F(CrashReporterTest, ReportsGoIntoAPrivateFolder) {
  EXPECT_EQ(fs::status(reports()).permissions() & fs::perms::all, fs::perms::owner_all);
  std::string report = platform::WriteCrashReportNow(SIGSEGV, nullptr);
  EXPECT_EQ(fs::status(report).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(CrashReporterTest, CoreDumpsOnlyWhenTheSettingOptsIn) {
  std::string report = platform::WriteCrashReportNow(SIGSEGV, nullptr);
  EXPECT_NE(ReadAll(report).find("Core dump: not written"), std::string::npos);
  EXPECT_FALSE(GetCrashReporter()->allowCoreDump);
  DisposeCrashReporter();
  platform::SetSettingsFoldersForTest(folder_ + "/user", folder_ + "/machine");
  ASSERT_TRUE(platform::WriteSetting(platform::SettingsScope::kUser, ProductRegistryKey(), "CrashCoreDump", "1"));
  ASSERT_TRUE(InitCrashReporter({false, reports()}));
  platform::SetSettingsFoldersForTest("", "");
  EXPECT_TRUE(GetCrashReporter()->allowCoreDump);
  report = platform::WriteCrashReportNow(SIGSEGV, nullptr);
  EXPECT_NE(ReadAll(report).find("Core dump: left to the system"), std::string::npos);
  std::vector<std::string> pages = BuildPendingCrashPages(templatePath_);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_FALSE(GetCrashReporter()->dumpfileInfo.empty()) << "the last page tells where the dump went";
}

TEST(CrashFolders, StateFolderComesFromXdgOrHome) {
  std::string saved = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
  setenv("XDG_STATE_HOME", "/s", 1);
  EXPECT_EQ(DefaultCrashFolder(), "/s/calvora/crash");
  setenv("XDG_STATE_HOME", "relative", 1);  // not absolute: ignored
  EXPECT_EQ(DefaultCrashFolder(), std::string(std::getenv("HOME")) + "/.local/state/calvora/crash");
  if (saved.empty()) unsetenv("XDG_STATE_HOME");
  else setenv("XDG_STATE_HOME", saved.c_str(), 1);
  EXPECT_EQ(fs::path(DefaultCrashTemplatePath()).filename(), "crash.html");
}

// The child of a death test runs the test again from the start (SetUp included), so the
// folder is handed to it through the environment.
class CrashDeathTest : public ::testing::Test {
 protected:
  ScopedServices<CoreServices> core_{ShellCoreServices()};  // checks reach the crash log
  static constexpr const char* kFolderVariable = "CALVORA_TEST_CRASH_FOLDER";
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (const char* inherited = std::getenv(kFolderVariable)) {
      folder_ = inherited;
      return;
    }
    folder_ = MakeTempFolder();
    setenv(kFolderVariable, folder_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv(kFolderVariable);
    fs::remove_all(folder_);
  }
  std::string folder_;
};

TEST_F(CrashDeathTest, SegmentationFaultLeavesAReport) {
  EXPECT_EXIT(
      {
        InitCrashReporter({false, folder_});
        ReportInternalCheck("before the fault", "f.cpp", 3);
        raise(SIGSEGV);
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  std::vector<fs::path> reports = FilesWith(folder_, ".rpt");
  ASSERT_EQ(reports.size(), 1u);
  std::string text = ReadAll(reports[0]);
  EXPECT_NE(text.find("Signal: 11 SIGSEGV"), std::string::npos) << text;
  EXPECT_NE(text.find("Fault module: /"), std::string::npos);
  EXPECT_NE(text.find("Call stack:"), std::string::npos);
  EXPECT_NE(text.find("Module list:"), std::string::npos);
  EXPECT_NE(text.find(std::string(platform::kCrashLogMarker) + "Assertion failure (before the fault) on (f.cpp:3)\n"),
            std::string::npos);
}

[[noreturn]] void ThrowOutOfNoexcept() noexcept(false) { throw std::runtime_error("escaped <frame>"); }

TEST_F(CrashDeathTest, UnhandledExceptionLeavesOneReport) {
  EXPECT_EXIT(
      {
        InitCrashReporter({false, folder_});
        try {
          ThrowOutOfNoexcept();
        } catch (...) {
          std::terminate();
        }
      },
      ::testing::KilledBySignal(SIGABRT), "");
  std::vector<fs::path> reports = FilesWith(folder_, ".rpt");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(ReadAll(reports[0]).find("uncaught exception: escaped <frame>"), std::string::npos);
}

TEST_F(CrashDeathTest, ErrorEscapingEveryFrameIsReportedWithItsNumber) {
  EXPECT_EXIT(
      {
        InitCrashReporter({false, folder_});
        try {
          throw CalvoraError(613);
        } catch (...) {
          std::terminate();
        }
      },
      ::testing::KilledBySignal(SIGABRT), "");
  std::vector<fs::path> reports = FilesWith(folder_, ".rpt");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(ReadAll(reports[0]).find("error 613 raised outside every error frame"), std::string::npos);
}

}  // namespace
}  // namespace calvora
