#include "dialogs/dialogs/new_table_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj_lifetime.h"
#include "dialogs/framework/dialog_widget.h"
#include "core/knowledge/declare.h"
#include "core/knowledge/name_list.h"
#include "calc/evaluator/range.h"
#include "core/core_services_fixture.h"
#include "core/forwarding_core_services.h"
#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_state.h"
#include "platform/dialog_host/list_control.h"
#include "ui/name_list_box.h"

namespace calvora {
namespace {

using platform::DialogHandle;

// The ui's name list boxes, as the shell's core services make them, counted as they are
// made (a list box the dialog did not free shows as a leak at the end of the test); layered
// on the fixture's fake notebook.
struct CountingLists : ForwardingCoreServices {
  CountingLists() : ForwardingCoreServices(GetCoreServices()) {}
  int made = 0;
  void* NewDlgListBox(const VarListSetup& setup) override {
    ++made;
    return NewNameListBox(setup);
  }
  void DrawListName(void* list, int, ObjHandle name) override { DrawNameListEntry(list, name); }
  void DrawListText(void* list, int, const std::string& text) override { DrawNameListExtra(list, text); }
};

struct NewTableDialogTest : testing::DialogFixture {
  test::FakeDoc doc;
  CountingLists lists;
  ScopedServices<CoreServices> useLists{lists};
  Range range;
  NewTableArgs args;

  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
    DeclareVar("x", 2, doc.root);
    DeclareVar("t", 2, doc.root);
    BuildKnowledge(doc.root);
    SetTheory(doc.root);
    PrepVarListBox(true, true, false, false);
    args.range = &range;
    Put("0", "1", "11", "0.1");
  }
  void TearDown() override {
    FreeVarListBoxes();
    DialogFixture::TearDown();
  }
  void Put(const char* start, const char* end, const char* count, const char* step) {
    std::snprintf(args.start, sizeof args.start, "%s", start);
    std::snprintf(args.end, sizeof args.end, "%s", end);
    std::snprintf(args.count, sizeof args.count, "%s", count);
    std::snprintf(args.step, sizeof args.step, "%s", step);
  }
  int Inside(std::function<void(DialogHandle)> script) {
    Answer([script](DialogHandle d) {
      script(d);
      platform::SimulateButton(d, 2);
    });
    return NewTableDialog(&args);
  }
  static int IndexOf(const char* name) {
    for (int i = 0; i < PreparedNameCount(); ++i)
      if (const char* text = NameTextOf(PreparedName(i)); text && std::string(text) == name) return i;
    return -1;
  }
};

TEST_F(NewTableDialogTest, FillsFromTheRecordAndFreesItsListAtTheEnd) {
  args.kind = 1;
  args.variable = PreparedName(IndexOf("t"));
  Inside([&](DialogHandle d) {
    EXPECT_EQ(platform::CheckState(d, kItemTableComplex), platform::kChecked);
    EXPECT_EQ(platform::CheckState(d, kItemTableReal), platform::kUnchecked);
    EXPECT_EQ(platform::ItemText(d, kItemTableStart), "0");
    EXPECT_EQ(platform::ItemText(d, kItemTableStep), "0.1");
    platform::ListControl* list = platform::FindListControl(d, kItemTableVariables);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), PreparedNameCount());
    EXPECT_EQ(list->currentSelection(), IndexOf("t"));
  });
  EXPECT_EQ(lists.made, 1);
  EXPECT_EQ(args.list, nullptr);
  EXPECT_EQ(args.view, nullptr);
}

TEST_F(NewTableDialogTest, TheStepFollowsTheRangeAndTheEndFollowsTheStep) {
  Inside([](DialogHandle d) {
    platform::SimulateTyping(d, kItemTableCount, "2.6");
    EXPECT_EQ(platform::ItemText(d, kItemTableCount), "3");
    EXPECT_EQ(platform::ItemText(d, kItemTableStep), "0.5");
    platform::SimulateTyping(d, kItemTableCount, "11");
    EXPECT_EQ(platform::ItemText(d, kItemTableStep), "0.1");
    platform::SimulateTyping(d, kItemTableStep, "0.25");
    EXPECT_EQ(platform::ItemText(d, kItemTableEnd), "2.5");
    platform::SimulateTyping(d, kItemTableCount, "1");
    EXPECT_EQ(platform::ItemText(d, kItemTableStep), "0.25");
  });
  EXPECT_EQ(range.count(), 1);
  EXPECT_EQ(range.step, 0.25);  // a single row keeps a step that means something
}

