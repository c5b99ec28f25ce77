#include "dialogs/dialogs/taylor_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/core_services_fixture.h"
#include "core/nodes/equality.h"
#include "core/knowledge/name_list.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "core/services.h"
#include "dialogs/framework/calc_dialog_link.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/framework/dialog_state.h"
#include "dialogs/framework/dialog_widget.h"
#include "dialogs/dialogs_services_fake.h"
#include "platform/dialog_host/list_control.h"

namespace calvora {
namespace {

using platform::DialogHandle;

std::vector<int> gShown;

// The Taylor command's dialog as the shell's user services run it (made after the message
// recorder, so that it sits on top of it).
using TaylorDialogsAsTheShellRunsThem = testing::ShellDialogs;

struct TaylorDialogTest : testing::DialogFixture {
  test::FakeDoc doc;
  // AskTaylorOptions is called here outside a Taylor command: the choice it leaves is freed
  // with the fixture, before the notebook whose names it refers to.
  TaylorChoiceScope choice;
  testing::MessageRecorder messages{gShown};
  ScopedServices<UserServices> useMessages{messages};
  TaylorDialogsAsTheShellRunsThem dialogs;
  ObjHandle part;

  void SetUp() override {
    DialogFixture::SetUp();
    SetDialogTemplateLoader([](int id, platform::DialogTemplate& out) { return platform::LoadDialogTemplate(id, out); });
    DeclareVar("x", 2, doc.root);
    DeclareVar("a", 1, doc.root);
    BuildKnowledge(doc.root);
    SetTheory(doc.root);
    gShown.clear();
    PrepVarListBox(true, true, false, false);
    part = DupObj(PreparedName(IndexOf("x")));
  }
  void TearDown() override {
    DisposeObj(part);
    FreeVarListBoxes();
    DialogFixture::TearDown();
  }
  static int IndexOf(const char* name) {
    for (int i = 0; i < PreparedNameCount(); ++i)
      if (const char* text = NameTextOf(PreparedName(i)); text && std::string(text) == name) return i;
    return -1;
  }
  static void Choose(DialogHandle d, int listId, const char* name, bool doubleClick = false) {
    platform::FindListControl(d, listId)->clickEntry(IndexOf(name), doubleClick);
  }
  static std::string Text(DialogHandle d, int id) { return platform::ItemText(d, id); }
};

TEST_F(TaylorDialogTest, FirstOpenShowsOrderThreeAndFourTermsAboutZero) {
  int terms = kTaylorStartTerms;
  ObjHandle shown;
  Answer([&](DialogHandle d) {
    shown = DialogExpr();
    EXPECT_EQ(Text(d, kItemTaylorOrder), "3");
    EXPECT_EQ(Text(d, kItemTaylorTerms), "4");
    EXPECT_EQ(platform::CheckState(d, kItemTaylorAboutZero), platform::kChecked);
    EXPECT_FALSE(platform::ItemEnabled(d, kItemTaylorAboutName));
    EXPECT_EQ(platform::FindListControl(d, kItemTaylorVariables)->count(), PreparedNameCount());
    platform::SimulateButton(d, 2);
  });
  EXPECT_FALSE(AskTaylorOptions(part, &terms));
  EXPECT_EQ(shown, part);
  EXPECT_EQ(terms, kTaylorStartTerms);  // Cancel changes nothing
}

TEST_F(TaylorDialogTest, TheOrderFieldStaysWithinOneToNinetyNine) {
  struct Case {
    const char* typed;
    const char* order;
    const char* terms;
  };
  const Case cases[] = {{"0", "1", "2"}, {"-4", "1", "2"}, {"q", "1", "2"}, {"150", "99", "100"}, {"7", "7", "8"}};
  TaylorArgs args;
  std::snprintf(args.orderText, sizeof args.orderText, "3");
  Answer([&](DialogHandle d) {
    for (const Case& c : cases) {
      platform::SimulateTyping(d, kItemTaylorOrder, c.typed);
      EXPECT_EQ(Text(d, kItemTaylorOrder), c.order) << c.typed;
      EXPECT_EQ(Text(d, kItemTaylorTerms), c.terms) << c.typed;
    }
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(TaylorDialog(&args), 1);
  EXPECT_STREQ(args.orderText, "7");
}

TEST_F(TaylorDialogTest, APointNameTurnsThePointChoiceAndZeroTurnsItBack) {
  TaylorArgs args;
  Answer([&](DialogHandle d) {
    Choose(d, kItemTaylorPoints, "a");
    EXPECT_EQ(platform::CheckState(d, kItemTaylorAboutName), platform::kChecked);
    EXPECT_EQ(platform::CheckState(d, kItemTaylorAboutZero), platform::kUnchecked);
    platform::SimulateButton(d, kItemTaylorAboutZero);
    EXPECT_EQ(platform::CheckState(d, kItemTaylorAboutZero), platform::kChecked);
    EXPECT_EQ(platform::CheckState(d, kItemTaylorAboutName), platform::kUnchecked);
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(TaylorDialog(&args), 1);
  EXPECT_EQ(args.pointChoice, 0);
  EXPECT_EQ(args.pointSelection, IndexOf("a"));  // the list keeps its choice
}

TEST_F(TaylorDialogTest, ADoubleClickInAListOnlySelects) {
  TaylorArgs args;
  Answer([&](DialogHandle d) {
    Choose(d, kItemTaylorVariables, "a", true);
    EXPECT_EQ(Dialogs().result, -1);
    EXPECT_FALSE(DoubleClickFlag());
    platform::SimulateButton(d, 1);
  });
  EXPECT_EQ(TaylorDialog(&args), 1);
  EXPECT_EQ(args.variableSelection, IndexOf("a"));
}

TEST_F(TaylorDialogTest, TheEngineTakesFiveTermsTheVariableAndThePoint) {
  int terms = kTaylorStartTerms;
  Answer([&](DialogHandle d) {
    platform::SimulateTyping(d, kItemTaylorOrder, "4");
    EXPECT_EQ(Text(d, kItemTaylorTerms), "5");
    Choose(d, kItemTaylorVariables, "x");
    Choose(d, kItemTaylorPoints, "a");
    platform::SimulateButton(d, 1);
  });
  ASSERT_TRUE(AskTaylorOptions(part, &terms));
  EXPECT_EQ(terms, 5);
  EXPECT_TRUE(IsEqual(TaylorVariable(), PreparedName(IndexOf("x"))));
  EXPECT_TRUE(IsEqual(TaylorPoint(), PreparedName(IndexOf("a"))));
}

TEST_F(TaylorDialogTest, TheManipulationExpandsWithTheAnswers) {
  Answer([&](DialogHandle d) {
    platform::SimulateTyping(d, kItemTaylorOrder, "4");
    platform::SimulateButton(d, 1);
  });
  ObjHandle result = TaylorManip(MakePower(DupObj(part), MakeInteger(2)));
  EXPECT_TRUE(gShown.empty());
  ObjHandle want = MakePower(DupObj(part), MakeInteger(2));
  EXPECT_TRUE(IsEqual(result, want));  // x^2 is its own series of 5 terms about 0
  DisposeObj(want);
  DisposeObj(result);
}

TEST_F(TaylorDialogTest, WithoutAVariableTheMessageShowsAndTheDialogOpensAgain) {
  std::vector<std::string> orders;
  int runs = 0;
  platform::SetDialogAnswerer([&](DialogHandle d, int) {
    orders.push_back(Text(d, kItemTaylorOrder));
    if (runs++ == 0) {
      EXPECT_EQ(platform::FindListControl(d, kItemTaylorVariables)->currentSelection(), -1);
      platform::SimulateTyping(d, kItemTaylorOrder, "6");
      platform::SimulateButton(d, 1);
    } else {
      EXPECT_EQ(Text(d, kItemTaylorTerms), "4");  // the label keeps its text until edited
      platform::SimulateButton(d, 2);
    }
  });
  ObjHandle result = TaylorManip(MakeInteger(5));  // a part with no variable of its own
  EXPECT_EQ(gShown, (std::vector<int>{kMsgTaylorNoVariable}));
  EXPECT_EQ(orders, (std::vector<std::string>{"3", "6"}));
  EXPECT_EQ(TypeOf(result), kObjInteger);  // Cancel gives the part back
  EXPECT_EQ(IntValue(result), 5);
  DisposeObj(result);
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

TEST_F(TaylorDialogTest, APointEqualToTheVariableIsRefusedAndAskedAgain) {
  int runs = 0;
  platform::SetDialogAnswerer([&](DialogHandle d, int) {
    if (runs++ == 0) {
      Choose(d, kItemTaylorPoints, "x");
      platform::SimulateButton(d, 1);
    } else {
      EXPECT_EQ(platform::CheckState(d, kItemTaylorAboutZero), platform::kChecked);  // back to zero
      platform::SimulateButton(d, 2);
    }
  });
  ObjHandle result = TaylorManip(DupObj(part));
  EXPECT_EQ(gShown, (std::vector<int>{kMsgTaylorPointIsVariable}));
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(IsEqual(result, part));
  DisposeObj(result);
}

}  // namespace
}  // namespace calvora
