#include "shell/startup/help_install.h"

#include <string>

#include "help/about_pages.h"
#include "help/help_pages.h"
#include "lessons/lesson_pause.h"
#include "shell/files/help_topics.h"
#include "core/command_actions.h"
#include "shell/printing/key_chart.h"

namespace calvora {
namespace {

void Register(const char* name, void (*action)()) {
  RegisterCommandAction(name, [action](const CommandArgs&) { action(); });
}

}  // namespace

void InstallHelpCommands() {
  Register("ShowNewNotebookHelp", ShowNewNotebookHelp);
  Register("ShowStarterLibraryHelp", ShowStarterLibraryHelp);
  Register("ShowSecretKeysHelp", ShowSecretKeysHelp);
  Register("ShowFunctionNamesHelp", ShowFunctionNamesHelp);
  Register("ShowContextMenusHelp", ShowContextMenusHelp);
  Register("ShowAboutSiblingEditor", ShowAboutSiblingEditor);
  RegisterCommandAction("PrintQuickReference", [](const CommandArgs&) {
    PrintQuickReference(PauseLesson, [] { PrintKeyChart(); });
  });
  SetAddressOpener(OpenWebAddress);
}

}  // namespace calvora
