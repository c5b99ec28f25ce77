// Data tables the way a user meets them, on the program's own start-up wiring: Make Table
// (Ctrl+T) on a selected part of a statement with the new-table dialog answered, a click on
// a table's count cell and the keys typed there, the next-cell key at the last value, and
// the table drawn in the notebook offscreen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/core_services.h"
#include "core/knowledge/declare.h"
#include "core/nodes/items.h"
#include "core/knowledge/name_list.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "dialogs/dialogs/new_table_dialog.h"
#include "display/display_context.h"
#include "display/items/theory_layout.h"
#include "display/layout/obj_layout.h"
#include "display/pictures/item_state.h"
#include "editing/clicks/click_obj.h"
#include "editing/commands/do_key.h"
#include "editing/keys/command_codes.h"
#include "editing/selection.h"
#include "graphs/model/table_node.h"
#include "graphs/tables/table_cells.h"
#include "graphs/tables/table_clicks.h"
#include "graphs/tables/table_files_make.h"
#include "graphs/tables/table_layout.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_layout.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/dialog_host/list_control.h"
#include "platform/dialog_host/message_box.h"
#include "ports/ports/pixmap.h"
#include "core/command_actions.h"
#include "support/golden_image.h"
#include "support/tree_builder.h"
#include "wired_notebook_fixture.h"

namespace calvora {
namespace {

constexpr int kVariableClass = 2;
constexpr int kScreenScale = 21;  // 96 dpi

class TablesOnTheWiring : public test::WiredNotebookTest {
 protected:
  void SetUp() override {
    WiredNotebookTest::SetUp();
    for (const char* name : {"x", "y"}) DeclareVar(name, kVariableClass, nb_.root);
    platform::SetBoxAnswerer([this](const platform::BoxRequest& r) {
      boxes_.push_back(r.text);
      return 1;
    });
  }
  void TearDown() override {
    EXPECT_TRUE(boxes_.empty()) << boxes_.front();
    platform::SetBoxAnswerer(nullptr);
    platform::SetDialogAnswerer(nullptr);
    SetMakeTableExpression(kNoObj);
    MakeTableSettings() = MakeTableState{};
    ClearTheory();
    WiredNotebookTest::TearDown();
  }
  ObjHandle AddItem(ObjHandle item) {
    AppendProp(item, nb_.root);
    return item;
  }
  // An open real table of the values from start 0 in steps of 1, laid out.
  ObjHandle OpenTable(std::vector<double> values) {
    ObjHandle t = AddItem(NewRealTable(0, 1, static_cast<std::int32_t>(values.size()), values.data()));
    TableDataOf(t)->flags |= kTableOpen;
    LayoutNotebookForView(&view_, &nb_);
    return t;
  }
  // A point inside a cell, in the notebook's coordinates.
  static Point InCell(ObjHandle table, std::int32_t cell) {
    Zone box;
    EXPECT_TRUE(GetObjAbsBox(table, &box));
    const Zone z = CellBox(table, KeptMeasures(table), cell);
    return Point{box.left + (z.left + z.right) / 2, box.top + (z.top + z.bottom) / 2};
  }
  static int IndexOfName(const char* name) {
    for (int i = 0; i < PreparedNameCount(); ++i)
      if (const char* text = NameTextOf(PreparedName(i)); text && std::string(text) == name) return i;
    return -1;
  }

