// The dialog procedure pattern: what every application dialog does with the calls of its
// dialog host, and the points where a dialog adds its own behaviour.
//
// - init: the dialog becomes CurrentDialog, is placed at its remembered position, fills its
//   controls (fillControls), marks them filled, then runs the closing step.
// - command: the modifier keys are read; a double click on an expression view sets the
//   double-click flag and arrives as a plain command of the view. The dialog's own handling
//   (ownCommand) comes first; unless it took the id, OK sets the result 1 when checkOk allows
//   it and Cancel ends the dialog with 0 at once. A handled command runs the closing step;
//   any other id is ignored.
// - closing step: with a positive result while the dialog is current, the controls are read
//   back (readBack), CurrentDialog is cleared and the dialog ends with the result.
// - destroyed: the window's top-left corner is remembered for the next run; the dialog's
//   expression views are deleted (deleteViews).
// - a click on the dialog itself inside one of its label rectangles (bounds exclusive) acts
//   as a command of that rectangle's control.
// - every entry opens an error frame: a raise in init, a command or a click ends the dialog
//   and is raised again where RunDialog was called; one raised while drawing is dropped.
// - owner-drawn combo boxes are menu-backed choice lists (dialog_menu_combo.h); expression
//   views are painted through their oDlgWidget (dialog_widget.h).
#pragma once
#include <cstdint>
#include <span>

#include "core/zone.h"
#include "dialogs/framework/dialog_state.h"
#include "platform/dialog_host/dialog_host.h"

namespace calvora {

// Results and ids of the standard buttons.
inline constexpr int kIdOkButton = 1;
inline constexpr int kIdCancelButton = 2;

// A click on the dialog inside `rect` (client pixels) acts as a command of `id`.
struct LabelRect {
  Zone rect;
  int id = 0;
};

class DialogProc : public platform::DialogClient {
 public:
  explicit DialogProc(int dialogId) : dialogId_(dialogId) {}
  int dialogId() const { return dialogId_; }
  platform::DialogHandle window() const { return window_; }

  void init(platform::DialogHandle dialog) override;
  void command(platform::DialogHandle dialog, int id, int code, std::intptr_t control) override;
  void destroyed(platform::DialogHandle dialog) override;
  void click(platform::DialogHandle dialog, int x, int y) override;
  void paint(platform::DialogHandle dialog, platform::Surface& surface) override;
  void measureComboItem(platform::DialogHandle dialog, const platform::ComboItemRequest& item,
                        int* width, int* height) override;
  void drawComboItem(platform::DialogHandle dialog, const platform::ComboItemPaint& paint) override;
  void paintView(platform::DialogHandle dialog, int id, platform::WindowId view,
                 const Zone& invalid) override;

 protected:
  // ---- what a dialog adds
  virtual void fillControls() {}
  // The dialog's own handling of a command: true when it took the id (it may set the
  // result); the closing step follows.
  virtual bool ownCommand(int id, int code, std::intptr_t control) {
    (void)id, (void)code, (void)control;
    return false;
  }
  // OK is refused when this answers false (the dialog has told the user why).
  virtual bool checkOk() { return true; }
  virtual void readBack() {}
  virtual std::span<const LabelRect> labelRects() const { return {}; }
  virtual void paintPictures(platform::Surface& surface) { (void)surface; }
  virtual void deleteViews() {}

  // ---- helpers
  static void SetResult(int result) { Dialogs().result = result; }
  // Runs a live action when the controls are filled and no other runs (DialogBusy set
  // meanwhile); false when it did not run.
  template <class F>
  static bool LiveAction(F&& f) {
    DialogState& s = Dialogs();
    if (!s.initDone || s.busy) return false;
    s.busy = true;
    struct Clear {
      ~Clear() { Dialogs().busy = false; }
    } clear;
    f();
    return true;
  }
  // The edit-update notification of an edit field, acted on as a live action.
  template <class F>
  static bool OnEditUpdate(int code, F&& f) {
    return code == platform::kNotifyEditUpdate && LiveAction(f);
  }

 private:
  void initSteps(platform::DialogHandle dialog);
  void commandSteps(platform::DialogHandle dialog, int id, int code, std::intptr_t control);
  void closingStep();

  int dialogId_;
  platform::DialogHandle window_ = platform::kNoDialog;
};

}  // namespace calvora
