#include "dialogs/framework/dialog_keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/services.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/dialogs_services_fake.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct DialogKeysTest : testing::DialogFixture {
  void SetUp() override {
    DialogFixture::SetUp();
    templates[4115] =
        "DIALOG 4115 \"Keys\" 150 60\n"
        "  CONTROL 2 button \"Cancel\" 100 40 40 14\n"
        "  CONTROL 100 edit \"\" 10 10 60 12\n"
        "  CONTROL 101 edit \"\" 10 25 60 12\n"
        "END\n";
  }
  // Ctrl adds 0x400 to the virtual key; a code's name is "key" and its hexadecimal digits.
  testing::FakeKeyMap keys{[](const platform::KeyEvent& k) {
                             return k.virtualKey | ((k.modifiers & platform::kModCtrl) ? 0x400 : 0);
                           },
                           [](int code) {
                             char name[32];
                             std::snprintf(name, sizeof name, "key %x", code);
                             return std::string(name);
                           }};
  ScopedServices<DialogsServices> useKeys{keys};
};

TEST_F(DialogKeysTest, ACapturedFieldShowsTheLastKeyInsteadOfTypingIt) {
  Answer([](DialogHandle d) {
    ASSERT_TRUE(CaptureDlgKeys(d, 100));
    platform::SimulateItemKey(d, 100, 'A', 0);
    platform::SimulateItemKey(d, 100, 'B', platform::kModCtrl);
    EXPECT_EQ(platform::ItemText(d, 100), "key 442");
    EXPECT_EQ(GetDlgKeystroke(), 0x442);
    // Capturing another field gives the first its keys back.
    ASSERT_TRUE(CaptureDlgKeys(d, 101));
    platform::SimulateItemKey(d, 100, 'C', 0);
    EXPECT_EQ(platform::ItemText(d, 100), "key 442c");
    ReleaseDlgKeys(d, 101);
    platform::SimulateItemKey(d, 101, 'D', 0);
    EXPECT_EQ(platform::ItemText(d, 101), "d");
    EXPECT_EQ(GetDlgKeystroke(), 0x442);
    EXPECT_FALSE(CaptureDlgKeys(d, 2));  // not an edit field
    platform::SimulateButton(d, 2);
  });
  DialogProc proc(4115);
  RunDialog(4115, proc);
}

}  // namespace
}  // namespace calvora
