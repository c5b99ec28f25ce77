#include "dialogs/dialogs/new_table_dialog.h"

#include <cstdint>
#include <cstdio>

#include "calc/numeric/ode_solver.h"
#include "core/knowledge/name_list.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/unique_tree.h"
#include "calc/evaluator/range.h"
#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/framework/dialog_bitmap.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/framework/dialog_widget.h"

namespace calvora {
namespace {

constexpr int kPicture = 17184;
constexpr int kPictureX = 8;
constexpr int kPictureY = 6;
constexpr int kWhiteTransparent = 1;

std::int32_t CountOf(const Range& range) { return range.last + 1; }


class NewTableDialogProc : public DialogProc {
 public:
  explicit NewTableDialogProc(NewTableArgs* args) : DialogProc(kDialogNewTable), args_(args) {}

 protected:
  void fillControls() override {
    // The list is made first, as the window system measures it before the rest.
    list_.attach(kItemTableVariables, FillVarListBox(kItemTableVariables, args_->variable, nullptr),
                 PreparedNameIndex(args_->variable));
    args_->list = list_.list();
    SetDlgRadioIndex(kItemTableReal, kItemTableComplex, args_->kind);
    SetDlgCheck(kItemTableMemory, args_->memory != 0);
    view_ = AttachDlgWidget(kItemTableView, [this](std::int32_t id) {
      if (id == kItemTableView && view_) DrawFramedDialogExpr(*view_);
    });
    args_->view = view_;
    list_.fill();
    SetDlgText(kItemTableStart, args_->start);
    SetDlgText(kItemTableEnd, args_->end);
    SetDlgText(kItemTableCount, args_->count);
    SetDlgText(kItemTableStep, args_->step);
  }

  bool ownCommand(int id, int code, std::intptr_t) override {
    switch (id) {
      case kItemTableReal:
      case kItemTableComplex: CheckDlgRadio(kItemTableReal, kItemTableComplex, id); return true;
      case kItemTableMemory: return true;  // the host's check box turns itself over
      case kItemTableVariables: ListCommand(code); return true;
      case kItemTableStart:
      case kItemTableEnd:
      case kItemTableCount:
        OnEditUpdate(code, [&] { WithRange(TableStepFromCount); });
        return true;
      case kItemTableStep: OnEditUpdate(code, [&] { WithRange(TableEndFromStep); }); return true;
      case kItemTableView: return true;
      default: return false;
    }
  }

  void readBack() override {
    args_->kind = GetDlgRadioIndex(kItemTableReal, kItemTableComplex);
    args_->memory = GetDlgCheck(kItemTableMemory) ? 1 : 0;
    args_->selection = list_.selection();
    CopyDlgText(args_->start, sizeof args_->start, kItemTableStart);
    CopyDlgText(args_->end, sizeof args_->end, kItemTableEnd);
    CopyDlgText(args_->count, sizeof args_->count, kItemTableCount);
    CopyDlgText(args_->step, sizeof args_->step, kItemTableStep);
  }

  // The monochrome picture at the top left, white left out.
  void paintPictures(platform::Surface& surface) override { DrawDlgBitmap(surface, kPicture, kPictureX, kPictureY, kWhiteTransparent); }

  void deleteViews() override {
    DeleteDlgView(view_, &args_->view);
    list_.reset();
    args_->list = nullptr;
  }

 private:
  // A choice in the list; a double click on a name accepts the dialog with it.
  void ListCommand(int code) {
    if (Dialogs().result != -1) return;
    if (list_.command(code) && !Dialogs().busy) {
      Dialogs().busy = true;
      if (DoubleClickFlag()) SetResult(1);
      Dialogs().busy = false;
    }
    if (Dialogs().result == -1) SetDoubleClickFlag(false);
  }

  void WithRange(void (*action)(Range&)) {
    if (args_->range) action(*args_->range);
  }

  NewTableArgs* args_;
  oDlgWidget* view_ = nullptr;
  DialogNameList list_;
};

}  // namespace

int NewTableDialog(NewTableArgs* args) {
  NewTableDialogProc proc(args);
  return RunDialog(kDialogNewTable, proc);
}

int AskNewTableSettings(ObjHandle expression, Range& range, ObjHandle variable, bool* complex,
                        ObjHandle* chosen) {
  *chosen = kNoObj;
  PrepVarListBox(true, true, false, false);
  NewTableArgs args;
  args.kind = *complex ? 1 : 0;
  args.range = &range;
  args.variable = variable;
  std::snprintf(args.start, sizeof args.start, "%lg", range.start);
  std::snprintf(args.end, sizeof args.end, "%lg", range.end);
  std::snprintf(args.count, sizeof args.count, "%ld", static_cast<long>(range.count()));
  std::snprintf(args.step, sizeof args.step, "%lg", range.step);
  DialogExprScope shown(expression);
  int result = NewTableDialog(&args);
  if (result != 1) return result;
  *chosen = VarListBoxItem(args.selection);
  *complex = args.kind == 1;
  return result;
}

void ReadTableDialog(Range& range) {
  range.start = GetDlgReal(kItemTableStart);
  range.end = GetDlgReal(kItemTableEnd);
  range.step = GetDlgReal(kItemTableStep);
  double x = GetDlgReal(kItemTableCount);
  std::int32_t count = RoundCount(x);
  range.last = count > INT32_MIN ? count - 1 : INT32_MIN;
  if (x != static_cast<double>(count)) SetDlgReal(kItemTableCount, count);
}

void TableStepFromCount(Range& range) {
  ReadTableDialog(range);
  std::int32_t count = CountOf(range);
  if (count < 2) return;  // no step spans fewer than two rows: the field's step stays
  range.step = (range.end - range.start) / (static_cast<double>(count) - 1.0);
  SetDlgReal(kItemTableStep, range.step);
}

void TableEndFromStep(Range& range) {
  ReadTableDialog(range);
  range.end = (static_cast<double>(CountOf(range)) - 1.0) * range.step + range.start;
  SetDlgReal(kItemTableEnd, range.end);
}

int RunNewTableDialog(NewTableRequest& request) {
  static ObjHandle chosenBefore = kNoObj;  // what the settings name, kept while the program runs
  if (!request.state) return -1;
  MakeTableState& state = *request.state;
  Range range;
  range.start = state.start;
  range.end = state.end;
  range.step = state.step;
  range.last = state.count - 1;
  bool complex = state.complex;
  ObjHandle chosen = kNoObj;
  const int result = AskNewTableSettings(state.expression, range, state.variable, &complex, &chosen);
  UniqueTree variable(chosen);
  state.start = range.start;
  state.end = range.end;
  state.step = range.step;
  state.count = range.count();
  if (result != 1) return result;
  state.complex = complex;
  if (variable) {
    // The settings name the new choice from now on; the previous one can go.
    DisposeObj(chosenBefore);
    chosenBefore = variable.release();
    state.variable = chosenBefore;
  }
  return result;
}

}  // namespace calvora
