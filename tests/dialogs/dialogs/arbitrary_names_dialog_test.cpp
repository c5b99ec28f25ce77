#include "dialogs/dialogs/arbitrary_names_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/knowledge/build_knowledge.h"
#include "core/knowledge/declare.h"
#include "core/core_services_fixture.h"
#include "core/knowledge/name_list.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_state.h"
#include "platform/dialog_host/list_control.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct ArbitraryNamesDialogTest : testing::DialogFixture {
  test::FakeDoc doc;

  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader(nullptr);
    DeclareVar("a", 1, doc.root);
    DeclareVar("k", 1, doc.root);
    DeclareVar("t", 2, doc.root);
    BuildKnowledge(doc.root);
    SetTheory(doc.root);
    PrepVarListBox(false, true, false, false);
  }
  void TearDown() override {
    FreeVarListBoxes();
    DialogFixture::TearDown();
  }
  static int Selected(DialogHandle d, int id) { return platform::FindListControl(d, id)->currentSelection(); }
};

TEST_F(ArbitraryNamesDialogTest, ListsStartOnTheirBaseNamesAndOkReadsAllBack) {
  ASSERT_GE(PreparedNameCount(), 3);
  ArbitraryNamesArgs args;
  args.realSelection = 0;
  args.intSelection = -1;
  args.variableSelection = 7;  // past the names: no selection
  std::strcpy(args.counterText, "12");
  int real = -2, integer = -2, variable = -2, entries = 0;
  std::string counter;
  bool doubleClickAfter = true;
  Answer([&](DialogHandle d) {
    real = Selected(d, kItemRealConstList);
    integer = Selected(d, kItemIntConstList);
    variable = Selected(d, kItemVariableList);
    entries = platform::FindListControl(d, kItemVariableList)->count();
    counter = platform::ItemText(d, kItemNameCounter);
    platform::FindListControl(d, kItemIntConstList)->clickEntry(1, false);
    platform::FindListControl(d, kItemVariableList)->clickEntry(2, true);
    doubleClickAfter = DoubleClickFlag();
    platform::SimulateTyping(d, kItemNameCounter, " 15x");
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(ArbitraryNamesDialog(&args), 1);
  EXPECT_EQ(real, 0);
  EXPECT_EQ(integer, -1);
  EXPECT_EQ(variable, -1);
  EXPECT_EQ(entries, PreparedNameCount());
  EXPECT_EQ(counter, "12");
  EXPECT_FALSE(doubleClickAfter);  // a double click only selects
  EXPECT_EQ(args.realSelection, 0);
  EXPECT_EQ(args.intSelection, 1);
  EXPECT_EQ(args.variableSelection, 2);
  EXPECT_STREQ(args.counterText, " 15x");
}

TEST_F(ArbitraryNamesDialogTest, CancelLeavesTheRecord) {
  ArbitraryNamesArgs args;
  args.intSelection = 1;
  std::strcpy(args.counterText, "3");
  Answer([&](DialogHandle d) {
    platform::FindListControl(d, kItemIntConstList)->clickEntry(0, false);
    platform::SimulateTyping(d, kItemNameCounter, "9");
    platform::SimulateEscape(d);
  });
  EXPECT_EQ(ArbitraryNamesDialog(&args), 0);
  EXPECT_EQ(args.intSelection, 1);
  EXPECT_STREQ(args.counterText, "3");
  EXPECT_EQ(args.intList, nullptr);
}

}  // namespace
}  // namespace calvora
