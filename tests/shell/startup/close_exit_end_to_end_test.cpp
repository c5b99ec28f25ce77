// File > Close and File > Exit chosen from the menu bar of real notebook windows opened from
// files: each closes what it says and nothing else, and the windows left keep working.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/windows/menu_bar.h"
#include "real_window_fixture.h"
#include "startup_test_support.h"
#include "ui/window.h"

namespace calvora {
namespace {

constexpr int kCloseCommand = 0x105;  // 파일 > 노트북 닫기
constexpr int kExitCommand = 0x111;   // 파일 > 끝내기

class CloseAndExitFromTheMenu : public test::RealWindowTest {
 protected:
  // A copy of a shipped fixture notebook, opened from its file as File > Open does.
  NotebookWindow* OpenCopy(const char* name) {
    const std::string from = std::string(CALVORA_TEST_DATA) + "/notebooks/" + name;
    const std::string to = folder_.path() + "/" + name;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    return Show(OpenNotebookPath(to, false));
  }
  int OpenWindows() const {
    int n = 0;
    for (DocumentView* v = FirstDocumentView(); v; v = v->nextFileView) ++n;
    return n;
  }

  testing::TempFolder folder_;
};

TEST_F(CloseAndExitFromTheMenu, CloseEndsOneNotebookAndTheOthersGoOn) {
  NotebookWindow* first = OpenCopy("statements.wqk");
  NotebookWindow* second = OpenCopy("conclusion.wqk");
  ASSERT_TRUE(first && second);
  ASSERT_EQ(OpenWindows(), 3);
  EXPECT_TRUE(platform::ChooseMenuItemInWindow(Native(second), kCloseCommand));
  platform::ProcessPendingEvents();
  EXPECT_FALSE(Alive(second));
  EXPECT_TRUE(Alive(first));
  EXPECT_EQ(OpenWindows(), 2);
  // The window activated next takes the menus and keys: typing into it still works.
  view_ = first;
  first->windowPane()->native()->activate();
  platform::ProcessPendingEvents();
  first->activate();
  const int before = ChildCount(Nb().root);
  Type("y\n");
  EXPECT_GT(ChildCount(Nb().root), before);
  EXPECT_TRUE(boxes_.empty()) << boxes_.front();
}

TEST_F(CloseAndExitFromTheMenu, ExitClosesEveryWindow) {
  ASSERT_TRUE(OpenCopy("statements.wqk"));
  NotebookWindow* last = OpenCopy("conclusion.wqk");
  ASSERT_TRUE(last);
  EXPECT_TRUE(platform::ChooseMenuItemInWindow(Native(last), kCloseCommand));
  platform::ProcessPendingEvents();
  EXPECT_TRUE(platform::ChooseMenuItemInWindow(Native(windows_[1]), kExitCommand));
  platform::ProcessPendingEvents();
  EXPECT_EQ(OpenWindows(), 0);
  EXPECT_TRUE(boxes_.empty()) << boxes_.front();
}

}  // namespace
}  // namespace calvora
