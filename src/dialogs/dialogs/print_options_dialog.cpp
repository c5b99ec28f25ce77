#include "dialogs/dialogs/print_options_dialog.h"

#include <cstring>

#include "core/code_page_copy.h"
#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/dialogs/name_dialog.h"

namespace calvora {
namespace {

// Shared by 4132 and 4133: the header field, and the page choice when there is one.
class PrintOptionsDialogProc : public DialogProc {
 public:
  PrintOptionsDialogProc(int dialogId, int fieldId, char* header, std::int32_t* printAcross)
      : DialogProc(dialogId), fieldId_(fieldId), header_(header), printAcross_(printAcross) {}

 protected:
  void fillControls() override {
    SetDlgText(fieldId_, header_);
    if (printAcross_) SetDlgRadioIndex(kItemPrintVerticalOnly, kItemPrintAcross, *printAcross_);
  }

  bool ownCommand(int id, int, std::intptr_t) override {
    if (printAcross_ && (id == kItemPrintVerticalOnly || id == kItemPrintAcross)) {
      CheckDlgRadio(kItemPrintVerticalOnly, kItemPrintAcross, id);
      return true;
    }
    return id == fieldId_;
  }

  void readBack() override {
    header_[0] = 0;
    CopyStringCut(header_, kHeaderTextBytes, GetDlgText(fieldId_));
    if (printAcross_) *printAcross_ = GetDlgRadioIndex(kItemPrintVerticalOnly, kItemPrintAcross);
  }

 private:
  int fieldId_;
  char* header_;
  std::int32_t* printAcross_;
};

// Cuts the header to its first 99 bytes, never in the middle of a double-byte character.
void CutHeader(char* header) {
  char cut[kMaxHeaderChars + 1];
  CopyStringCut(cut, sizeof cut, header);
  std::memcpy(header, cut, sizeof cut);
}

}  // namespace

int PrintOptionsDialog(PrintOptionsRecord* record) {
  PrintOptionsDialogProc proc(kDialogPrintOptions, kItemPrintHeader, record->headerText, &record->printAcross);
  return RunDialog(kDialogPrintOptions, proc);
}

int HeaderTextDialog(char* header) {
  PrintOptionsDialogProc proc(kDialogHeaderText, kItemHeaderTextField, header, nullptr);
  return RunDialog(kDialogHeaderText, proc);
}

bool EditPrintOptions(NotebookSettings& settings) {
  PrintOptionsRecord record;
  CopyStringCut(record.headerText, sizeof record.headerText, settings.printHeader);
  record.printAcross = settings.printVerticalOnly;
  for (;;) {
    if (PrintOptionsDialog(&record) != 1) return false;
    if (std::strlen(record.headerText) <= kMaxHeaderChars) break;
    ShowCalculationMessage(kMsgHeaderTooLong);
    CutHeader(record.headerText);
  }
  CopyStringCut(settings.printHeader, sizeof settings.printHeader, record.headerText);
  // No choice checked (not possible through the dialog) keeps the stored flag.
  if (record.printAcross == 0 || record.printAcross == 1)
    settings.printVerticalOnly = static_cast<std::uint8_t>(record.printAcross);
  return true;
}

}  // namespace calvora
