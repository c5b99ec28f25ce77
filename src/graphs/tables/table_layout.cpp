#include "graphs/tables/table_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/text/number_text.h"
#include "core/nodes/obj.h"
#include "core/user_abort.h"
#include "display/items/item_icons.h"
#include "display/items/sentence_layout.h"
#include "display/layout/obj_layout.h"
#include "display/pictures/item_state.h"
#include "graphs/graphs_services.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/table_node.h"
#include "graphs/tables/table_cells.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

// The triangle's size at each icon level.
constexpr int kTriangleSizes[][2] = {{9, 13}, {16, 25}, {32, 50}, {64, 100}, {128, 200}, {256, 400}};
constexpr int kTriangleLevels = 6;

// The widest number the cells show: the first (digits + 9) characters of this text.
constexpr const char* kWidestNumber = "xe+0000-9.123456789012345678";

TableMeasures FromTextAndScale(int text, int scale, int iconLevel) {
  TableMeasures m;
  m.text = std::max(1, text);
  m.row = m.text;
  m.scale = std::max(1, scale);
  m.unit = std::max(1, (m.scale + 8) / 16);
  m.line = std::max(1, m.unit / 2);
  const int level = std::clamp(iconLevel, 0, kTriangleLevels - 1);
  m.triangleWidth = kTriangleSizes[level][0];
  m.triangleHeight = kTriangleSizes[level][1];
  return m;
}

int ChartHeight(const TableMeasures& m) { return std::max(m.triangleHeight - 4, m.text); }

int NumberWidth(DisplayContext& ctx) {
  const std::string widest(kWidestNumber);
  const std::size_t n = std::min<std::size_t>(widest.size(), static_cast<std::size_t>(DisplayDigits() + 9));
  return ctx.measurePort().stringWidth(widest.substr(0, n), ctx.font(kPlainFonts, 0));
}

int IconLevelOf(int scale) { return scale <= 24 ? 0 : scale <= 48 ? 1 : 2; }

LayoutSize SizeHeader(DisplayContext& ctx, ObjHandle table) {
  return SizeSentence(ctx, 0, TableHeaderSentence(table), kLastLineLimit, ItemStateOf(ctx).Lines(table, 0));
}

// The editor takes the box of the edited cell, or an empty box when no cell is edited.
void PlaceEditor(DisplayContext& ctx, ObjHandle table, const TableMeasures& m) {
  ObjHandle editor = GetChild(table, kTableEditorSlot);
  if (!editor) return;
  const LayoutSize size = SizeObjAt(ctx, editor, 0);
  const TableData* d = TableDataOf(table);
  Zone& box = ObjPtr(editor)->box;
  if (d->editIndex == kTableEditNone || !(d->flags & kTableOpen)) {
    box = Zone{0, 0, 0, 0, 0, 0};
    return;
  }
  // The editor's number stands on the line the cells' numbers are drawn on.
  Zone digit;
  ctx.measurePort().stringSize("0", ctx.font(kPlainFonts, 0), &digit);
  const int ascent = digit.extra > 0 ? digit.extra : digit.bottom - digit.top;
  const Zone cell = CellBox(table, m, d->editIndex);
  const int top = cell.top + ascent - size.baseline;
  box = Zone{cell.left, top, cell.left + std::max(size.width, 1), top + size.height, size.baseline, 0};
}

}  // namespace

Sentence TableHeaderSentence(ObjHandle table) {
  const TableData* d = TableDataOf(table);
  Sentence s;
  s.text = SentenceTemplate(kTemplateTable);
  s.maxLines = 1;
  s.fields = {SentenceField::Icon((d->flags & kTableAltHeader) ? ItemIcon::kTableAltHeader : ItemIcon::kTable),
              SentenceField::Expr(TableHead(table))};
  return s;
}

TableMeasures MeasuresOf(const DisplayContext& ctx) {
  const TypesetMetrics& t = ctx.metrics();
  return FromTextAndScale(t.level[0].size, t.scale, t.iconLevel);
}

TableMeasures KeptMeasures(ObjHandle table) {
  const TableData* d = TableDataOf(table);
  const int scale = d && d->layoutScale > 0 ? d->layoutScale : GraphMeasureScale();
  const int text = d && d->textSize > 0 ? d->textSize : (14 * scale + 8) / 16;
  return FromTextAndScale(text, scale, IconLevelOf(scale));
}

