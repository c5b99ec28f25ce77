// The status bar along the bottom of a frame (the slot a frame's Window gives): one line of
// text. The program learns of each frame's status bar as the frame is made, and of the item
// under the pointer while a pop-up of a frame's menu bar is open.
#pragma once
#include <string>

namespace calvora::platform {

// The text of the bar (code page). A null slot does nothing / gives "".
void SetStatusBarText(void* slot, const std::string& codePageText);
std::string StatusBarText(void* slot);
void SetStatusBarShown(void* slot, bool shown);
bool StatusBarShown(void* slot);
// True while the status bar given to the made handler still exists.
bool IsLiveStatusBar(void* slot);

// Called once for each frame's status bar, while its frame is being made.
using StatusBarMadeHandler = void (*)(void* slot);
// Called while a pop-up of a frame's menu bar is open: the status bar of that frame (null
// when it has none) and the identifier of the item under the pointer, 0 for a pop-up item, a
// separator or no item; and with 0 when the pop-up closes.
using MenuSelectHandler = void (*)(void* slot, int itemId);
// Installs the handlers (nullptr: none); works before the application object exists too.
void SetStatusBarHandlers(StatusBarMadeHandler made, MenuSelectHandler select);

}  // namespace calvora::platform
