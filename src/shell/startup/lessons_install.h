// Start-up wiring of the guided lessons: the Examples menu's commands that have a lesson
// get their action, the others are greyed; and the dialogs paint their pictures from the
// program's bitmap resources.
#pragma once

namespace calvora {

// The lessons' named actions and the dialogs' bitmap loader.
void InstallLessons();
// Greys the Examples menu's lessons that cannot run yet (once the main menu is loaded).
void GreyLessonsToCome();

}  // namespace calvora
