#include "dialogs/dialogs_services.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text/resstrings.h"
#include "platform/dialog_host/message_box.h"

namespace calvora {
namespace {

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
