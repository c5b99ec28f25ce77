#include "display/objects/builder.h"

#include "core/errors.h"
#include "display/objects/leaf.h"
#include "display/objects/word.h"

namespace calvora {

BuilderState& Builder() {
  static BuilderState b;
  return b;
}

BuilderRow::BuilderRow() : holder_(NewSimpString(1)), saved_(Builder().row) {
  holder_->setChild(0, NewEmptySimpString());
  Builder().row = static_cast<eString*>(holder_->child(0));
}

BuilderRow::~BuilderRow() { Builder().row = saved_; }

std::unique_ptr<eExpr> BuilderRow::take() {
  Builder().row = saved_;
  return holder_->takeChild(0);
}

void AppendBuilderItem(std::unique_ptr<eExpr> node) {
  BuilderState& b = Builder();
  if (!b.row || !node) {
    CALVORA_INTERNAL_CHECK("AppendBuilderItem");
    return;
  }
  const int n = b.row->count();
  b.row = b.row->replaceRange(n, n, 1);
  b.row->setChild(n, std::move(node));
}

void AppendBuilderWord(std::string_view text) {
  BuilderState& b = Builder();
  AppendBuilderItem(NewWord(text, 0, b.textStyle, b.colour));
}

void AppendBuilderSymbol(std::string_view text) {
  BuilderState& b = Builder();
  AppendBuilderItem(NewWord(text, 0, b.symbolStyle, b.colour));
}

std::unique_ptr<eExpr> NewBuilderSpace() {
  BuilderState& b = Builder();
  return NewPseudo('s', &b.textStyle, b.colour);
}

void AppendBuilderSpace() { AppendBuilderItem(NewBuilderSpace()); }

void AppendBuilderTab() {
  BuilderState& b = Builder();
  AppendBuilderItem(NewPseudo('T', &b.textStyle, b.colour));
}

void EnterBuilderFence() {
  BuilderState& b = Builder();
  b.fenceDepth = (b.fenceDepth + 1) % 3;
}

int LeaveBuilderFence() {
  static constexpr int kKinds[3] = {1, 7, 2};
  BuilderState& b = Builder();
  b.fenceDepth = b.fenceDepth == 0 ? 2 : b.fenceDepth - 1;
  return kKinds[b.fenceDepth];
}

void AppendBuilderFence(std::unique_ptr<eExpr> row) {
  BuilderState& b = Builder();
  const int kind = LeaveBuilderFence();
  if (!b.newFence) {
    CALVORA_INTERNAL_CHECK("AppendBuilderFence");
    return;
  }
  AppendBuilderItem(b.newFence(std::move(row), kind * 17));
}

}  // namespace calvora
