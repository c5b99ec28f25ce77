#include "platform/system/crash_handler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace calvora::platform {
namespace {

namespace fs = std::filesystem;

class CrashFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/calvora-crash-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string root_;
};

long g_ticks[8];
int g_tick = 0;
long ScriptedTicks() { return g_ticks[g_tick < 7 ? g_tick++ : 7]; }

TEST_F(CrashFolder, UniqueFileTakesTheNextTickWhenTheNameIsTaken) {
  long script[8] = {5, 5, 5, 6, 6, 6, 6, 6};
  std::copy(script, script + 8, g_ticks);
  g_tick = 0;
  char first[256];
  char second[256];
  int a = CreateUniqueFile(first, sizeof first, root_.c_str(), "VzCrashReport-x", "rpt", ScriptedTicks);
  int b = CreateUniqueFile(second, sizeof second, root_.c_str(), "VzCrashReport-x", "rpt", ScriptedTicks);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  close(a);
  close(b);
  EXPECT_EQ(std::string(first), root_ + "/VzCrashReport-x_5.rpt");
  EXPECT_EQ(std::string(second), root_ + "/VzCrashReport-x_6.rpt");
  struct stat st {};
  ASSERT_EQ(stat(second, &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(CrashFolder, UniqueFileFailsInAFolderThatDoesNotExist) {
  char out[256];
  EXPECT_EQ(CreateUniqueFile(out, sizeof out, (root_ + "/missing").c_str(), "b", "rpt"), -1);
}

TEST_F(CrashFolder, FolderIsMadePrivateAndASymbolicLinkIsRefused) {
  std::string nested = root_ + "/state/calvora/crash";
  ASSERT_TRUE(EnsurePrivateFolder(nested));
  EXPECT_EQ(fs::status(nested).permissions() & fs::perms::all, fs::perms::owner_all);
  fs::permissions(nested, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read |
                              fs::perms::group_exec | fs::perms::others_exec);
  ASSERT_TRUE(EnsurePrivateFolder(nested));
  EXPECT_EQ(fs::status(nested).permissions() & fs::perms::all, fs::perms::owner_all) << "opened up again";
  fs::create_directory_symlink(nested, root_ + "/link");
  EXPECT_FALSE(EnsurePrivateFolder(root_ + "/link"));
  EXPECT_FALSE(EnsurePrivateFolder("relative/folder"));
}

TEST(CrashPlatform, DescriptionNamesTheKernel) {
  EXPECT_EQ(DescribePlatform().rfind("Linux ", 0), 0u);
}

}  // namespace
}  // namespace calvora::platform
