#include "dialogs/dialogs/arbitrary_names_dialog.h"

#include "core/code_page_copy.h"
#include "core/knowledge/name_list.h"
#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/dialogs/name_dialog.h"

namespace calvora {
namespace {

class ArbitraryNamesDialogProc : public DialogProc {
 public:
  explicit ArbitraryNamesDialogProc(ArbitraryNamesArgs* args)
      : DialogProc(kDialogArbitraryNames), args_(args) {}

 protected:
  void fillControls() override {
    // The lists are made first, as the window system measures them before the rest.
    Attach(real_, kItemRealConstList, args_->realSelection, &args_->realList);
    Attach(int_, kItemIntConstList, args_->intSelection, &args_->intList);
    Attach(variable_, kItemVariableList, args_->variableSelection, &args_->variableList);
    SetDlgText(kItemNameCounter, args_->counterText);
  }

  bool ownCommand(int id, int code, std::intptr_t) override {
    DialogNameList* list = id == kItemRealConstList  ? &real_
                           : id == kItemIntConstList ? &int_
                           : id == kItemVariableList ? &variable_
                                                     : nullptr;
    if (list) {
      // A double click only selects.
      if (Dialogs().result == -1) list->command(code);
      SetDoubleClickFlag(false);
      return true;
    }
    return id == kItemNameCounter;
  }

  void readBack() override {
    args_->realSelection = real_.selection();
    args_->intSelection = int_.selection();
    args_->variableSelection = variable_.selection();
    args_->counterText[0] = '\0';
    CopyStringCut(args_->counterText, sizeof args_->counterText, GetDlgText(kItemNameCounter));
  }

  void deleteViews() override {
    real_.reset();
    int_.reset();
    variable_.reset();
    args_->realList = args_->intList = args_->variableList = nullptr;
  }

 private:
  static void Attach(DialogNameList& list, int item, int selection, void** slot) {
    int count = PreparedNameCount();
    if (selection < -1 || selection >= count) selection = -1;
    list.attach(item, FillVarListBox(item, kNoObj, nullptr), selection);
    *slot = list.list();
    list.fill();
  }

  ArbitraryNamesArgs* args_;
  DialogNameList real_;
  DialogNameList int_;
  DialogNameList variable_;
};

}  // namespace

int ArbitraryNamesDialog(ArbitraryNamesArgs* args) {
  ArbitraryNamesDialogProc proc(args);
  return RunDialog(kDialogArbitraryNames, proc);
}

}  // namespace calvora
