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

// The colour chooser: starts from black, with 16 custom
// colours kept for the run (white at first). While it is up the timer and key translation
// stand still. True with the chosen colour's bytes; false on Cancel (nothing changes).
bool PickColor(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue);
// The same chooser with a title, starting from the colour given.
bool PickColorFrom(const char* title, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue);

}  // namespace calvora