TEST_F(NewTableDialogTest, CancelKeepsTheRecordButTheRangeHoldsWhatWasTyped) {
  EXPECT_EQ(Inside([](DialogHandle d) { platform::SimulateTyping(d, kItemTableEnd, "3"); }), 0);
  EXPECT_STREQ(args.end, "1");
  EXPECT_EQ(range.end, 3);
  EXPECT_EQ(range.count(), 11);
  EXPECT_DOUBLE_EQ(range.step, 0.3);
}

TEST_F(NewTableDialogTest, OkReadsTheChoicesBack) {
  Answer([&](DialogHandle d) {
    platform::SimulateButton(d, kItemTableComplex);
    platform::SimulateButton(d, kItemTableMemory);
    platform::FindListControl(d, kItemTableVariables)->clickEntry(IndexOf("x"), false);
    platform::SimulateTyping(d, kItemTableStart, "-1");
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(NewTableDialog(&args), 1);
  EXPECT_EQ(args.kind, 1);
  EXPECT_EQ(args.memory, 1);
  EXPECT_EQ(args.selection, IndexOf("x"));
  EXPECT_STREQ(args.start, "-1");
  EXPECT_STREQ(args.step, "0.2");
}

TEST_F(NewTableDialogTest, ADoubleClickOnANameAcceptsTheDialog) {
  Answer([&](DialogHandle d) {
    platform::FindListControl(d, kItemTableVariables)->clickEntry(IndexOf("t"), true);
    EXPECT_EQ(Dialogs().result, 1);
  });
  EXPECT_EQ(NewTableDialog(&args), 1);
  EXPECT_EQ(args.selection, IndexOf("t"));
  EXPECT_FALSE(DoubleClickFlag());
}

TEST_F(NewTableDialogTest, AcceptingWithoutAChoiceGivesNoVariable) {
  Answer([](DialogHandle d) { platform::SimulateButton(d, 1); });
  EXPECT_EQ(NewTableDialog(&args), 1);
  EXPECT_EQ(args.selection, -1);
  EXPECT_EQ(VarListBoxItem(args.selection), kNoObj);
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

TEST_F(NewTableDialogTest, TheCallerOffersTheRangeAndTakesTheChosenName) {
  range.start = 0;
  range.end = 2;
  range.last = 4;
  range.step = 0.5;
  ObjHandle shownExpr = MakeInteger(3);
  ObjHandle shown;
  Answer([&](DialogHandle d) {
    shown = DialogExpr();
    EXPECT_EQ(platform::ItemText(d, kItemTableEnd), "2");
    EXPECT_EQ(platform::ItemText(d, kItemTableCount), "5");
    EXPECT_EQ(platform::ItemText(d, kItemTableStep), "0.5");
    EXPECT_EQ(platform::CheckState(d, kItemTableComplex), platform::kChecked);
    platform::SimulateButton(d, kItemTableReal);
    platform::FindListControl(d, kItemTableVariables)->clickEntry(IndexOf("t"), false);
    platform::SimulateButton(d, 1);
  });
  bool complex = true;
  ObjHandle chosen;
  EXPECT_EQ(AskNewTableSettings(shownExpr, range, kNoObj, &complex, &chosen), 1);
  EXPECT_EQ(shown, shownExpr);
  EXPECT_FALSE(complex);
  ASSERT_TRUE(chosen);
  EXPECT_STREQ(NameTextOf(chosen), "t");
  DisposeObj(chosen);
  DisposeObj(shownExpr);
}

}  // namespace
}  // namespace calvora
