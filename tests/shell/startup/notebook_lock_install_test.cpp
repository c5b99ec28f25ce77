// The lock commands of the Notebook menu, driven through their dialogs and message boxes.
#include "shell/startup/notebook_lock_install.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/text/resstrings.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/dialogs/notebook_lock_dialog.h"
#include "notebook/current_notebook.h"
#include "notebook/file/lock_scramble.h"
#include "notebook/file/notebook_lock.h"
#include "notebook/notebook.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/dialog_host/message_box.h"
#include "core/command_actions.h"

namespace calvora {
namespace {

struct NotebookLockCommandsTest : testing::DialogFixture {
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader(nullptr);
    InstallNotebookLockCommands();
    platform::SetBoxAnswerer([this](const platform::BoxRequest& r) {
      boxes.push_back(r.text);
      return 1;
    });
    SetCurrentNotebook(&nb);
  }
  void TearDown() override {
    ClearCurrentNotebook(true);
    platform::SetBoxAnswerer(nullptr);
    DialogFixture::TearDown();
  }
  // Runs the command with the password typed into its dialog and OK pressed.
  int Run(const char* command, int field, const std::string& password) {
    Answer([&](platform::DialogHandle d) {
      platform::SimulateTyping(d, field, password);
      platform::SimulateButton(d, 1);
    });
    return RunGuarded([&] { RunCommandAction(command); });
  }
  bool Shown(int message) const {
    for (const std::string& b : boxes)
      if (b.find(GetResString(message)) != std::string::npos) return true;
    return false;
  }
  Notebook nb;
  std::vector<std::string> boxes;
};

TEST_F(NotebookLockCommandsTest, LockThenUnlockWithTheRightAndAWrongPassword) {
  EXPECT_EQ(Run("DoLockNotebook", kItemSetPasswordField, "pw42"), 0);
  EXPECT_EQ(static_cast<std::uint32_t>(nb.lockKey), LockKeyOf("pw42"));
  EXPECT_TRUE(Shown(kMsgLockSet));
  nb.lockedBody = 1;  // as opened from its file
  EXPECT_EQ(Run("DoLockNotebook", kItemSetPasswordField, "other"), kMsgNotebookLocked);
  EXPECT_EQ(static_cast<std::uint32_t>(nb.lockKey), LockKeyOf("pw42"));
  boxes.clear();
  EXPECT_EQ(Run("DoUnlockNotebook", kItemUnlockPasswordField, "pw43"), 0);
  EXPECT_EQ(nb.lockedBody, 1);
  EXPECT_TRUE(Shown(kMsgWrongPassword));
  EXPECT_EQ(Run("DoUnlockNotebook", kItemUnlockPasswordField, "pw42"), 0);
  EXPECT_EQ(nb.lockedBody, 0);
  EXPECT_TRUE(Shown(kMsgUnlocked));
  // No box shows the password.
  for (const std::string& b : boxes) EXPECT_EQ(b.find("pw4"), std::string::npos);
}

TEST_F(NotebookLockCommandsTest, AnEmptyPasswordRemovesTheLock) {
  nb.lockKey = 1234;
  EXPECT_EQ(Run("DoLockNotebook", kItemSetPasswordField, ""), 0);
  EXPECT_EQ(nb.lockKey, 0);
  EXPECT_TRUE(Shown(kMsgLockRemoved));
}

}  // namespace
}  // namespace calvora
