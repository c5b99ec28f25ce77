#include "shell/files/starter_command.h"

#include <string>

#include "dialogs/starter_chooser.h"
#include "notebook/notebook_menu_state.h"
#include "notebook/views/document_view.h"
#include "notebook/views/notebook_files.h"
#include "shell/errors/message_boxes.h"
#include "shell/files/files.h"
#include "shell/files/paths.h"

namespace calvora {
namespace {

// The Starters folder beside the program (or in the program's data folders), with its '/'.
bool FindStartersFolder(std::string& folder) {
  if (!FindDataFile(kStartersFolder, folder) || !FolderExists(folder)) return false;
  folder += '/';
  return true;
}

// The levels the remembered names lead to; the current path is the deepest of them that is
// still there (the Starters folder itself when none is).
void OpenRememberedLevels(const std::string& startersFolder) {
  StarterState& s = Starters();
  s.currentPath = startersFolder;
  std::string folder = startersFolder;
  for (int level = 0; level < kStarterLevels; ++level) {
    FillStarterLevel(folder, level);
    StarterLevel& l = s.levels[level];
    if (l.remembered.empty()) break;
    const std::string path = folder + l.remembered;
    bool present = false;
    for (const std::string& entry : l.entries) present = present || entry == path;
    if (!present) break;  // gone since: nothing is preselected from here on
    s.currentPath = path;
    if (!FolderExists(path)) break;
    folder = path + '/';
  }
}

}  // namespace

void ShowStarterLibrary() {
  std::string folder;
  if (!FindStartersFolder(folder)) {
    ShowError(kMsgNoStartersFolder);
    NewNotebook();
    return;
  }
  Starters().listFolder = [](const std::string& f) { return ScanFolder(f, '*'); };
  OpenRememberedLevels(folder);
  const int result = StarterChooserDialog();
  ForgetStarterLevels(0);
  if (result == 2) {
    NewNotebook();
  } else if (result == 1) {
    OpenNotebookPath(Starters().currentPath, true);
  } else if (!FirstDocumentView()) {
    EnableNotebookMenus(false, nullptr);
  }
}

void EditStarterLibrary() {
  std::string folder;
  if (!FindStartersFolder(folder)) {
    ShowError(kMsgNoStartersFolder);
    return;
  }
  ShellOpen(folder);
}

}  // namespace calvora
