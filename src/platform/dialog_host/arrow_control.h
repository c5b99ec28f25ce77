// The arrow button control of dialogs, with no Qt type in sight.
//
// The control is a window class: everything it does is decided by the one class handler the
// program installs (ArrowControlClass), which hears of each control's creation, destruction,
// paints and presses. A press is reported on the button going down, not on its release; the
// handler passes it to the dialog as a command with the control's item id (sendCommand).
//
// Controls are addressed as a dialog item: a dialog handle and an item id. A dialog host
// makes them inside its dialog; the program finds them by FindArrowControl.
#pragma once
#include <string>

#include "core/zone.h"
#include "platform/dialog_host/message_box.h"
#include "platform/surfaces/surface.h"

namespace calvora::platform {

class ArrowControl;

class ArrowControlClass {
 public:
  virtual ~ArrowControlClass() = default;
  virtual void created(ArrowControl& control) = 0;
  virtual void destroyed(ArrowControl& control) = 0;
  // The control is to be drawn on the surface (control coordinates, `client` its area).
  virtual void paint(ArrowControl& control, Surface& surface, const Zone& client) = 0;
  virtual void mouseDown(ArrowControl& control) = 0;
  virtual void mouseUp(ArrowControl& control) = 0;
};
// The handler of every arrow control (null: they draw nothing and ignore the mouse). Returns
// the previous one.
ArrowControlClass* SetArrowControlClass(ArrowControlClass* handler);

class ArrowControl {
 public:
  // A control of the given size for the dialog item, inside the dialog's window when there
  // is one, else a window of its own (not shown until show()).
  ArrowControl(DialogHandle dialog, int itemId, int width, int height);
  ~ArrowControl();
  ArrowControl(const ArrowControl&) = delete;
  ArrowControl& operator=(const ArrowControl&) = delete;

  DialogHandle dialog() const { return dialog_; }
  int itemId() const { return itemId_; }

  // Where the control's commands go (the dialog host's command handler).
  using Command = void (*)(void* context, int itemId, ArrowControl* control);
  void setCommandTarget(Command command, void* context);
  void sendCommand();

  // To be drawn again: with `erase` the area is cleared first. updateNow paints what is due.
  void invalidate(bool erase);
  void updateNow();
  void show();
  int width() const;
  int height() const;

  // The user's actions, for tests and scripted runs.
  void pressMouse();
  void releaseMouse();
  // The control painted offscreen now (counts as a paint), written as a PNG file.
  bool grabToPng(const std::string& path);

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  DialogHandle dialog_;
  int itemId_;
  Impl* impl_;
};

// The arrow control of the dialog item, or null.
ArrowControl* FindArrowControl(DialogHandle dialog, int itemId);

}  // namespace calvora::platform
