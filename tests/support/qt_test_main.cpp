// Test entry for areas that need the window system: a QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/test_application.h"

int main(int argc, char** argv) {
  bool listing = false;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) listing = true;
  ::testing::InitGoogleTest(&argc, argv);
  if (!listing) calvora::platform::EnsureTestApplication(argc, argv);
  return RUN_ALL_TESTS();
}
