#include "dialogs/graph_vars_dialog.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/constructors.h"
#include "core/obj_lifetime.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/dialog_widget.h"
#include "platform/dialog_host.h"
#include "platform/list_control.h"

namespace calvora {
namespace {

using platform::DialogHandle;

// What the graph code would do, reduced to what the dialog relies on: each row lists the
// same names with the row's variable selected, and the marks walk from the changed row on.
struct FakeGraphCode {
  GraphVarsDialogLayer* layer = nullptr;
  std::vector<ObjHandle> names;
  std::vector<ObjHandle> selected;  // per row
  std::vector<int> depBoxes;
  std::vector<std::pair<int, int>> balanced;
  std::vector<bool> defaults;
  int wanted = 1;
  bool free = true;
};
FakeGraphCode* gFake = nullptr;

void FakeFillRow(int listItem, int row) {
  gFake->layer->FillRowList(listItem, gFake->names,
                            row < static_cast<int>(gFake->selected.size()) ? gFake->selected[row] : kNoObj);
}

void FakeBalance(int start, int n) {
  gFake->balanced.push_back({start, n});
  GraphVarsDialogLayer& l = *gFake->layer;
  const std::vector<int>& ids = gFake->depBoxes;
  int count = 0;
  for (int r = 0; r < n; ++r) count += l.IsChecked(ids[r]) ? 1 : 0;
  while (count != gFake->wanted) {
    start = (start + 1) % n;
    const bool on = l.IsChecked(ids[start]);
    if (count < gFake->wanted && !on) l.SetChecked(ids[start], true), ++count;
    else if (count > gFake->wanted && on) l.SetChecked(ids[start], false), --count;
  }
  if (!gFake->free)
    for (int r = 0; r < n; ++r) l.EnableItem(ids[r], false);
}

struct GraphVarsDialogTest : testing::DialogFixture {
  GraphVarsDialogLayer layer;
  FakeGraphCode fake;

  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
    fake.layer = &layer;
    fake.names = {MakeInteger(10), MakeInteger(20), MakeInteger(30)};
    gFake = &fake;
    SetGraphVarsDialogLink(CurrentLink());
  }
  static GraphVarsDialogLink CurrentLink() {
    GraphVarsDialogLink link;
    link.fillRow = FakeFillRow;
    link.balance = FakeBalance;
    link.setDepBoxes = [](const int* ids, int n) { gFake->depBoxes.assign(ids, ids + n); };
    link.defaultDep = [](int row, int) {
      return row < static_cast<int>(gFake->defaults.size()) && gFake->defaults[row];
    };
    return link;
  }
  void TearDown() override {
    SetGraphVarsDialogLink(GraphVarsDialogLink{});
    for (ObjHandle h : fake.names) DisposeObj(h);
    gFake = nullptr;
    DialogFixture::TearDown();
  }
  static int Check(DialogHandle d, int id) { return platform::CheckState(d, id) == platform::kChecked; }
  static platform::ListControl* List(DialogHandle d, int id) { return platform::FindListControl(d, id); }
};

TEST_F(GraphVarsDialogTest, RowsOpenWithTheirVariableOrTheFirstEntryAndOkReportsThem) {
  const GraphVarsMember& m = *GraphVarsMemberOf(3);
  fake.selected = {fake.names[1], kNoObj, fake.names[2]};
  fake.defaults = {false, false, true};
  GraphVarsDialogLink link = CurrentLink();
  link.statement = [] { return gFake->names[0]; };
  SetGraphVarsDialogLink(link);
  ObjHandle shown;
  Answer([&](DialogHandle d) {
    shown = DialogExpr();
    EXPECT_EQ(List(d, m.lists[0])->count(), 4);  // the first entry, then the names
    EXPECT_EQ(List(d, m.lists[0])->currentSelection(), 2);
    EXPECT_EQ(List(d, m.lists[1])->currentSelection(), 0);
    EXPECT_EQ(List(d, m.lists[2])->currentSelection(), 3);
    EXPECT_TRUE(Check(d, m.depBoxes[2]));
    List(d, m.lists[1])->clickEntry(1, true);  // a double click only selects
    platform::SimulateButton(d, 1);
  });
  std::vector<GraphVarsRowAnswer> answers;
  EXPECT_EQ(layer.RunGraphVarsDialog(3, &answers), 1);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0].variable, fake.names[1]);
  EXPECT_EQ(answers[1].variable, fake.names[0]);
  EXPECT_EQ(answers[2].variable, fake.names[2]);
  EXPECT_FALSE(answers[0].dependent);
  EXPECT_TRUE(answers[2].dependent);
  EXPECT_EQ(shown, fake.names[0]);
  EXPECT_EQ(DialogExpr(), kNoObj);
  EXPECT_EQ(fake.depBoxes, std::vector<int>(m.depBoxes, m.depBoxes + 3));
  ASSERT_FALSE(fake.balanced.empty());
  EXPECT_EQ(fake.balanced.front(), std::make_pair(0, 3));  // balanced once filled
}

