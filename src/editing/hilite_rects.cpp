#include "editing/hilite_rects.h"

#include <algorithm>

#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/placement.h"
#include "display/layout/obj_layout.h"
#include "display/layout/parens.h"
#include "editing/hilite_offsets.h"
#include "editing/selection.h"
#include "editing/selection_matrix.h"

namespace calvora {
namespace {

// A rule starts from the node's absolute box in *rect and makes it the entry's rectangle.
using HiliteFn = void (*)(DisplayContext& ctx, ObjHandle node, std::int32_t range, Zone& rect);

constexpr Zone kNoRect{1, 1, -1, -1, 0, 0};

// The codes from -8 to -1: the whole node, with its parentheses, or a caret beside it.
bool IsWholeCode(std::int32_t range) { return range >= -8 && range <= -1; }

// The whole-node codes. False, leaving the rectangle as it is, for any other code.
bool HiliteWhole(DisplayContext& ctx, ObjHandle node, std::int32_t range, Zone& rect) {
  if (!IsWholeCode(range)) return false;
  if (range == kSelWhole) return true;
  if (NeedParens(ParentOf(node), node)) {
    const int room = ParenWidthFor(ctx, rect.bottom - rect.top);
    rect.left -= room;
    rect.right += room;
  }
  if (range == kSelAfter) rect.left = rect.right;
  if (range == kSelBefore) rect.right = rect.left;
  return true;
}

void HiliteWholeRule(DisplayContext& ctx, ObjHandle node, std::int32_t range, Zone& rect) {
  HiliteWhole(ctx, node, range, rect);
}

// A run from the start position to the end position, placed by the offset rule.
void HiliteCharRange(DisplayContext& ctx, ObjHandle node, std::int32_t range, Zone& rect,
                     OffsetRule offset) {
  if (HiliteWhole(ctx, node, range, rect)) return;
  const int start = static_cast<int>(static_cast<std::uint32_t>(range) >> 16);
  const int end = range & kSelRunEndMask;
  const int left = rect.left;
  rect.right = left + offset(ctx, node, end);
  rect.left = left + offset(ctx, node, start);
}

template <OffsetRule Offset>
void HiliteRun(DisplayContext& ctx, ObjHandle node, std::int32_t range, Zone& rect) {
  HiliteCharRange(ctx, node, range, rect, Offset);
}

// Range code 1 on a question mark: a caret in its middle.
void HiliteUndefined(DisplayContext& ctx, ObjHandle node, std::int32_t range, Zone& rect) {
  if (range == 1) {
    rect.left = rect.right = (rect.left + rect.right) / 2;
    return;
  }
  HiliteWhole(ctx, node, range, rect);
}

// An item with the visible items of its outline subtree; a collapsed one shows 3 units of
// its fold mark below it.
void HiliteItem(DisplayContext&, ObjHandle item, std::int32_t, Zone& rect) {
  ObjHandle container = ParentOf(item);
  if (!container) return;
  const int index = IndexInParent(item);
  const int end = EndOfTreeProp(container, index);
  for (int j = index + 1; j < end && j < ChildCount(container); ++j) {
    ObjHandle child = GetChild(container, j);
    Zone box;
    if (!child || (FlagsOf(child) & kFlagHidden) || !GetObjAbsBox(child, &box)) continue;
    if (FlagsOf(child) & kFlagCollapsed) box.bottom += 3;
    rect.left = std::min(rect.left, box.left);
    rect.top = std::min(rect.top, box.top);
    rect.right = std::max(rect.right, box.right);
    rect.bottom = std::max(rect.bottom, box.bottom);
  }
}

// A block of cells: a one-row block lies between the operand edges, any other block is the
// multiple of the row height and the column width.
void HiliteMatrix(DisplayContext& ctx, ObjHandle node, std::int32_t range, Zone& rect) {
  if (HiliteWhole(ctx, node, range, rect)) return;
  const MatrixRange block = SelMatrixRange(node, range);
  int rows = 0, columns = 0;
  GetMatrixDims(node, &rows, &columns);
  if (rows == 1 && block.firstRow == 0 && block.endRow == 1) {
    HiliteCharRange(ctx, node, block.firstColumn << 16 | block.endColumn, rect, OperandEdgeX);
    return;
  }
  if (rows <= 0 || columns <= 0) {
    rect = kNoRect;
    return;
  }
  const Zone box = rect;
  const int rowHeight = (box.bottom - box.top) / rows;
  const int columnWidth = (box.right - box.left) / columns;
  rect.top = box.top + block.firstRow * rowHeight;
  rect.bottom = box.top + block.endRow * rowHeight;
  rect.left = box.left + block.firstColumn * columnWidth;
  rect.right = box.left + block.endColumn * columnWidth;
}

// A type with no rule: nothing to show.
void UnHilite(DisplayContext&, ObjHandle, std::int32_t, Zone& rect) {
  CALVORA_INTERNAL_CHECK("UnHilite");
  rect = kNoRect;
}

constexpr ObjTypeTable<HiliteFn> MakeHiliteTable() {
  ObjTypeTable<HiliteFn> t{UnHilite};
  for (char c : {'!', '#', '$', '%', '(', ')', ',', '-', '/', ':', ';', '<', '=', '>', '[', '\\', ']',
                 '^', '_', 'a', 'c', 'd', 'f', 'j', 'l', 'p', 's', 'x', '{', '|'})
    t.Install(c, HiliteWholeRule);
  t.Install(kObjUndefined, HiliteUndefined);
  t.Install(kObjSum, HiliteRun<OperandEdgeX>);
  t.Install(kObjProduct, HiliteRun<OperandEdgeX>);
  t.Install(kObjName, HiliteRun<NameCharX>);
  t.Install(kObjWildcard, HiliteRun<NameCharX>);
  t.Install(kObjVarRef, HiliteRun<VarCharX>);
  t.Install(kObjNumber, HiliteRun<TypedNumberCharX>);
  t.Install(kObjInteger, HiliteRun<TypedNumberCharX>);
  t.Install(kObjReal, HiliteRun<TypedNumberCharX>);
  t.Install(kObjMatrix, HiliteMatrix);
  for (char c : {'A', 'B', 'C', 'D', 'F', 'G', 'H', 'I', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S',
                 'T', 'V', 'X', 'Y', 'Z'})
    t.Install(c, HiliteItem);
  return t;
}

constinit const ObjTypeTable<HiliteFn> gHiliteTable = MakeHiliteTable();

// Types from above the blank to the tilde.
bool IsHilitableType(char type) { return type > kObjFirstType && type <= kObjLastType; }

int CachedSizeLevel(ObjHandle node) {
  const int level = (ObjPtr(node)->flags2 & kFlags2SizeLevelMask) >> 2;
  return std::min(level, kDisplayLevels - 1);
}

}  // namespace

bool HiliteRect(DisplayContext& ctx, ObjHandle node, std::int32_t range, Zone* out) {
  *out = kNoRect;
  if (!IsNode(node) || !ParentOf(node) || !IsHilitableType(TypeOf(node))) return false;
  Zone rect;
  if (!GetObjAbsBox(node, &rect)) return false;
  LevelScope level(ctx, CachedSizeLevel(node));
  const HiliteFn rule = gHiliteTable[TypeOf(node)];
  rule(ctx, node, range, rect);
  *out = rect;
  return rule != UnHilite;
}

}  // namespace calvora
