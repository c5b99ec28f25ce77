#include "dialogs/dialogs/declare_name_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/knowledge/builtin_table.h"
#include "core/nodes/constructors.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "dialogs/framework/dialog_state.h"
#include "dialogs/name_choice_dialogs_fixture.h"
#include "platform/system/codepage.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct Member {
  int dialogId;
  int userDefined;  // the button that answers user-defined (1: OK)
  int classList;
  int view;
};
const Member kMembers[] = {
    {4106, 1, 2408, 2407}, {4107, 2663, 2665, 2664}, {4108, 2920, 2922, 2921}, {4109, 3177, 3179, 3178}};

using DeclareNameDialogTest = testing::NameChoiceFixture;

TEST_F(DeclareNameDialogTest, UserDefinedAnswerReadsTheClassBack) {
  for (const Member& m : kMembers) {
    DeclNameArgs args;
    args.declClass = 5;
    int shown = -2;
    Answer([&](DialogHandle d) {
      shown = platform::ComboSelection(d, m.classList);
      platform::SimulateComboChoice(d, m.classList, 2);  // matrix
      platform::SimulateButton(d, m.userDefined);
    });
    EXPECT_EQ(DeclareNameDialog(m.dialogId, &args), kDeclUserDefined) << m.dialogId;
    EXPECT_EQ(shown, 4) << m.dialogId;  // "함수" for the proposed function class
    EXPECT_EQ(args.declClass, 3) << m.dialogId;
  }
}

TEST_F(DeclareNameDialogTest, CancelAndEscapeAnswerThreeAndKeepTheClass) {
  for (const Member& m : kMembers) {
    for (bool escape : {false, true}) {
      DeclNameArgs args;
      args.declClass = 2;
      Answer([&](DialogHandle d) {
        platform::SimulateComboChoice(d, m.classList, 0);
        if (escape) platform::SimulateEscape(d);
        else platform::SimulateButton(d, 2);
      });
      EXPECT_EQ(DeclareNameDialog(m.dialogId, &args), kDeclCancelled) << m.dialogId;
      EXPECT_EQ(args.declClass, 2);
    }
  }
}

TEST_F(DeclareNameDialogTest, PredefinedButtonsAnswerOneFiveSixWithTheListedClass) {
  const int buttons[] = {3173, 3174, 3175};
  const int results[] = {1, 5, 6};
  for (int k = 0; k < 3; ++k) {
    DeclNameArgs args;
    args.declClass = 2;
    Answer([&](DialogHandle d) {
      platform::SimulateComboChoice(d, 3179, 0);
      platform::SimulateButton(d, buttons[k]);
    });
    EXPECT_EQ(DeclareNameDialog3(&args), results[k]);
    EXPECT_EQ(args.declClass, 1);
  }
}

TEST_F(DeclareNameDialogTest, EnterAnswersOnlyWhereOkIsTheUserDefinedButton) {
  DeclNameArgs args;
  args.declClass = 2;
  Answer([](DialogHandle d) { platform::SimulateEnter(d); });
  EXPECT_EQ(DeclareNameDialog0(&args), kDeclUserDefined);
  for (int id : {4107, 4108, 4109}) {
    bool stillOpen = false;
    Answer([&](DialogHandle d) {
      platform::SimulateEnter(d);
      stillOpen = CurrentDialog() == d;
      platform::SimulateButton(d, 2);
    });
    EXPECT_EQ(DeclareNameDialog(id, &args), kDeclCancelled) << id;
    EXPECT_TRUE(stillOpen) << id;
  }
}

TEST_F(DeclareNameDialogTest, AnUnknownMemberCannotBeMade) {
  DeclNameArgs args;
  EXPECT_EQ(DeclareNameDialog(4110, &args), -1);
}

