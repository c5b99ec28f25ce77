// Small services of the window system that the whole program uses.
#pragma once
#include <cstdint>
#include <string>

namespace calvora {

// Milliseconds since start (wraps after about 49 days; compare by unsigned difference).
std::uint32_t GetTicks();
// The caret's blink interval in milliseconds, read once.
std::uint32_t CaretBlinkTime();
// Waits ms milliseconds; no event is handled meanwhile.
void WaitTicks(std::uint32_t ms);
// The system's beep.
void SysBeep();

// The current local date and time in the 24-character form "Sat Dec 26 09:13:52 2026".
std::string CurrentTimeText();

}  // namespace calvora
