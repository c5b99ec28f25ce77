#include "dialogs/dialogs/get_info_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algebra/commands/steps/conclusions.h"
#include "algebra/record/conclusion.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/items.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "core/text/resstrings.h"
#include "editing/editing_services.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_editing_services.h"
#include "dialogs/name_choice_dialogs_fixture.h"
#include "platform/dialog_host/dialog_host.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct GetInfoCommandTest : testing::NameChoiceFixture {
  ScopedServices<CoreServices> core{NotebookCoreServices()};
  ScopedServices<EditingServices> editing{NotebookEditingServices()};
  Notebook* nb = nullptr;
  std::vector<ObjHandle> trees;

  void SetUp() override {
    NameChoiceFixture::SetUp();
    nb = new Notebook;
    SetCurrentNotebook(nb);
  }
  void TearDown() override {
    ClearCurrentNotebook(true);
    delete nb;
    for (ObjHandle t : trees) DisposeObj(t);
    NameChoiceFixture::TearDown();
  }
  ObjHandle Tree(const char* text) {
    trees.push_back(test::BuildTree(text));
    return trees.back();
  }
  // A statement of the notebook holding the tree.
  ObjHandle Statement(const char* text) {
    ObjHandle s = NewProp(test::BuildTree(text));
    AppendProp(s, nb->root);
    return s;
  }
  // Answers every dialog by its template: the id of each dialog shown is logged, and the
  // script decides how it ends.
  std::vector<int> shown;
  void Script(std::function<void(DialogHandle, int)> script) {
    platform::SetDialogAnswerer([this, script](DialogHandle d, int id) {
      shown.push_back(id);
      script(d, id);
    });
  }
};

TEST_F(GetInfoCommandTest, AMatrixShowsItsTypeClassAndSize) {
  GetInfoState s = InfoAbout(Tree("m(1, 2; 3, 4; 5, 6)"));
  EXPECT_STREQ(s.typeName, GetResString(357));
  EXPECT_EQ(s.matrixRows, 3);
  EXPECT_EQ(s.matrixCols, 2);
  EXPECT_EQ(s.statementCount, -1);
  EXPECT_TRUE(s.hasClass);
  EXPECT_EQ(std::string(s.classText), "menu" + std::to_string(kFirstClassCommand + 2));
  EXPECT_FALSE(s.detailsEnabled);
}

TEST_F(GetInfoCommandTest, WhatTheInfoSays) {
  struct Case {
    const char* tree;
    char explained;  // the type explained
    int subexprs;
    bool hasClass;
    bool details;
  } cases[] = {
      {"((+(a, b, c))", '+', 3, true, false},  // the sum, not its parentheses
      {"x", '\'', 0, false, false},             // an undeclared name has no class
      {"@x", 'v', 0, true, true},               // a variable offers its details
      {"A(+(1, 2))", 'A', 1, false, false},     // a statement has no class
  };
  for (const Case& c : cases) {
    GetInfoState s = InfoAbout(Tree(c.tree));
    EXPECT_EQ(TypeOf(s.object), c.explained) << c.tree;
    EXPECT_EQ(s.subexprCount, c.subexprs) << c.tree;
    EXPECT_EQ(s.hasClass, c.hasClass) << c.tree;
    EXPECT_EQ(s.detailsEnabled, c.details) << c.tree;
    EXPECT_STREQ(s.typeName, GetResString(InfoTypeNameId(c.explained))) << c.tree;
  }
}

TEST_F(GetInfoCommandTest, NothingSelectedRaises827) {
  EXPECT_EQ(RunGuarded([] { GetInfo(); }), kMsgNothingSelected);
  ClearErrorFlag();
}

TEST_F(GetInfoCommandTest, EachSelectedPartGetsItsOwnDialog) {
  ObjHandle a = Statement("+(1, 2)");
  ObjHandle b = Statement("*(x, 3)");
  Select(GetChild(a, 0), kSelWhole);
  Select(GetChild(b, 0), kSelWhole);
  std::vector<std::string> lines;
  Script([&](DialogHandle d, int) {
    lines.push_back(platform::ItemText(d, kItemInfoType));
    platform::SimulateButton(d, 1);
  });
  GetInfo();
  EXPECT_EQ(shown, (std::vector<int>{kDialogGetInfo, kDialogGetInfo}));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0], lines[1]);
}

TEST_F(GetInfoCommandTest, AConclusionListsSevenSourcesAndGoesToTheOneChosen) {
  std::vector<ObjHandle> sources;
  for (int i = 0; i < 9; ++i) sources.push_back(Statement("=(x, 1)"));
  ObjHandle conclusion = NewConclusion(test::BuildTree("=(x, 1)"));
  AppendProp(conclusion, nb->root);
  for (ObjHandle s : sources) AddConting(conclusion, s);

  DependentDetails details = DependentDetailsOf(conclusion);
  EXPECT_EQ(details.sourceCount, 9);
  for (int i = 0; i < kShownSources; ++i) EXPECT_EQ(details.sources[i], sources[i]);

  Select(conclusion, kSelWhole);
  Script([&](DialogHandle d, int id) {
    if (id == kDialogGetInfo) {
      platform::SimulateButton(d, kItemInfoDetails);
    } else {
      platform::SimulateViewClick(d, kItemFirstSourceView, false);  // the first source
    }
  });
  GetInfo();
  EXPECT_EQ(shown, (std::vector<int>{kDialogGetInfo, kDialogDependentDetails}));
  ASSERT_EQ(SelCount(nb->selList), 1);
  EXPECT_EQ(nb->selList.slots[0].obj, sources[0]);
}

}  // namespace
}  // namespace calvora
