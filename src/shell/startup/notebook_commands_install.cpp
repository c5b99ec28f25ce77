#include "shell/startup/notebook_commands_install.h"

#include "algebra/commands/steps/working_statement.h"
#include "core/knowledge/core_commands.h"
#include "dialogs/dialogs/get_info_command.h"
#include "dialogs/dialogs/notebook_settings_dialogs.h"
#include "notebook/outline.h"
#include "notebook/views/notebook_files.h"
#include "shell/files/starter_command.h"
#include "shell/files/web_page_command.h"
#include "core/command_actions.h"
#include "shell/startup/quit.h"

namespace calvora {
namespace {

void Register(std::string_view name, void (*action)()) {
  RegisterCommandAction(name, [action](const CommandArgs&) { action(); });
}

}  // namespace

void InstallNotebookCommands() {
  Register("DoPrintOptions", AskPrintOptions);
  Register("DoCommentOptions", AskCommentOptions);
  Register("DoNotebookInfo", ShowNotebookInfo);
  Register("DoArbitraryConstants", AskArbitraryNames);
  Register("ShowAllStatements", [] { SetAllCollapsed(false); });
  Register("HideAllStatements", [] { SetAllCollapsed(true); });
  RegisterCommandAction("SetDefinitionCmd",
                        [](const CommandArgs& a) { SetWorkingStatements(a.count && a.v[0] != 0); });
  // The interpreter's notebook and file commands, by the names it runs them under.
  Register("NewNotebook", NewNotebook);
  Register("OpenNotebook", OpenNotebookDialog);
  Register("CloseNotebook", [] { CloseNotebook(); });
  Register("SaveNotebook", [] { SaveNotebook(); });
  Register("SaveNotebookAs", [] { SaveNotebookAs(); });
  Register("RevertNotebook", RevertNotebook);
  Register("SaveAsWebPage", SaveAsWebPageCmd);
  Register("StarterLibrary", ShowStarterLibrary);
  Register("EditStarterLibrary", EditStarterLibrary);
  Register("GetInfo", GetInfo);
  Register("QuitAll", [] { CloseAllWindowsAndQuit(false); });
}

}  // namespace calvora
