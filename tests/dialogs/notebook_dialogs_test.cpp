#include "dialogs/notebook_dialogs.h"

#include <gtest/gtest.h>

#include "dialogs/dialog_fixture.h"
#include "platform/dialog_host.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct NotebookDialogsTest : testing::DialogFixture {
  NotebookDialogs* old = nullptr;
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader(nullptr);
    old = SetNotebookDialogs(nullptr);
  }
  void TearDown() override {
    SetNotebookDialogs(old);
    DialogFixture::TearDown();
  }
};

TEST_F(NotebookDialogsTest, WithoutInstallEveryQuestionIsCancelledUnasked) {
  int asked = 0;
  Answer([&](DialogHandle d) {
    ++asked;
    platform::SimulateButton(d, 1);
  });
  PasswordRecord password;
  WebPageRecord page;
  NotebookSettings settings;
  NotebookDialogs& dialogs = GetNotebookDialogs();
  EXPECT_EQ(dialogs.setPassword(&password), 0);
  EXPECT_EQ(dialogs.unlockPassword(&password), 0);
  EXPECT_EQ(dialogs.revertConfirm(), 0);
  EXPECT_EQ(dialogs.webPage(&page), 0);
  EXPECT_FALSE(dialogs.editCommentOptions(settings));
  EXPECT_FALSE(dialogs.editPrintOptions(settings));
  EXPECT_EQ(asked, 0);
}

TEST_F(NotebookDialogsTest, InstalledDialogsAsk) {
  InstallNotebookDialogs();
  int dialogId = 0;
  platform::SetDialogAnswerer([&](DialogHandle d, int id) {
    dialogId = id;
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(GetNotebookDialogs().revertConfirm(), 1);
  EXPECT_EQ(dialogId, kDialogRevertConfirm);
}

}  // namespace
}  // namespace calvora
