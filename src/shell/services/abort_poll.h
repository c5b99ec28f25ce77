// The poll that long computations call so that the user can stop them with Escape, and the
// test for waiting input that lets long drawing stop early.
#pragma once
#include <cstdint>

namespace calvora {

inline constexpr std::uint32_t kBusyCursorDelay = 350;  // ms
inline constexpr std::uint32_t kEscapePollPeriod = 32;   // the key is read every 32nd call

// The shell's poll, the shell's answer to CheckUserAbort (core/user_abort.h): does
// nothing while a dialog or box is up or the poll is suspended; shows the busy cursor once
// the computation has run for more than 350 ms; on the 31st call after a reset, and every
// 32nd after it, reads the Escape key and raises 613 when it is down.
void ShellCheckUserAbort();
// Starts counting again (the idle work and idle menus call it).
void ResetAbortPoll();
// Calls since the last reset.
std::uint32_t AbortPollCount();

// Arms the poll (start-up does once the error environment exists): from then on the shell's
// core services answer CheckUserAbort with ShellCheckUserAbort; before, with nothing.
void InstallUserAbortPoll();
void CheckUserAbortIfArmed();

// True when a key or mouse button may be waiting to be handled (only while a window of the
// program has the focus or a dialog is up).
bool IsInputPending();

}  // namespace calvora
