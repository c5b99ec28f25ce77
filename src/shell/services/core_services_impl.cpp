#include "shell/services/core_services_impl.h"

#include "core/forwarding_core_services.h"
#include "display/views/expression_view.h"
#include "notebook/current_notebook.h"
#include "shell/errors/crash_reporter.h"
#include "shell/errors/error_env.h"
#include "shell/errors/internal_check_log.h"
#include "shell/errors/message_boxes.h"
#include "shell/menus/menus.h"
#include "shell/services/abort_poll.h"
#include "shell/windows/palette_window.h"
#include "ui/name_list_box.h"

namespace calvora {
namespace {

// The notebook's services with what only the program can answer. The error environment's
// answers take effect while it exists (between InitErrorEnv and DisposeErrorEnv), the crash
// log's while the crash reporter does; before and after, raises and checks are reported as
// the core does without a shell.
class ShellCore final : public ForwardingCoreServices {
 public:
  using ForwardingCoreServices::ForwardingCoreServices;

  void ShowErrorWithNoFrame(int message) override {
    if (GetErrorEnv()) ShowError(message);
    else ForwardingCoreServices::ShowErrorWithNoFrame(message);
  }
  void InternalCheckFailed(const char* message, const char* file, unsigned line) override {
    if (GetCrashReporter()) AppendInternalCheck(message, file, line);
    else ForwardingCoreServices::InternalCheckFailed(message, file, line);
  }
  void DrawErrorFileName(oGraphPort& port, const Zone& zone) override {
    if (GetErrorEnv()) calvora::DrawErrorFileName(port, zone);
    else ForwardingCoreServices::DrawErrorFileName(port, zone);
  }
  void CheckUserAbort() override { CheckUserAbortIfArmed(); }

  // The labels of the declaration dialogs that name a built-in take the text of its menu item.
  std::string MenuItemText(int commandId) override { return GetMenuItemText(commandId); }

  // The name lists of dialogs, on the ui's list boxes.
  void* NewDlgListBox(const VarListSetup& setup) override {
    return NewNameListBox(setup, ExprLineHeight());
  }
  // Each name shows as typeset mathematics centred in its entry.
  void DrawListName(void* list, int, ObjHandle name) override {
    auto* box = static_cast<oListBox*>(list);
    if (box) DrawExprCentred(*box, name, box->width, box->itemHeight);
  }
  void DrawListText(void* list, int, const std::string& text) override { DrawNameListExtra(list, text); }

  // The declared-name pages of the palette: rebuilt once when the event loop next runs.
  void RebuildNamePalettes() override { RequestNamePaletteRebuild(); }
};

}  // namespace

CoreServices& ShellCoreServices() {
  static ShellCore& services = *new ShellCore(NotebookCoreServices());
  return services;
}

void InstallCoreServices() { SetCoreServices(&ShellCoreServices()); }

}  // namespace calvora
