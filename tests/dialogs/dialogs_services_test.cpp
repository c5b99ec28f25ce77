#include "dialogs/dialogs_services.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text/resstrings.h"
#include "platform/dialog_host/message_box.h"

namespace calvora {
namespace {

// Without the shell the dialogs still tell the user: a plain box with the message's text.
TEST(DialogsServicesDefaults, AMessageIsAPlainBoxWithItsText) {
  std::string text;
  unsigned type = 0;
  platform::SetBoxAnswerer([&](const platform::BoxRequest& r) {
    text = r.text;
    type = r.type;
    return platform::kIdOk;
  });
  DialogsServices defaults;
  defaults.ShowMessage(614);
  platform::SetBoxAnswerer(nullptr);
  ASSERT_NE(GetResString(614), nullptr);
  EXPECT_EQ(text, GetResString(614));
  EXPECT_EQ(type, platform::kMbOk | platform::kMbIconExclamation | platform::kMbTaskModal);
}

TEST(DialogsServicesDefaults, AKeysCodeIsItsVirtualKeyWithTheModifiersAboveAndItsNameTheNumber) {
  DialogsServices defaults;
  platform::KeyEvent key;
  key.virtualKey = 0x141;  // only the low byte counts
  key.modifiers = platform::kModCtrl;
  EXPECT_EQ(defaults.KeystrokeOfKey(key), static_cast<int>(platform::kModCtrl << 8) | 0x41);
  EXPECT_EQ(defaults.KeystrokeName(1090), "1090");
}

}  // namespace
}  // namespace calvora
