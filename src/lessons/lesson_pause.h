// The pause between a lesson's actions: about two and a half seconds on the monotonic tick
// clock, with the windows painting meanwhile. A key or mouse press ends it, and every later
// pause until the next step dialog; Escape ends the lesson (the user-cancelled error 613).
#pragma once
#include <cstdint>

namespace calvora {

inline constexpr std::uint32_t kLessonPauseMs = 2500;

void PauseLesson();
// The next step dialog takes the press: pauses wait again.
void ResetLessonPauses();

}  // namespace calvora
