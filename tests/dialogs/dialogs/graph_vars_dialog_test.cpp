#include "dialogs/dialogs/graph_vars_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/nodes/constructors.h"
#include "core/core_services_fixture.h"
#include "core/knowledge/declare.h"
#include "core/nodes/obj_lifetime.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/dialogs/requested_dialogs.h"
#include "dialogs/framework/dialog_widget.h"
#include "graphs/graphs_services.h"
#include "platform/dialog_host/dialog_host.h"
#include "platform/dialog_host/list_control.h"
#include "platform/surfaces/bitmap.h"
#include "support/temp_path.h"

namespace calvora {
namespace {

using platform::DialogHandle;

// The new-graph command's dialog as the shell's user services run it, for `rows` rows; the
// answers go to *answers.
int RunGraphVarsDialog(int rows, std::vector<GraphVarsRowAnswer>* answers) {
  GraphVarsArgs args;
  args.rows = rows;
  const int result = RunRequestedDialog(kDialogGraphVarsFirst + rows - 2, args);
  *answers = args.answers;
  return result < 0 ? 0 : result;
}

// The new-graph command's state as the graph code reads it: every row offers the three
// declared variables, the axis rows select theirs, one row is to be marked dependent.
struct GraphVarsDialogTest : testing::DialogFixture {
  test::FakeDoc doc;
  std::vector<ObjHandle> names;

  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
    for (const char* n : {"u", "v", "w"}) names.push_back(MakeVarRef(DeclareVar(n, 2, doc.root)));
    GraphVarsDialogState& state = CurrentGraphVarsDialog();
    state = GraphVarsDialogState{};
    state.pool = names;
    state.axisRows = kGraphVarsMaxRows;
    state.requiredDependents = 1;
  }
  void TearDown() override {
    CurrentGraphVarsDialog() = GraphVarsDialogState{};
    CurrentGraphRoles().defaultMarks.clear();
    CurrentGraphRoles().definingEquation = kNoObj;
    for (ObjHandle h : names) DisposeObj(h);
    DialogFixture::TearDown();
  }
  // The variable each axis row selects (none: the row selects its first entry).
  static void Select(std::vector<ObjHandle> selected) { CurrentGraphVarsDialog().axes = std::move(selected); }
  static void Defaults(std::vector<bool> marks) { CurrentGraphRoles().defaultMarks = std::move(marks); }
  static int Check(DialogHandle d, int id) { return platform::CheckState(d, id) == platform::kChecked; }
  static platform::ListControl* List(DialogHandle d, int id) { return platform::FindListControl(d, id); }
};

TEST_F(GraphVarsDialogTest, RowsOpenWithTheirVariableOrTheFirstEntryAndOkReportsThem) {
  const GraphVarsMember& m = *GraphVarsMemberOf(3);
  Select({names[1], kNoObj, names[2]});
  Defaults({false, false, true});
  CurrentGraphRoles().definingEquation = names[0];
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
  EXPECT_EQ(RunGraphVarsDialog(3, &answers), 1);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0].variable, names[1]);
  EXPECT_EQ(answers[1].variable, names[0]);
  EXPECT_EQ(answers[2].variable, names[2]);
  EXPECT_FALSE(answers[0].dependent);
  EXPECT_TRUE(answers[2].dependent);
  EXPECT_EQ(shown, names[0]);
  EXPECT_EQ(DialogExpr(), kNoObj);
  EXPECT_EQ(CurrentGraphVarsDialog().checkIds, std::vector<int>(m.depBoxes, m.depBoxes + 3));
}

// No row marked at first while one is to be: the rows are balanced once filled, from the first.
TEST_F(GraphVarsDialogTest, TheMarksAreBalancedOnceTheRowsAreFilled) {
  const GraphVarsMember& m = *GraphVarsMemberOf(3);
  Answer([&](DialogHandle d) {
    EXPECT_FALSE(Check(d, m.depBoxes[0]));
    EXPECT_TRUE(Check(d, m.depBoxes[1]));
    EXPECT_FALSE(Check(d, m.depBoxes[2]));
    platform::SimulateButton(d, 1);
  });
  std::vector<GraphVarsRowAnswer> answers;
  ASSERT_EQ(RunGraphVarsDialog(3, &answers), 1);
  EXPECT_TRUE(answers[1].dependent);
}

TEST_F(GraphVarsDialogTest, TheFirstEntryAnswersANewName) {
  Select({names[0], names[1]});
  const GraphVarsMember& m = *GraphVarsMemberOf(2);
  Answer([&](DialogHandle d) {
    List(d, m.lists[0])->clickEntry(0, false);
    platform::SimulateButton(d, 1);
  });
  std::vector<GraphVarsRowAnswer> answers;
  EXPECT_EQ(RunGraphVarsDialog(2, &answers), 1);
  EXPECT_EQ(answers[0].variable, kNoObj);
  EXPECT_EQ(answers[1].variable, names[1]);
}

