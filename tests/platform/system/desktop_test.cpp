#include "platform/system/desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dialog_host/file_dialog.h"

namespace calvora::platform {
namespace {

TEST(Desktop, OpenersAnswerThroughTheSeam) {
  std::vector<std::pair<std::string, bool>> seen;
  SetDesktopOpener([&](const std::string& target, bool isUrl) {
    seen.emplace_back(target, isUrl);
    return true;
  });
  EXPECT_TRUE(OpenUrl("https://example.org/a?b=c"));
  EXPECT_TRUE(OpenLocalFile("/tmp/x.html"));
  SetDesktopOpener(nullptr);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].second);
  EXPECT_FALSE(seen[1].second);
}

TEST(Desktop, FoldersFollowTheBaseDirectoryRules) {
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  setenv("XDG_DATA_DIRS", "/one:relative:/two/", 1);
  const char* home = std::getenv("HOME");
  std::string savedHome = home ? home : "";
  setenv("HOME", "/home/u", 1);
  EXPECT_EQ(UserConfigFolder(), "/cfg/calvora/");
  EXPECT_EQ(DataFolders(), (std::vector<std::string>{"/home/u/.local/share/calvora/", "/one/calvora/",
                                                     "/two/calvora/"}));
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_DATA_DIRS");
  EXPECT_EQ(UserConfigFolder(), "/home/u/.config/calvora/");
  EXPECT_EQ(ProgramFolder().back(), '/');
  if (home) setenv("HOME", savedHome.c_str(), 1);
  else unsetenv("HOME");
}

TEST(FileDialogs, AnswerThroughTheSeam) {
  FileDialogRequest seen;
  SetFileDialogAnswerer([&](const FileDialogRequest& r) -> std::optional<std::string> {
    seen = r;
    return std::string("/tmp/chosen.wqk");
  });
  FileDialogRequest request;
  request.title = "Open";
  request.filters = {{"노트북", "*.wqk"}};
  EXPECT_EQ(RunFileDialog(request), std::optional<std::string>("/tmp/chosen.wqk"));
  EXPECT_EQ(seen.filters.size(), 1u);
  SetFileDialogAnswerer(nullptr);
}

}  // namespace
}  // namespace calvora::platform
