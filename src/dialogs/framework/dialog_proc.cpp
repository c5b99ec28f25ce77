#include "dialogs/framework/dialog_proc.h"

#include <utility>

#include "core/errors.h"

#include "dialogs/framework/dialog_menu_combo.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/framework/dialog_widget.h"
#include "ui/ui_services.h"

namespace calvora {

namespace {

// An entry from the dialog host opens an error frame of its own: a raise ends the dialog and
// is raised again after its loop (the host sees it pass).
template <class F>
void Entry(F&& f) {
  ErrorFrame frame;
  f();
}

// A raise while drawing is dropped: the entry stays as it was drawn so far.
template <class F>
void DrawEntry(F&& f) {
  if (RunGuarded(std::forward<F>(f))) ClearErrorFlag();
}

}  // namespace

void DialogProc::init(platform::DialogHandle dialog) {
  Entry([&] { initSteps(dialog); });
}

void DialogProc::initSteps(platform::DialogHandle dialog) {
  window_ = dialog;
  SetCurrentDialog(dialog);
  Dialogs().initDone = false;
  PlaceDialog(dialog, dialogId_);
  fillControls();
  Dialogs().initDone = true;
  closingStep();
}

void DialogProc::command(platform::DialogHandle dialog, int id, int code, std::intptr_t control) {
  Entry([&] { commandSteps(dialog, id, code, control); });
}

void DialogProc::commandSteps(platform::DialogHandle dialog, int id, int code, std::intptr_t control) {
  window_ = dialog;
  GetUiServices().ReadModifierKeys();
  if (code == platform::kNotifyViewDoubleClick) {
    SetDoubleClickFlag(true);
    code = platform::kNotifyClicked;
    control = 0;
  }
  if (ownCommand(id, code, control)) {
    closingStep();
  } else if (id == kIdOkButton) {
    if (checkOk()) SetResult(1);
    closingStep();
  } else if (id == kIdCancelButton) {
    SetResult(0);
    SetCurrentDialog(platform::kNoDialog);
    platform::EndModalDialog(dialog, 0);
  }
}

void DialogProc::closingStep() {
  if (Dialogs().result <= 0 || CurrentDialog() == platform::kNoDialog) return;
  readBack();
  SetCurrentDialog(platform::kNoDialog);
  platform::EndModalDialog(window_, Dialogs().result);
}

void DialogProc::destroyed(platform::DialogHandle dialog) {
  Zone frame = platform::DialogFrame(dialog);
  if (DialogPoint* entry = DialogPositionEntry(dialogId_)) *entry = DialogPoint{frame.left, frame.top};
  Entry([&] { deleteViews(); });
}

void DialogProc::click(platform::DialogHandle dialog, int x, int y) {
  for (const LabelRect& r : labelRects())
    if (r.rect.left < x && x < r.rect.right && r.rect.top < y && y < r.rect.bottom)
      command(dialog, r.id, platform::kNotifyClicked, 0);
}

void DialogProc::paint(platform::DialogHandle, platform::Surface& surface) {
  DrawEntry([&] { paintPictures(surface); });
}

void DialogProc::measureComboItem(platform::DialogHandle dialog, const platform::ComboItemRequest& item,
                                  int* width, int* height) {
  // The request can come before init.
  SetCurrentDialog(dialog);
  DrawEntry([&] { MeasureMenuComboItem(dialog, item, width, height); });
}

void DialogProc::drawComboItem(platform::DialogHandle dialog, const platform::ComboItemPaint& paint) {
  DrawEntry([&] { DrawMenuComboItem(dialog, paint); });
}

void DialogProc::paintView(platform::DialogHandle, int id, platform::WindowId view, const Zone& invalid) {
  DrawEntry([&] { PaintDlgWidget(view, id, invalid); });
}

}  // namespace calvora
