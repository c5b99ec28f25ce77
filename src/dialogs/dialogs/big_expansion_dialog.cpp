#include "dialogs/dialogs/big_expansion_dialog.h"

#include "algebra/engine/simplifier/big_expansion.h"
#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/framework/dialog_widget.h"

namespace calvora {
namespace {

class BigExpansionDialogProc : public DialogProc {
 public:
  explicit BigExpansionDialogProc(BigExpansionArgs* args)
      : DialogProc(kDialogBigExpansion), args_(args) {}
  ~BigExpansionDialogProc() override { deleteViews(); }

 protected:
  void fillControls() override {
    view_ = AttachDlgWidget(kItemBigExpansionView, [this](std::int32_t id) {
      if (id == kItemBigExpansionView && view_) DrawFramedDialogExpr(*view_);
    });
    args_->view = view_;
    SetDlgCheck(kItemBigExpansionDontAsk, args_->dontAskAgain != 0);
    EnableDlgItem(kItemBigExpansionNumeric, BigExpansionNumericAllowed());
  }

  bool ownCommand(int id, int, std::intptr_t) override {
    switch (id) {
      case kItemBigExpansionYes: SetResult(kBigExpansionYes); return true;
      case kItemBigExpansionNumeric: SetResult(kBigExpansionNumeric); return true;
      // The host's check box turns itself over when pressed; nothing more to do.
      case kItemBigExpansionDontAsk: return true;
      case kItemBigExpansionView: return true;
      case kIdOkButton: return true;  // Enter: no button answers it
      default: return false;
    }
  }

  void readBack() override { args_->dontAskAgain = GetDlgCheck(kItemBigExpansionDontAsk) ? 1 : 0; }

  void deleteViews() override {
    DeleteDlgView(view_, &args_->view);
  }

 private:
  BigExpansionArgs* args_;
  oDlgWidget* view_ = nullptr;
};

}  // namespace

int BigExpansionDialog(BigExpansionArgs* args) {
  BigExpansionDialogProc proc(args);
  return RunDialog(kDialogBigExpansion, proc);
}

}  // namespace calvora
