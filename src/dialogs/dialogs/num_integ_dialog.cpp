#include "dialogs/dialogs/num_integ_dialog.h"

#include <cmath>
#include <cstdio>

#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/framework/dialog_bitmap.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_menu_combo.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook_settings.h"
#include "notebook/notebook_settings_commands.h"

namespace calvora {
namespace {

// The values of menus 107 and 108 by position.
constexpr std::int32_t kCoarseValues[] = {0, 1, 2, 4, 6, 8, 10, 13, 16};
constexpr std::int32_t kFineValues[] = {10, 13, 16, 20, 23, 26, 29, 33, 36, 40, 43};
constexpr int kCoarseCount = 9;
constexpr int kFineCount = 11;
constexpr int kPictureBitmap = 25056;
constexpr int kPictureX = 8;
constexpr int kPictureY = 6;
constexpr int kWhiteTransparent = 1;


// The value at the chosen entry's menu position; `keep` when nothing is chosen.
std::int32_t ChosenValue(int comboId, std::intptr_t menu, const std::int32_t* values, int count,
                         std::int32_t keep) {
  int position = ComboIndexToMenuPosition(comboId, menu);
  return position >= 0 && position < count ? values[position] : keep;
}

class NumIntegDialogProc : public DialogProc {
 public:
  explicit NumIntegDialogProc(NumIntegArgs* args) : DialogProc(kDialogNumInteg), args_(args) {}

 protected:
  void fillControls() override {
    SetDlgText(kItemRelativeError, args_->relativeError);
    SetDlgText(kItemDoubleError, args_->doubleError);
    SetDlgText(kItemMultipleError, args_->multipleError);
    int position = -1;
    FillMenuComboBox(kMenuCoarseRes, &coarseMenu_, &position, kItemCoarseRes, kCoarseValues,
                     args_->coarseRes, kCoarseCount);
    FillMenuComboBox(kMenuFineRes, &fineMenu_, &position, kItemFineRes, kFineValues, args_->fineRes,
                     kFineCount);
  }

  bool ownCommand(int id, int code, std::intptr_t) override {
    switch (id) {
      case kItemRelativeError: OnEditUpdate(code, [] { NumIntegToleranceChanged(1); }); return true;
      case kItemDoubleError: OnEditUpdate(code, [] { NumIntegToleranceChanged(2); }); return true;
      case kItemMultipleError: OnEditUpdate(code, [] { NumIntegToleranceChanged(4); }); return true;
      case kItemCoarseRes:
      case kItemFineRes: return true;
      default: return false;
    }
  }

  void readBack() override {
    CopyDlgText(args_->relativeError, sizeof args_->relativeError, kItemRelativeError);
    CopyDlgText(args_->doubleError, sizeof args_->doubleError, kItemDoubleError);
    CopyDlgText(args_->multipleError, sizeof args_->multipleError, kItemMultipleError);
    args_->coarseRes = ChosenValue(kItemCoarseRes, coarseMenu_, kCoarseValues, kCoarseCount, args_->coarseRes);
    args_->fineRes = ChosenValue(kItemFineRes, fineMenu_, kFineValues, kFineCount, args_->fineRes);
  }

  void paintPictures(platform::Surface& surface) override {
    DrawDlgBitmap(surface, kPictureBitmap, kPictureX, kPictureY, kWhiteTransparent);
  }

 private:
  NumIntegArgs* args_;
  std::intptr_t coarseMenu_ = 0;
  std::intptr_t fineMenu_ = 0;
};

// A question whose "yes" button ends it with 1; the second button and Escape answer 0.
class TableQuestionProc : public DialogProc {
 public:
  TableQuestionProc(int dialogId, int yesId) : DialogProc(dialogId), yesId_(yesId) {}

 protected:
  bool ownCommand(int id, int, std::intptr_t) override {
    if (id == yesId_) {
      SetResult(1);
      return true;
    }
    return id != kIdCancelButton;  // OK (1) and any other id leave the question open
  }

 private:
  int yesId_;
};

// A setting from an error text; a text that does not read as a number leaves it alone.
void ReadSetting(const char* text, double* setting) {
  double value = 0;
  if (std::sscanf(text, "%lg", &value) == 1) *setting = value;
}

}  // namespace

int NumIntegDialog(NumIntegArgs* args) {
  NumIntegDialogProc proc(args);
  return RunDialog(kDialogNumInteg, proc);
}

int LoadIntegralTableDialog(const void*) {
  TableQuestionProc proc(kDialogLoadIntegralTable, kItemLoadTableYes);
  return RunDialog(kDialogLoadIntegralTable, proc);
}

int ReloadIntegralTableDialog(const void*) {
  TableQuestionProc proc(kDialogReloadIntegralTable, kItemReloadTableYes);
  return RunDialog(kDialogReloadIntegralTable, proc);
}

double RoundToOneDigit(double x) {
  double a = std::pow(10.0, std::floor(std::log10(x)));
  return a * std::trunc((x + a / 2) / a);
}

double ReadIntegTolerance(int item) {
  double v = GetDlgReal(item);
  EnableDlgItem(kIdOkButton, v >= kMinEditedTolerance && v <= kMaxEditedTolerance);
  return v;
}

void NumIntegToleranceChanged(int which) {
  switch (which) {
    case 1: {
      double v = ReadIntegTolerance(kItemRelativeError);
      if (!(v > 0)) return;  // no root of a tolerance that is none
      double r = std::sqrt(v);
      SetDlgReal(kItemDoubleError, RoundToOneDigit(r));
      SetDlgReal(kItemMultipleError, RoundToOneDigit(std::sqrt(r)));
      return;
    }
    case 2: {
      double v = ReadIntegTolerance(kItemDoubleError);
      if (v > 0) SetDlgReal(kItemMultipleError, RoundToOneDigit(std::sqrt(v)));
      return;
    }
    default: ReadIntegTolerance(kItemMultipleError); return;
  }
}

void AskNumIntegSettings() {
  NotebookSettings* s = Cur().curSettings;
  if (!Cur().curNotebook || !s) return;
  NumIntegArgs args;
  std::snprintf(args.relativeError, sizeof args.relativeError, "%lg", s->relativeError);
  std::snprintf(args.doubleError, sizeof args.doubleError, "%lg", s->doubleIntegralError);
  std::snprintf(args.multipleError, sizeof args.multipleError, "%lg", s->multipleIntegralError);
  args.coarseRes = s->integrationCoarseRes;
  args.fineRes = s->integrationFineRes;
  if (NumIntegDialog(&args) != 1) return;
  s->integrationCoarseRes = args.coarseRes;
  s->integrationFineRes = args.fineRes;
  ReadSetting(args.relativeError, &s->relativeError);
  ReadSetting(args.doubleError, &s->doubleIntegralError);
  ReadSetting(args.multipleError, &s->multipleIntegralError);
  ApplyNotebookSettings();
}

int RunLoadIntegralTable(DialogArgs&) { return LoadIntegralTableDialog(nullptr); }

}  // namespace calvora
