#include "shell/startup/lessons_install.h"

#include "dialogs/framework/dialog_bitmap_loader.h"
#include "lessons/lesson_commands.h"
#include "core/command_actions.h"
#include "shell/menus/menus.h"

namespace calvora {

void InstallLessons() {
  InstallDialogBitmapLoader();
  RegisterLessonCommands([](std::string_view action, void (*run)()) {
    RegisterCommandAction(action, [run](const CommandArgs&) { run(); });
  });
}

void GreyLessonsToCome() {
  for (const LessonCommand& c : LessonCommandsToCome()) EnableMenuCommand(c.commandId, false);
}

}  // namespace calvora
