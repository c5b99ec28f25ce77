#include "dialogs/dialogs/ode_dialog.h"

#include <cstdio>

#include "calc/numeric/ode_solver.h"
#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/framework/dialog_bitmap.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_menu_combo.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/framework/dialog_widget.h"

namespace calvora {
namespace {

constexpr int kPicture = 17184;
constexpr int kPictureX = 8;
constexpr int kPictureY = 6;
constexpr int kWhiteTransparent = 1;

// The values of menu 68 by position.
constexpr std::int32_t kMethodValues[] = {kOdeMethodRungeKutta, kOdeMethodEuler};
constexpr int kMethodCount = 2;

// The range arithmetic reads and writes the running dialog's fields.
class DialogFields : public OdeDialogAccess {
 public:
  double GetDlgReal(int item) override { return calvora::GetDlgReal(item); }
  void SetDlgReal(int item, double value) override { calvora::SetDlgReal(item, value); }
};


class OdeSolverDialogProc : public DialogProc {
 public:
  explicit OdeSolverDialogProc(OdeSolverArgs* args) : DialogProc(kDialogOdeSolver), args_(args) {}

 protected:
  void fillControls() override {
    int position = -1;
    FillMenuComboBox(kMenuOdeMethod, &menu_, &position, kItemOdeMethod, kMethodValues, args_->method,
                     kMethodCount);
    view_ = AttachDlgWidget(kItemOdeView, [this](std::int32_t id) {
      if (id == kItemOdeView && view_) DrawFramedDialogExpr(*view_);
    });
    args_->view = view_;
    SetDlgText(kOdeItemStart, args_->start);
    SetDlgText(kOdeItemEnd, args_->end);
    SetDlgText(kOdeItemCount, args_->count);
    SetDlgText(kOdeItemStep, args_->step);
  }

  bool ownCommand(int id, int code, std::intptr_t) override {
    DialogFields fields;
    switch (id) {
      case kOdeItemStart:
      case kOdeItemEnd:
      case kOdeItemStep:
        OnEditUpdate(code, [&] { OdeCountFromStep(TheOdeSolverState(), fields); });
        return true;
      case kOdeItemCount: OnEditUpdate(code, [&] { OdeStepFromCount(TheOdeSolverState(), fields); }); return true;
      case kItemOdeMethod:
      case kItemOdeView: return true;
      default: return false;
    }
  }

  void readBack() override {
    int position = ComboIndexToMenuPosition(kItemOdeMethod, menu_);
    if (position >= 0 && position < kMethodCount) args_->method = kMethodValues[position];
    CopyDlgText(args_->start, sizeof args_->start, kOdeItemStart);
    CopyDlgText(args_->end, sizeof args_->end, kOdeItemEnd);
    CopyDlgText(args_->count, sizeof args_->count, kOdeItemCount);
    CopyDlgText(args_->step, sizeof args_->step, kOdeItemStep);
  }

  // The monochrome picture at the top left, white left out.
  void paintPictures(platform::Surface& surface) override { DrawDlgBitmap(surface, kPicture, kPictureX, kPictureY, kWhiteTransparent); }

  void deleteViews() override {
    DeleteDlgView(view_, &args_->view);
  }

 private:
  OdeSolverArgs* args_;
  std::intptr_t menu_ = 0;
  oDlgWidget* view_ = nullptr;
};

class InitialValueDialogProc : public DialogProc {
 public:
  explicit InitialValueDialogProc(InitialValueArgs* args) : DialogProc(kDialogInitialValue), args_(args) {}

 protected:
  void fillControls() override {
    view_ = AttachDlgWidget(kItemInitialValueView, [this](std::int32_t id) {
      if (id == kItemInitialValueView && view_) DrawFramedDialogExpr(*view_);
    });
    args_->view = view_;
    SetDlgText(kItemInitialValue, args_->text);
  }
  bool ownCommand(int id, int, std::intptr_t) override {
    return id == kItemInitialValueView || id == kItemInitialValue;
  }
  void readBack() override { CopyDlgText(args_->text, sizeof args_->text, kItemInitialValue); }
  void deleteViews() override {
    DeleteDlgView(view_, &args_->view);
  }

 private:
  InitialValueArgs* args_;
  oDlgWidget* view_ = nullptr;
};

}  // namespace

int OdeSolverDialog(OdeSolverArgs* args) {
  OdeSolverDialogProc proc(args);
  return RunDialog(kDialogOdeSolver, proc);
}

int InitialValueDialog(InitialValueArgs* args) {
  InitialValueDialogProc proc(args);
  return RunDialog(kDialogInitialValue, proc);
}

int RunOdeSolverDialog(OdeSolverArgs& args) {
  DialogExprScope shown(args.shown);
  return OdeSolverDialog(&args);
}

int RunInitialValueDialog(InitialValueArgs& args) {
  DialogExprScope shown(args.shown);
  return InitialValueDialog(&args);
}

}  // namespace calvora
