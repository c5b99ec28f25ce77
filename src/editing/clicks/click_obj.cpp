#include "editing/clicks/click_obj.h"

#include <string>
#include <string_view>

#include "core/file_view.h"
#include "core/knowledge/binding.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/text/number_text.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "core/user_services.h"
#include "display/display_services.h"
#include "display/layout/obj_layout.h"
#include "display/layout/parens.h"
#include "editing/clicks/click_rules.h"
#include "editing/editing_services.h"
#include "editing/hilite_offsets.h"
#include "editing/selection.h"
#include "editing/selection_matrix.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

// ---- Positions inside a node: the edges between operands or characters.

// The number of characters a number shows (its typed text, or its value as displayed).
int NumberTextLength(ObjHandle node) {
  switch (TypeOf(node)) {
    case kObjInteger: return static_cast<int>(LongToText(IntValue(node)).size());
    case kObjReal:
      return static_cast<int>(RealToText(RealValue(node), false, RealTextMode::kDisplay).size());
    default: return static_cast<int>(std::string_view(LeafText(node)).size());
  }
}

int VarNameLength(ObjHandle node) {
  const char* name = DeclNameText(getvardef(node));
  return name ? static_cast<int>(std::char_traits<char>::length(name)) : 0;
}

// Positions at and beyond the end of a number's text sit at the box's right edge.
int NumberEdgeX(DisplayContext& ctx, ObjHandle node, int k) {
  if (k >= NumberTextLength(node)) return BoxSizeOf(node).width;
  return TypedNumberCharX(ctx, node, k);
}

// The run between the two points over positions 0...count, placed by the offset rule from
// x0: a position is the start when the lower x lies past the midpoint before it, the end when
// the higher x reaches that midpoint. With `recurse` the operands are tried first, and a hit
// on one ends the rule. A double click selects the node whole.
bool ClickPositions(ClickContext& ctx, int x0, int count, ObjHandle node, SelRec& out,
                    OffsetRule offset, bool recurse) {
  const int lo = ctx.LowX() - x0;
  const int hi = ctx.HighX() - x0;
  int start = 0, end = 0, previous = 0;
  for (int i = 0; i <= count; ++i) {
    const int x = offset(ctx.display, node, i);
    const int mid = (x + previous) / 2;
    previous = x;
    if (i == 1 && count == 1) {
      // One element: a pixel of tolerance on both sides of its middle keeps a caret.
      if (lo > mid - 1) start = 1;
      if (hi >= mid + 1) end = 1;
    } else {
      if (lo > mid) start = i;
      if (hi >= mid) end = i;
    }
    if (recurse && i < count && ClickObj(ctx, GetChild(node, i), out)) return true;
  }
  // Exactly at the middle of one element the start passes the end: the caret after it.
  if (start > end) end = start;
  if (ctx.doubleClick) SetSelRec(out, node, kSelWhole);
  else SetSelRecRange(out, node, start, end);
  return true;
}

// ---- The rules of the mathematics.

bool UnClick(ClickContext&, ObjHandle, SelRec&) {
  CALVORA_INTERNAL_CHECK("UnClick");
  return false;
}

// The children first; else an insertion point when both points lie within two units of an
// edge, the whole node otherwise.
bool ClickSubtree(ClickContext& ctx, ObjHandle node, SelRec& out) {
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i)
    if (ClickObj(ctx, GetChild(node, i), out)) return true;
  const int m = ctx.metrics().twoUnits;
  if (ctx.HighX() < ctx.current.left + m) SetSelRec(out, node, kSelBefore);
  else if (ctx.LowX() > ctx.current.right - m) SetSelRec(out, node, kSelAfter);
  else SetSelRec(out, node, kSelWhole);
  return true;
}

// A double click on a negation inside a sum selects the sum.
bool ClickNegation(ClickContext& ctx, ObjHandle node, SelRec& out) {
  ClickSubtree(ctx, node, out);
  if (ctx.doubleClick && out.obj && ParentOf(out.obj) && TypeOf(ParentOf(out.obj)) == kObjSum)
    SetSelRec(out, ParentOf(out.obj), kSelWhole);
  return true;
}

bool ClickNary(ClickContext& ctx, ObjHandle node, SelRec& out) {
  return ClickPositions(ctx, ctx.current.left, ChildCount(node), node, out, OperandEdgeX, true);
}

bool ClickName(ClickContext& ctx, ObjHandle node, SelRec& out) {
  const int length = static_cast<int>(std::string_view(LeafText(node)).size());
  return ClickPositions(ctx, ctx.current.left, length, node, out, NameCharX, false);
}

bool ClickVar(ClickContext& ctx, ObjHandle node, SelRec& out) {
  return ClickPositions(ctx, ctx.current.left, VarNameLength(node), node, out, VarCharX, false);
}

bool ClickNumber(ClickContext& ctx, ObjHandle node, SelRec& out) {
  return ClickPositions(ctx, ctx.current.left, NumberTextLength(node), node, out, NumberEdgeX,
                        false);
}

