#include "platform/system/product_registry.h"

#include <gtest/gtest.h>


#include "platform/system/settings.h"
#include "shell/startup/startup_test_support.h"

namespace calvora {
namespace {

TEST(ProductRegistry, TheKeyEndsWithTheBareVersion) {
  EXPECT_EQ(ProductRegistryKeyFor("3.6.0 [U11] April 2017"),
            "SOFTWARE\\Korvel Interactive\\Calvora Zeziv\\3.6.0");
  EXPECT_EQ(ProductRegistryKeyFor("3.6.0"), "SOFTWARE\\Korvel Interactive\\Calvora Zeziv\\3.6.0");
  EXPECT_EQ(ProductRegistryKeyFor(nullptr), "SOFTWARE\\Korvel Interactive\\Calvora Zeziv\\");
  EXPECT_EQ(ProductRegistryKey(), "SOFTWARE\\Korvel Interactive\\Calvora Zeziv\\3.6.0");
}

TEST(ProductRegistry, ValuesComeFromTheUserThenTheMachineAndAreCut) {
  testing::TempFolder user, machine;
  platform::SetSettingsFoldersForTest(user.path(), machine.path());
  std::string out = "unchanged";
  EXPECT_FALSE(ReadProductRegistryValue("NotebookTips", out));
  EXPECT_EQ(out, "unchanged");
  platform::WriteSetting(platform::SettingsScope::kMachine, ProductRegistryKey(), "NotebookTips", "yes");
  ASSERT_TRUE(ReadProductRegistryValue("NotebookTips", out));
  EXPECT_EQ(out, "yes");
  platform::WriteSetting(platform::SettingsScope::kUser, ProductRegistryKey(), "NotebookTips",
                         std::string(300, 'x'));
  ASSERT_TRUE(ReadProductRegistryValue("NotebookTips", out));
  EXPECT_EQ(out, std::string(259, 'x'));
  platform::SetSettingsFoldersForTest("", "");
}

}  // namespace
}  // namespace calvora
