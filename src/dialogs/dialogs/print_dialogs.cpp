#include "dialogs/dialogs/print_dialogs.h"

#include "core/code_page_copy.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/dialogs/name_dialog.h"

namespace calvora {
namespace {

int gPagesAcross = 1;

// A click left of the resolution field's label acts on the field.
constexpr LabelRect kResolutionLabel[] = {{Zone{232, 68, 280, 84}, kItemResolutionField}};

class PrintAcrossDialogProc : public DialogProc {
 public:
  PrintAcrossDialogProc() : DialogProc(kDlgPrintAcross) {}

 protected:
  void fillControls() override { SetPagesAcrossText(); }
};

class PrinterResolutionDialogProc : public DialogProc {
 public:
  PrinterResolutionDialogProc(char* text, std::size_t size)
      : DialogProc(kDlgPrinterResolution), text_(text), size_(size) {}

 protected:
  void fillControls() override { SetDlgText(kItemResolutionField, text_); }
  bool ownCommand(int id, int code, std::intptr_t) override {
    if (id == kItemResolutionField) {
      OnEditUpdate(code, [] {});
      return true;
    }
    return id == kItemPrinterDefault;
  }
  void readBack() override {
    text_[0] = '\0';
    CopyStringCut(text_, size_, GetDlgText(kItemResolutionField));
  }
  std::span<const LabelRect> labelRects() const override { return kResolutionLabel; }

 private:
  char* text_;
  std::size_t size_;
};

// Only Cancel ends it: OK (which it does not have) and every other command are ignored.
class PrintProgressDialogProc : public DialogProc {
 public:
  PrintProgressDialogProc() : DialogProc(kDlgPrintProgress) {}

 protected:
  bool ownCommand(int id, int, std::intptr_t) override { return id != kIdCancelButton; }
};

}  // namespace

void SetPrintJobPagesAcross(int pagesAcross) { gPagesAcross = pagesAcross; }
int PrintJobPagesAcross() { return gPagesAcross; }

std::string FormatPagesAcross(const std::string& text, int pagesAcross) {
  std::string out = text;
  std::size_t at = out.find("%d");
  if (at != std::string::npos) out.replace(at, 2, std::to_string(pagesAcross));
  return out;
}

void SetPagesAcrossText() {
  std::string format = GetDlgText(kItemPagesAcrossText);
  SetDlgText(kItemPagesAcrossText, FormatPagesAcross(format, gPagesAcross).c_str());
}

int PrintAcrossDialog(void*) {
  PrintAcrossDialogProc proc;
  return RunDialog(kDlgPrintAcross, proc);
}

int PrinterResolutionDialog(char* text, std::size_t size) {
  PrinterResolutionDialogProc proc(text, size);
  return RunDialog(kDlgPrinterResolution, proc);
}

int PrintProgressDialog(std::int32_t) {
  PrintProgressDialogProc proc;
  return RunDialog(kDlgPrintProgress, proc);
}

bool ConfirmPrintAcross(int pagesAcross, bool printAcrossFlag) {
  if (pagesAcross <= 1 || !printAcrossFlag) return true;
  SetPrintJobPagesAcross(pagesAcross);
  return PrintAcrossDialog(nullptr) != 0;
}

}  // namespace calvora
