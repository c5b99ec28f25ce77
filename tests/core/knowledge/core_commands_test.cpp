#include <gtest/gtest.h>

#include <string>

#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/core_commands.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "../core_services_fixture.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

struct ItemCommands : ::testing::Test {
  test::FakeDoc doc;
  test::ScriptedQuestions questions;

  ObjHandle Given(const char* text, ObjHandle container = kNoObj) {
    ObjHandle g = NewProp(BuildTree(text));
    AppendProp(g, container ? container : doc.root);
    return g;
  }
  std::string Items(ObjHandle c) {
    std::string out;
    for (int i = FirstProp(c); i < ChildCount(c); ++i) {
      ObjHandle item = GetChild(c, i);
      out += out.empty() ? "" : " ";
      out += IsStatement(item) ? TreeText(GetChild(item, 0)) : std::string(1, TypeOf(item));
    }
    return out;
  }
};

TEST_F(ItemCommands, SelectedStatementsMoveIntoANewCaseTheory) {
  ObjHandle a = Given("a");
  ObjHandle b = Given("b");
  Given("c");
  ObjHandle d = Given("d");
  doc.selection = {GetChild(d, 0), b};  // selection order differs from item order
  ObjHandle theory = NewCaseTheoryCmd();
  EXPECT_EQ(Items(doc.root), "a T c");
  EXPECT_EQ(Items(theory), "b d");
  EXPECT_EQ(ParentOf(b), theory);
  EXPECT_EQ(doc.undoDel.size(), 2u);
  EXPECT_EQ(doc.undoIns, std::vector<ObjHandle>{theory});
  EXPECT_EQ(doc.selected, theory);
  (void)a;
}

TEST_F(ItemCommands, StatementsOfTwoTheoriesRaise698) {
  ObjHandle theory = NewCaseTheory();
  AppendProp(theory, doc.root);
  ObjHandle inside = Given("i", theory);
  ObjHandle outside = Given("o");
  doc.selection = {inside, outside};
  EXPECT_EQ(RunGuarded([] { NewCaseTheoryCmd(); }), kMsgNotOneTheory);
  EXPECT_EQ(ParentOf(inside), theory);
  EXPECT_EQ(ParentOf(outside), doc.root);
}

TEST_F(ItemCommands, WithNothingSelectedAnEmptyCaseTheoryIsMade) {
  Given("a");
  ObjHandle theory = NewCaseTheoryCmd();
  EXPECT_EQ(Items(doc.root), "a T");
  EXPECT_EQ(Items(theory), "?");
  EXPECT_EQ(TypeOf(doc.selected), kObjUndefined);
  EXPECT_EQ(doc.undoIns, std::vector<ObjHandle>{theory});
}

TEST_F(ItemCommands, NewItemsGoAfterTheSelectionAndAreSelected) {
  ObjHandle a = Given("a");
  Given("b");
  doc.selection = {a};
  ObjHandle decl = NewDeclarationCmd();
  EXPECT_EQ(Items(doc.root), "a V b");
  EXPECT_EQ(DeclClassOf(decl), 2);
  EXPECT_EQ(doc.selected, GetChild(decl, 0));
  ObjHandle ind = NewIndependenceCmd();
  EXPECT_EQ(Items(doc.root), "a I V b");
  EXPECT_EQ(IndependenceKindButton(ind)->value, 1);
  EXPECT_EQ(doc.undoIns.size(), 2u);
}

TEST_F(ItemCommands, RulesComeFromTheSelectedEquations) {
  ObjHandle eq = Given("=(^(x, 2), *(x, x))");
  ObjHandle other = Given("+(x, 1)");
  doc.selection = {GetChild(eq, 0), other};
  ObjHandle rule = MakeRule();
  EXPECT_EQ(Items(doc.root), "=(^(x, 2), *(x, x)) H +(x, 1)");
  EXPECT_EQ(TreeText(rule), "H(^(x, 2), *(x, x))");
  EXPECT_EQ(doc.selected, rule);
  doc.selection.clear();
  ObjHandle empty = MakeRule();
  EXPECT_EQ(TreeText(empty), "H(?, ?)");
  EXPECT_EQ(doc.selected, GetChild(empty, 0));
}

TEST_F(ItemCommands, TheDefinitionSettingChangesWhichStatementDefines) {
  DeclareVar("x", 2, doc.root);
  ObjHandle first = Given("=(x, 1)");
  ObjHandle second = Given("=(x, 2)");
  BuildKnowledge(doc.root);
  doc.selection = {GetChild(second, 0)};
  SetDefinitionCmd(1);
  EXPECT_TRUE(StatementDataOf(second)->flags & kStatementExecutable);
  EXPECT_FALSE(StatementDataOf(first)->flags & kStatementExecutable);
  SetDefinitionCmd(0);
  EXPECT_FALSE(StatementDataOf(second)->flags & kStatementExecutable);
  EXPECT_GE(doc.invalidations, 2);
}

}  // namespace
}  // namespace calvora
