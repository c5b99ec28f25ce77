// Key-capture items: an edit field of a dialog that shows the name of the last key
// combination pressed in it instead of typing, and keeps its keystroke code. One item is
// captured at a time.
#pragma once
#include <cstdint>

#include "platform/dialog_host/dialog_host.h"
#include "platform/windows/key_event.h"

namespace calvora {

// Makes the edit item a key-capture item (releasing the one captured before); false when the
// item is no edit field.
bool CaptureDlgKeys(platform::DialogHandle dialog, int id);
// Gives the item its keys back and forgets the capture.
bool ReleaseDlgKeys(platform::DialogHandle dialog, int id);
// Remembers the code as the last captured one and shows its name in the item.
bool SetDlgKeystroke(int id, int code);
// The last captured code (0 before any).
int GetDlgKeystroke();

}  // namespace calvora
