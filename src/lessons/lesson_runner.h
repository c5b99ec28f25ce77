// The lesson sequencer: runs one lesson script in the current notebook, showing each step
// dialog and, when the user continues, carrying out that step's actions as a user would
// (keys through the command-code interpreter, engine commands on the selection, pauses
// between them so that each change can be watched).
//
// Whatever way the lesson ends (run to its end, cancelled on a step, or ended by an error
// such as Escape during a pause), every working switch it changed is put back, the
// notebook's immediate-ripple setting included, so nothing of the lesson stays in the
// notebook's settings. What it typed and computed stays in the notebook.
#pragma once
#include <functional>

#include "lessons/lesson_script.h"

namespace calvora {

// How a lesson shows its steps and pauses. Tests put their own in place.
struct LessonHooks {
  // Runs step dialog n: 1 continue, 0 cancel, -1 when it cannot be made (taken as continue).
  std::function<int(int dialogId)> showStep;
  // One pause; may raise (613 for Escape).
  std::function<void()> pause;
  // Called before each step dialog is shown (a press seen in a pause counts until then).
  std::function<void()> beforeStep;
};

// The program's own: the step dialogs of the step table and PauseLesson.
LessonHooks ProgramLessonHooks();

// Runs the lesson; false when it was cancelled on a step. An error raised by an action
// passes on to the caller after the switches are restored.
bool RunLesson(const LessonScript& lesson, const LessonHooks& hooks);
// The lesson of that name with the program's hooks (nothing when there is none).
void RunLessonNamed(std::string_view name);

}  // namespace calvora
