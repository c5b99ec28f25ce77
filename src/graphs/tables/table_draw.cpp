#include "graphs/tables/table_draw.h"

#include <algorithm>
#include <cmath>

#include "core/text/number_text.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"
#include "core/text/resstrings.h"
#include "core/user_abort.h"
#include "display/items/item_frames.h"
#include "display/items/item_icons.h"
#include "display/items/outline_rule.h"
#include "display/items/sentence_layout.h"
#include "display/layout/obj_layout.h"
#include "display/pictures/item_state.h"
#include "graphs/graphs_services.h"
#include "ports/ports/graphics_init.h"
#include "graphs/model/table_node.h"
#include "graphs/plots/phase_colour.h"
#include "graphs/tables/table_cells.h"
#include "graphs/tables/table_chart.h"
#include "graphs/tables/table_layout.h"
#include "ports/ports/color.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

constexpr Rgba kRowDivider{191, 191, 191, 255};
constexpr int kRowsPerDivider = 5;
constexpr int kDotted = 1;
// The triangle's pictures per icon level: open, closed.
constexpr int kOpenTriangle[] = {8255, 17744, 17776};
constexpr int kClosedTriangle[] = {8253, 17648, 17712};

std::string Res(int number) {
  const char* s = GetResString(number);
  return s ? s : "";
}

// The name of a name leaf or of the declaration a reference points to.
std::string NameText(ObjHandle node) {
  if (TypeOf(node) == kObjName) return LeafText(node);
  if (TypeOf(node) == kObjVarRef) {
    ObjHandle decl = RefDecl(node);
    ObjHandle name = decl ? GetChild(decl, 0) : kNoObj;
    if (name && TypeOf(name) == kObjName) return LeafText(name);
  }
  return {};
}

Zone Offset(Zone z, const Zone& by) {
  z.left += by.left, z.right += by.left, z.top += by.top, z.bottom += by.top;
  return z;
}

struct TextPen {
  oGraphPort& port;
  int font;
  int ascent;
  void at(const std::string& text, int x, int top) const {
    if (!text.empty()) port.drawString(text, font, x, top + ascent);
  }
  void centred(const std::string& text, const Zone& z) const {
    const int w = port.stringWidth(text, font);
    port.drawString(text, font, (z.left + z.right - w) / 2, (z.top + z.bottom) / 2 + ascent / 2);
  }
};

TextPen PenOf(DisplayContext& ctx) {
  oGraphPort& port = ctx.drawPort();
  const int font = ctx.font(kPlainFonts, 0);
  Zone z;
  port.stringSize("0", font, &z);
  return TextPen{port, font, z.extra > 0 ? z.extra : z.bottom - z.top};
}

void DrawChart(DisplayContext& ctx, ObjHandle table, const TableMeasures& m) {
  oGraphPort& port = ctx.drawPort();
  const Zone chart = Offset(ChartBox(table, m), ctx.current);
  const bool coloured = IsComplexTable(table) && Display().bitsPerPixel > 2;
  for (const ChartBar& bar : TableChartBars(table, chart)) {
    const Rgba colour = coloured ? ValueToColor(bar.middle.real(), bar.middle.imag(), true) : kOpaqueBlack;
    port.paintZone(Zone{bar.left, bar.top, bar.right, bar.bottom + 1, 0, 0}, colour);
  }
  const int pad = 2 * m.unit;
  port.frameZone(Zone{chart.left - pad, chart.top - pad, chart.right + pad, chart.bottom + pad, 0, 0}, m.line,
                 kOpaqueBlack, 0, 0);
}

void DrawTriangle(DisplayContext& ctx, ObjHandle table, const TableMeasures& m) {
  if (!EitherIconSwitch(ctx.settings())) return;
  const int level = std::clamp(ctx.metrics().iconLevel, 0, 2);
  const bool open = TableDataOf(table)->flags & kTableOpen;
  ctx.drawPort().strImage(open ? kOpenTriangle[level] : kClosedTriangle[level],
                          Offset(TriangleBox(table, m), ctx.current));
}

void DrawButtons(DisplayContext& ctx, ObjHandle table, const TableMeasures& m, const TextPen& pen) {
  const int width = ctx.current.right - ctx.current.left;
  const int labels[] = {kMsgTableSave, kMsgTableLoad, kMsgTableCopy, kMsgTablePaste};
  for (int b = 0; b < 4; ++b) {
    const Zone box = Offset(TableButtonBox(table, m, width, b), ctx.current);
    ctx.drawPort().frameZone(box, m.line, kOpaqueBlack, 0, 0);
    pen.centred(Res(labels[b]), box);
  }
}

// A cell's number, left blank while the editor stands on it.
void DrawCell(const TextPen& pen, ObjHandle table, const TableMeasures& m, const Zone& at, std::int32_t index) {
  if (TableDataOf(table)->editIndex == index) return;
  const Zone box = Offset(CellBox(table, m, index), at);
  pen.at(TableCellText(table, index), box.left, box.top);
}

