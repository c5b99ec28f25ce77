// The Examples menu's commands: one per lesson, RunExampleA1 ... RunExampleG5.
#pragma once
#include <string_view>
#include <vector>

namespace calvora {

struct LessonCommand {
  std::string_view action;  // "RunExampleA1"
  int commandId = 0;        // 13825
};

// The lessons that can run, with the action that runs each, handed to `registrar`.
using LessonRegistrar = void (*)(std::string_view action, void (*run)());
void RegisterLessonCommands(LessonRegistrar registrar);

// The Examples menu's lessons that have no script yet: greyed in the menu.
std::vector<LessonCommand> LessonCommandsToCome();

}  // namespace calvora
