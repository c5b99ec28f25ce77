// Save as Web Page through the program's own wiring: the command code runs the command on a
// notebook window, the Save dialog and the web page dialog are answered as a user does, and
// the files land in a temporary folder, where they are compared with the golden files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "core/command_table.h"
#include "notebook/notebook.h"
#include "notebook/views/notebook_files.h"
#include "platform/dialog_host/file_dialog.h"
#include "platform/dialog_host/message_box.h"
#include "real_window_fixture.h"
#include "shell/files/web_page.h"
#include "core/command_actions.h"
#include "startup_test_support.h"

namespace calvora {
namespace {

namespace fs = std::filesystem;

constexpr int kDialogWebPage = 4141;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Golden(const std::string& name) {
  return ReadFile(fs::path(CALVORA_TEST_DATA) / "shell" / "web_page" / name);
}

// The object's size follows the fonts' layout: the golden page holds W and H in its place.
std::string WithoutSize(const std::string& page) {
  return std::regex_replace(std::regex_replace(page, std::regex("width=\"[0-9]+\""), "width=\"W\""),
                            std::regex("height=\"[0-9]+\""), "height=\"H\"");
}

class WebPageEndToEnd : public test::RealWindowTest {
 protected:
  void SetUp() override {
    RealWindowTest::SetUp();
    ASSERT_TRUE(folder_.valid());
    source_ = folder_.path() + "/My Notes.wqk";
    fs::copy_file(fs::path(CALVORA_TEST_DATA) / "notebooks" / "statements.wqk", source_);
    window_ = Show(OpenNotebookPath(source_, false));
    ASSERT_TRUE(window_);
    platform::SetFileDialogAnswerer([this](const platform::FileDialogRequest& r) -> std::optional<std::string> {
      asked_.push_back(r.folder + r.fileName);
      if (chosen_.empty()) return std::nullopt;
      return chosen_;
    });
    platform::SetBoxAnswerer([this](const platform::BoxRequest& r) {
      boxes_.push_back(r.text);
      return boxAnswer_;
    });
    onDialog_ = [this](platform::DialogHandle dialog, int id) {
      if (id != kDialogWebPage) return platform::EndModalDialog(dialog, 1);
      // The title holds Korean ("수학", CP949) and both texts hold characters HTML reserves.
      platform::SimulateTyping(dialog, 11368, "A&B \xBC\xF6\xC7\xD0");
      platform::SimulateTyping(dialog, 11371, "Read <this>\r\nfirst.");
      platform::SimulateButton(dialog, webAnswer_ == 1 ? 1 : 2);
    };
  }
  void TearDown() override {
    platform::SetFileDialogAnswerer(nullptr);
    RealWindowTest::TearDown();
  }
  void SaveAsWebPage() {
    CommandArgs args;
    args.count = 1;
    args.v[0] = kCodeSaveAsWebPage;
    ASSERT_TRUE(RunCommandAction(kDoKeyAction, args));
    platform::ProcessPendingEvents();
  }
  fs::path In(const std::string& name) const { return fs::path(folder_.path()) / name; }

  testing::TempFolder folder_;
  std::string source_;
  NotebookWindow* window_ = nullptr;
  std::vector<std::string> asked_;
  std::string chosen_;
  int webAnswer_ = 1;
  int boxAnswer_ = platform::kIdYes;
};

TEST_F(WebPageEndToEnd, WritesTheNotebookThePageAndTheHtaccessAsTheGoldenFiles) {
  Nb(window_).dirty = 1;
  chosen_ = In("Page One.zrv").string();
  SaveAsWebPage();
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0], folder_.path() + "/mynotes.zrv") << "the proposal is the cleaned name in the folder";
  EXPECT_EQ(WithoutSize(ReadFile(In("pageone.html"))), Golden("pageone.html"));
  EXPECT_EQ(ReadFile(In(".htaccess")), Golden("htaccess"));
  // The copy reads back as the notebook it was written from.
  ASSERT_TRUE(fs::exists(In("pageone.zrv")));
  NotebookWindow* copy = Show(OpenNotebookPath(In("pageone.zrv").string(), true));
  ASSERT_TRUE(copy);
  EXPECT_EQ(Statements(copy), Statements(window_));
  // It was a copy: the notebook keeps its own path and its unsaved changes.
  EXPECT_EQ(window_->path, source_);
  EXPECT_TRUE(Nb(window_).dirty) << "the close question must still come";
  EXPECT_FALSE(fs::exists(In("Page One.zrv")));
}

TEST_F(WebPageEndToEnd, AnExistingHtaccessKeepsItsLinesAndGainsTheTypeLineOnce) {
  std::ofstream(In(".htaccess")) << "Options -Indexes\n";
  chosen_ = In("page.zrv").string();
  SaveAsWebPage();
  SaveAsWebPage();  // the page and the copy are the ones the Save dialog confirmed
  EXPECT_EQ(ReadFile(In(".htaccess")), "Options -Indexes\n" + Golden("htaccess"));
}

TEST_F(WebPageEndToEnd, AnExistingPageIsReplacedOnlyWhenTheUserSaysYes) {
  std::ofstream(In("page.html")) << "my own page";
  chosen_ = In("Page.zrv").string();  // the dialog confirmed Page.zrv, not page.html
  boxAnswer_ = platform::kIdNo;
  SaveAsWebPage();
  EXPECT_EQ(ReadFile(In("page.html")), "my own page");
  EXPECT_FALSE(fs::exists(In("page.zrv"))) << "nothing is written after No";
  ASSERT_FALSE(boxes_.empty());
  EXPECT_NE(boxes_.back().find("page.html"), std::string::npos);
  boxAnswer_ = platform::kIdYes;
  SaveAsWebPage();
  EXPECT_NE(ReadFile(In("page.html")), "my own page");
  EXPECT_TRUE(fs::exists(In("page.zrv")));
}

TEST_F(WebPageEndToEnd, CancelInEitherDialogWritesNothing) {
  SaveAsWebPage();  // the Save dialog cancelled
  chosen_ = In("page.zrv").string();
  webAnswer_ = 0;
  SaveAsWebPage();  // the web page dialog cancelled
  for (const auto& entry : fs::directory_iterator(folder_.path()))
    EXPECT_EQ(entry.path().filename(), "My Notes.wqk") << "only the notebook is there";
}

TEST_F(WebPageEndToEnd, AKoreanNameGivesTheFallbackBaseName) {
  chosen_ = In("\xEC\x88\x98\xED\x95\x99.zrv").string();  // UTF-8 from the dialog: "수학.zrv"
  SaveAsWebPage();
  EXPECT_TRUE(fs::exists(In("notebook.zrv")));
  EXPECT_TRUE(fs::exists(In("notebook.html")));
}

}  // namespace
}  // namespace calvora
