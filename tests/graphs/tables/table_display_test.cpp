// A table in the notebook, measured with fixed metrics and drawn on the recording port: the
// closed and open layouts, cells that a click finds where the layout put them, the
// triangle and the cell clicks, the bar chart's columns, the row labels, and the rows drawn
// only where the area being drawn crosses them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/text/resstrings.h"
#include "core/nodes/unique_tree.h"
#include "core/user_services.h"
#include "display/display_context.h"
#include "display/display_services.h"
#include "display/layout/obj_layout.h"
#include "display/pictures/item_state.h"
#include "graphs/graphs_services.h"
#include "graphs/model/table_node.h"
#include "graphs/tables/table_cells.h"
#include "graphs/tables/table_chart.h"
#include "graphs/tables/table_clicks.h"
#include "graphs/tables/table_draw.h"
#include "graphs/tables/table_layout.h"
#include "support/test_ports.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

// The display's per-type entries of tables reach the table's layout and drawing, as the
// start-up wiring makes them.
struct TableDisplay {
  TableDisplay() { InstallTableItemHandlers(); }
};

// Presses are released inside; the inverted zones are kept.
class Mouse : public UserServices {
 public:
  bool TrackButtonPress(const Zone& zone) override {
    pressed.push_back(zone);
    return true;
  }
  std::vector<Zone> pressed;
};

class TableDisplayTest : public ::testing::Test {
 protected:
  TableDisplayTest() : port_(Zone{0, 0, 600, 4000, 0, 0}), ctx_(port_, DefaultDisplaySettings()) {
    ctx_.useItemState(&items_);
    ctx_.cachePictures = false;
  }
  ~TableDisplayTest() override { items_.Clear(); }

  ObjHandle Table(std::vector<double> values, bool open = true) {
    tables_.emplace_back(NewRealTable(0, 1, static_cast<std::int32_t>(values.size()), values.data()));
    ObjHandle t = tables_.back().get();
    if (open) TableDataOf(t)->flags |= kTableOpen;
    return t;
  }
  LayoutSize Layout(ObjHandle table) {
    SetFlags(table, 0, kFlagSizeCached);
    return SizeObj(ctx_, table);
  }
  std::vector<std::string> Drawn(ObjHandle table) {
    port_.calls.clear();
    DrawObjHere(ctx_, table);
    return port_.calls;
  }
  static bool HasText(const std::vector<std::string>& calls, const std::string& text) {
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) {
      return c.rfind("drawDeluxeString \"" + text + "\"", 0) == 0;
    });
  }
  static Point Centre(const Zone& z) { return Point{(z.left + z.right) / 2, (z.top + z.bottom) / 2}; }

  TableDisplay display_;
  Mouse mouse_;
  ScopedServices<UserServices> useMouse_{mouse_};
  calvora::testing::RecordingPort port_;
  DisplayContext ctx_;
  ItemDisplayState items_;
  std::vector<UniqueTree> tables_;
};

TEST_F(TableDisplayTest, AClosedTableIsOneHeaderLineAndOpeningAddsTheRows) {
  ObjHandle t = Table({0, 1, 4}, false);
  const LayoutSize closed = Layout(t);
  const TableData* d = TableDataOf(t);
  EXPECT_EQ(closed.height, d->headerHeight);
  TableDataOf(t)->flags |= kTableOpen;
  const LayoutSize open = Layout(t);
  const TableMeasures m = MeasuresOf(ctx_);
  EXPECT_EQ(open.height, (3 + 3) * m.row + d->headerHeight + m.text + m.scale + m.scale / 4);
  EXPECT_GE(open.width, closed.width);
  // Every value cell lies inside the table's box.
  const Zone last = CellBox(t, m, 2);
  EXPECT_LE(last.right, open.width);
  EXPECT_LE(last.bottom, open.height);
}

