#include "core/command_actions.h"

#include <map>
#include <string>

#include "core/command_table.h"
#include "core/errors.h"

namespace calvora {
namespace {

struct ActionRegistry {
  std::map<std::string, CommandAction, std::less<>> actions;
  SettingToggler toggler;
  NotebookQuery notebookQuery;
};

ActionRegistry& Registry() {
  static ActionRegistry registry;
  return registry;
}

}  // namespace

void RegisterCommandAction(std::string_view name, CommandAction action) {
  auto& actions = Registry().actions;
  if (action) actions[std::string(name)] = std::move(action);
  else if (auto it = actions.find(name); it != actions.end()) actions.erase(it);
}

bool HasCommandAction(std::string_view name) { return Registry().actions.count(name) != 0; }

bool RunCommandAction(std::string_view name, const CommandArgs& args) {
  auto& actions = Registry().actions;
  auto it = actions.find(name);
  if (it == actions.end()) {
    CALVORA_INTERNAL_CHECK(("no action: " + std::string(name)).c_str());
    return false;
  }
  // A copy: the action may register or unregister actions while it runs.
  CommandAction action = it->second;
  action(args);
  return true;
}

bool RunCommandActionIfAny(std::string_view name, const std::int32_t* args, int count) {
  if (!HasCommandAction(name)) return false;
  CommandArgs a;
  a.count = count < 0 ? 0 : count > 3 ? 3 : count;
  for (int i = 0; i < a.count; ++i) a.v[i] = args[i];
  return RunCommandAction(name, a);
}

bool CommandCodeAvailable(std::int32_t code) {
  const std::string_view name = NamedActionOfCode(code);
  return name.empty() || HasCommandAction(name);
}

bool RunCodeAction(std::int32_t code) {
  const std::string_view name = NamedActionOfCode(code);
  return !name.empty() && HasCommandAction(name) && RunCommandAction(name);
}

void ClearCommandActions() {
  ActionRegistry& r = Registry();
  r.actions.clear();
  r.toggler = nullptr;
  r.notebookQuery = nullptr;
}

void SetSettingToggler(SettingToggler toggler) { Registry().toggler = std::move(toggler); }

std::optional<bool> ToggleNotebookSetting(std::string_view setting) {
  ActionRegistry& r = Registry();
  if (!r.toggler) return std::nullopt;
  return r.toggler(setting);
}

void SetCurrentNotebookQuery(NotebookQuery query) { Registry().notebookQuery = std::move(query); }

bool HasCurrentNotebook() {
  ActionRegistry& r = Registry();
  return r.notebookQuery && r.notebookQuery();
}

}  // namespace calvora
