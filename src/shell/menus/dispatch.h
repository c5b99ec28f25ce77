// The menu command dispatcher: every command of the main menu, of the value menus and of the
// ad hoc items arrives here with its 16-bit identifier ((menu number << 8) | item position)
// and becomes one action, under an error frame of its own.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace calvora {

// What a row of the command table does.
enum class CommandKind : std::uint8_t {
  kKeys,               // sends each argument as a command code to DoKey, in order
  kCall,               // runs the named action with the arguments
  kCallWithNotebook,   // the same, only when a notebook is current
  kToggleSetting,      // switches the named notebook setting; `then` runs when it is now on
  kHelpTopic,          // opens the help page of the named topic
  kNothing,            // a heading or placeholder item: handled, does nothing
};

struct CommandRow {
  std::uint16_t id;
  CommandKind kind;
  const char* name;  // action, setting or topic
  std::int32_t args[3];
  std::uint8_t argCount;
  const char* then = nullptr;
};

// The command table, in identifier order.
const CommandRow* CommandTable();
std::size_t CommandTableSize();
const CommandRow* FindCommandRow(int id);

// Offers the command to the ad hoc items first, then runs the table's action for the low 16
// bits of wParam. lParam is 0 for a menu; the high word of wParam is 1 for an accelerator.
// True when the identifier is in the table (also when its action raised an error, which has
// then been shown); false otherwise.
bool DispatchMenuCommand(std::uint32_t wParam, long lParam = 0);

// Whether the command of that identifier has its work: its row names an action that is
// registered (DoKey for a row of command codes), or switches a setting, opens a help page or
// is a heading. False for an identifier with no row and for an action still to come: such a
// menu row, key or button is greyed.
bool MenuCommandAvailable(int id);
// True for a help topic's row while its page can be neither found locally nor reached (no
// help site address is set): its item is greyed and says why.
bool MenuCommandWaitsForHelpSite(int id);
// The action a row runs, as the list of actions still to come names it: the action's name,
// "DoKey" for a row of command codes, "menu command N" for an identifier with no row, and ""
// for a row that runs no action of its own.
std::string MenuCommandActionName(int id);

}  // namespace calvora
