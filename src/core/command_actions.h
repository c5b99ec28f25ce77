// The named actions that menu commands run. The subsystems that own the work register their
// routines here by name at start-up (the command-code interpreter registers "DoKey", the
// algebra engine "DoSimplify", the graphs "DoGraphCommand" ...); the command table of the
// dispatcher names the action of each menu command and its arguments.
//
// An action that nobody has registered yet does nothing: running it reports the internal
// check "no action: NAME" so that the gap shows in the internal-check log.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace calvora {

// Up to three integer arguments (a character argument is its code).
struct CommandArgs {
  int count = 0;
  std::int32_t v[3] = {0, 0, 0};
};
using CommandAction = std::function<void(const CommandArgs& args)>;

// Registers (or replaces) the action of that name; an empty action unregisters it.
void RegisterCommandAction(std::string_view name, CommandAction action);
bool HasCommandAction(std::string_view name);
// Runs the action; false (with the internal check) when none is registered.
bool RunCommandAction(std::string_view name, const CommandArgs& args = {});
// Runs the named action with up to three arguments (more are dropped); false, running
// nothing, when no action of that name is registered.
bool RunCommandActionIfAny(std::string_view name, const std::int32_t* args, int count);

// Whether the command code has its work in this program: a code whose command runs a named
// action has it once the action is registered; every other code is the interpreter's own.
// The codes whose work is still to come have their keys and palette buttons greyed.
bool CommandCodeAvailable(std::int32_t code);
// Runs the named action of the code's command (core/command_table.h); false when the code
// runs none or its action is not registered.
bool RunCodeAction(std::int32_t code);

// Forgets every registered action and the two hooks below (tests).
void ClearCommandActions();

// The action name every command code is sent to: DoKey(code) with one argument, the code.
inline constexpr std::string_view kDoKeyAction = "DoKey";

// Notebook settings switched by menu commands ("fortranForm", "alwaysRecompute" ...): the
// toggler inverts the named byte of the current notebook's settings, applies the settings and
// returns the new state; with no current notebook it returns nothing and changes nothing.
using SettingToggler = std::function<std::optional<bool>(std::string_view setting)>;
void SetSettingToggler(SettingToggler toggler);
std::optional<bool> ToggleNotebookSetting(std::string_view setting);

// Whether a notebook is current (commands that need one do nothing otherwise). Without a hook
// installed there is none.
using NotebookQuery = std::function<bool()>;
void SetCurrentNotebookQuery(NotebookQuery query);
bool HasCurrentNotebook();

}  // namespace calvora
