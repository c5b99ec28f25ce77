// What the widgets, panes and windows need of the shell above them. The shell installs the
// real object at start-up; until then, and in tests that install none, the defaults answer:
// nothing ends the program, no key is translated, and no box is shown.
#pragma once

#include "core/services.h"
#include "platform/windows/key_event.h"

namespace calvora {

class KeyTarget;

class UiServices {
 public:
  virtual ~UiServices() = default;

  // The last document window is gone; the exit status is `exitCode`. The shell ends the
  // program unless it is still starting up or serves embedded objects.
  virtual void LastDocumentWindowClosed(int exitCode) { (void)exitCode; }
  // A document window has been shown: the first one lets later instances of the program hand
  // their files over to this one.
  virtual void DocumentWindowShown() {}


  // Keyboard translation: a key went down in a window (true when it was used; keys go to
  // `focus`), a key came up, and the modifier keys are read again before a click.
  virtual bool KeyDown(const platform::KeyEvent& event, KeyTarget* focus) {
    (void)event, (void)focus;
    return false;
  }
  virtual bool KeyUp(const platform::KeyEvent& event) {
    (void)event;
    return false;
  }
  virtual void ReadModifierKeys() {}
};

inline UiServices& GetUiServices() { return ServiceSlot<UiServices>::Get(); }
inline UiServices* SetUiServices(UiServices* s) { return ServiceSlot<UiServices>::Set(s); }

}  // namespace calvora