void DrawDomain(DisplayContext& ctx, ObjHandle table, const TableMeasures& m, const TextPen& pen) {
  const Zone& at = ctx.current;
  const TableData* d = TableDataOf(table);
  const int T = m.text, nw = d->numberWidth;
  const Zone start = Offset(CellBox(table, m, kTableEditStart), at);
  const int labelX = at.left + T;
  const int toX = start.left + nw - T / 2;
  const int rows[] = {start.top, start.top + m.row, start.top + 2 * m.row};
  pen.at(Res(kMsgTableDomain), labelX, rows[0]);
  DrawCell(pen, table, m, at, kTableEditStart);
  pen.at(Res(kMsgTableTo), toX, rows[0]);
  DrawCell(pen, table, m, at, kTableEditEnd);
  pen.at(Res(kMsgTablePoints), labelX, rows[1]);
  DrawCell(pen, table, m, at, kTableEditCount);
  pen.at(Res(kMsgTableStep), toX, rows[1]);
  DrawCell(pen, table, m, at, kTableEditStep);
  pen.at(Res(kMsgTableRange), labelX, rows[2]);
  pen.at(RealToText(d->minimum, false, RealTextMode::kDisplay), start.left, rows[2]);
  pen.at(Res(kMsgTableTo), toX, rows[2]);
  pen.at(RealToText(d->maximum, false, RealTextMode::kDisplay), start.left + nw + 2 * T, rows[2]);
  const int ruleY = rows[2] + m.row + m.scale / 8;
  oGraphPort& port = ctx.drawPort();
  port.startDeluxeLine(m.line, kOpaqueBlack, 0, 0);
  port.moveTo(at.left, ruleY);
  port.lineTo(at.right, ruleY);
  port.endLine();
}

void DrawValues(DisplayContext& ctx, ObjHandle table, const TableMeasures& m, const TextPen& pen) {
  const Zone& at = ctx.current;
  const TableData* d = TableDataOf(table);
  const int top = at.top + FirstValueTop(table, m);
  // Only the rows that cross the area being drawn.
  const std::int64_t firstRow = std::max<std::int64_t>(0, (ctx.update.top - top) / m.row - 1);
  const std::int64_t lastRow = std::min<std::int64_t>(d->count - 1, (ctx.update.bottom - top) / m.row + 1);
  const bool complex = IsComplexTable(table);
  oGraphPort& port = ctx.drawPort();
  for (std::int64_t r = firstRow; r <= lastRow; ++r) {
    const std::int32_t row = static_cast<std::int32_t>(r);
    const std::int32_t cell = complex ? 2 * row : row;
    const Zone box = Offset(CellBox(table, m, cell), at);
    const std::string label = TableRowLabel(table, row);
    pen.at(label, box.left - m.text - port.stringWidth(label, pen.font), box.top);
    DrawCell(pen, table, m, at, cell);
    if (complex) DrawCell(pen, table, m, at, cell + 1);
    if ((row + 1) % kRowsPerDivider == 0 && row + 1 < d->count) {
      const int y = box.top + m.row - m.scale / 16;
      port.startDeluxeLine(m.line, kRowDivider, kDotted, 0);
      port.moveTo(at.left + 8 * m.unit, y);
      port.lineTo(at.right - 8 * m.unit, y);
      port.endLine();
    }
    CheckUserAbort();
  }
}

}  // namespace

std::string TableRowLabel(ObjHandle table, std::int32_t row) {
  const std::string argument = RealToText(TableStart(table) + row * TableStep(table), false, RealTextMode::kDisplay);
  ObjHandle head = TableHead(table);
  if (TypeOf(head) == kObjApply) {
    const std::string name = NameText(GetChild(head, 0));
    if (!name.empty()) return argument + "  " + name + " = ";
  }
  const std::string name = NameText(head);
  if (!name.empty()) return name + "(" + argument + ") = ";
  return argument;
}

void DrawTable(DisplayContext& ctx, ObjHandle table) {
  if (!IsTable(table) || !(FlagsOf(table) & kFlagSizeCached)) return;
  const TableMeasures m = MeasuresOf(ctx);
  DrawSentenceLines(ctx, TableHeaderSentence(table), ItemStateOf(ctx).Lines(table, 0));
  DrawChart(ctx, table, m);
  DrawTriangle(ctx, table, m);
  DrawOutlineRule(ctx, table, false);
  const TableData* d = TableDataOf(table);
  if (!(d->flags & kTableOpen)) return;
  const Zone& at = ctx.current;
  oGraphPort& port = ctx.drawPort();
  const int headerBottom = at.top + d->headerHeight;
  port.eraseZone(Zone{at.left, headerBottom, at.right, at.bottom, 0, 0});
  port.startDeluxeLine(m.line, kOpaqueBlack, 0, 0);
  port.moveTo(at.left, headerBottom);
  port.lineTo(at.right, headerBottom);
  port.endLine();
  const TextPen pen = PenOf(ctx);
  DrawButtons(ctx, table, m, pen);
  DrawDomain(ctx, table, m, pen);
  DrawValues(ctx, table, m, pen);
  if (d->editIndex != kTableEditNone) DrawObj(ctx, GetChild(table, kTableEditorSlot));
}

namespace {

LayoutSize SizeTableItem(DisplayContext& ctx, ObjHandle table) {
  return RoundedFrameWidth(SizeTable(ctx, table));
}

void DrawTableItem(DisplayContext& ctx, ObjHandle table) {
  if (ctx.canDraw()) DrawTable(ctx, table);
}

}  // namespace

void InstallTableItemHandlers() {
  InstallItemHandlers(kObjTableFunction, {SizeTableItem, DrawTableItem, nullptr, nullptr});
}

}  // namespace calvora
