#include "dialogs/dialogs/get_info_dialog.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "core/text/resstrings.h"
#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/framework/dialog_controls.h"
#include "dialogs/framework/dialog_proc.h"
#include "dialogs/framework/dialog_runner.h"
#include "dialogs/framework/dialog_widget.h"

namespace calvora {
namespace {

constexpr int kItemDependentViews = kShownSources;

struct TypeName {
  char type;
  int id;
};

constexpr TypeName kTypeNames[] = {
    {'!', 312}, {'$', 314}, {'%', 313}, {'\'', 315}, {')', 316}, {'*', 317}, {'+', 318}, {'-', 319},
    {'/', 320}, {':', 321}, {';', 322}, {'<', 323}, {'=', 324}, {'>', 325}, {'?', 326}, {'A', 327},
    {'B', 338}, {'C', 328}, {'D', 329}, {'G', 330}, {'H', 331}, {'I', 332}, {'L', 333}, {'M', 334},
    {'N', 335}, {'O', 336}, {'Q', 337}, {'R', 339}, {'T', 341}, {'V', 342}, {'X', 343}, {'Z', 344},
    {'[', 345}, {'\\', 346}, {']', 347}, {'^', 348}, {'_', 349}, {'`', 350}, {'a', 351}, {'c', 352},
    {'d', 353}, {'i', 355}, {'j', 356}, {'l', 354}, {'m', 357}, {'n', 358}, {'p', 359}, {'r', 360},
    {'s', 361}, {'v', 362}, {'x', 363}, {'{', 364}, {'|', 365}};

// Formats a static's own resource text (its format) with the arguments.
template <class... Args>
void FormatStatic(int id, Args... args) {
  std::string format = GetDlgText(id);
  char text[512];
  std::snprintf(text, sizeof text, format.c_str(), args...);
  SetDlgText(id, text);
}

// The views of a dialog, each showing one statement (or only its frame when it has none);
// a click on a view with a statement ends the dialog with the view's number + 1.
class StatementViewsProc : public DialogProc {
 public:
  StatementViewsProc(int dialogId, std::vector<int> viewIds, std::vector<ObjHandle> shown)
      : DialogProc(dialogId), viewIds_(std::move(viewIds)), shown_(std::move(shown)) {}

 protected:
  void fillControls() override {
    for (int id : viewIds_) views_.push_back(AttachDlgWidget(id, [this](std::int32_t v) { Draw(v); }));
  }

  bool ownCommand(int id, int, std::intptr_t) override {
    if (id == kIdCancelButton) return true;  // no Cancel here
    int i = IndexOf(id);
    if (i < 0) return false;
    LiveAction([&] {
      if (shown_[static_cast<std::size_t>(i)]) SetResult(i + 2);
    });
    return true;
  }

  void deleteViews() override {
    for (oDlgWidget* view : views_) delete view;
    views_.clear();
  }

 private:
  int IndexOf(int id) const {
    for (std::size_t i = 0; i < viewIds_.size(); ++i)
      if (viewIds_[i] == id) return static_cast<int>(i);
    return -1;
  }

  void Draw(std::int32_t id) {
    int i = IndexOf(id);
    if (i < 0 || static_cast<std::size_t>(i) >= views_.size()) return;
    DialogExprScope shown(shown_[static_cast<std::size_t>(i)]);
    DrawFramedDialogExpr(*views_[static_cast<std::size_t>(i)]);
  }

  std::vector<int> viewIds_;
  std::vector<ObjHandle> shown_;
  std::vector<oDlgWidget*> views_;
};

class VariableDetailsProc : public StatementViewsProc {
 public:
  using StatementViewsProc::StatementViewsProc;

 protected:
  // Client pixels: each view's rectangle in dialog units, doubled.
  std::span<const LabelRect> labelRects() const override {
    static const LabelRect rects[] = {{{104, 16, 608, 44}, 7015},  {{104, 48, 608, 100}, 7017},
                                      {{104, 104, 356, 152}, 7019}, {{360, 104, 608, 152}, 7020},
                                      {{104, 160, 356, 192}, 7022}, {{196, 196, 384, 228}, 7024}};
    return rects;
  }
};

class BuiltinDetailsProc : public StatementViewsProc {
 public:
  using StatementViewsProc::StatementViewsProc;

