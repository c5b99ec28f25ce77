// The start-up picture window: a frameless window that stays on top of the others, centred on
// the screen, showing the program's picture inside a one-pixel black frame on a white ground.
// It tells its owner of every key press and mouse button press that reaches it.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/dialog_host/message_box.h"

namespace calvora::platform {

// The picture's size in pixels; the window is one pixel larger on every side.
inline constexpr int kSplashPictureWidth = 500;
inline constexpr int kSplashPictureHeight = 258;

class SplashWindow {
 public:
  // `onInput` runs from the event loop for each key or button press on the window (and, while
  // other input is held, for a key pressed in any of the program's windows).
  explicit SplashWindow(std::function<void()> onInput);
  ~SplashWindow();
  SplashWindow(const SplashWindow&) = delete;
  SplashWindow& operator=(const SplashWindow&) = delete;

  // Shows the window centred on the screen, on top, and paints it at once.
  void show();
  void hide();
  bool isVisible() const;
  // The window as a dialog handle (the modal-dialog record of message boxes uses it).
  DialogHandle handle() const;
  // While held, mouse and key input meant for the program's other windows is not delivered
  // (a key there counts as input on the splash): only the splash takes input.
  void holdOtherInput(bool hold);

  // Posts a left click on the window, as the user would make one (for tests).
  void postClick();
  // Posts a key press on the window (for tests).
  void postKey();
  bool grabToPng(const std::string& path) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace calvora::platform
