#include "platform/system/settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace calvora::platform {
namespace {

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user_.isValid() && machine_.isValid());
    SetSettingsFoldersForTest(user_.path().toStdString(), machine_.path().toStdString());
  }
  void TearDown() override { SetSettingsFoldersForTest("", ""); }

  QTemporaryDir user_, machine_;
};

TEST_F(Settings, ValuesLiveUnderTheirKeyPathAndTheUserComesFirst) {
  const char* key = "SOFTWARE\\Korvel Interactive\\Calvora Zeziv\\3.6.0";
  EXPECT_FALSE(ReadSettingUserFirst(key, "NotebookTips"));
  ASSERT_TRUE(WriteSetting(SettingsScope::kMachine, key, "NotebookTips", "on"));
  ASSERT_TRUE(WriteSetting(SettingsScope::kMachine, key, "PaletteTips", "off"));
  EXPECT_EQ(ReadSettingUserFirst(key, "NotebookTips"), "on");
  ASSERT_TRUE(WriteSetting(SettingsScope::kUser, key, "NotebookTips", "\xB0\xA1 100%\\x"));
  EXPECT_EQ(ReadSettingUserFirst(key, "NotebookTips"), "\xB0\xA1 100%\\x");
  EXPECT_EQ(ReadSetting(SettingsScope::kMachine, key, "NotebookTips"), "on");
  EXPECT_FALSE(ReadSetting(SettingsScope::kUser, "SOFTWARE\\Korvel Interactive", "NotebookTips"));
  ASSERT_TRUE(RemoveSettingsKey(SettingsScope::kMachine, key));
  EXPECT_FALSE(ReadSetting(SettingsScope::kMachine, key, "PaletteTips"));
  EXPECT_TRUE(ReadSetting(SettingsScope::kUser, key, "NotebookTips"));
}

}  // namespace
}  // namespace calvora::platform