 protected:
  std::span<const LabelRect> labelRects() const override {
    static const LabelRect rects[] = {{{100, 12, 592, 68}, kItemBuiltinView}};
    return rects;
  }
};

class DependentDetailsProc : public StatementViewsProc {
 public:
  using StatementViewsProc::StatementViewsProc;

 protected:
  // From the top the views show sources 1, 5, 2, 6, 3, 7, 4.
  std::span<const LabelRect> labelRects() const override {
    static const LabelRect rects[] = {{{8, 44, 512, 80}, 7527},   {{8, 80, 512, 116}, 7531},
                                      {{8, 116, 512, 152}, 7528}, {{8, 152, 512, 188}, 7532},
                                      {{8, 188, 512, 224}, 7529}, {{8, 224, 512, 260}, 7533},
                                      {{8, 260, 512, 292}, 7530}};
    return rects;
  }
};

class GetInfoDialogProc : public DialogProc {
 public:
  explicit GetInfoDialogProc(const GetInfoState* state) : DialogProc(kDialogGetInfo), state_(state) {}

 protected:
  void fillControls() override {
    view_ = AttachDlgWidget(kItemInfoView, [this](std::int32_t id) {
      if (id == kItemInfoView && view_) DrawFramedDialogExpr(*view_);
    });
    EnableDlgItem(kItemInfoDetails, state_->detailsEnabled);
    FillSubexprs();
    FillStatements();
    if (state_->hasClass) FormatStatic(kItemInfoClass, state_->classText);
    else SetDlgText(kItemInfoClass, "");
    FormatStatic(kItemInfoType, state_->typeName);
  }

  bool ownCommand(int id, int, std::intptr_t) override {
    if (id == kItemInfoDetails) SetResult(2);
    return id == kItemInfoDetails || id == kItemInfoView || id == kIdCancelButton;
  }

  void deleteViews() override {
    DeleteDlgView(view_);
  }

 private:
  void FillSubexprs() {
    if (state_->subexprCount != 0) FormatStatic(kItemInfoSubexprs, static_cast<int>(state_->subexprCount));
    else SetDlgText(kItemInfoSubexprs, "");
  }

  void FillStatements() {
    if (state_->statementCount >= 0) {
      FormatStatic(kItemInfoStatements, static_cast<int>(state_->statementCount),
                   state_->statementCount != 0 ? "s" : "");
    } else if (state_->matrixRows != 0 || state_->matrixCols != 0) {
      char text[256];
      std::snprintf(text, sizeof text, GetResString(kMsgMatrixDimensions),
                    static_cast<int>(static_cast<std::int16_t>(state_->matrixRows)),
                    static_cast<int>(static_cast<std::int16_t>(state_->matrixCols)));
      SetDlgText(kItemInfoStatements, text);
    } else {
      SetDlgText(kItemInfoStatements, "");
    }
  }

  const GetInfoState* state_;
  oDlgWidget* view_ = nullptr;
};

}  // namespace

int InfoTypeNameId(char type) {
  for (const TypeName& t : kTypeNames)
    if (t.type == type) return t.id;
  return 0;
}

int GetInfoDialog(const GetInfoState* state) {
  DialogExprScope shown(state->object);
  GetInfoDialogProc proc(state);
  return RunDialog(kDialogGetInfo, proc);
}

int VariableDetailsDialog(const VariableDetails* details) {
  VariableDetailsProc proc(kDialogVariableDetails,
                           std::vector<int>(std::begin(kVariableEntryViews), std::end(kVariableEntryViews)),
                           std::vector<ObjHandle>(std::begin(details->entries), std::end(details->entries)));
  return RunDialog(kDialogVariableDetails, proc);
}

int BuiltinDetailsDialog(ObjHandle declaration) {
  BuiltinDetailsProc proc(kDialogBuiltinDetails, {kItemBuiltinView}, {declaration});
  return RunDialog(kDialogBuiltinDetails, proc);
}

int DependentDetailsDialog(const DependentDetails* details) {
  std::vector<int> ids;
  std::vector<ObjHandle> shown;
  for (int k = 0; k < kItemDependentViews; ++k) {
    ids.push_back(kItemFirstSourceView + k);
    shown.push_back(k < details->sourceCount ? details->sources[k] : kNoObj);
  }
  DependentDetailsProc proc(kDialogDependentDetails, std::move(ids), std::move(shown));
  return RunDialog(kDialogDependentDetails, proc);
}

}  // namespace calvora
