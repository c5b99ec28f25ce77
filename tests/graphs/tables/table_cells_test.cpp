// Editing a table's numbers through its cell editor: what each cell stores, the count's
// bounds, the order the next-cell keys walk, values appended past the end, the keys that
// store at once, and deleting values.
#include "core/user_services.h"
#include "graphs/tables/table_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/text/number_text.h"
#include "core/nodes/obj.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_handlers.h"
#include "editing/selection.h"
#include "graphs/graphs_fixture.h"
#include "graphs/graphs_services.h"
#include "graphs/model/table_node.h"

namespace calvora {
namespace {

using graphs_test::NotebookTest;

class ErrorBoxes : public GraphsServices, public UserServices {
 public:
  void ShowError(int message) override { shown.push_back(message); }
  std::vector<int> shown;
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

// The notebook's answers with the tables saved for undo counted.
class CountingUndo : public ForwardingCoreServices {
 public:
  CountingUndo() : ForwardingCoreServices(GetCoreServices()) {}
  void UndoSaveReplace(ObjHandle node) override { saved.push_back(node); }
  std::vector<ObjHandle> saved;
};

class TableCellsTest : public NotebookTest {
 protected:
  // A real table in the notebook: start 0, step 1, the values given.
  ObjHandle Table(std::vector<double> values) {
    return AddItem(NewRealTable(0, 1, static_cast<std::int32_t>(values.size()), values.data()));
  }
  ObjHandle Editor(ObjHandle table) { return GetChild(table, kTableEditorSlot); }
  // The cell edited, the text typed into the editor and stored.
  void Type(ObjHandle table, std::int32_t cell, const char* text) {
    BeginCellEdit(table, cell);
    SetLeafText(Editor(table), text);
    CommitCellEdit(table);
  }
  std::int32_t Edited(ObjHandle table) { return TableDataOf(table)->editIndex; }

