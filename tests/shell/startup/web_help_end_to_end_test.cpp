// The help menu's web items and F1 through the program's own wiring: the help site's address
// is a setting with no default; without it the items are greyed and say why on the status
// bar, and F1 says so; with it they open the page, and when no browser starts the address is
// shown to be copied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/resstrings.h"
#include "dialogs/dialogs/small_dialogs.h"
#include "platform/system/desktop.h"
#include "platform/system/settings.h"
#include "real_window_fixture.h"
#include "shell/files/help_topics.h"
#include "shell/menus/status_bar.h"
#include "platform/system/product_registry.h"
#include "startup_test_support.h"

namespace calvora {
namespace {

// The help menu's three web items: documentation, upgrade check, purchase information.
constexpr int kWebItems[] = {16385, 16387, 16388};

const platform::MenuEntry* FindEntry(const platform::MenuEntry& node, int id) {
  if (node.kind == platform::MenuEntry::Kind::kItem && node.id == id) return &node;
  for (const platform::MenuEntry& child : node.children)
    if (const platform::MenuEntry* found = FindEntry(child, id)) return found;
  return nullptr;
}

class WebHelpEndToEnd : public test::RealWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.valid());
    platform::SetSettingsFoldersForTest(folder_.path(), folder_.path());
    RealWindowTest::SetUp();
    platform::SetDesktopOpener([this](const std::string& target, bool) {
      opened_.push_back(target);
      return browserStarts_;
    });
  }
  void TearDown() override {
    platform::SetDesktopOpener(nullptr);
    RealWindowTest::TearDown();
    platform::SetSettingsFoldersForTest("", "");
  }
  // Sets the address and shows the menus again, as the next start-up would.
  void SetHelpSite(const std::string& address) {
    ASSERT_TRUE(platform::WriteSetting(platform::SettingsScope::kUser, ProductRegistryKey(), kHelpSiteSetting, address));
    InitMainMenu();
  }
  static bool Enabled(int id) {
    const platform::MenuEntry* entry = FindEntry(platform::MainMenuEntries(), id);
    return entry && entry->enabled;
  }

  testing::TempFolder folder_;
  std::vector<std::string> opened_;
  bool browserStarts_ = true;
};

TEST_F(WebHelpEndToEnd, WithoutAnAddressTheWebItemsAreGreyedAndSayWhy) {
  for (int id : kWebItems) {
    EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(MenuItemStatusText(id), GetResString(kMsgNoHelpSite)) << id;
  }
  ASSERT_TRUE(ChooseMenu("On-Line Documentation (WWW)"));
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(dialogs_.empty());
}

TEST_F(WebHelpEndToEnd, F1WithoutAnAddressSaysSoInsteadOfOpeningNothing) {
  Press(platform::kVkF1);
  EXPECT_TRUE(opened_.empty());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], GetResString(kMsgNoHelpSite));
}

TEST_F(WebHelpEndToEnd, WithAnAddressTheItemsOpenTheirPagesThere) {
  SetHelpSite("https://example.org/help");
  for (int id : kWebItems) EXPECT_TRUE(Enabled(id)) << id;
  ASSERT_TRUE(ChooseMenu("On-Line Documentation (WWW)"));
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].rfind("https://example.org/help/3.6/?type=userslib&lang=ko", 0), 0u) << opened_[0];
  EXPECT_TRUE(dialogs_.empty());
}

TEST_F(WebHelpEndToEnd, WhenNoBrowserStartsTheAddressIsShownToCopy) {
  SetHelpSite("https://example.org/help/");
  browserStarts_ = false;
  std::string shown;
  onDialog_ = [&](platform::DialogHandle d, int) {
    shown = platform::ItemText(d, kItemAddressField);
    platform::SimulateButton(d, 1);
  };
  ASSERT_TRUE(ChooseMenu("Purchase Information (WWW)"));
  ASSERT_EQ(dialogs_, std::vector<int>{kDlgCopyAddress});
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(shown, opened_[0]);
  EXPECT_TRUE(boxes_.empty());
}

}  // namespace
}  // namespace calvora
