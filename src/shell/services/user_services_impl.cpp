#include "shell/services/user_services_impl.h"

#include <string>

#include "core/current_state.h"
#include "core/user_services.h"
#include "dialogs/dialogs/requested_dialogs.h"
#include "editing/clicks/track_button.h"
#include "core/file_view.h"
#include "platform/windows/application.h"
#include "platform/windows/key_event.h"
#include "ports/ports/graphics_init.h"
#include "shell/errors/message_boxes.h"
#include "shell/files/files.h"
#include "ui/event_routing.h"
#include "shell/services/abort_poll.h"
#include "shell/services/platform_utils.h"
#include "shell/windows/notebook_file_services.h"
#include "ui/pane.h"

namespace calvora {
namespace {

constexpr int kFeedbackPen = 1;
constexpr int kXorMode = 2;

FileView* ActiveView() { return Cur().curNotebook ? Cur().activeView : nullptr; }

oGraphPort* ActivePort() {
  FileView* view = ActiveView();
  return view ? view->drawPort() : nullptr;
}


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
  int RunDialog(int dialogId, DialogArgs& args) override { return RunRequestedDialog(dialogId, args); }

  std::uint32_t Ticks() override { return GetTicks(); }
  bool InputPending() override { return IsInputPending(); }

  UserServices::HeldKeys HeldModifiers() override {
    const unsigned held = platform::QueryKeyboardModifiers();
    return HeldKeys{(held & platform::kModShift) != 0, (held & platform::kModCtrl) != 0,
                    (held & platform::kModAlt) != 0};
  }
  bool DoubleClick() override { return Routing().doubleClick; }

  // A press on a button of the active view, tracked until the release.
  bool TrackButtonPress(const Zone& zone) override {
    oGraphPort* port = ActivePort();
    if (!port) return true;
    return calvora::TrackButtonPress(zone, *port, {});
  }
  void XorFrame(const Zone& zone) override {
    if (oGraphPort* port = ActivePort()) port->frameZone(zone, kFeedbackPen, kOpaqueBlack, 0, kXorMode);
  }

  void XorPolygon(int count, const Point* points) override {
    if (oWidget* widget = ActiveViewWidget()) widget->xorPolygon(count, points);
  }

  void XorText(std::string_view text, int x, int y, bool rightAligned) override {
    oWidget* widget = ActiveViewWidget();
    if (!widget) return;
    const int font = Ports().defaultFont;
    if (rightAligned) x -= widget->stringWidth(text, font);
    widget->xorDrawString(text, x, y, font);
  }

  void InvertZone(const Zone& zone) override {
    if (oWidget* widget = ActiveViewWidget()) widget->invertZone(zone);
  }

  void ClipFeedback(const Zone* zone) override {
    if (oGraphPort* port = ActivePort()) port->clipToZone(zone);
  }

  void ScrollZone(const Zone& zone, int dx, int dy) override {
    if (oWidget* widget = ActiveViewWidget()) widget->scrollZone(zone, dx, dy);
  }

  // The text on an erased box, at its left and vertically centred.
  void ShowPreview(std::string_view text, const Zone& box) override {
    oGraphPort* port = ActivePort();
    if (!port) return;
    port->eraseZone(box);
    const int font = Ports().defaultFont;
    const int baseline = (box.top + box.bottom + Ports().defaultLineHeight) / 2;
    port->drawString(text, font, box.left, baseline);
  }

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

oWidget* ActiveViewWidget() { return dynamic_cast<oWidget*>(ActiveView()); }

UserServices& ShellUserServices() {
  static ShellUser services;
  return services;
}

void InstallUserServices() { SetUserServices(&ShellUserServices()); }

}  // namespace calvora
