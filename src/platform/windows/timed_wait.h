// Waiting a while outside the event loop's own wait while the windows keep painting: the
// lessons pause between their actions so that the user can watch each change.
#pragma once
#include <cstdint>

namespace calvora::platform {

enum class WaitEnd {
  kElapsed,  // the time went by
  kInput,    // a key or a mouse button was pressed
  kEscape,   // the Escape key was pressed
};

// Waits `ms` milliseconds on the program's tick clock (clock.h: monotonic, and the tests'
// clock when one is installed), handing the event loop the paints and other window-system
// work meanwhile. Key and mouse-button presses (and their releases) are taken and not
// delivered, so nothing the user does reaches a window during the wait; the first press
// ends the wait early.
WaitEnd WaitShowingChanges(std::uint32_t ms);

}  // namespace calvora::platform
