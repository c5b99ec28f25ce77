#include "dialogs/dialogs/starter_chooser.h"

#include <algorithm>
#include <cctype>

#include "platform/system/file_types.h"
#include "core/text/resstrings.h"
#include "core/user_services.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/framework/dialog_state.h"
#include "dialogs/framework/dialog_bitmap.h"
#include "notebook/notebook_services.h"
#include "ports/ports/fonts.h"
#include "message_numbers.h"

namespace calvora {
namespace {

// The banner across the top and the numerals 1, 2 and 3 before the labels of the three lists,
// white drawn transparent.
struct ChooserPicture {
  int bitmap, x, y;
};
constexpr ChooserPicture kChooserPictures[] = {{31904, -2, -2}, {25088, 10, 82}, {25120, 120, 82}, {25152, 230, 82}};

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Folded(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool HasNumbering(const std::string& name) { return name.size() >= 2 && name[1] == ')'; }

std::string LowerExtension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : Folded(name.substr(dot));
}

char KindOf(const std::string& path) { return StarterKindOf(path); }

void EnableStart(bool on) { EnableDlgItem(kIdOkButton, on); }

// Start follows the current path: enabled exactly for a startable file.
void EnableStartForPath() {
  StarterState& s = Starters();
  EnableStart(!s.currentPath.empty() && IsStartableKind(KindOf(s.currentPath)));
}

void DrawEntry(int level, oListBox* list, int index) {
  const std::vector<std::string>& entries = Starters().levels[level].entries;
  if (!list || index < 0 || index >= static_cast<int>(entries.size())) return;
  const int font = ListBoxFont();
  const int h = list->itemHeight;
  if (StarterSeparatorAbove(entries, index)) {
    list->moveTo(0, 0);
    list->lineTo(list->width, 0);
  }
  Zone saved = list->clip;
  list->clip = Zone{0, 0, list->width, h};
  list->drawDeluxeString(StarterEntryText(NameOf(entries[index])), font, h / 4, h * 3 / 4, list->foreColor, 1);
  list->clip = saved;
}

// The level's list over its control: its entries, the remembered one selected.
void MakeStarterList(int level) {
  StarterLevel& l = Starters().levels[level];
  int selection = -1;
  for (std::size_t i = 0; i < l.entries.size(); ++i)
    if (!l.remembered.empty() && NameOf(l.entries[i]) == l.remembered) selection = static_cast<int>(i);
  l.list.reset(NewDlgListBox(kItemStarterList0 + level, static_cast<int>(l.entries.size()), selection, 0,
                             [level](oListBox* list, int index) { DrawEntry(level, list, index); }));
  l.list->fillItems();
  l.list->setSelection(selection);
}

void RefreshList(int level) {
  StarterLevel& l = Starters().levels[level];
  if (!l.list) return;
  l.list->setSelection(-1);
  l.list->setCount(static_cast<int>(l.entries.size()));
}

// A choice in a level: the deeper levels are emptied; a folder opens into the next level; a
// startable file enables Start (and starts on a double click); anything else beeps.
void SelectStarterEntry(int level) {
  StarterState& s = Starters();
  ForgetStarterLevels(level + 1);
  for (int deeper = level + 1; deeper < kStarterLevels; ++deeper) {
    s.levels[deeper].remembered.clear();
    RefreshList(deeper);
  }
  StarterLevel& l = s.levels[level];
  const int chosen = l.list ? l.list->getSelection() : -1;
  if (chosen < 0 || chosen >= static_cast<int>(l.entries.size())) {
    EnableStart(false);
    return;
  }
  s.currentPath = l.entries[static_cast<std::size_t>(chosen)];
  l.remembered = NameOf(s.currentPath);
  const char kind = KindOf(s.currentPath);
  if (kind == 'd') {
    EnableStart(false);
    if (level + 1 < kStarterLevels) {
      FillStarterLevel(s.currentPath, level + 1);
      RefreshList(level + 1);
    }
  } else if (IsStartableKind(kind)) {
    EnableStart(true);
    if (DoubleClickFlag()) Dialogs().result = 1;
  } else {
    EnableStart(false);
    GetUserServices().Beep();
  }
}

class StarterChooserProc : public DialogProc {
 public:
  StarterChooserProc() : DialogProc(kDialogStarterChooser) {}
  ~StarterChooserProc() override {
    for (StarterLevel& l : Starters().levels) l.list.reset();
  }

