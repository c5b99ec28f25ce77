// The status bar of the document frames: the help text of the menu item under the pointer
// while a menu is open, and the product's name and version otherwise. A program started for
// embedding shows none.
#pragma once
#include <string>
#include "message_numbers.h"

namespace calvora {

// The help text of menu item n is message n + kMenuHelpOffset.
inline constexpr int kMenuHelpOffset = 886;

// Takes a frame's new status bar (its slot): hidden when embedded, else showing the default
// text and recorded as the status bar of the program.
void CreateStatusBar(void* slot);
// The recorded status bar (null when none).
void* RecordedStatusBar();

// Shows a text (code page) in the recorded status bar; null shows the default text.
void ShowStatusText(const char* text);
void ShowDefaultStatusText();
// The product name, a blank and the version.
std::string DefaultStatusText();
// What the status bar shows for a menu item: its help text, or the default text when there is
// none (and for 0: a pop-up item or a closed menu).
std::string MenuItemStatusText(int itemId);
// A menu selection in the frame whose status bar is `slot` (null: the recorded one).
void OnMenuSelect(void* slot, int itemId);

// A key, button or command whose work is still to come was used: the status bar says that it
// is not available yet, and the program beeps.
void RefuseUnavailableCommand();

// Puts the status bar code into the frames' making and their menus.
void InstallStatusBar();

}  // namespace calvora
