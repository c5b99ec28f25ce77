// Test entry for areas that need the window system: a QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/windows/test_application.h"

namespace {

// The settings a test writes (window places, switches) go to a folder of its own, never to
// the user's: the program's settings store follows the XDG folders. A death test's child
// (this program run again, and ended by its crash) keeps its parent's folder, which the
// parent removes; a folder of its own would be left behind.
class PrivateSettingsFolder {
 public:
  explicit PrivateSettingsFolder(bool deathTestChild) {
    if (deathTestChild) return;
    char path[] = "/tmp/calvora-test-config-XXXXXX";
    if (!::mkdtemp(path)) return;
    folder_ = path;
    ::setenv("XDG_CONFIG_HOME", (folder_ + "/user").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (folder_ + "/machine").c_str(), 1);
  }
  ~PrivateSettingsFolder() {
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::string folder_;
};

}  // namespace

int main(int argc, char** argv) {
  bool listing = false, deathTestChild = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) listing = true;
    if (std::strncmp(argv[i], "--gtest_internal_run_death_test", 31) == 0) deathTestChild = true;
  }
  PrivateSettingsFolder settings(deathTestChild);
  ::testing::InitGoogleTest(&argc, argv);
  if (!listing) calvora::platform::EnsureTestApplication(argc, argv);
  return RUN_ALL_TESTS();
}
