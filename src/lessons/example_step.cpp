#include "lessons/example_step.h"

#include <algorithm>

#include "dialogs/framework/dialog_bitmap.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "lessons/example_step_table.h"
#include "platform/dialog_host/dialog_host.h"

namespace calvora {

namespace {

// Ids of a step's texts (and live view) run from k = 0 to 254 within the dialog.
constexpr int kMaxStepPlaces = 255;

// The one procedure that every step runs.
class ExampleStepDialog : public DialogProc {
 public:
  ExampleStepDialog(const ExampleStepDef& step, oDlgWidget** slot)
      : DialogProc(step.dialogId), step_(step), slot_(slot) {}

 protected:
  void fillControls() override {
    int k = step_.liveViewId - StepControlId(step_.dialogId, 0);
    if (step_.liveViewId && k >= 0 && k < kMaxStepPlaces && platform::HasItem(window(), step_.liveViewId))
      attachLiveView();
  }

  // A click in the live view (or any id but the two buttons) changes nothing.
  bool ownCommand(int id, int, std::intptr_t) override {
    return id != kIdOkButton && id != kIdCancelButton;
  }

  void paintPictures(platform::Surface& surface) override {
    for (const StepPicture& p : step_.pictures) DrawDlgBitmap(surface, p.bitmap, p.x, p.y, p.flags);
  }

  // Only the widget this showing attached is deleted, and the caller's slot no longer
  // points at it: a slot the showing never wrote keeps whatever the caller left there.
  void deleteViews() override {
    if (!attached_) return;
    if (slot_ && *slot_ == attached_) *slot_ = nullptr;
    delete attached_;
    attached_ = nullptr;
  }

 private:
  void attachLiveView() {
    if (!slot_) return;
    oDlgWidget** slot = slot_;
    int viewId = step_.liveViewId;
    attached_ = AttachDlgWidget(viewId, [slot, viewId](std::int32_t id) { DrawStepLiveView(*slot, viewId, id); });
    *slot = attached_;
  }

  const ExampleStepDef& step_;
  oDlgWidget** slot_;
  oDlgWidget* attached_ = nullptr;
};

}  // namespace

int ExampleStepDef::fontOf(int controlId) const {
  bool fixed = std::find(fixedFontIds.begin(), fixedFontIds.end(), controlId) != fixedFontIds.end();
  return fixed ? kStockSystemFixedFont : kStockGuiFont;
}

int ShowExampleStep(const ExampleStepDef& step, oDlgWidget** slot) {
  ExampleStepDialog proc(step, slot);
  return RunDialog(step.dialogId, proc);
}

int ShowExampleStep(int dialogId, oDlgWidget** slot) {
  const ExampleStepDef* step = FindExampleStep(dialogId);
  return step ? ShowExampleStep(*step, slot) : -1;
}

// The frame goes first, so an expression that reaches the view's edge is drawn over it.
void DrawStepLiveView(oDlgWidget* widget, int viewId, std::int32_t id) {
  if (!widget || id != viewId) return;
  widget->eraseZone(widget->frame);
  widget->frameZone(widget->clip, 1, kOpaqueBlack, 0, 0);
  DrawDialogExpr(*widget, false);
}

}  // namespace calvora
