// The starter library's chooser: three lists side by side, one per folder level of the
// Starters folder (an area, a topic, a notebook). Choosing a folder shows its entries in the
// next list; a notebook (also a web notebook or a template), a text file or a help page
// chosen in any list can be started, and only those files are listed. Between runs
// the chosen names are remembered, so the chooser reopens where it was left.
//
// An entry shows its file name without a leading numbering "N) ", without a notebook, web
// notebook, page or movie extension, and with '_' as a blank; a line separates entries whose
// numbering differs from the entry above.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/list_box.h"

namespace calvora {

inline constexpr int kDialogStarterChooser = 4341;
inline constexpr int kItemStarterList0 = 62581;  // levels 1 and 2 follow
inline constexpr int kItemStarterBlank = 62571;
inline constexpr int kItemStarterVersion = 62579;
inline constexpr int kStarterLevels = 3;

struct StarterLevel {
  std::vector<std::string> entries;  // full paths, sorted by file name
  std::string remembered;            // the file name chosen at this level (empty: none)
  std::unique_ptr<oListBox> list;    // while a chooser is open
};

struct StarterState {
  std::string currentPath;  // the entry chosen last (a folder or a file)
  StarterLevel levels[kStarterLevels];
  // The entries of a folder (full paths, any order); set by the command that runs the
  // chooser. The kind of an entry comes from the notebook services' file kinds.
  std::function<std::vector<std::string>(const std::string& folder)> listFolder;
};
StarterState& Starters();

// The entries of the folder into the level, sorted by file name with A-Z taken as a-z.
void FillStarterLevel(const std::string& folder, int level);
// Drops the entries of the levels from `level` on (the remembered names stay).
void ForgetStarterLevels(int level);
// The kind of a starter entry: 'd' a folder, 'h' a help page (".htm", ".html"), otherwise
// the file kind of its extension ('n', 'P' and 'N' notebooks, 't' text, ...).
char StarterKindOf(const std::string& path);
// Files of these kinds can be started: notebooks, web notebooks, templates, text files and
// help pages. The notebooks open in the program; text files and help pages on the desktop.
bool IsStartableKind(char kind);
bool StartsOnDesktop(char kind);
// What a list shows of a file name, and whether a separator goes above entry `index`.
std::string StarterEntryText(const std::string& fileName);
bool StarterSeparatorAbove(const std::vector<std::string>& entries, int index);

// The chooser: 1 start the current path, 2 open a blank notebook, 0 cancelled.
int StarterChooserDialog();

}  // namespace calvora
