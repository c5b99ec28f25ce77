#include "lessons/lesson_pause.h"

#include "core/errors.h"
#include "platform/windows/timed_wait.h"

namespace calvora {

namespace {
bool g_pressed = false;
}  // namespace

void PauseLesson() {
  if (g_pressed) return;
  switch (platform::WaitShowingChanges(kLessonPauseMs)) {
    case platform::WaitEnd::kEscape:
      RaiseError(kMsgUserCancelled);
    case platform::WaitEnd::kInput:
      g_pressed = true;
      break;
    case platform::WaitEnd::kElapsed:
      break;
  }
}

void ResetLessonPauses() { g_pressed = false; }

}  // namespace calvora
