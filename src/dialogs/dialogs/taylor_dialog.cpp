#include "dialogs/dialogs/taylor_dialog.h"

#include <cstdio>
#include <string>

#include "core/knowledge/name_list.h"
#include "core/nodes/obj_traits.h"
#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/framework/dialog_widget.h"

namespace calvora {
namespace {

class TaylorDialogProc : public DialogProc {
 public:
  explicit TaylorDialogProc(TaylorArgs* args) : DialogProc(kDialogTaylor), args_(args) {}

 protected:
  void fillControls() override {
    // The lists are made first, as the window system measures them before the rest.
    variables_.attach(kItemTaylorVariables, MakeTaylorVarList(), PreparedNameIndex(TaylorVariable()));
    ObjHandle point = TaylorPoint();
    points_.attach(kItemTaylorPoints, MakeTaylorPointList(),
                   point && !IsZero(point) ? PreparedNameIndex(point) : -1);
    view_ = AttachDlgWidget(kItemTaylorView, [this](std::int32_t id) { DrawView(id); });
    variables_.fill();
    CheckDlgRadio(kItemTaylorAboutZero, kItemTaylorAboutName, kItemTaylorAboutZero + args_->pointChoice);
    points_.fill();
    SetDlgText(kItemTaylorOrder, args_->orderText);
    EnableDlgItem(kItemTaylorAboutName, false);
  }

  bool ownCommand(int id, int code, std::intptr_t) override {
    switch (id) {
      case kItemTaylorVariables: return ListCommand(variables_, code, false);
      case kItemTaylorPoints: return ListCommand(points_, code, true);
      case kItemTaylorAboutZero:
      case kItemTaylorAboutName: CheckDlgRadio(kItemTaylorAboutZero, kItemTaylorAboutName, id); return true;
      case kItemTaylorOrder: OnEditUpdate(code, [] { KeepOrderInRange(); }); return true;
      case kItemTaylorView: return true;
      default: return false;
    }
  }

  void readBack() override {
    args_->variableSelection = variables_.selection();
    args_->pointChoice = GetDlgRadioIndex(kItemTaylorAboutZero, kItemTaylorAboutName);
    args_->pointSelection = points_.selection();
    CopyDlgText(args_->orderText, sizeof args_->orderText, kItemTaylorOrder);
  }

  void deleteViews() override {
    DeleteDlgView(view_);
    variables_.reset();
    points_.reset();
  }

 private:
  // A choice in a list; one in the point list also turns the point choice to the name.
  // A double click only selects.
  bool ListCommand(DialogNameList& list, int code, bool pointList) {
    if (Dialogs().result != -1) return true;
    bool changed = list.command(code);
    if (pointList && changed && !Dialogs().busy) {
      Dialogs().busy = true;
      CheckDlgRadio(kItemTaylorAboutZero, kItemTaylorAboutName, kItemTaylorAboutName);
      Dialogs().busy = false;
    }
    SetDoubleClickFlag(false);
    return true;
  }

  // The order item within 1-99 while the user types, and the terms item one more.
  static void KeepOrderInRange() {
    const int n = ClampedTaylorOrder(GetDlgText(kItemTaylorOrder));
    SetDlgText(kItemTaylorOrder, std::to_string(n).c_str());
    SetDlgText(kItemTaylorTerms, std::to_string(n + 1).c_str());
  }

  void DrawView(std::int32_t id) {
    if (id == kItemTaylorView && view_) DrawFramedDialogExpr(*view_);
  }

  TaylorArgs* args_;
  oDlgWidget* view_ = nullptr;
  DialogNameList variables_;
  DialogNameList points_;
};

}  // namespace

int TaylorDialog(TaylorArgs* args) {
  TaylorDialogProc proc(args);
  return RunDialog(kDialogTaylor, proc);
}

int RunTaylorDialog(TaylorArgs& args) {
  DialogExprScope shown(args.part);
  return TaylorDialog(&args);
}

}  // namespace calvora
