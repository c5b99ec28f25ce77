#include "dialogs/dialogs/notebook_font_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/dialogs/font_dialog_list.h"
#include "editing/highlight.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook_settings.h"
#include "notebook/notebook_settings_commands.h"

namespace calvora {
namespace {

constexpr int kLargestMathSize = 127;
constexpr int kDefaultMathSize = 6;
constexpr int kLeftAsTyped = 5;

// A size below 1 (or no number) shows the default; false for 1 to 5, which stay as typed.
bool TakeSize(int itemId, int* size) {
  *size = GetDlgInt(itemId);
  if (*size < 1) *size = kDefaultMathSize;
  else if (*size <= kLeftAsTyped) return false;
  return true;
}

class NotebookFontDialogProc : public DialogProc {
 public:
  explicit NotebookFontDialogProc(NotebookFontArgs* args) : DialogProc(kDialogNotebookFont), args_(args) {}

 protected:
  void fillControls() override {
    faces_.attach(kItemMathFamilies, args_->family);
    faces_.fill();
    SetDlgText(kItemMathMainSize, args_->mainSize);
    SetDlgText(kItemMathSmallSize, args_->smallSize);
    SetDlgText(kItemMathMinSize, args_->minSize);
    SetDlgCheck(kItemMathItalic, args_->italic != 0);
  }

  bool ownCommand(int id, int code, std::intptr_t) override {
    switch (id) {
      case kItemMathFamilies: faces_.dialogCommand(code, nullptr); return true;
      case kItemMathMainSize:
      case kItemMathSmallSize:
      case kItemMathMinSize: OnEditUpdate(code, [id] { MathFontSizeChanged(id); }); return true;
      case kItemMathItalic: return true;  // the host's check box turns itself over
      default: return false;
    }
  }

  void readBack() override {
    args_->fontIndex = faces_.selection();
    CopyDlgText(args_->mainSize, sizeof args_->mainSize, kItemMathMainSize);
    CopyDlgText(args_->smallSize, sizeof args_->smallSize, kItemMathSmallSize);
    CopyDlgText(args_->minSize, sizeof args_->minSize, kItemMathMinSize);
    args_->italic = GetDlgCheck(kItemMathItalic) ? 1 : 0;
  }

  void deleteViews() override { faces_.reset(); }

 private:
  NotebookFontArgs* args_;
  DialogFontList faces_;
};

void MainSizeChanged() {
  int m = 0;
  if (!TakeSize(kItemMathMainSize, &m)) return;
  m = std::min(m, kLargestMathSize);
  SetDlgInt(kItemMathMainSize, m);
  SetDlgInt(kItemMathSmallSize, std::min(m * 2 / 3 + 3, m));
  SetDlgInt(kItemMathMinSize, m * 4 / 9 + 4);
}

void SmallSizeChanged() {
  int s = 0;
  if (!TakeSize(kItemMathSmallSize, &s)) return;
  s = std::min(s, static_cast<int>(GetDlgInt(kItemMathMainSize)));
  SetDlgInt(kItemMathSmallSize, s);
  SetDlgInt(kItemMathMinSize, s * 2 / 3 + 2);
}

void MinSizeChanged() {
  int t = 0;
  if (!TakeSize(kItemMathMinSize, &t)) return;
  SetDlgInt(kItemMathMinSize, std::min(t, static_cast<int>(GetDlgInt(kItemMathSmallSize))));
}

}  // namespace

int NotebookFontDialog(NotebookFontArgs* args) {
  NotebookFontDialogProc proc(args);
  return RunDialog(kDialogNotebookFont, proc);
}

void MathFontSizeChanged(int itemId) {
  switch (itemId) {
    case kItemMathMainSize: MainSizeChanged(); break;
    case kItemMathSmallSize: SmallSizeChanged(); break;
    case kItemMathMinSize: MinSizeChanged(); break;
    default: break;
  }
}

void AskNotebookFont() {
  NotebookSettings* s = Cur().curSettings;
  if (!Cur().curNotebook || !s) return;
  ShowHilite(false);
  NotebookFontArgs args;
  std::snprintf(args.mainSize, sizeof args.mainSize, "%d", static_cast<int>(s->mainSize));
  std::snprintf(args.smallSize, sizeof args.smallSize, "%d", static_cast<int>(s->smallSize));
  std::snprintf(args.minSize, sizeof args.minSize, "%d", static_cast<int>(s->minSize));
  args.italic = s->italicVars;
  std::memcpy(args.family, s->mathFamily, sizeof args.family);
  args.family[sizeof args.family - 1] = 0;
  if (NotebookFontDialog(&args) == 1) {
    s->mainSize = std::atoi(args.mainSize);
    s->smallSize = std::atoi(args.smallSize);
    s->minSize = std::atoi(args.minSize);
    s->italicVars = args.italic;
    // With no face chosen (the notebook's face is not installed) the face stays as it was.
    if (args.fontIndex >= 0) {
      char face[32] = {};
      FaceNameAt(args.fontIndex, face);
      std::memcpy(s->mathFamily, face, sizeof s->mathFamily);
      s->mathFamily[sizeof s->mathFamily - 1] = 0;
    }
    NotebookFontsChanged();
  }
  ShowHilite(true);
}

}  // namespace calvora
