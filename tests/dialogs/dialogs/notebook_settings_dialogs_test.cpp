#include "core/user_services.h"
#include "dialogs/dialogs/notebook_settings_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/knowledge/build_knowledge.h"
#include "core/knowledge/declare.h"
#include "core/forwarding_core_services.h"
#include "dialogs/dialogs/arbitrary_names_dialog.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_state.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/dialog_host/list_control.h"

namespace calvora {
namespace {

using platform::DialogHandle;

// The notebook's core services, with the boxes shown recorded.
struct RecordingBoxes : ForwardingCoreServices, public UserServices {
  RecordingBoxes() : ForwardingCoreServices(NotebookCoreServices()) {}
  void ShowError(int message) override { boxes.push_back(message); }
  std::vector<int> boxes;
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

struct ArbitraryNamesCommandTest : testing::DialogFixture {
  RecordingBoxes core;
  ScopedServices<CoreServices> scoped{core};
  Notebook nb;
  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader(nullptr);
    SetCurrentNotebook(&nb);
    // Declared in this order, each at the head: the list shows t, m, c.
    DeclareVar("c", 1, nb.root);
    DeclareVar("m", 1, nb.root);
    DeclareVar("t", 2, nb.root);
    BuildKnowledge(nb.root);
    std::snprintf(nb.settings.varBase, kSettingsNameBytes, "%s", "q");  // declared nowhere
  }
  void TearDown() override {
    ClearCurrentNotebook(true);
    DialogFixture::TearDown();
  }
};

TEST_F(ArbitraryNamesCommandTest, OkTakesTheChosenNamesAndKeepsTheCounterReadable) {
  int startReal = -2;
  Answer([&](DialogHandle d) {
    startReal = platform::FindListControl(d, kItemRealConstList)->currentSelection();
    platform::FindListControl(d, kItemIntConstList)->clickEntry(1, false);
    platform::FindListControl(d, kItemVariableList)->clickEntry(0, false);
    platform::SimulateTyping(d, kItemNameCounter, "2000000000");
    platform::SimulateButton(d, 1);
  });
  AskArbitraryNames();
  // The integer base n and the variable base q are declared nowhere.
  EXPECT_EQ(core.boxes, (std::vector<int>{kMsgBaseNameNotDeclared, kMsgBaseNameNotDeclared}));
  EXPECT_GE(startReal, 0);  // c is declared: its entry starts selected
  EXPECT_STREQ(nb.settings.realConstBase, "c");
  EXPECT_STREQ(nb.settings.intConstBase, "m");
  EXPECT_STREQ(nb.settings.varBase, "t");
  EXPECT_EQ(nb.settings.nameCounter, kMaxNameCounter);
  EXPECT_EQ(nb.dirty, 1);
}

TEST_F(ArbitraryNamesCommandTest, CancelChangesNothing) {
  Answer([&](DialogHandle d) {
    platform::SimulateTyping(d, kItemNameCounter, "7");
    platform::SimulateEscape(d);
  });
  AskArbitraryNames();
  EXPECT_STREQ(nb.settings.varBase, "q");
  EXPECT_EQ(nb.settings.nameCounter, 100);
}

}  // namespace
}  // namespace calvora
