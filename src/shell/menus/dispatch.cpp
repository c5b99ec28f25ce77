#include "shell/menus/dispatch.h"

#include "algebra/commands/manipulations/apply_mode.h"
#include "core/errors.h"
#include "editing/highlight.h"
#include "shell/errors/message_boxes.h"
#include "shell/files/help_topics.h"
#include "core/command_actions.h"
#include "shell/menus/menus.h"

namespace calvora {
namespace {

CommandArgs ArgsOf(const CommandRow& row) {
  CommandArgs args;
  args.count = row.argCount;
  for (int i = 0; i < row.argCount && i < 3; ++i) args.v[i] = row.args[i];
  return args;
}

void RunRow(const CommandRow& row) {
  switch (row.kind) {
    case CommandKind::kKeys:
      for (int i = 0; i < row.argCount; ++i) {
        CommandArgs code;
        code.count = 1;
        code.v[0] = row.args[i];
        RunCommandAction(kDoKeyAction, code);
      }
      break;
    case CommandKind::kCallWithNotebook:
      if (!HasCurrentNotebook()) break;
      RunAsKeyCommand([&] { RunCommandAction(row.name, ArgsOf(row)); });
      break;
    case CommandKind::kCall:
      // On a notebook a command may change its selection (the manipulations do): it runs as
      // a key does, so the old highlight goes and the view follows the new selection.
      if (HasCurrentNotebook()) RunAsKeyCommand([&] { RunCommandAction(row.name, ArgsOf(row)); });
      else RunCommandAction(row.name, ArgsOf(row));
      break;
    case CommandKind::kToggleSetting: {
      std::optional<bool> now = ToggleNotebookSetting(row.name);
      if (now && *now && row.then) RunCommandAction(row.then);
      break;
    }
    case CommandKind::kHelpTopic:
      OpenHelpTopic(row.name);
      break;
    case CommandKind::kNothing:
      break;
  }
}

}  // namespace

std::string MenuCommandActionName(int id) {
  const CommandRow* row = FindCommandRow(id & 0xFFFF);
  if (!row) return "menu command " + std::to_string(id);
  switch (row->kind) {
    case CommandKind::kKeys: return std::string(kDoKeyAction);
    case CommandKind::kCall:
    case CommandKind::kCallWithNotebook: return row->name ? row->name : "";
    default: return "";
  }
}

bool MenuCommandAvailable(int id) {
  std::string action = MenuCommandActionName(id);
  return action.empty() || HasCommandAction(action);
}

bool DispatchMenuCommand(std::uint32_t wParam, long lParam) {
  bool handled = false;
  int raised = RunGuarded([&] {
    DispatchAdHocItem(wParam, lParam);
    const CommandRow* row = FindCommandRow(static_cast<int>(wParam & 0xFFFF));
    if (!row) return;
    handled = true;
    RunRow(*row);
  });
  if (raised == 0) return handled;
  ShowError(raised);
  ClearErrorFlag();
  // An Apply that was waiting for its keys ends with the failed command.
  if (ApplyPending()) {
    RunGuarded([] { EndApplying(); });
    ClearErrorFlag();
  }
  return true;
}

bool MenuCommandWaitsForHelpSite(int id) {
  const CommandRow* row = FindCommandRow(id & 0xFFFF);
  return row && row->kind == CommandKind::kHelpTopic && !HelpTopicsReachable();
}

}  // namespace calvora
