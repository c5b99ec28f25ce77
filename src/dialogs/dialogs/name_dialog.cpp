#include "dialogs/dialogs/name_dialog.h"

#include <cstdint>
#include <cstring>
#include <span>

#include "core/code_page_copy.h"
#include "core/knowledge/decl_questions.h"
#include "core/nodes/constructors.h"
#include "core/nodes/unique_tree.h"
#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/dialogs/declare_name_dialog.h"
#include "dialogs/framework/dialog_bitmap.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/framework/dialog_widget.h"
#include "ports/ports/color.h"
#include "ports/ports/fonts.h"

namespace calvora {
namespace {

constexpr int kEscapeLegendBitmap = 30752;
constexpr LabelRect kProposedNameRect[] = {{Zone{20, 80, 272, 132}, kItemPredefinedView}};

// The current proposal's name, typeset as the display typesets a name (Greek letters in the
// symbol face), framed on the view.
void DrawProposedName(oDlgWidget& view) {
  const NameProposal& proposal = CurrentNameProposal();
  if (!proposal.proposedName[0]) return;
  UniqueTree name(MakeName(proposal.proposedName));
  DrawFramedExpr(view, name.get());
}

class PredefinedNameDialogProc : public DialogProc {
 public:
  explicit PredefinedNameDialogProc(void** viewField)
      : DialogProc(kDlgPredefinedName), viewField_(viewField) {}
  ~PredefinedNameDialogProc() override { deleteViews(); }

 protected:
  void fillControls() override {
    view_ = AttachDlgWidget(kItemPredefinedView, [this](std::int32_t id) {
      if (id != kItemPredefinedView || !view_) return;
      view_->eraseZone(view_->frame);
      view_->frameZone(view_->frame, 1, kOpaqueBlack, 0, 0);
      DrawProposedName(*view_);
    });
    *viewField_ = view_;
    FillBuiltinLabelItem(CurrentNameProposal().code, kItemPredefinedLabel);
  }

  bool ownCommand(int id, int, std::intptr_t) override {
    if (id == kItemPredefinedView) {
      LiveAction([] { SetResult(1); });  // a click on the name accepts it
      return true;
    }
    if (id == kItemPredefinedOther) {
      SetResult(2);
      return true;
    }
    return false;
  }

  std::span<const LabelRect> labelRects() const override { return kProposedNameRect; }

  void deleteViews() override {
    DeleteDlgView(view_, viewField_);
  }

 private:
  void** viewField_;
  oDlgWidget* view_ = nullptr;
};

class ChooseNameDialogProc : public DialogProc {
 public:
  explicit ChooseNameDialogProc(char* typedName) : DialogProc(kDlgChooseName), text_(typedName) {}

 protected:
  void fillControls() override {
    SetDlgText(kItemChooseNameField, text_);
    const NameProposal& proposal = CurrentNameProposal();
    SetDlgText(kItemChooseNameField, proposal.typedName);
    FillBuiltinLabelItem(proposal.code, kItemChooseNameLabel);
  }
  bool ownCommand(int id, int, std::intptr_t) override { return id == kItemChooseNameField; }
  void readBack() override {
    text_[0] = '\0';
    CopyStringCut(text_, kTypedNameSize, GetDlgText(kItemChooseNameField));
  }
  void paintPictures(platform::Surface& surface) override {
    DrawDlgBitmap(surface, kEscapeLegendBitmap, 118, 40, kBitmapTransparent);
  }

 private:
  char* text_;
};

}  // namespace

int PredefinedNameDialog(void** viewField) {
  PredefinedNameDialogProc proc(viewField);
  return RunDialog(kDlgPredefinedName, proc);
}

int ChooseNameDialog(char* typedName) {
  ChooseNameDialogProc proc(typedName);
  return RunDialog(kDlgChooseName, proc);
}


}  // namespace calvora