 protected:
  void fillControls() override {
    for (int level = 0; level < kStarterLevels; ++level) MakeStarterList(level);
    EnableStartForPath();
    const char* version = GetResString(kMsgVersionText);
    SetDlgText(kItemStarterVersion, version ? version : "");
  }

  void paintPictures(platform::Surface& surface) override {
    for (const ChooserPicture& p : kChooserPictures) DrawDlgBitmap(surface, p.bitmap, p.x, p.y, kBitmapTransparent);
  }

  bool ownCommand(int id, int code, std::intptr_t) override {
    if (id == kItemStarterBlank) {
      SetResult(2);
      return true;
    }
    const int level = id - kItemStarterList0;
    if (level < 0 || level >= kStarterLevels) return false;
    listCommand(level, code);
    return true;
  }

 private:
  static void listCommand(int level, int code) {
    DialogState& state = Dialogs();
    oListBox* list = Starters().levels[level].list.get();
    if (state.result != -1 || !list) return;
    SetListNotifyCode(code);
    if (list->command()) LiveAction([level] { SelectStarterEntry(level); });
    if (state.result == -1) SetDoubleClickFlag(false);
  }
};

}  // namespace

StarterState& Starters() {
  static StarterState state;
  return state;
}

void FillStarterLevel(const std::string& folder, int level) {
  if (level < 0 || level >= kStarterLevels) return;
  StarterState& s = Starters();
  std::vector<std::string> entries = s.listFolder ? s.listFolder(folder) : std::vector<std::string>{};
  std::stable_sort(entries.begin(), entries.end(),
                   [](const std::string& a, const std::string& b) { return Folded(NameOf(a)) < Folded(NameOf(b)); });
  s.levels[level].entries = std::move(entries);
}

void ForgetStarterLevels(int level) {
  for (int l = std::max(level, 0); l < kStarterLevels; ++l) Starters().levels[l].entries.clear();
}

char StarterKindOf(const std::string& path) {
  const char kind = GetFileTypeOf(path);
  if (kind != '?') return kind;
  const std::string extension = LowerExtension(NameOf(path));
  return extension == ".htm" || extension == ".html" ? 'h' : kind;
}

bool IsStartableKind(char kind) { return kind == 'n' || kind == 'P' || kind == 'N' || StartsOnDesktop(kind); }

bool StartsOnDesktop(char kind) { return kind == 't' || kind == 'h'; }

std::string StarterEntryText(const std::string& fileName) {
  std::string text = fileName;
  if (HasNumbering(text)) text.erase(0, text.size() > 2 && text[2] == ' ' ? 3 : 2);
  static const char* const kHidden[] = {".wqk", ".zrv", ".html", ".htm", ".qt", ".mov", ".ram", ".rm"};
  const std::size_t dot = text.rfind('.');
  if (dot != std::string::npos)
    for (const char* extension : kHidden)
      if (Folded(text.substr(dot)) == extension) {
        text.erase(dot);
        break;
      }
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

bool StarterSeparatorAbove(const std::vector<std::string>& entries, int index) {
  if (index <= 0 || index >= static_cast<int>(entries.size())) return false;
  const std::string name = NameOf(entries[static_cast<std::size_t>(index)]);
  const std::string above = NameOf(entries[static_cast<std::size_t>(index - 1)]);
  return HasNumbering(name) && name.compare(0, 2, above, 0, 2) != 0;
}

int StarterChooserDialog() {
  StarterChooserProc proc;
  return RunDialog(kDialogStarterChooser, proc);
}

}  // namespace calvora
