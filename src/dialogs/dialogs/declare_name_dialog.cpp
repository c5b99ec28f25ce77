#include "dialogs/dialogs/declare_name_dialog.h"

#include <cstdint>

#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/framework/dialog_bitmap.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_menu_combo.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/framework/dialog_widget.h"

namespace calvora {
namespace {

constexpr int kDeclNameBitmap = 17216;
constexpr std::int32_t kClassValues[] = {1, 2, 3, 4, 5};
constexpr int kClassCount = 5;

// What tells the four members apart.
struct DeclNameLayout {
  int dialogId;
  int userDefined;    // the user-defined button (0: OK answers user-defined)
  int predefined[3];  // the predefined buttons (0 none)
  int labels[3];      // the labels beside them
  int view;
  int classList;
  int builtins;
  int bitmapX;
};

const DeclNameLayout kLayouts[] = {
    {4106, 0, {0, 0, 0}, {0, 0, 0}, 2407, 2408, 0, 10},
    {4107, 2663, {2661, 0, 0}, {2666, 0, 0}, 2664, 2665, 1, 6},
    {4108, 2920, {2917, 2918, 0}, {2923, 2924, 0}, 2921, 2922, 2, 6},
    {4109, 3177, {3173, 3174, 3175}, {3180, 3181, 3182}, 3178, 3179, 3, 6},
};
constexpr int kPredefinedResults[] = {kDeclFirstBuiltin, kDeclSecondBuiltin, kDeclThirdBuiltin};

class DeclareNameDialogProc : public DialogProc {
 public:
  DeclareNameDialogProc(const DeclNameLayout& layout, DeclNameArgs* args)
      : DialogProc(layout.dialogId), layout_(layout), args_(args) {}
  ~DeclareNameDialogProc() override { delete view_; }

 protected:
  void fillControls() override {
    view_ = AttachDlgWidget(layout_.view, [this](std::int32_t id) {
      if (id == layout_.view && view_) DrawFramedDialogExpr(*view_);
    });
    int position = -1;
    FillMenuComboBox(kDeclClassMenu, &menu_, &position, layout_.classList, kClassValues,
                     args_->declClass, kClassCount);
    // The members with built-ins: the user-defined button is enabled and each label names
    // the built-in of its button, as the last question found them.
    if (layout_.builtins > 0) EnableDlgItem(layout_.userDefined, true);
    for (int k = 0; k < layout_.builtins; ++k)
      FillBuiltinLabelItem(LastDeclQuestion().builtins[k], layout_.labels[k]);
  }

  bool ownCommand(int id, int, std::intptr_t) override {
    if (id == kIdCancelButton) {
      SetResult(kDeclCancelled);
      SetCurrentDialog(platform::kNoDialog);
      platform::EndModalDialog(window(), kDeclCancelled);
      return true;
    }
    if (id == kIdOkButton) {
      // Enter answers user-defined only where OK is that answer.
      if (!layout_.userDefined) SetResult(kDeclUserDefined);
      return true;
    }
    if (layout_.userDefined && id == layout_.userDefined) {
      SetResult(kDeclUserDefined);
      return true;
    }
    for (int k = 0; k < layout_.builtins; ++k) {
      if (id == layout_.predefined[k]) {
        SetResult(kPredefinedResults[k]);
        return true;
      }
    }
    return id == layout_.view || id == layout_.classList;
  }

  void readBack() override {
    int position = ComboIndexToMenuPosition(layout_.classList, menu_);
    if (position >= 0 && position < kClassCount) args_->declClass = kClassValues[position];
  }

  void paintPictures(platform::Surface& surface) override {
    DrawDlgBitmap(surface, kDeclNameBitmap, layout_.bitmapX, 6, kBitmapTransparent);
  }

  void deleteViews() override {
    DeleteDlgView(view_);
  }

 private:
  const DeclNameLayout& layout_;
  DeclNameArgs* args_;
  oDlgWidget* view_ = nullptr;
  std::intptr_t menu_ = 0;
};

int RunMember(int index, DeclNameArgs* args) {
  DeclareNameDialogProc proc(kLayouts[index], args);
  return RunDialog(kLayouts[index].dialogId, proc);
}

}  // namespace

int DeclareNameDialog0(DeclNameArgs* args) { return RunMember(0, args); }
int DeclareNameDialog1(DeclNameArgs* args) { return RunMember(1, args); }
int DeclareNameDialog2(DeclNameArgs* args) { return RunMember(2, args); }
int DeclareNameDialog3(DeclNameArgs* args) { return RunMember(3, args); }

int DeclareNameDialog(int dialogId, DeclNameArgs* args) {
  int index = dialogId - kDlgDeclareName0;
  if (index < 0 || index > 3) return -1;
  return RunMember(index, args);
}

void FillBuiltinLabelItem(int code, int itemId) {
  const char* format = GetDlgText(itemId);
  SetDlgText(itemId, BuiltinLabel(code, format ? format : "").c_str());
}

}  // namespace calvora
