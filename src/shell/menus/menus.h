// The program's menus: the main menu with its per-command states, the ad hoc items that
// other parts of the program add at run time with a callback (the notebook window list, the
// About item), and the value menus 65-113 whose items stand for the values of a setting.
//
// The menus are read from resources/menus/ ("RedavuzMenu.txt", "value_menus.txt"). The main
// menu's items have one state for every frame: the state lives here and every frame's menu
// bar shows it.
#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "platform/windows/menu_bar.h"
#include "shell/menus/menu_model.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr int kWindowListMenu = 11;   // the notebook window list
inline constexpr int kAboutCommand = 15999;  // the About command the ad hoc About item sends
inline constexpr int kFirstValueMenu = 65;
inline constexpr int kLastValueMenu = 113;

// ---- main menu
// Start-up: reads the main menu, empties the window list of its placeholder and adds a
// separator and the About item to the last pop-up. Shows the menu on the window system and
// routes its commands to the dispatcher. A missing or malformed resource reports an internal
// check and leaves an empty menu.
void InitMainMenu();
// Shutdown: forgets the menus, the pop-up cache and the ad hoc items.
void FreeMenus();
// The main menu's root (its children are the menu bar's pop-ups).
MenuNode& MainMenu();

// The pop-up found by menu number (byItem false: the first pop-up, searched depth first from
// `menu`, whose first item that is not a sub-menu has an identifier with that high byte) or by
// item (byItem true: the pop-up that directly holds the item `key`). Results are cached by key
// for the whole run. `menu` null searches the main menu. Null when none matches.
MenuNode* FindSubMenu(MenuNode* menu, int key, bool byItem);

void CheckMenuCommand(int id, bool on);
void EnableMenuCommand(int id, bool on);
// Frames share one state for each item, so a new frame already shows the current states;
// nothing is replayed.
void ApplyMenuStates();
// Whether the main-menu item's command has its work (an ad hoc item always has): an item
// without it is shown greyed whatever its own state, and its status-bar help says that it is
// not available yet.
bool MenuItemAvailable(int id);
// Shows the main menu again with every item whose command is still to come greyed (after the
// start-up has registered the commands of every area).
void GreyCommandsToCome();

// ---- ad hoc items
using AdHocCallback = void (*)(std::int32_t value);
// The callback that marks a separator.
void AdHocSeparator(std::int32_t value);
// Appends an item to the pop-up of that number (the main menu's bar when there is none) and
// returns its identifier: one more than the highest in that pop-up, lifted to number × 256
// plus it when below number × 256. An empty text adds nothing (0).
int AddAdHocMenuItem(int number, const char* text, AdHocCallback callback, std::int32_t value);
// The first record with that value loses its menu item and its record.
void RemoveAdHocMenuItem(int number, std::int32_t value);
// Forgets the first record with that callback and value; reports the internal check
// "DeleteAdHocListItem" when there is none.
void DeleteAdHocListItem(AdHocCallback callback, std::int32_t value);
void CheckAdHocMenuItem(int number, AdHocCallback callback, std::int32_t value, bool on);
// For a menu (lParam 0) or an accelerator (high word of wParam 1): the first record whose
// menu number is the identifier's high byte and whose identifier is the low word of wParam
// has its callback called with its value. True when one was called.
bool DispatchAdHocItem(std::uint32_t wParam, long lParam);
// Number of ad hoc records (tests).
int AdHocItemCount();

// ---- value menus
// The value menu's pop-up (loaded and cached on first use), or null when there is none.
// CachedPopupMenu gives it only once LoadPopupMenu has; ForgetPopupMenus empties the cache.
MenuNode* LoadPopupMenu(int number);
MenuNode* CachedPopupMenu(int number);
void ForgetPopupMenus();
// The value table of a menu: one value per position, separators included (null and 0 when
// the menu has none).
const std::int32_t* MenuValues(int number);
int MenuValueCount(int number);
// (number << 8) | position of the first item whose value equals it, positions from 1; 0 when
// none.
int FindMenuItemByValue(int number, std::int32_t value);
// The value at position (id & 0xFF) − 1; 0 when the menu has no value table or the position
// lies outside it.
std::int32_t ValueOfMenuItem(int number, int id);
// The text of the item of a value menu (at most 127 bytes); empty when there is none.
std::string GetMenuItemText(int id);

// The menu as the window system shows it.
platform::MenuEntry ToEntry(const MenuNode& node);

// ---- copying
// Every entry of source whose position (from 0) is not in leaveOut is appended to dest with
// its attributes; a sub-menu is copied, recursively, with the same set.
void CopyMenuItems(MenuNode& dest, const MenuNode& source, const std::set<int>& leaveOut);

}  // namespace calvora
