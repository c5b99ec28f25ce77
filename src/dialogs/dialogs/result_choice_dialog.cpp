#include "dialogs/dialogs/result_choice_dialog.h"

#include <cstdint>
#include <span>

#include "algebra/engine/rewrites/rule_choice.h"
#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/framework/dialog_bitmap.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/framework/dialog_widget.h"
#include "ports/ports/color.h"

namespace calvora {
namespace {

constexpr int kChoiceBitmap = 17264;

bool InsideRelease(oDlgWidget&) { return true; }
ChoiceTracker gTracker = InsideRelease;

// What tells the two dialogs apart.
struct ChoiceLayout {
  int dialogId;
  int topView;
  int firstView;
  int viewCount;
  bool paging;
  int bitmapY;
  LabelRect rects[4];
};

const ChoiceLayout kPaged = {
    kDialogResultChoice, kItemChoiceTopView, kItemFirstChoiceView, 4, true, 14,
    {{Zone{16, 128, 608, 192}, 4201}, {Zone{16, 192, 608, 256}, 4202},
     {Zone{16, 256, 608, 320}, 4203}, {Zone{16, 320, 608, 384}, 4204}}};
const ChoiceLayout kTwo = {
    kDialogChooseOneOfTwo, kItemTwoTopView, kItemFirstOfTwoView, 2, false, 10,
    {{Zone{20, 120, 660, 284}, 4457}, {Zone{20, 284, 660, 452}, 4458}, {}, {}}};

class ResultChoiceDialogProc : public DialogProc {
 public:
  ResultChoiceDialogProc(const ChoiceLayout& layout, ResultChoiceViews* views)
      : DialogProc(layout.dialogId), layout_(layout), views_(views) {}
  ~ResultChoiceDialogProc() override { deleteViews(); }

 protected:
  void fillControls() override {
    views_->top = AttachDlgWidget(layout_.topView, [this](std::int32_t) {
      if (views_->top) DrawFramedDialogExpr(*views_->top);
    });
    for (int i = 0; i < layout_.viewCount; ++i)
      views_->candidates[i] = AttachDlgWidget(layout_.firstView + i, [this, i](std::int32_t) {
        drawCandidate(i);
      });
    if (layout_.paging) {
      EnableDlgItem(kItemNextChoices, HasNextChoicePage());
      EnableDlgItem(kItemPreviousChoices, HasPreviousChoicePage());
    }
  }

  bool ownCommand(int id, int, std::intptr_t) override {
    int i = id - layout_.firstView;
    if (i >= 0 && i < layout_.viewCount) {
      LiveAction([&] { track(i); });
      return true;
    }
    if (layout_.paging && id == kItemNextChoices) SetResult(5);
    else if (layout_.paging && id == kItemPreviousChoices) SetResult(6);
    else if (id != layout_.topView && id != kIdOkButton) return false;
    return true;
  }

  std::span<const LabelRect> labelRects() const override {
    return {layout_.rects, static_cast<std::size_t>(layout_.viewCount)};
  }

  void paintPictures(platform::Surface& surface) override {
    DrawDlgBitmap(surface, kChoiceBitmap, 14, layout_.bitmapY, kBitmapTransparent);
  }

  void deleteViews() override {
    delete views_->top;
    views_->top = nullptr;
    for (oDlgWidget*& v : views_->candidates) {
      delete v;
      v = nullptr;
    }
  }

 private:
  void drawCandidate(int i) {
    oDlgWidget* view = views_->candidates[i];
    if (!view) return;
    if (ObjHandle candidate = ShownRuleChoice(i)) {
      DrawFramedExpr(*view, candidate);
    } else {
      view->eraseZone(view->frame);
      view->frameZone(view->frame, 1, kOpaqueBlack, 0, 0);
    }
  }

  void track(int i) {
    oDlgWidget* view = views_->candidates[i];
    if (!HasRuleChoice(i) || !view) return;
    if (gTracker(*view)) SetResult(i + 1);
  }

  const ChoiceLayout& layout_;
  ResultChoiceViews* views_;
};

int Run(const ChoiceLayout& layout, ResultChoiceViews* views) {
  ResultChoiceDialogProc proc(layout, views);
  return RunDialog(layout.dialogId, proc);
}

}  // namespace

int ChooseResultDialog(ResultChoiceViews* views) { return Run(kPaged, views); }
int ChooseOfTwoDialog(ResultChoiceViews* views) { return Run(kTwo, views); }

void SetChoiceTracker(ChoiceTracker tracker) { gTracker = tracker ? tracker : InsideRelease; }

}  // namespace calvora
