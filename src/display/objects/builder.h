// The builder the expression converters fill rows through: the row being filled, the colour
// and the two styles new items take, and the nesting depth of generated fences.
#pragma once
#include <memory>
#include <string_view>

#include "display/objects/row.h"
#include "display/objects/style_record.h"

namespace calvora {

struct BuilderState {
  eString* row = nullptr;  // the row that receives appended items (owned by the converter)
  int colour = 0;
  dobj::StyleRecord textStyle = dobj::UnsetStyle();
  dobj::StyleRecord symbolStyle = dobj::UnsetStyle();
  int fenceDepth = 0;  // 0, 1 or 2
  // Makes a fence around a row with the code of both its sides (kind x 17).
  std::unique_ptr<eExpr> (*newFence)(std::unique_ptr<eExpr> row, int code) = nullptr;
};
BuilderState& Builder();

// A new empty current row for as long as the scope lives (the previous one comes back at
// its end). The row is held in a parent of its own, so a row replaced while it grows is
// replaced there and no row is left without an owner.
class BuilderRow {
 public:
  BuilderRow();
  ~BuilderRow();
  BuilderRow(const BuilderRow&) = delete;
  BuilderRow& operator=(const BuilderRow&) = delete;
  // The filled row, detached.
  std::unique_ptr<eExpr> take();

 private:
  std::unique_ptr<eSimpString> holder_;
  eString* saved_;
};

// Appends the node to the current row, continuing with the row that growing it returns.
void AppendBuilderItem(std::unique_ptr<eExpr> node);
void AppendBuilderWord(std::string_view text);
void AppendBuilderSymbol(std::string_view text);
std::unique_ptr<eExpr> NewBuilderSpace();
void AppendBuilderSpace();
void AppendBuilderTab();
// Entering a fence: the depth grows (from 2 back to 0) before its inside is converted.
void EnterBuilderFence();
// The kind of the fence being closed (1, 7, 2 by depth, outermost first); the depth shrinks.
int LeaveBuilderFence();
// Wraps the finished sub-row in a fence of the kind LeaveBuilderFence gives and appends it.
void AppendBuilderFence(std::unique_ptr<eExpr> row);

}  // namespace calvora