TEST_F(GraphVarsDialogTest, CancelAnswersNothingAndLeavesTheRecord) {
  Defaults({true, false});
  const GraphVarsMember& m = *GraphVarsMemberOf(2);
  Answer([&](DialogHandle d) {
    List(d, m.lists[0])->clickEntry(2, false);
    platform::SimulateButton(d, m.depBoxes[1]);
    platform::SimulateButton(d, 2);
  });
  std::vector<GraphVarsRowAnswer> answers;
  EXPECT_EQ(RunGraphVarsDialog(2, &answers), 0);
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
  Defaults({true, true, false});
  CurrentGraphVarsDialog().requiredDependents = 2;
  Answer([&](DialogHandle d) {
    platform::SimulateButton(d, m.depBoxes[2]);
    EXPECT_FALSE(Check(d, m.depBoxes[0]));
    EXPECT_TRUE(Check(d, m.depBoxes[1]));
    EXPECT_TRUE(Check(d, m.depBoxes[2]));
    platform::SimulateButton(d, m.depBoxes[1]);
    EXPECT_TRUE(Check(d, m.depBoxes[0]));
    EXPECT_FALSE(Check(d, m.depBoxes[1]));
    platform::SimulateButton(d, 1);
  });
  std::vector<GraphVarsRowAnswer> answers;
  ASSERT_EQ(RunGraphVarsDialog(3, &answers), 1);
  EXPECT_TRUE(answers[0].dependent);
  EXPECT_FALSE(answers[1].dependent);
  EXPECT_TRUE(answers[2].dependent);
}

// With the marks fixed the boxes are disabled, but a click beside one still toggles it.
TEST_F(GraphVarsDialogTest, DisabledBoxesStillToggleThroughTheirLabelRectangle) {
  const GraphVarsMember& m = *GraphVarsMemberOf(2);
  Defaults({false, true});
  CurrentGraphVarsDialog().marksChangeable = false;
  Answer([&](DialogHandle d) {
    EXPECT_FALSE(platform::ItemEnabled(d, m.depBoxes[0]));
    EXPECT_FALSE(platform::ItemEnabled(d, m.depBoxes[1]));
    const Zone box = platform::ItemRect(d, m.depBoxes[0]);
    platform::SimulateDialogClick(d, box.left + 2, (box.top + box.bottom) / 2);
    EXPECT_TRUE(Check(d, m.depBoxes[0]));
    EXPECT_FALSE(Check(d, m.depBoxes[1]));
    platform::SimulateButton(d, 1);
  });
  std::vector<GraphVarsRowAnswer> answers;
  ASSERT_EQ(RunGraphVarsDialog(2, &answers), 1);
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
    EXPECT_EQ(RunGraphVarsDialog(rows, &answers), 1);
    EXPECT_EQ(shown, m.dialogId);
    EXPECT_EQ(static_cast<int>(answers.size()), rows);
  }
  EXPECT_EQ(GraphVarsMemberOf(7), nullptr);
  std::vector<GraphVarsRowAnswer> answers;
  EXPECT_EQ(RunGraphVarsDialog(7, &answers), 0);
}

// The entries of a row's list show their names typeset: the control's picture holds the
// dark strokes of the three names, and an entry 0 of its own above them.
TEST_F(GraphVarsDialogTest, TheRowsListShowTheNamesTheyOffer) {
  const GraphVarsMember& m = *GraphVarsMemberOf(2);
  Select({kNoObj, kNoObj});
  int dark = -1;
  Answer([&](DialogHandle d) {
    platform::ListControl* list = List(d, m.lists[0]);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count(), 4);
    list->setCurrentSelection(-1);  // nothing highlighted: every name in the text colour
    const std::string png = test::UniqueTempPath("graph-vars-list", ".png");
    ASSERT_TRUE(list->grabToPng(png));
    std::unique_ptr<platform::Bitmap> picture = platform::Bitmap::loadPng(png);
    std::remove(png.c_str());
    ASSERT_TRUE(picture);
    dark = 0;
    for (int y = 2; y < picture->height() - 2; ++y)
      for (int x = 2; x < picture->width() - 2; ++x) {
        const auto p = picture->pixel(x, y);
        if (p.r < 96 && p.g < 96 && p.b < 96) ++dark;
      }
    platform::SimulateButton(d, 2);
  });
  std::vector<GraphVarsRowAnswer> answers;
  RunGraphVarsDialog(2, &answers);
  EXPECT_GT(dark, 20) << "the names are drawn in the entries";
}

}  // namespace
}  // namespace calvora
