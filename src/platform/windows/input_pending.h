// Whether user input may be waiting while the program is busy outside the event loop.
#pragma once
#include <cstdint>
#include <optional>

namespace calvora::platform {

// How long the program may stay away from the event loop before input counts as waiting.
inline constexpr std::uint32_t kInputBudgetMs = 100;

// True when the program has been busy without returning to the event loop for longer than
// kInputBudgetMs: the window system gives no way to look at waiting input without taking
// it, so long drawing stops after that budget and lets the loop run.
bool InputMayBePending();

// Called by the event loop whenever it goes to wait or wakes up.
void NoteEventLoopPass();

// Test seam: a fixed answer (std::nullopt: the budget rule again).
void SetInputPendingForTest(std::optional<bool> pending);

}  // namespace calvora::platform
