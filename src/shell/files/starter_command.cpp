#include "shell/files/starter_command.h"

#include <string>
#include <vector>

#include "dialogs/dialogs/starter_chooser.h"
#include "notebook/notebook_menu_state.h"
#include "notebook/views/document_view.h"
#include "notebook/views/notebook_files.h"
#include "shell/errors/message_boxes.h"
#include "shell/files/files.h"
#include "platform/system/paths.h"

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

// A folder's sub-folders and the files the chooser can start; nothing else is listed, so
// every file a user sees there starts.
std::vector<std::string> ListStarterFolder(const std::string& folder) {
  std::vector<std::string> entries = ScanFolder(folder, 'd');
  for (std::string& file : ScanFolder(folder, '?'))
    if (IsStartableKind(StarterKindOf(file))) entries.push_back(std::move(file));
  return entries;
}

// The chosen starter: a notebook opens as an untitled copy; a text file or a help page goes
// to the desktop's program, and the chooser comes back for the next choice.
bool StartChosen(const std::string& path) {
  if (!StartsOnDesktop(StarterKindOf(path))) {
    OpenNotebookPath(path, true);
    return false;
  }
  ShellOpen(path);
  return true;
}

// One run of the chooser; true when it is to come back (a page went to the desktop).
bool RunStarterLibraryOnce() {
  std::string folder;
  if (!FindStartersFolder(folder)) {
    ShowError(kMsgNoStartersFolder);
    NewNotebook();
    return false;
  }
  Starters().listFolder = ListStarterFolder;
  OpenRememberedLevels(folder);
  const int result = StarterChooserDialog();
  ForgetStarterLevels(0);
  if (result == 2) {
    NewNotebook();
  } else if (result == 1) {
    return StartChosen(Starters().currentPath);
  } else if (!FirstDocumentView()) {
    EnableNotebookMenus(false, nullptr);
  }
  return false;
}

}  // namespace

void ShowStarterLibrary() {
  while (RunStarterLibraryOnce()) {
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