// A one-row matrix selects between its elements' edges; a taller one selects the block of
// cells the two points cover, or a zero-width block across all rows (or columns). A matrix
// too small for a row or column of one unit takes the click and selects nothing.
bool ClickMatrix(ClickContext& ctx, ObjHandle node, SelRec& out) {
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i)
    if (ClickObj(ctx, GetChild(node, i), out)) return true;
  int rows = 0, columns = 0;
  GetMatrixDims(node, &rows, &columns);
  if (rows <= 0 || columns <= 0) return true;
  const Zone box = ctx.current;
  int firstRow = 0, endRow = 1, firstColumn = 0, endColumn = 0;
  if (rows == 1) {
    SelRec run;
    ClickPositions(ctx, box.left, ChildCount(node), node, run, OperandEdgeX, true);
    if (run.obj != node) {  // an element took the click
      out = run;
      return true;
    }
    firstColumn = SelStart(run, columns);
    endColumn = SelEnd(run, columns);
  } else {
    const int rowHeight = (box.bottom - box.top) / rows;
    const int columnWidth = (box.right - box.left) / columns;
    if (rowHeight <= 0 || columnWidth <= 0) return true;
    const int g = ctx.metrics().quarterScale;
    const int x0 = ctx.LowX(), x1 = ctx.HighX();
    const int y0 = std::min(ctx.anchor.y, ctx.point.y), y1 = std::max(ctx.anchor.y, ctx.point.y);
    firstColumn = std::max(0, (x0 + g - box.left) / columnWidth);
    endColumn = std::min(columns, (x1 + columnWidth - box.left - g) / columnWidth);
    firstRow = std::max(0, (y0 + g - box.top) / rowHeight);
    endRow = std::min(rows, (y1 + rowHeight - box.top - g) / rowHeight);
  }
  if (firstColumn == endColumn) firstRow = 0, endRow = rows;
  if (firstRow == endRow) firstColumn = 0, endColumn = columns;
  if (ctx.doubleClick) SetSelRec(out, node, kSelWhole);
  else SetSelRecMatrix(out, node, firstRow, firstColumn, endRow, endColumn);
  return true;
}

constexpr ObjTypeTable<ClickRule> MakeClickTable() {
  ObjTypeTable<ClickRule> t{UnClick};
  for (char c : {'!', '#', '$', '%', '(', ')', ',', '/', ':', ';', '<', '=', '>', '?', '[', '\\', ']',
                 '^', '_', 'a', 'c', 'd', 'f', 'j', 'l', 'p', 's', 'x', '{', '|', '`'})
    t.Install(c, ClickSubtree);
  t.Install(kObjNegate, ClickNegation);
  t.Install(kObjSum, ClickNary);
  t.Install(kObjProduct, ClickNary);
  t.Install(kObjMatrix, ClickMatrix);
  t.Install(kObjName, ClickName);
  t.Install(kObjVarRef, ClickVar);
  t.Install(kObjNumber, ClickNumber);
  t.Install(kObjInteger, ClickNumber);
  t.Install(kObjReal, ClickNumber);
  t.Install('A', ClickStatement);
  t.Install('C', ClickStatement);
  t.Install('B', ClickPageBreak);
  t.Install('M', ClickTheory);
  t.Install('T', ClickTheory);
  t.Install('V', ClickDeclaration);
  t.Install('I', ClickIndependence);
  t.Install('H', ClickRuleItem);
  return t;
}

constinit ObjTypeTable<ClickRule> gClickTable = MakeClickTable();

bool IsShortCutWhole(ObjHandle node) {
  const char type = TypeOf(node);
  return (FlagsOf(node) & kFlagCollapsed) && !IsItemType(type) && type != kObjSum &&
         type != kObjProduct;
}

int CachedSizeLevel(ObjHandle node) {
  const int level = (ObjPtr(node)->flags2 & kFlags2SizeLevelMask) >> 2;
  return std::min(level, kDisplayLevels - 1);
}

}  // namespace

bool InstallClickRule(char type, ClickRule rule) { return gClickTable.Install(type, rule); }

bool ClickObj(ClickContext& ctx, ObjHandle node, SelRec& out) {
  if (!node) {
    CALVORA_INTERNAL_CHECK("obj");
    return false;
  }
  if (FlagsOf(node) & kFlagHidden) return false;
  ClickZoneScope zone(ctx, ObjPtr(node)->box);
  if (ctx.BothIn(ctx.current)) {
    if (IsShortCutWhole(node)) {
      SetSelRec(out, node, kSelWhole);
    } else {
      out = SelRec{kNoObj, 0};
      LevelScope level(ctx.display, CachedSizeLevel(node));
      gClickTable[TypeOf(node)](ctx, node, out);
    }
    return true;
  }
  ObjHandle parent = ParentOf(node);
  if (!parent || !NeedParens(parent, node)) return false;
  Zone widened = ctx.current;
  const int room = ParenWidthFor(ctx.display, widened.bottom - widened.top);
  widened.left -= room;
  widened.right += room;
  if (!ctx.BothIn(widened)) return false;
  const int m = ctx.metrics().twoUnits;
  if (ctx.HighX() <= widened.left + m) SetSelRec(out, node, kSelBefore);
  else if (ctx.LowX() >= widened.right - m) SetSelRec(out, node, kSelAfter);
  else SetSelRec(out, node, kSelWholeParens);
  return true;
}

bool ClickTree(ClickContext& ctx, ObjHandle root, SelRec& out) {
  ctx.current = Zone{};
  out = SelRec{kNoObj, 0};
  return ClickObj(ctx, root, out);
}

bool ClickTreeAt(ObjHandle root, Point anchor, Point point, SelRec* out, bool* acted) {
  const DisplaySettings settings = CurrentDisplaySettings();
  auto run = [&](DisplayContext& display) {
    ClickContext ctx(display, anchor, point, GetUserServices().DoubleClick());
    const bool hit = ClickTree(ctx, root, *out);
    if (acted) *acted = ctx.acted;
    return hit;
  };
  if (oGraphPort* port = ActiveViewPort()) {
    DisplayContext display(*port, settings);
    return run(display);
  }
  if (oMeasurePort* measure = Ports().measurePort) {
    DisplayContext display(*measure, settings);
    return run(display);
  }
  return false;
}

}  // namespace calvora