void UpdateTableRange(ObjHandle table) {
  TableData* d = TableDataOf(table);
  if (!d) return;
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  for (std::int32_t k = 0; k < d->count; ++k) {
    const double v = TableValue(table, k);
    if (std::isfinite(v)) {
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    if ((k & 63) == 63) CheckUserAbort();
  }
  const bool none = lo > hi;
  d->minimum = none ? std::nan("") : lo;
  d->maximum = none ? std::nan("") : hi;
}

int ChartWidth(int scale, std::int32_t count) {
  return static_cast<int>(scale * (std::log(static_cast<double>(count) + 1) * 2.7 + 1));
}

Zone ChartBox(ObjHandle table, const TableMeasures& /*m*/) {
  const TableData* d = TableDataOf(table);
  const int top = (d->headerHeight - d->chartHeight) / 2;
  return Zone{d->nameWidth, top, d->nameWidth + d->chartWidth, top + d->chartHeight, 0, 0};
}

Zone TriangleBox(ObjHandle table, const TableMeasures& m) {
  const Zone chart = ChartBox(table, m);
  const TableData* d = TableDataOf(table);
  const int left = chart.right + 6 * m.unit;
  const int top = (d->headerHeight - m.triangleHeight) / 2;
  return Zone{left, top, left + m.triangleWidth, top + m.triangleHeight, 0, 0};
}

int FirstValueTop(ObjHandle table, const TableMeasures& m) {
  const TableData* d = TableDataOf(table);
  return d->headerHeight + m.text + m.scale / 2 + 2 * m.unit + 3 * m.row + m.scale / 4;
}

Zone CellBox(ObjHandle table, const TableMeasures& m, std::int32_t index) {
  const TableData* d = TableDataOf(table);
  if (!d || index == kTableEditNone) return Zone{0, 0, 0, 0, 0, 0};
  const int T = m.text, R = m.row, nw = d->numberWidth;
  const int height = R * 15 / 16;
  if (IsDomainCell(index)) {
    const int x0 = 7 * T;
    const int y0 = d->headerHeight + T + m.scale / 2 + 2 * m.unit;
    const bool right = index == kTableEditEnd || index == kTableEditStep;
    const bool second = index == kTableEditCount || index == kTableEditStep;
    const int x = right ? x0 + nw + 2 * T : x0;
    const int y = second ? y0 + R : y0;
    return Zone{x, y, x + nw - T, y + height, 0, 0};
  }
  const bool complex = IsComplexTable(table);
  const std::int32_t row = complex ? index / 2 : index;
  int x = d->labelWidth + nw + 4 * T;
  if (complex && index % 2 == 1) x += nw;
  const int y = FirstValueTop(table, m) + row * R;
  return Zone{x, y, x + nw, y + height, 0, 0};
}

Zone TableButtonBox(ObjHandle table, const TableMeasures& m, int width, int b) {
  const TableData* d = TableDataOf(table);
  const int each = std::max(1, (width - 2 * m.text) / 4);
  const int left = m.text + b * each;
  return Zone{left, d->headerHeight, left + each, d->headerHeight + m.text + 6, 0, 0};
}

LayoutSize SizeTable(DisplayContext& ctx, ObjHandle table) {
  TableData* d = TableDataOf(table);
  if (!d) return {};
  const TableMeasures m = MeasuresOf(ctx);
  d->textSize = m.text;
  d->layoutScale = m.scale;
  UpdateTableRange(table);
  const LayoutSize header = SizeHeader(ctx, table);
  d->nameWidth = header.width;
  d->chartWidth = ChartWidth(m.scale, d->count);
  d->chartHeight = ChartHeight(m);
  LayoutSize size;
  size.width = d->nameWidth + d->chartWidth + 6 * m.unit + m.triangleWidth + m.scale / 4;
  d->headerHeight = std::max({header.height, m.triangleHeight, d->chartHeight + m.scale / 4}) + 2 * m.unit;
  size.height = d->headerHeight;
  size.baseline = header.baseline;
  d->numberWidth = NumberWidth(ctx);
  d->labelWidth = BoxSizeOf(TableHead(table)).width;
  if (d->flags & kTableOpen) {
    const int T = m.text, nw = d->numberWidth;
    size.width = IsComplexTable(table) ? std::max(size.width, 3 * nw + d->labelWidth + 4 * T)
                                       : std::max(size.width, 9 * T + 2 * nw);
    // A long head pushes the value cells right: the box still holds them.
    if (!IsComplexTable(table)) size.width = std::max(size.width, d->labelWidth + 2 * nw + 5 * T);
    const std::int64_t height = (static_cast<std::int64_t>(d->count) + 3) * m.row + d->headerHeight + T +
                                m.scale + m.scale / 4;
    size.height = static_cast<int>(std::min<std::int64_t>(height, std::numeric_limits<int>::max() / 2));
  }
  PlaceEditor(ctx, table, m);
  return size;
}

}  // namespace calvora
