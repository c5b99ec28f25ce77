#include "dialogs/dialogs/small_dialogs.h"

#include "core/code_page_copy.h"
#include "dialogs/framework/dialog_bitmap.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/dialogs/name_dialog.h"

namespace calvora {
namespace {

// A click just above the name field acts on the field.
constexpr LabelRect kToolbarNameLabel[] = {{Zone{16, 44, 256, 56}, kItemToolbarName}};

class AcknowledgementsDialogProc : public DialogProc {
 public:
  AcknowledgementsDialogProc() : DialogProc(kDlgAcknowledgements) {}

 protected:
  // Escape's cancel command does not end it.
  bool ownCommand(int id, int, std::intptr_t) override { return id == kIdCancelButton; }
  void paintPictures(platform::Surface& surface) override {
    DrawDlgBitmap(surface, kAcknowledgementsBitmap, 0, 0, kBitmapFramed);
  }
};

// A dialog around one edit field whose text goes back into the caller's buffer on OK.
class TextFieldDialogProc : public DialogProc {
 public:
  TextFieldDialogProc(int dialogId, int fieldId, char* text, std::size_t size)
      : DialogProc(dialogId), fieldId_(fieldId), text_(text), size_(size) {}

 protected:
  void fillControls() override { SetDlgText(fieldId_, text_); }
  void readBack() override {
    text_[0] = '\0';
    CopyStringCut(text_, size_, GetDlgText(fieldId_));
  }
  int fieldId() const { return fieldId_; }

 private:
  int fieldId_;
  char* text_;
  std::size_t size_;
};

class RenameToolbarDialogProc : public TextFieldDialogProc {
 public:
  RenameToolbarDialogProc(char* name, std::size_t size)
      : TextFieldDialogProc(kDlgRenameToolbar, kItemToolbarName, name, size) {}

 protected:
  bool ownCommand(int id, int code, std::intptr_t) override {
    if (id != kItemToolbarName) return false;
    OnEditUpdate(code, [] {});
    return true;
  }
  std::span<const LabelRect> labelRects() const override { return kToolbarNameLabel; }
};

class CopyAddressDialogProc : public TextFieldDialogProc {
 public:
  CopyAddressDialogProc(char* address, std::size_t size)
      : TextFieldDialogProc(kDlgCopyAddress, kItemAddressField, address, size) {}

 protected:
  // Edits of the address change nothing; Escape's cancel command does not end it.
  bool ownCommand(int id, int, std::intptr_t) override {
    return id == kItemAddressField || id == kIdCancelButton;
  }
};

}  // namespace

int AcknowledgementsDialog(void*) {
  AcknowledgementsDialogProc proc;
  return RunDialog(kDlgAcknowledgements, proc);
}

int RenameToolbarDialog(char* name, std::size_t size) {
  RenameToolbarDialogProc proc(name, size);
  return RunDialog(kDlgRenameToolbar, proc);
}

int CopyAddressDialog(char* address, std::size_t size) {
  CopyAddressDialogProc proc(address, size);
  return RunDialog(kDlgCopyAddress, proc);
}

}  // namespace calvora
