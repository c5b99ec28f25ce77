#include "help/help_page.h"

#include "dialogs/framework/dialog_runner.h"
#include "dialogs/framework/dialog_state.h"

namespace calvora {

void HelpPageProc::fillControls() {
  if (fill_) fill_();
}

bool HelpPageProc::ownCommand(int id, int, std::intptr_t) {
  if (command_ && command_(id)) return true;
  // Without a cancel button the cancel command that Escape sends is ignored.
  return id == kIdCancelButton && !page_.cancels;
}

void HelpPageProc::paintPictures(platform::Surface& surface) {
  for (const PagePicture& p : page_.pictures) DrawDlgBitmap(surface, p.bitmap, p.x, p.y, p.flags);
}

int RunHelpPage(const HelpPage& page, PageCommand command, std::function<void()> fill) {
  HelpPageProc proc(page, std::move(command), std::move(fill));
  return RunDialog(page.id, proc);
}

void SetPageResult(int result) { Dialogs().result = result; }

}  // namespace calvora
