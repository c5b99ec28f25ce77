#include "shell/menus/about_box.h"

#include "core/resstrings.h"
#include "dialogs/dialog_bitmap.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/dialog_proc.h"
#include "dialogs/dialog_runner.h"
#include "dialogs/small_dialogs.h"
#include "shell/menus/status_bar.h"

namespace calvora {
namespace {

class AboutBoxProc : public DialogProc {
 public:
  AboutBoxProc() : DialogProc(kDlgAbout) {}

 protected:
  void fillControls() override {
    const char* version = GetResString(kMsgProductVersion);
    SetDlgText(kItemAboutVersion, version ? version : "");
  }
  // "감사의 말" ends the box with 2; Escape's cancel command does not end it.
  bool ownCommand(int id, int, std::intptr_t) override {
    if (id == kItemAboutAcknowledgements) SetResult(2);
    return id == kItemAboutAcknowledgements || id == kIdCancelButton;
  }
  void paintPictures(platform::Surface& surface) override {
    DrawDlgBitmap(surface, kAboutBitmap, 0, 0, kBitmapFramed);
  }
};

}  // namespace

int AboutBox() {
  AboutBoxProc proc;
  return RunDialog(kDlgAbout, proc);
}

void ShowAbout() {
  if (AboutBox() == 2) AcknowledgementsDialog(nullptr);
}

}  // namespace calvora
