#include "support/temp_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace calvora::test {

std::string UniqueTempPath(const std::string& stem, const std::string& extension) {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
  for (char& c : name)
    if (c == '/') c = '_';
  return ::testing::TempDir() + stem + "_" + name + "_" + std::to_string(getpid()) + extension;
}

}  // namespace calvora::test
