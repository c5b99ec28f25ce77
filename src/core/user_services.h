// Talking to the user: message boxes, the beep, the file questions, the modal dialogs, the
// clock and input polls, the modifier keys, and the mouse loop of a drag with its feedback.
// Every area asks here; the shell answers once at start-up. Until then, and in tests that
// install none, boxes show nothing, every question and dialog answers Cancel (or no), the
// clock is a steady one and no drag is tracked.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/services.h"
#include "core/zone.h"

namespace calvora {

struct DialogArgs;

class UserServices {
 public:
  virtual ~UserServices() = default;

  // ---- Message boxes of resource messages: an error (with the current error expression,
  // when there is one), a note, and a yes-or-no question (true for yes).
  virtual void ShowError(int /*message*/) {}
  virtual void ShowNote(int /*message*/) {}
  virtual bool AskYesNo(int /*message*/) { return false; }
  virtual void Beep() {}

  // ---- File questions. The Open dialog with the title and the file types (null: every
  // file) and the Save dialog titled `title` on the path given: true on OK with the chosen
  // path. Whether the existing file at the path may be replaced: true for yes (the default
  // answers no, so that nothing the user has is overwritten unasked).
  virtual bool AskOpenPath(const char* /*title*/, std::string& /*path*/, const char* /*types*/) {
    return false;
  }
  virtual bool AskSavePath(const char* /*title*/, std::string& /*path*/) { return false; }
  virtual bool AskReplaceFile(const std::string& /*path*/) { return false; }

  // ---- Modal dialogs: runs dialog `dialogId` on its record (core/dialog_args.h) and
  // returns the result it ended with, or -1 when it cannot be shown (the default; each
  // caller counts that as its Cancel).
  virtual int RunDialog(int /*dialogId*/, DialogArgs& /*args*/) { return -1; }

  // ---- The millisecond clock (default: a steady clock) and whether input waits.
  virtual std::uint32_t Ticks();
  virtual bool InputPending() { return false; }

  // ---- The drag loop on the active view, in the view's coordinates: move with each new
  // point while the button is down, then end once with the last point (released false when
  // the window system broke the drag off). Without an active view nothing is called.
  using MoveFn = std::function<void(Point)>;
  using EndFn = std::function<void(Point, bool released)>;
  virtual void TrackMouse(const MoveFn& /*move*/, const EndFn& /*end*/) {}

  // ---- The modifier keys held now (default: none) and whether the current click came from
  // a double click.
  struct HeldKeys {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
  };
  virtual HeldKeys HeldModifiers() { return {}; }
  virtual bool DoubleClick() { return false; }

  // ---- Presses and feedback on the active view, in its coordinates (without one, nothing
  // is drawn). A button press: true when the button is released inside the zone.
  virtual bool TrackButtonPress(const Zone& /*zone*/) { return true; }
  // Exclusive-or feedback, each undone by repeating it: an outline in the thin pen, a
  // polygon, text at (x, y) (right-aligned text ends at x), an inverted zone.
  virtual void XorFrame(const Zone& /*zone*/) {}
  virtual void XorPolygon(int /*count*/, const Point* /*points*/) {}
  virtual void XorText(std::string_view /*text*/, int /*x*/, int /*y*/, bool /*rightAligned*/) {}
  virtual void InvertZone(const Zone& /*zone*/) {}
  // Clips the feedback to the zone; null removes the clip.
  virtual void ClipFeedback(const Zone* /*zone*/) {}
  // Scrolls the view's contents inside the zone.
  virtual void ScrollZone(const Zone& /*zone*/, int /*dx*/, int /*dy*/) {}
  // A preview text on an erased box at its zone.
  virtual void ShowPreview(std::string_view /*text*/, const Zone& /*box*/) {}
};

inline UserServices& GetUserServices() { return ServiceSlot<UserServices>::Get(); }
inline UserServices* SetUserServices(UserServices* s) { return ServiceSlot<UserServices>::Set(s); }

// Ctrl and Alt are held together (Save then writes plain text; the zoom zooms in).
inline bool CtrlAndAltHeld() {
  const UserServices::HeldKeys held = GetUserServices().HeldModifiers();
  return held.ctrl && held.alt;
}

}  // namespace calvora