TEST_F(TableDisplayTest, TheRangeRowHoldsTheFiniteExtremes) {
  ObjHandle t = Table({3, std::nan(""), -2, 8});
  Layout(t);
  EXPECT_EQ(TableDataOf(t)->minimum, -2);
  EXPECT_EQ(TableDataOf(t)->maximum, 8);
  ObjHandle none = Table({std::nan("")});
  Layout(none);
  EXPECT_TRUE(std::isnan(TableDataOf(none)->minimum));
  EXPECT_TRUE(HasText(Drawn(none), "?"));
}

TEST_F(TableDisplayTest, AClickFindsEachCellWhereTheLayoutPutIt) {
  ObjHandle real = Table({1, 2, 3, 4, 5, 6, 7});
  const double pairs[] = {1, 2, 3, 4, 5, 6};
  tables_.emplace_back(NewComplexTable(0, 1, 3, pairs));
  ObjHandle complex = tables_.back().get();
  TableDataOf(complex)->flags |= kTableOpen;
  for (ObjHandle t : {real, complex}) {
    Layout(t);
    const TableMeasures m = KeptMeasures(t);
    std::vector<std::int32_t> cells = {kTableEditStart, kTableEditEnd, kTableEditCount, kTableEditStep};
    for (std::int32_t k = 0; k < TableValueCells(t); ++k) cells.push_back(k);
    for (std::int32_t cell : cells) {
      const TableHit hit = HitTable(t, Centre(CellBox(t, m, cell)));
      EXPECT_EQ(hit.part, TableHit::kCell) << cell;
      EXPECT_EQ(hit.cell, cell);
    }
  }
}

TEST_F(TableDisplayTest, TheButtonsAreFoundByTheirQuarterOfTheWidth) {
  ObjHandle t = Table({1, 2});
  const LayoutSize size = Layout(t);
  const TableMeasures m = KeptMeasures(t);
  for (int b = 0; b < 4; ++b) {
    const TableHit hit = HitTable(t, Centre(TableButtonBox(t, m, size.width, b)));
    EXPECT_EQ(hit.part, TableHit::kButton);
    EXPECT_EQ(hit.button, b);
  }
}

TEST_F(TableDisplayTest, TheTriangleOpensAndClosesAndEndsTheCellEdit) {
  ObjHandle t = Table({1, 2}, false);
  Layout(t);
  const Point triangle = Centre(TriangleBox(t, KeptMeasures(t)));
  EXPECT_EQ(HitTable(t, Point{triangle.x, TableDataOf(t)->headerHeight + 40}).part, TableHit::kNone);
  EXPECT_EQ(TableClick(t, triangle), TableClickResult::kHandled);
  EXPECT_TRUE(TableDataOf(t)->flags & kTableOpen);
  ASSERT_EQ(mouse_.pressed.size(), 1u);  // the press was tracked on the triangle
  Layout(t);
  BeginCellEdit(t, 0);
  EXPECT_EQ(TableClick(t, triangle), TableClickResult::kHandled);
  EXPECT_FALSE(TableDataOf(t)->flags & kTableOpen);
  EXPECT_EQ(TableDataOf(t)->editIndex, kTableEditNone);
  // A closed table takes no click below its header line.
  Layout(t);
  EXPECT_EQ(TableClick(t, Point{5, 5}), TableClickResult::kNotHandled);
}

TEST_F(TableDisplayTest, AClickOnACellPutsTheEditorThereForTheCaret) {
  ObjHandle t = Table({1, 2, 3});
  Layout(t);
  const TableMeasures m = KeptMeasures(t);
  EXPECT_EQ(TableClick(t, Centre(CellBox(t, m, kTableEditCount))), TableClickResult::kToEditor);
  EXPECT_EQ(TableDataOf(t)->editIndex, kTableEditCount);
  EXPECT_STREQ(LeafText(GetChild(t, kTableEditorSlot)), "3");
  // Laid out again, the editor stands in the cell, its number on the line of the cells' numbers.
  Layout(t);
  const Zone& editor = ObjPtr(GetChild(t, kTableEditorSlot))->box;
  const Zone cell = CellBox(t, m, kTableEditCount);
  EXPECT_EQ(editor.left, cell.left);
  EXPECT_EQ(editor.top + editor.baseline, cell.top + calvora::testing::FixedMetrics{}.ascent);
  // A right click on a value cell moves the editor too; on the header it is not taken.
  EXPECT_EQ(TableRClick(t, Centre(CellBox(t, m, 1))), TableClickResult::kToEditor);
  EXPECT_EQ(TableDataOf(t)->editIndex, 1);
  EXPECT_EQ(TableRClick(t, Point{2, 2}), TableClickResult::kNotHandled);
}