// The engine's question reaches the member that fits the name, with the class it proposes,
// the name in the view and the built-in named beside its button.
TEST_F(DeclareNameDialogTest, QueryDeclOpensTheFittingMemberOverTheName) {
  struct Case {
    const char* tree;  // the name is the first leaf
    const char* text;
    int dialogId;
    int classList;
    int proposedIndex;
  };
  const Case cases[] = {
      {"*(zq, ( (x))", "zq", 4106, 2408, 4},  // before a parenthesised group: function
      {"zq", "zq", 4106, 2408, 1},
      {"=(ln, ( (m(1, 1, 2)))", "ln", 4107, 2665, 2},  // equal to a matrix: matrix
  };
  for (const Case& c : cases) {
    ObjHandle tree = test::BuildTree(c.tree);
    ObjHandle name = TypeOf(tree) == kObjName ? tree : GetChild(tree, 0);
    int opened = 0, shown = -2;
    bool userDefinedEnabled = false;
    std::string label;
    std::vector<std::string> viewShows;
    Answer([&](DialogHandle d) {
      opened = platform::HostedDialogId(d);
      shown = platform::ComboSelection(d, c.classList);
      userDefinedEnabled = platform::ItemEnabled(d, 2663);
      label = platform::AnsiToUtf8(platform::ItemText(d, 2666));
      testing::NameChoiceFixture::Paint(d);
      platform::SimulateComboChoice(d, c.classList, 0);
      platform::SimulateButton(d, c.dialogId == 4106 ? 1 : 2661);
    });
    int declClass = 0;
    int result = QueryDecl(name, &declClass);
    EXPECT_EQ(opened, c.dialogId) << c.tree;
    EXPECT_EQ(shown, c.proposedIndex) << c.tree;
    EXPECT_EQ(declClass, 1) << c.tree;
    ASSERT_FALSE(testing::DrawnViews::drawn.empty()) << c.tree;
    EXPECT_EQ(testing::DrawnViews::drawn.back().second, test::TreeText(name));
    if (c.dialogId == 4107) {
      EXPECT_EQ(result, kDeclFirstBuiltin);
      EXPECT_TRUE(userDefinedEnabled);
      std::string want = "menu" + std::to_string(FindBuiltinDef(kBuiltinLn)->commandId);
      EXPECT_EQ(label.rfind(want + " 처럼", 0), 0u) << label;
    } else {
      EXPECT_EQ(result, kDeclUserDefined);
    }
    EXPECT_FALSE(DialogExpr());
    testing::DrawnViews::drawn.clear();
    DisposeObj(tree);
  }
}

// The labels name the built-ins of the last question; a label without a built-in gets the
// empty text in place of its "%s".
TEST_F(DeclareNameDialogTest, LabelsNameTheBuiltinsOfTheLastQuestion) {
  Answer([](DialogHandle d) { platform::SimulateButton(d, 2); });
  ObjHandle name = MakeName("ln");
  int declClass = 0;
  EXPECT_EQ(QueryDecl(name, &declClass), kDeclCancelled);
  DisposeObj(name);
  std::string first, second, third;
  bool userDefinedEnabled = false;
  Answer([&](DialogHandle d) {
    first = platform::AnsiToUtf8(platform::ItemText(d, 3180));
    second = platform::AnsiToUtf8(platform::ItemText(d, 3181));
    third = platform::AnsiToUtf8(platform::ItemText(d, 3182));
    userDefinedEnabled = platform::ItemEnabled(d, 3177);
    platform::SimulateButton(d, 2);
  });
  DeclNameArgs args;
  EXPECT_EQ(DeclareNameDialog3(&args), kDeclCancelled);
  std::string want = "menu" + std::to_string(FindBuiltinDef(kBuiltinLn)->commandId);
  EXPECT_EQ(first, want + " 처럼 행동하는 미리 지정된 이름으로 선언");
  EXPECT_EQ(second, " 처럼 행동하는 미리 지정된 이름으로 선언");
  EXPECT_EQ(third, second);
  EXPECT_TRUE(userDefinedEnabled);
}

}  // namespace
}  // namespace calvora
