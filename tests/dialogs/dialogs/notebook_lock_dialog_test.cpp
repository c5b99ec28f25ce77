#include "dialogs/dialogs/notebook_lock_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_state.h"
#include "platform/system/codepage.h"
#include "platform/dialog_host/dialog_host.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct NotebookLockDialogTest : testing::DialogFixture {
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader(nullptr);  // the program's own templates
  }
  static bool SharedBufferEmpty() {
    const char* b = SharedTextBuffer();
    for (std::size_t i = 0; i < kSharedTextSize; ++i)
      if (b[i]) return false;
    return true;
  }
};

using Launcher = int (*)(PasswordRecord*);
struct PasswordDialogCase {
  Launcher launch;
  int field;
};
const PasswordDialogCase kPasswordDialogs[] = {{SetPasswordDialog, kItemSetPasswordField},
                                               {UnlockPasswordDialog, kItemUnlockPasswordField}};

TEST_F(NotebookLockDialogTest, OkGivesTheTypedPasswordAndLeavesNoCopyBehind) {
  for (const PasswordDialogCase& c : kPasswordDialogs) {
    PasswordRecord record;
    std::string start = "?";
    bool masked = false;
    Answer([&](DialogHandle d) {
      start = platform::ItemText(d, c.field);
      masked = platform::ItemText(d, c.field).empty();
      platform::SimulateTyping(d, c.field, platform::Utf8ToAnsi("열려라 참깨 42"));
      platform::SimulateButton(d, 1);
    });
    EXPECT_EQ(c.launch(&record), 1) << c.field;
    EXPECT_EQ(start, "");
    EXPECT_TRUE(masked);
    EXPECT_EQ(std::string(record.password), platform::Utf8ToAnsi("열려라 참깨 42"));
    EXPECT_TRUE(SharedBufferEmpty()) << c.field;
  }
}

TEST_F(NotebookLockDialogTest, CancelLeavesTheRecordEmptyAndWipesTheBuffer) {
  for (const PasswordDialogCase& c : kPasswordDialogs) {
    PasswordRecord record;
    Answer([&](DialogHandle d) {
      platform::SimulateTyping(d, c.field, "secret");
      platform::SimulateEscape(d);
    });
    EXPECT_EQ(c.launch(&record), 0);
    EXPECT_EQ(record.password[0], 0);
    EXPECT_TRUE(SharedBufferEmpty());
  }
}

TEST_F(NotebookLockDialogTest, PasswordIsCutAt239BytesWithoutSplittingACharacter) {
  struct Case {
    std::string typed;
    std::size_t expected;
  };
  // 238 ASCII bytes then a two-byte character would need 240 bytes: it is dropped whole.
  const Case cases[] = {{std::string(300, 'a'), 239}, {std::string(238, 'a') + platform::Utf8ToAnsi("가"), 238}, {"", 0}};
  for (const Case& c : cases) {
    PasswordRecord record;
    Answer([&](DialogHandle d) {
      platform::SimulateTyping(d, kItemSetPasswordField, c.typed);
      platform::SimulateButton(d, 1);
    });
    EXPECT_EQ(SetPasswordDialog(&record), 1);
    EXPECT_EQ(std::strlen(record.password), c.expected);
  }
}

TEST_F(NotebookLockDialogTest, TheFieldIsAPasswordField) {
  platform::DialogTemplate t;
  for (int id : {kDialogSetPassword, kDialogUnlockPassword}) {
    ASSERT_TRUE(platform::LoadDialogTemplate(id, t));
    const platform::ControlTemplate* field = t.find(id == kDialogSetPassword ? kItemSetPasswordField
                                                                           : kItemUnlockPasswordField);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->style & platform::kStylePassword);
  }
}

TEST_F(NotebookLockDialogTest, WipeClearsTheRecord) {
  PasswordRecord record;
  std::strcpy(record.password, "abc");
  record.wipe();
  for (char ch : record.password) EXPECT_EQ(ch, 0);
}

TEST_F(NotebookLockDialogTest, LockStatementAnswers) {
  for (int button : {1, 2}) {
    Answer([&](DialogHandle d) { platform::SimulateButton(d, button); });
    EXPECT_EQ(LockStatementDialog(nullptr), button == 1 ? 1 : 0);
  }
}

}  // namespace
}  // namespace calvora