  ErrorBoxes boxes_;
  ScopedServices<GraphsServices> useBoxes_{boxes_};
  CountingUndo saves_;
  ScopedServices<CoreServices> useUndo_{saves_};
};

TEST_F(TableCellsTest, EachCellStoresWhereItBelongs) {
  ObjHandle t = Table({0, 1, 4, 9, 16});
  Type(t, kTableEditStart, "2");
  EXPECT_EQ(TableStart(t), 2);
  Type(t, kTableEditEnd, "10");  // four steps from 2 to 10
  EXPECT_EQ(TableStep(t), 2);
  Type(t, kTableEditStep, "0.5");
  EXPECT_EQ(TableStep(t), 0.5);
  Type(t, 3, "-7");
  EXPECT_EQ(TableValue(t, 3), -7);
  EXPECT_EQ(TableValue(t, 2), 4);
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(TableCellsTest, TheEndOfASingleValueNeverDividesByZero) {
  ObjHandle t = Table({5});
  SetTableRange(t, 3, 0.25);
  Type(t, kTableEditEnd, "8");
  EXPECT_EQ(TableStart(t), 3);
  EXPECT_EQ(TableStep(t), 0.25);  // one value: no step reaches another end
  EXPECT_TRUE(std::isfinite(TableStep(t)));
}

TEST_F(TableCellsTest, TheCountTakesOnlyAWholeNumberInRange) {
  struct Case {
    const char* typed;
    std::int32_t count;  // the count afterwards
    bool refused;
  } cases[] = {
      {"5", 5, false},  {"0", 0, false},   {"-1", 3, true},       {"?", 3, true},
      {"2.5", 3, true}, {"1e9", 3, true},  {"\xB0", 3, true},     {"abc", 3, true},
  };
  for (const Case& c : cases) {
    ObjHandle t = Table({1, 2, 3});
    boxes_.shown.clear();
    Type(t, kTableEditCount, c.typed);
    EXPECT_EQ(TableCount(t), c.count) << c.typed;
    EXPECT_EQ(boxes_.shown, c.refused ? std::vector<int>{kMsgTableCountNotWhole} : std::vector<int>{}) << c.typed;
    // A refused count shows the count the table still has.
    if (c.refused) {
      EXPECT_STREQ(LeafText(Editor(t)), "3") << c.typed;
    }
  }
}

TEST_F(TableCellsTest, ValuesBackAfterAShrinkAndAGrowAreUndefinedNotStale) {
  ObjHandle t = Table({0, 1, 4, 9});
  Type(t, kTableEditCount, "1");
  Type(t, kTableEditCount, "5");
  ASSERT_EQ(TableCount(t), 5);
  EXPECT_EQ(TableValue(t, 0), 0);
  for (int k = 1; k < 5; ++k) EXPECT_TRUE(std::isnan(TableValue(t, k))) << k;
}

TEST_F(TableCellsTest, AnUntouchedEditorStoresNothing) {
  // The editor shows the display digits; moving on must not round the value to them.
  ObjHandle t = Table({M_PI, 2});
  SetDisplayDigits(4);
  BeginCellEdit(t, 0);
  EXPECT_STREQ(LeafText(Editor(t)), "3.142");
  MoveToNextCell(t);
  SetDisplayDigits(15);
  EXPECT_EQ(TableValue(t, 0), M_PI);
  EXPECT_EQ(Edited(t), 1);
}

TEST_F(TableCellsTest, TheNextCellKeysWalkTheDomainThenTheValuesAndAppendAtTheEnd) {
  ObjHandle t = Table({1, 2});
  BeginCellEdit(t, kTableEditStart);
  const std::int32_t walk[] = {kTableEditEnd, kTableEditCount, kTableEditStep, 0, 1};
  for (std::int32_t want : walk) {
    TableCellKey(kCharTab, Editor(t));
    EXPECT_EQ(Edited(t), want);
  }
  EXPECT_TRUE(saves_.saved.empty());
  TableCellKey(',', Editor(t));  // past the last value: a new one
  EXPECT_EQ(TableCount(t), 3);
  EXPECT_EQ(Edited(t), 2);
  EXPECT_TRUE(std::isnan(TableValue(t, 2)));
  EXPECT_STREQ(LeafText(Editor(t)), "?");
  EXPECT_EQ(saves_.saved, std::vector<ObjHandle>{t});
  // The new cell's text is selected, so that typing replaces it.
  SelList* list = CurrentSelList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->slots[0].obj, Editor(t));
}

TEST_F(TableCellsTest, EveryNextCellKeyMovesOn) {
  for (std::int32_t code : std::vector<std::int32_t>{',', ' ', ';', kCharTab, kCodeNextPlaceholder, kCodeMatrixRow}) {
    ObjHandle t = Table({1});
    BeginCellEdit(t, kTableEditStep);
    TableCellKey(code, Editor(t));
    EXPECT_EQ(Edited(t), 0) << code;
  }
  EXPECT_FALSE(IsNextCellKey('x'));
}

TEST_F(TableCellsTest, ATableWithoutValuesGetsOneFromTheStep) {
  ObjHandle t = Table({});
  BeginCellEdit(t, kTableEditStep);
  MoveToNextCell(t);
  EXPECT_EQ(TableCount(t), 1);
  EXPECT_EQ(Edited(t), 0);
}

TEST_F(TableCellsTest, ComplexTablesWalkRealThenImaginaryParts) {
  const double pairs[] = {1, 2, 3, 4};
  ObjHandle t = AddItem(NewComplexTable(0, 1, 2, pairs));
  Type(t, 3, "9");  // the imaginary part of value 1
  EXPECT_EQ(TableComplexValue(t, 1), std::complex<double>(3, 9));
  BeginCellEdit(t, 3);
  MoveToNextCell(t);
  EXPECT_EQ(TableCount(t), 3);
  EXPECT_EQ(Edited(t), 4);
}

TEST_F(TableCellsTest, QuestionMarkAndInfinityStoreAtOnce) {
  ObjHandle t = Table({1, 2});
  BeginCellEdit(t, 0);
  TableCellKey('?', Editor(t));
  EXPECT_TRUE(std::isnan(TableValue(t, 0)));
  BeginCellEdit(t, 1);
  SetLeafText(Editor(t), "-2");
  TableCellKey(0xB0, Editor(t));
  EXPECT_EQ(TableValue(t, 1), -std::numeric_limits<double>::infinity());
  BeginCellEdit(t, kTableEditStep);
  TableCellKey(0xB0, Editor(t));
  EXPECT_EQ(TableStep(t), std::numeric_limits<double>::infinity());
}

TEST_F(TableCellsTest, DeletingEmptiesTheCellThenRemovesTheValue) {
  ObjHandle t = Table({1, 2, 3});
  BeginCellEdit(t, 1);
  TableCellDelete(t);
  EXPECT_STREQ(LeafText(Editor(t)), "");
  EXPECT_EQ(TableCount(t), 3);
  TableCellDelete(t);
  ASSERT_EQ(TableCount(t), 2);
  EXPECT_EQ(TableValue(t, 0), 1);
  EXPECT_EQ(TableValue(t, 1), 3);
  EXPECT_EQ(Edited(t), 0);
  EXPECT_EQ(saves_.saved, std::vector<ObjHandle>{t});
}

TEST_F(TableCellsTest, DeletingTheOnlyValueLeavesTheEditorOnTheStep) {
  ObjHandle t = Table({7});
  BeginCellEdit(t, 0);
  TableCellDelete(t);
  TableCellDelete(t);
  EXPECT_EQ(TableCount(t), 0);
  EXPECT_EQ(Edited(t), kTableEditStep);
}

TEST_F(TableCellsTest, AnEmptiedDomainCellBecomesUndefined) {
  ObjHandle t = Table({7});
  BeginCellEdit(t, kTableEditStart);
  TableCellDelete(t);
  TableCellDelete(t);
  EXPECT_TRUE(std::isnan(TableStart(t)));
  EXPECT_EQ(TableCount(t), 1);
}

TEST_F(TableCellsTest, DeletingAComplexValueTakesThePair) {
  const double pairs[] = {1, 2, 3, 4, 5, 6};
  ObjHandle t = AddItem(NewComplexTable(0, 1, 3, pairs));
  BeginCellEdit(t, 3);  // the imaginary part of value 1
  TableCellDelete(t);
  TableCellDelete(t);
  ASSERT_EQ(TableCount(t), 2);
  EXPECT_EQ(TableComplexValue(t, 1), std::complex<double>(5, 6));
  EXPECT_EQ(Edited(t), 1);
}

}  // namespace
}  // namespace calvora