  std::vector<std::string> boxes_;
};

TEST_F(TablesOnTheWiring, MakeTableOnASelectedSquareTabulatesTheSquare) {
  ObjHandle statement = AddItem(NewProp(test::BuildTree("=(y, +(^(x, 2), 1))")));
  BuildKnowledge(nb_.root);
  ObjHandle square = GetChild(GetChild(GetChild(statement, 0), 1), 0);
  ClearSelection();
  Select(square, kSelWhole);
  int dialogs = 0;
  platform::SetDialogAnswerer([&](platform::DialogHandle d, int id) {
    ++dialogs;
    ASSERT_EQ(id, kDialogNewTable);
    platform::SimulateTyping(d, kItemTableStart, "0");
    platform::SimulateTyping(d, kItemTableEnd, "1");
    platform::SimulateTyping(d, kItemTableCount, "11");
    platform::FindListControl(d, kItemTableVariables)->clickEntry(IndexOfName("x"), false);
    platform::SimulateButton(d, 1);
  });
  DoKey(kCodeNewTable);  // Ctrl+T
  EXPECT_EQ(dialogs, 1);
  ObjHandle table = GetChild(nb_.root, IndexInParent(statement) + 1);
  ASSERT_TRUE(IsTable(table));
  ASSERT_EQ(TableCount(table), 11);
  EXPECT_DOUBLE_EQ(TableStep(table), 0.1);
  for (int k = 0; k < 11; ++k) EXPECT_NEAR(TableValue(table, k), 0.01 * k * k, 1e-12) << k;
  // The menu's row reaches the same command.
  EXPECT_TRUE(HasCommandAction("DoMakeTable"));
}

TEST_F(TablesOnTheWiring, MakeTableWithTheDialogsOwnRange) {
  ObjHandle statement = AddItem(NewProp(test::BuildTree("=(y, ^(x, 2))")));
  BuildKnowledge(nb_.root);
  ClearSelection();
  Select(statement, kSelWhole);
  platform::SetDialogAnswerer([&](platform::DialogHandle d, int) { platform::SimulateButton(d, 1); });
  DoKey(kCodeNewTable);
  ObjHandle table = GetChild(nb_.root, IndexInParent(statement) + 1);
  ASSERT_TRUE(IsTable(table));
  ASSERT_EQ(TableCount(table), 64);
  EXPECT_NEAR(TableValue(table, 10), std::pow(10 * 6.3 / 64, 2), 1e-9);  // the first range: 0 in steps of 6.3 / 64
}

TEST_F(TablesOnTheWiring, TypingFiveIntoTheCountCellGivesFiveRows) {
  ObjHandle table = OpenTable({1, 4, 9});
  ASSERT_EQ(TableClick(table, InCell(table, kTableEditCount)), TableClickResult::kToEditor);
  ObjHandle editor = GetChild(table, kTableEditorSlot);
  ClearSelection();
  Select(editor, kSelWhole);
  DoKey(kCodeTypedChar + '5');
  EXPECT_STREQ(LeafText(editor), "5");
  DoKey(kCharTab);  // moving on stores the count
  ASSERT_EQ(TableCount(table), 5);
  EXPECT_EQ(TableValue(table, 2), 9);
  EXPECT_TRUE(std::isnan(TableValue(table, 3)));
  EXPECT_TRUE(std::isnan(TableValue(table, 4)));
  EXPECT_EQ(TableDataOf(table)->editIndex, kTableEditStep);
}

// The press goes through the notebook's click rules: the table moves its editor to the count
// cell and the click lands in the editor, so typing replaces the count.
TEST_F(TablesOnTheWiring, AClickOnTheCountCellThenFiveGivesFiveRows) {
  ObjHandle table = OpenTable({1, 4, 9});
  const Point p = InCell(table, kTableEditCount);
  SelRec hit;
  bool acted = false;
  ASSERT_TRUE(ClickTreeAt(nb_.root, p, p, &hit, &acted));
  EXPECT_FALSE(acted);
  ObjHandle editor = GetChild(table, kTableEditorSlot);
  ASSERT_EQ(hit.obj, editor);
  EXPECT_EQ(TableDataOf(table)->editIndex, kTableEditCount);
  ClearSelection();
  Select(editor, kSelWhole);
  DoKey(kCodeTypedChar + '5');
  DoKey(kCharTab);
  EXPECT_EQ(TableCount(table), 5);
}

TEST_F(TablesOnTheWiring, TheNextCellKeyAtTheLastValueAppendsARow) {
  ObjHandle table = OpenTable({1, 4});
  ASSERT_EQ(TableClick(table, InCell(table, 1)), TableClickResult::kToEditor);
  ObjHandle editor = GetChild(table, kTableEditorSlot);
  ClearSelection();
  Select(editor, kSelWhole);
  DoKey(kCodeTypedChar + '7');
  DoKey(kCharTab);
  ASSERT_EQ(TableCount(table), 3);
  EXPECT_EQ(TableValue(table, 1), 7);
  EXPECT_TRUE(std::isnan(TableValue(table, 2)));
  EXPECT_EQ(TableDataOf(table)->editIndex, 2);
  // The appended row's editor is selected: typing fills it.
  DoKey(kCodeTypedChar + '2');
  DoKey(kCodeTypedChar + ',');
  EXPECT_EQ(TableValue(table, 2), 2);
  EXPECT_EQ(TableCount(table), 4);
}

TEST_F(TablesOnTheWiring, ADeleteAtAnEmptiedValueCellRemovesTheValue) {
  ObjHandle table = OpenTable({1, 4, 9});
  ASSERT_EQ(TableClick(table, InCell(table, 1)), TableClickResult::kToEditor);
  ObjHandle editor = GetChild(table, kTableEditorSlot);
  ClearSelection();
  Select(editor, kSelWhole);
  DoKey(kCodeDelete);  // Backspace
  EXPECT_STREQ(LeafText(editor), "");
  DoKey(kCodeDelete);  // Backspace
  ASSERT_EQ(TableCount(table), 2);
  EXPECT_EQ(TableValue(table, 1), 9);
}

TEST_F(TablesOnTheWiring, ATableShowsItsCellsAndBarChartInTheNotebook) {
  std::vector<double> values;
  for (int k = 0; k < 8; ++k) values.push_back(std::sin(k * 0.8) * 3);
  ObjHandle table = OpenTable(values);
  SetChild(table, kTableHeadSlot, test::BuildTree(";(y, x)"));
  BuildKnowledge(nb_.root);
  BeginCellEdit(table, 2);
  const Zone all{0, 0, 640, 330, 0, 0};
  std::unique_ptr<oPixMap> image(NewPixMap(all, kScreenScale, 912));
  ASSERT_TRUE(image && image->bitmap());
  image->eraseZone(all);
  ItemDisplayState items;
  DisplayContext ctx(*image, DisplaySettingsOf(nb_.settings));
  ctx.useItemState(&items);
  ctx.cachePictures = false;
  ctx.update = all;
  SetFlags(nb_.root, 0, kFlagSizeCached);
  SetFlags(table, 0, kFlagSizeCached);
  DrawNotebookAt(ctx, nb_.root, Point{ctx.metrics().halfScale, ctx.metrics().halfScale});
  EXPECT_TRUE(calvora::testing::MatchesGoldenImage(*image->bitmap(), "graphs/table.png", 60));
  items.Clear();
}

}  // namespace
}  // namespace calvora
