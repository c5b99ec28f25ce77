// Whether the developer test mode is on, and the keystrokes it takes: the mode is on only in
// a developer build or with the environment setting CALVORA_DEVELOPER_TESTS; while it is on,
// the keystrokes 0x160-0x19F (the keypad digits and the function keys F1-F24 as the key
// translation numbers them) reach the notebook even where the key map gives them no command.
#pragma once
#include <cstdint>

namespace calvora {

inline constexpr std::int32_t kFirstDeveloperTestKey = 0x160;
inline constexpr std::int32_t kLastDeveloperTestKey = 0x19F;

// Whether the mode is on for this run: read once from the environment (or fixed on by a
// developer build).
bool DeveloperTestModeOn();
// For tests: switches the mode as the environment would, and reads it again.
void ResetDeveloperTestMode();

// True for a keystroke that runs a test command while the mode is on.
bool IsDeveloperTestKeystroke(std::int32_t keystroke);

}  // namespace calvora
