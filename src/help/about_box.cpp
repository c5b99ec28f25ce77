#include "help/about_box.h"

#include "core/text/resstrings.h"
#include "dialogs/framework/dialog_controls.h"
#include "help/help_page.h"
#include "message_numbers.h"

namespace calvora {
namespace {

constexpr PagePicture kAboutPictures[] = {{31872, 0, 0}};

bool AboutCommand(int id) {
  if (id != kItemAboutAcknowledgements) return false;
  SetPageResult(kAboutResultAcknowledgements);
  return true;
}

void FillVersion() {
  const char* version = GetResString(kMsgVersionText);
  SetDlgText(kItemAboutVersion, version ? version : "");
}

}  // namespace

int AboutBoxDialog(void*) {
  return RunHelpPage(HelpPage{kDlgAboutBox, kAboutPictures, false, {}}, AboutCommand, FillVersion);
}

void ShowAbout(const std::function<void()>& acknowledgements) {
  char unused = 0;
  if (AboutBoxDialog(&unused) == kAboutResultAcknowledgements && acknowledgements) acknowledgements();
}

}  // namespace calvora
