// The state of the keyboard as it is now, read while a long computation runs and no event
// is handled. Tests set the state themselves.
#pragma once
#include <optional>

namespace calvora::platform {

// True while the Escape key is held down.
bool IsEscapeDown();

// Starts following the key events that reach the program, for window systems whose keyboard
// cannot be asked directly. Called once the application object exists.
void InstallKeyStateTracking();

// Test seam: a fixed answer for IsEscapeDown (std::nullopt: the real keyboard again).
void SetEscapeDownForTest(std::optional<bool> down);

}  // namespace calvora::platform
