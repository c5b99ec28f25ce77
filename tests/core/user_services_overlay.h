// A test double of the user services that answers the modal dialogs as a test scripts them
// (Answer) and passes every other call on to the services installed when it was made (a
// fixture's double, or the defaults). It is installed while it lives and puts the one below
// back when it goes.
#pragma once
#include "core/dialog_args.h"
#include "core/services.h"
#include "core/user_services.h"

namespace calvora::test {

class UserServicesOverlay : public UserServices {
 public:
  UserServicesOverlay() : below_(GetUserServices()) {}

  // The dialog's answer; by default the one the services below give.
  virtual int Answer(int dialogId, DialogArgs& args) { return below_.RunDialog(dialogId, args); }
  int RunDialog(int dialogId, DialogArgs& args) override { return Answer(dialogId, args); }

  void ShowError(int message) override { below_.ShowError(message); }
  void ShowNote(int message) override { below_.ShowNote(message); }
  bool AskYesNo(int message) override { return below_.AskYesNo(message); }
  void Beep() override { below_.Beep(); }
  bool AskOpenPath(const char* title, std::string& path, const char* types) override {
    return below_.AskOpenPath(title, path, types);
  }
  bool AskSavePath(const char* title, std::string& path) override {
    return below_.AskSavePath(title, path);
  }
  bool AskReplaceFile(const std::string& path) override { return below_.AskReplaceFile(path); }
  std::uint32_t Ticks() override { return below_.Ticks(); }
  bool InputPending() override { return below_.InputPending(); }
  void TrackMouse(const MoveFn& move, const EndFn& end) override { below_.TrackMouse(move, end); }
  HeldKeys HeldModifiers() override { return below_.HeldModifiers(); }
  bool DoubleClick() override { return below_.DoubleClick(); }
  bool TrackButtonPress(const Zone& zone) override { return below_.TrackButtonPress(zone); }
  void XorFrame(const Zone& zone) override { below_.XorFrame(zone); }
  void XorPolygon(int count, const Point* points) override { below_.XorPolygon(count, points); }
  void XorText(std::string_view text, int x, int y, bool rightAligned) override {
    below_.XorText(text, x, y, rightAligned);
  }
  void InvertZone(const Zone& zone) override { below_.InvertZone(zone); }
  void ClipFeedback(const Zone* zone) override { below_.ClipFeedback(zone); }
  void ScrollZone(const Zone& zone, int dx, int dy) override { below_.ScrollZone(zone, dx, dy); }
  void ShowPreview(std::string_view text, const Zone& box) override { below_.ShowPreview(text, box); }

 private:
  UserServices& below_;
  ScopedServices<UserServices> scoped_{*this};
};

// The record of a dialog as the type its dialog reads, or null when it is another.
template <class Args>
Args* RecordOf(DialogArgs& args) {
  return dynamic_cast<Args*>(&args);
}

}  // namespace calvora::test