TEST_F(TableDisplayTest, FewValuesGetABarEachWithAGap) {
  ObjHandle t = Table({1, 3, 2});
  UpdateTableRange(t);
  const Zone chart{100, 10, 130, 40, 0, 0};
  const std::vector<ChartBar> bars = TableChartBars(t, chart);
  ASSERT_EQ(bars.size(), 3u);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(bars[i].left, 100 + static_cast<int>(i) * 10);
    EXPECT_EQ(bars[i].right, bars[i].left + 9);  // one pixel left between bars
  }
  // All values positive: the base is the lowered minimum, the tallest bar reaches the top.
  EXPECT_EQ(bars[1].top, 10);
  EXPECT_EQ(bars[0].bottom, 40);
  EXPECT_LT(bars[0].top, bars[0].bottom);
}

TEST_F(TableDisplayTest, ManyValuesGetOneBarPerColumnSpanningTheirGroup) {
  std::vector<double> values(1000);
  for (int i = 0; i < 1000; ++i) values[i] = i % 2 ? 1 : -1;
  ObjHandle t = Table(values);
  UpdateTableRange(t);
  const Zone chart{0, 0, 50, 20, 0, 0};
  const std::vector<ChartBar> bars = TableChartBars(t, chart);
  ASSERT_EQ(bars.size(), 50u);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(bars[i].right - bars[i].left, 1);
    EXPECT_EQ(bars[i].top, 0);  // each column holds a 1 and a -1
    EXPECT_EQ(bars[i].bottom, 20);
  }
}

TEST_F(TableDisplayTest, RowLabelsFollowTheHead) {
  struct Case {
    const char* head;  // none: the table has no name
    const char* label;
  } cases[] = {{nullptr, "2"}, {"y", "y(2) = "}, {";(y, x)", "2  y = "}};
  for (const Case& c : cases) {
    ObjHandle t = Table({0, 1, 4});
    if (c.head) SetChild(t, kTableHeadSlot, test::BuildTree(c.head));
    EXPECT_EQ(TableRowLabel(t, 2), c.label) << (c.head ? c.head : "none");
  }
}

TEST_F(TableDisplayTest, AnOpenTableDrawsItsButtonsDomainAndRows) {
  ObjHandle t = Table({0, 1, 4});
  SetChild(t, kTableHeadSlot, test::BuildTree("y"));
  Layout(t);
  const std::vector<std::string> calls = Drawn(t);
  const std::vector<std::string> texts = {GetResString(kMsgTableSave), GetResString(kMsgTablePaste),
                                          GetResString(kMsgTableDomain), "y(1) = ", "y(2) = ", "4", "3"};
  for (const std::string& text : texts) EXPECT_TRUE(HasText(calls, text)) << text << ::testing::PrintToString(calls);
}

TEST_F(TableDisplayTest, OnlyTheRowsCrossingTheDrawnAreaAreDrawn) {
  std::vector<double> values(5000, 7);
  ObjHandle t = Table(values);
  Layout(t);
  const TableMeasures m = KeptMeasures(t);
  const Zone row100 = CellBox(t, m, 100);
  ctx_.update = Zone{0, row100.top, 600, row100.top + 3 * m.row, 0, 0};
  const std::vector<std::string> calls = Drawn(t);
  const long sevens = std::count_if(calls.begin(), calls.end(), [](const std::string& c) {
    return c.rfind("drawDeluxeString \"7\"", 0) == 0;
  });
  EXPECT_GE(sevens, 3);
  EXPECT_LE(sevens, 10);  // the rows around the area, and the range row's two
}

}  // namespace
}  // namespace calvora
