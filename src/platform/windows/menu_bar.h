// Menus on the window system: the program's main menu shown in every frame's menu bar, and
// pop-up menus run at a point. Items carry their command identifier; choosing one calls the
// installed command handler with it. Texts are in the program's code page; a byte 0x08 (or a
// tab) puts the rest of an item's text in the shortcut column, shown only: keys never reach
// the program through menu shortcuts.
//
// Every frame's menu bar shows the same items, so an item's enabled and checked state is one
// state for all of them.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace calvora::platform {

class Window;

struct MenuEntry {
  enum class Kind { kItem, kSeparator, kPopup };
  Kind kind = Kind::kItem;
  std::string text;  // code page
  int id = 0;        // items: command identifier
  int number = 0;    // pop-ups: menu number (0: none)
  bool enabled = true;
  bool checked = false;
  std::vector<MenuEntry> children;
};

// The main menu every menu bar shows (its children are the bar's pop-ups). Menu bars filled
// before are filled again.
void SetMainMenu(const MenuEntry& root);
const MenuEntry& MainMenuEntries();
// Appends an entry to the end of the main menu's pop-up with that number (the bar itself for
// number 0), in every menu bar.
void AppendMainMenuEntry(int popupNumber, const MenuEntry& entry);
// Removes the item with that identifier from the main menu's pop-up with that number.
void RemoveMainMenuItem(int popupNumber, int id);
// The state of the main menu's item with that identifier.
void SetMainMenuItemState(int id, bool enabled, bool checked);

// Called with the identifier of a chosen main-menu item (from the event loop).
using MenuCommandHandler = void (*)(int id);
void SetMenuCommandHandler(MenuCommandHandler handler);
// Chooses a main-menu item as the user would (the handler runs; disabled items do nothing).
// False when no item has that identifier.
bool TriggerMainMenuItem(int id);
// Chooses the item from the window's own menu bar as the user does (tests): the pop-up that
// holds it is opened, the item made current and Return pressed in the pop-up, so that the
// command runs while the pop-up handles its key. False when the bar has no such item.
bool ChooseMenuItemInWindow(Window& window, int id);

// Runs a pop-up menu (the entry's children) at a point of the screen and returns the
// identifier of the chosen item, or 0 when none was chosen.
int RunPopupMenu(const MenuEntry& popup, int screenX, int screenY);
// Test seam: with an answerer installed no menu is shown; the answerer gets the pop-up and the
// point and returns the chosen identifier (nullptr: real menus again).
using PopupAnswerer = std::function<int(const MenuEntry& popup, int screenX, int screenY)>;
void SetPopupAnswerer(PopupAnswerer answerer);

// The text as a menu shows it: UTF-8, the part after 0x08 behind a tab.
std::string MenuDisplayText(const std::string& codePageText);

}  // namespace calvora::platform
