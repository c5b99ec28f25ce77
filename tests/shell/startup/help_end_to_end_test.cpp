// The help commands through the menu, as the program wires them: every page opens, and the
// notebook's settings, switches, dirty flag and undo buffer are as before whichever way the
// page ends.
#include <gtest/gtest.h>

#include "dialogs/framework/dialog_state.h"
#include "editing/undo_buffer.h"
#include "lesson_fixture.h"

namespace calvora::test {
namespace {

using HelpFromTheMenu = LessonsFromTheMenu;

TEST_F(HelpFromTheMenu, EveryHelpCommandOpensItsPageAndLeavesTheNotebookAsItWas) {
  struct Row {
    int command, page;
  };
  const Row rows[] = {{15617, 4287}, {15618, 4288}, {15620, 4289}, {15621, 4290},
                      {15622, 4291}, {16389, 4306}, {16386, 4292}};
  // An edit to undo, a clean notebook, the ripple off.
  ASSERT_GT(ChildCount(notebook_->root), 0);
  UndoReset();
  UndoSave(notebook_->root, 0);
  notebook_->settings.rippleImmediately = 0;
  notebook_->dirty = 0;
  const Switches before = switches();
  const int undo = UndoCount();
  ASSERT_GT(undo, 0);
  for (int button : {1, 2}) {
    for (const Row& r : rows) {
      if (r.command == 16386 && button == 1) continue;  // it would print: its page is tested alone
      int seen = 0;
      platform::SetDialogAnswerer([&](platform::DialogHandle d, int id) {
        seen = id;
        platform::SimulateButton(d, button);  // "취소" where there is one; OK only elsewhere
        if (Dialogs().result == -1) platform::SimulateButton(d, 1);
      });
      EXPECT_TRUE(DispatchMenuCommand(r.command));
      EXPECT_EQ(seen, r.page) << r.command;
      EXPECT_EQ(switches(), before) << r.command;
      EXPECT_EQ(notebook_->dirty, 0) << r.command;
      EXPECT_EQ(UndoCount(), undo) << r.command;
    }
  }
}

}  // namespace
}  // namespace calvora::test
