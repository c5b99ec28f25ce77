// A typeset-text command on every selected text item: each item in turn is focused with all
// its text selected and the command run on it.
#pragma once
#include <cstdint>

namespace calvora {

// Message 831 when the selection holds no text item. Returns the number of items reached.
int ApplyTextCommandToItems(std::int32_t code);

}  // namespace calvora
