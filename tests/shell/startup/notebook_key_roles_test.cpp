// The notebook's Return and Enter roles reach the key map the command-code interpreter reads.
#include <gtest/gtest.h>

#include "core/services.h"
#include "editing/commands/key_map.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_menu_state.h"
#include "notebook/notebook_services.h"
#include "shell/services/notebook_services_impl.h"

namespace calvora {
namespace {

TEST(NotebookKeyRoles, TheMenuUpdateSendsReturnAndEnterAsTheNotebookSays) {
  NotebookServices* before = SetNotebookServices(nullptr);
  InstallNotebookServices();
  Notebook nb;
  SetCurrentNotebook(&nb);
  nb.settings.returnKeyCode = 0x6603;
  nb.settings.shiftEnterKeyCode = 0x6641;
  UpdateNotebookMenus();
  EXPECT_EQ(MapKeystroke(kReturnKeystroke), 0x6603);
  EXPECT_EQ(MapKeystroke(kShiftEnterKeystroke), 0x6641);
  EXPECT_EQ(MapKeystroke(kEnterKeystroke), nb.settings.enterKeyCode);
  ClearCurrentNotebook(true);
  SetNotebookServices(before);
}

}  // namespace
}  // namespace calvora
