#include "shell/startup/ui_services_impl.h"

#include "core/app_flags.h"
#include "shell/errors/message_boxes.h"
#include "shell/menus/key_translate.h"
#include "shell/startup/hand_off.h"
#include "shell/startup/quit.h"
#include "ui/ui_services.h"

namespace calvora {
namespace {

class ShellUi : public UiServices {
 public:
  // While start-up runs no window ends the program, and a program serving embedded objects
  // ends when its last object goes, not its last window.
  void LastDocumentWindowClosed(int exitCode) override {
    if (!GetAppFlags().startingUp && !GetAppFlags().embedded) RequestQuitWithCode(exitCode);
  }
  void DocumentWindowShown() override { StartHandOffListening(); }
  bool KeyDown(const platform::KeyEvent& event, KeyTarget* focus) override { return HandleKeyDown(event, focus); }
  bool KeyUp(const platform::KeyEvent& event) override { return HandleKeyUp(event); }
  void ReadModifierKeys() override { calvora::ReadModifierKeys(); }
};

}  // namespace

UiServices& ShellUiServices() {
  static ShellUi services;
  return services;
}

void InstallUiServices() { SetUiServices(&ShellUiServices()); }

}  // namespace calvora
