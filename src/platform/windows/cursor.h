// The mouse cursor shown over every window of the program while it is busy.
#pragma once

namespace calvora::platform {

enum class AppCursor { kNormal, kWait, kBusy };

// kWait and kBusy show that cursor over the whole program; kNormal gives each window its
// own cursor back.
void SetAppCursor(AppCursor cursor);
AppCursor CurrentAppCursor();

}  // namespace calvora::platform
