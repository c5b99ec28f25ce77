// The layout of a data table in the notebook: a header line (the sentence "make a table",
// the table icon and the head, a small bar chart of the values and the open/close
// triangle) and, when the table is open, a row of four buttons, three rows of its domain
// (start and end, count and step, smallest and largest value) and one row per value. The
// measures are kept in the table's record, so that drawing and hit testing read the boxes
// the layout made.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/zone.h"
#include "display/display_context.h"
#include "display/items/sentence_layout.h"

namespace calvora {

inline constexpr int kTemplateTable = 310;  // "&1i &2t 로 표를 만든다 "

// The measures of one layout: T the text size, R the row height, S the port's scale, U the
// dot unit, W the line width, and the open/close triangle's size at the icon level.
struct TableMeasures {
  int text = 0;
  int row = 0;
  int scale = 16;
  int unit = 1;
  int line = 1;
  int triangleWidth = 9;
  int triangleHeight = 13;
};
TableMeasures MeasuresOf(const DisplayContext& ctx);
// The measures of the table's last layout (from the text size kept in its record and the
// measuring port's scale), for hit testing outside a layout.
TableMeasures KeptMeasures(ObjHandle table);

// The smallest and largest finite value (real parts in complex tables), polling for Escape
// every 64 values; both NaN when none is finite. Stored in the table's record.
void UpdateTableRange(ObjHandle table);

// The chart's width for the count: S (ln(count + 1) 2.7 + 1).
int ChartWidth(int scale, std::int32_t count);

// The box of a cell relative to the table's box (empty for no cell).
Zone CellBox(ObjHandle table, const TableMeasures& m, std::int32_t index);
// The triangle's box, relative to the table's box: 6 units after the chart.
Zone TriangleBox(ObjHandle table, const TableMeasures& m);
// The chart's box, relative to the table's box.
Zone ChartBox(ObjHandle table, const TableMeasures& m);
// The top of the first value row's cells, relative to the table's box.
int FirstValueTop(ObjHandle table, const TableMeasures& m);
// Button b (0 save, 1 load, 2 copy, 3 paste) of an open table of that width.
Zone TableButtonBox(ObjHandle table, const TableMeasures& m, int width, int b);

// The header's sentence: the table icon (of the header style) and the head.
Sentence TableHeaderSentence(ObjHandle table);

// The per-type size entry of tables: width, height and baseline; the head and the cell
// editor are placed (the editor on the edited cell, hidden without one).
LayoutSize SizeTable(DisplayContext& ctx, ObjHandle table);

}  // namespace calvora
