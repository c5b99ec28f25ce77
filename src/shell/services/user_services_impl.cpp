#include "shell/services/user_services_impl.h"

#include <string>

#include "core/current_state.h"
#include "core/user_services.h"
#include "notebook/file_view.h"
#include "platform/windows/application.h"
#include "platform/windows/key_event.h"
#include "shell/errors/message_boxes.h"
#include "shell/files/files.h"
#include "ui/event_routing.h"
#include "shell/services/abort_poll.h"
#include "shell/services/platform_utils.h"
#include "shell/windows/notebook_file_services.h"
#include "ui/pane.h"

namespace calvora {
namespace {

class ShellUser final : public UserServices {
 public:
  void ShowError(int message) override { calvora::ShowError(message); }
  void ShowNote(int message) override { calvora::ShowNote(message); }
  bool AskYesNo(int message) override { return AskNotebookYesNo(message); }
  void Beep() override { platform::Beep(); }

  bool AskOpenPath(const char* title, std::string& path, const char* types) override {
    return AskOpenFileName(title, path, types);
  }
  bool AskSavePath(const char* title, std::string& path) override { return AskSaveFileName(title, path); }
  bool AskReplaceFile(const std::string& path) override { return AskReplaceExistingFile(path); }

  std::uint32_t Ticks() override { return GetTicks(); }
  bool InputPending() override { return IsInputPending(); }

  UserServices::HeldKeys HeldModifiers() override {
    const unsigned held = platform::QueryKeyboardModifiers();
    return HeldKeys{(held & platform::kModShift) != 0, (held & platform::kModCtrl) != 0,
                    (held & platform::kModAlt) != 0};
  }
  bool DoubleClick() override { return Routing().doubleClick; }

  // The active view's own drag loop, in the view's coordinates; the end comes at the release.
  void TrackMouse(const MoveFn& move, const EndFn& end) override {
    auto* view = dynamic_cast<oWidget*>(Cur().activeView);
    if (!view) return;
    view->trackMouse([&](Point p) { move(p); },
                     [&](Point p) {
                       end(p, !LastTrackBroken());
                       return 0;
                     });
  }
};

}  // namespace

UserServices& ShellUserServices() {
  static ShellUser services;
  return services;
}

void InstallUserServices() { SetUserServices(&ShellUserServices()); }

}  // namespace calvora
