#include "dialogs/dialogs/insert_index_dialog.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/code_page_copy.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_menu_combo.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/dialogs/name_dialog.h"

namespace calvora {
namespace {

constexpr std::int32_t kDepthValues[] = {0, 1, 2};
constexpr int kDepthCount = 3;

// The row and column coefficients of each formula.
constexpr std::int32_t kFormulaSteps[][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, 1}};
constexpr int kFormulaCount = 5;

CellNumbering gLast;

class InsertIndexDialogProc : public DialogProc {
 public:
  explicit InsertIndexDialogProc(InsertIndexArgs* args) : DialogProc(kDlgInsertIndex), args_(args) {}

 protected:
  void fillControls() override {
    SetDlgRadioIndex(kItemIndexFormulaFirst, kItemIndexFormulaLast, args_->formula);
    int position = -1;
    FillMenuComboBox(kMenuMatrixDepth, &menu_, &position, kItemIndexDepth, kDepthValues, args_->depth,
                     kDepthCount);
    SetDlgText(kItemIndexStart, args_->start);
  }

  bool ownCommand(int id, int, std::intptr_t) override {
    if (id >= kItemIndexFormulaFirst && id <= kItemIndexFormulaLast) {
      CheckDlgRadio(kItemIndexFormulaFirst, kItemIndexFormulaLast, id);
      return true;
    }
    return id == kItemIndexDepth || id == kItemIndexStart;
  }

  void readBack() override {
    args_->formula = GetDlgRadioIndex(kItemIndexFormulaFirst, kItemIndexFormulaLast);
    // Without a chosen entry the depth stays as it came.
    int position = ComboIndexToMenuPosition(kItemIndexDepth, menu_);
    if (position >= 0 && position < kDepthCount) args_->depth = kDepthValues[position];
    args_->start[0] = '\0';
    CopyStringCut(args_->start, sizeof args_->start, GetDlgText(kItemIndexStart));
  }

 private:
  InsertIndexArgs* args_;
  std::intptr_t menu_ = 0;
};

// The leading signed decimal integer of the text (blanks skipped); 0 when there is none.
std::int32_t LeadingInteger(const char* text) {
  long value = std::strtol(text, nullptr, 10);
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

}  // namespace

int InsertIndexDialog(InsertIndexArgs* args) {
  InsertIndexDialogProc proc(args);
  return RunDialog(kDlgInsertIndex, proc);
}

int AskCellNumbering(CellNumbering* out) {
  InsertIndexArgs args;
  args.formula = gLast.formula;
  args.depth = gLast.depth;
  std::snprintf(args.start, sizeof args.start, "%d", gLast.start);
  int result = InsertIndexDialog(&args);
  if (result <= 0) return result;  // -1: no dialog, nothing asked, nothing changes
  int formula = args.formula >= 0 && args.formula < kFormulaCount ? args.formula : 0;
  gLast.formula = formula;
  gLast.depth = args.depth;
  gLast.start = LeadingInteger(args.start);
  gLast.rowStep = kFormulaSteps[formula][0];
  gLast.columnStep = kFormulaSteps[formula][1];
  if (out) *out = gLast;
  return result;
}

const CellNumbering& LastCellNumbering() { return gLast; }
void ResetCellNumbering() { gLast = CellNumbering{}; }

int RunCellNumberingDialog(CellNumberingArgs& args) {
  CellNumbering asked;
  const int result = AskCellNumbering(&asked);
  if (result == 1) args.numbers = CellNumbers{asked.start, asked.rowStep, asked.columnStep, asked.depth};
  return result;
}

}  // namespace calvora