TEST_F(GraphVarsDialogTest, TheFirstEntryAnswersANewName) {
  fake.selected = {fake.names[0], fake.names[1]};
  const GraphVarsMember& m = *GraphVarsMemberOf(2);
  Answer([&](DialogHandle d) {
    List(d, m.lists[0])->clickEntry(0, false);
    platform::SimulateButton(d, 1);
  });
  std::vector<GraphVarsRowAnswer> answers;
  EXPECT_EQ(layer.RunGraphVarsDialog(2, &answers), 1);
  EXPECT_EQ(answers[0].variable, kNoObj);
  EXPECT_EQ(answers[1].variable, fake.names[1]);
}

TEST_F(GraphVarsDialogTest, CancelAnswersNothingAndLeavesTheRecord) {
  fake.defaults = {true, false};
  const GraphVarsMember& m = *GraphVarsMemberOf(2);
  Answer([&](DialogHandle d) {
    List(d, m.lists[0])->clickEntry(2, false);
    platform::SimulateButton(d, m.depBoxes[1]);
    platform::SimulateButton(d, 2);
  });
  std::vector<GraphVarsRowAnswer> answers;
  EXPECT_EQ(layer.RunGraphVarsDialog(2, &answers), 0);
  EXPECT_TRUE(answers.empty());

  GraphVarsRecord record;
  record.rowCount = 2;
  record.rows[0] = {nullptr, 7, 1};
  record.rows[1] = {nullptr, 5, 0};
  Answer([&](DialogHandle d) { platform::SimulateButton(d, 2); });
  EXPECT_EQ(GraphVarsDialog2(&record), 0);
  EXPECT_EQ(record.rows[0].selection, 7);
  EXPECT_EQ(record.rows[1].dep, 0);
  EXPECT_EQ(record.exprView, nullptr);
}

// Each click on a box is balanced from its row; the check moves as the graph code says.
TEST_F(GraphVarsDialogTest, ClickingABoxBalancesFromItsRow) {
  const GraphVarsMember& m = *GraphVarsMemberOf(3);
  fake.defaults = {true, true, false};
  fake.wanted = 2;
  Answer([&](DialogHandle d) {
    platform::SimulateButton(d, m.depBoxes[2]);
    EXPECT_EQ(fake.balanced.back(), std::make_pair(2, 3));
    EXPECT_FALSE(Check(d, m.depBoxes[0]));
    EXPECT_TRUE(Check(d, m.depBoxes[1]));
    EXPECT_TRUE(Check(d, m.depBoxes[2]));
    platform::SimulateButton(d, m.depBoxes[1]);
    EXPECT_TRUE(Check(d, m.depBoxes[0]));
    EXPECT_FALSE(Check(d, m.depBoxes[1]));
    platform::SimulateButton(d, 1);
  });
  std::vector<GraphVarsRowAnswer> answers;
  ASSERT_EQ(layer.RunGraphVarsDialog(3, &answers), 1);
  EXPECT_TRUE(answers[0].dependent);
  EXPECT_FALSE(answers[1].dependent);
  EXPECT_TRUE(answers[2].dependent);
}

// With the marks fixed the boxes are disabled, but a click beside one still toggles it.
TEST_F(GraphVarsDialogTest, DisabledBoxesStillToggleThroughTheirLabelRectangle) {
  const GraphVarsMember& m = *GraphVarsMemberOf(2);
  fake.defaults = {false, true};
  fake.free = false;
  Answer([&](DialogHandle d) {
    EXPECT_FALSE(platform::ItemEnabled(d, m.depBoxes[0]));
    EXPECT_FALSE(platform::ItemEnabled(d, m.depBoxes[1]));
    const Zone box = platform::ItemRect(d, m.depBoxes[0]);
    platform::SimulateDialogClick(d, box.left + 2, (box.top + box.bottom) / 2);
    EXPECT_EQ(fake.balanced.back(), std::make_pair(0, 2));
    EXPECT_TRUE(Check(d, m.depBoxes[0]));
    EXPECT_FALSE(Check(d, m.depBoxes[1]));
    platform::SimulateButton(d, 1);
  });
  std::vector<GraphVarsRowAnswer> answers;
  ASSERT_EQ(layer.RunGraphVarsDialog(2, &answers), 1);
  EXPECT_TRUE(answers[0].dependent);
  EXPECT_FALSE(answers[1].dependent);
}

TEST_F(GraphVarsDialogTest, EveryMemberOpensWithItsRowsAndOtherCountsHaveNone) {
  for (int rows = kGraphVarsMinRows; rows <= kGraphVarsMaxRows; ++rows) {
    const GraphVarsMember& m = *GraphVarsMemberOf(rows);
    int shown = 0;
    platform::SetDialogAnswerer([&](DialogHandle d, int id) {
      shown = id;
      for (int r = 0; r < rows; ++r) EXPECT_TRUE(platform::HasItem(d, m.depBoxes[r])) << rows;
      platform::SimulateButton(d, 1);
    });
    std::vector<GraphVarsRowAnswer> answers;
    EXPECT_EQ(layer.RunGraphVarsDialog(rows, &answers), 1);
    EXPECT_EQ(shown, m.dialogId);
    EXPECT_EQ(static_cast<int>(answers.size()), rows);
  }
  EXPECT_EQ(GraphVarsMemberOf(7), nullptr);
  std::vector<GraphVarsRowAnswer> answers;
  EXPECT_EQ(layer.RunGraphVarsDialog(7, &answers), 0);
}

}  // namespace
}  // namespace calvora
