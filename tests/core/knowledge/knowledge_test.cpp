#include <gtest/gtest.h>

#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/core_commands.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/knowledge/knowledge.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "../core_services_fixture.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

int RaisedBy(ObjHandle variable) {
  return RunGuarded([&] { GetVarKnowledge(variable); });
}

struct KnowledgeTables : ::testing::Test {
  test::FakeDoc doc;
  test::ScriptedQuestions questions;
  ObjHandle x, v;
  ObjHandle definition, upper, lower, range, element, increment, order;

  ObjHandle Given(const char* text) {
    ObjHandle g = NewProp(BuildTree(text));
    AppendProp(g, doc.root);
    return g;
  }
  // A bound reference to a root declaration, as the knowledge build makes them.
  ObjHandle Ref(ObjHandle decl) { return MakeVarRef(decl); }

  void SetUp() override {
    x = DeclareVar("x", 2, doc.root);
    v = DeclareVar("v", 2, doc.root);
    DeclareBuiltin(doc.root, 1);
    definition = Given("=(x, 3)");
    upper = Given("<(x, 10)");
    lower = Given("[(0, x)");
    range = Given("=(v, :(0, 5))");
    element = Given("=(_(v, 1), 7)");
    increment = Given("=(_(x, d), 0.1)");
    order = Given("=(_(x, o), 4)");
    BuildKnowledge(doc.root);
    SetTheory(doc.root);
  }
};

TEST_F(KnowledgeTables, EntriesHoldDefinitionAndBounds) {
  ObjHandle rx = Ref(x);
  KnowledgeEntry* e = GetVarKnowledge(rx);
  EXPECT_EQ(e->decl, x);
  EXPECT_EQ(e->definition, definition);
  EXPECT_EQ(e->upperBound, upper);
  EXPECT_EQ(e->lowerBound, lower);
  EXPECT_EQ(e->independence, kNoObj);
  ObjHandle lo, hi;
  ASSERT_TRUE(GetVarBounds(rx, &lo, &hi));
  EXPECT_EQ(TreeText(lo), "0");
  EXPECT_EQ(TreeText(hi), "10");
  ObjHandle rv = Ref(v);
  ASSERT_TRUE(GetVarBounds(rv, &lo, &hi));  // "v = 0...5" bounds both ways
  EXPECT_EQ(TreeText(lo), "0");
  EXPECT_EQ(TreeText(hi), "5");
  EXPECT_EQ(GetVarKnowledge(rv)->definition, kNoObj);
  DisposeObj(rx);
  DisposeObj(rv);
}

TEST_F(KnowledgeTables, TheThreeKnowledgeErrors) {
  ObjHandle number = MakeInteger(3);
  ObjHandle name = MakeName("w");
  ObjHandle pi = Ref(FindBuiltinDecl(doc.root, 1));
  ObjHandle late = Ref(DeclareVar("late", 2, doc.root));  // declared after the build
  EXPECT_EQ(RaisedBy(number), kMsgNotDeclaredVariable);
  EXPECT_EQ(RaisedBy(name), kMsgNotDeclaredVariable);
  EXPECT_EQ(RaisedBy(pi), kMsgPredefinedName);
  EXPECT_EQ(RaisedBy(late), kMsgNoKnowledgeEntry);
  EXPECT_EQ(FindVarKnowledge(late), nullptr);  // the finding form never raises
  EXPECT_EQ(FindVarKnowledge(number), nullptr);
  for (ObjHandle h : {number, name, pi, late}) DisposeObj(h);
}

TEST_F(KnowledgeTables, ElementsGetEntriesOfTheirOwn) {
  ObjHandle v1 = MakeSubscript(Ref(v), MakeInteger(1));
  ObjHandle v2 = MakeSubscript(Ref(v), MakeInteger(2));
  EXPECT_EQ(GetVarKnowledge(v1)->definition, element);
  EXPECT_EQ(FindVarKnowledge(v2), nullptr);
  KnowledgeEntry* made = GetVarKnowledge(v2);
  EXPECT_EQ(made->definition, kNoObj);
  EXPECT_EQ(GetVarKnowledge(v2), made);
  EXPECT_EQ(FindVarKnowledge(v2), made);
  DisposeObj(v1);
  DisposeObj(v2);
}

TEST_F(KnowledgeTables, IncrementAndOrderAreLookedUpOnDemand) {
  ObjHandle rx = Ref(x);
  KnowledgeEntry* e = GetVarKnowledge(rx);
  EXPECT_TRUE(e->definitionD.pending);
  EXPECT_TRUE(e->definitionO.pending);
  EXPECT_EQ(GetVarDefinitionD(rx), increment);
  EXPECT_EQ(GetVarDefinitionO(rx), order);
  EXPECT_FALSE(e->definitionD.pending);
  ObjHandle rv = Ref(v);
  EXPECT_EQ(GetVarDefinitionD(rv), kNoObj);
  EXPECT_FALSE(GetVarKnowledge(rv)->definitionD.pending);
  DisposeObj(rx);
  DisposeObj(rv);
}

TEST_F(KnowledgeTables, AnExecutableStatementWinsAndGuessingCanBeOff) {
  ObjHandle second = Given("=(x, 4)");
  BuildKnowledge(doc.root);
  SetTheory(doc.root);
  ObjHandle rx = Ref(x);
  EXPECT_EQ(GetVarKnowledge(rx)->definition, definition);  // the first guess
  EXPECT_TRUE(SetDefinition(second, true, true));
  BuildKnowledge(doc.root);
  SetTheory(doc.root);
  EXPECT_EQ(GetVarKnowledge(rx)->definition, second);
  EXPECT_TRUE(SetDefinition(second, false, true) == false);
  doc.settings.guessDeclarations = 0;
  BuildKnowledge(doc.root);
  SetTheory(doc.root);
  EXPECT_EQ(GetVarKnowledge(rx)->definition, kNoObj);
  EXPECT_FALSE(SetDefinition(upper, true, true));  // "x < 10" defines nothing
  DisposeObj(rx);
}

TEST(SetDefinitionOfATable, ATableStaysADefinition) {
  ObjHandle table = NewOperator(kObjTableFunction, 0, 0);
  EXPECT_TRUE(SetDefinition(table, true, true));
  EXPECT_TRUE(SetDefinition(table, false, true));
  DisposeObj(table);
}

TEST_F(KnowledgeTables, ACaseTheoryInheritsAndOverrides) {
  ObjHandle theory = NewCaseTheory();
  AppendProp(theory, doc.root);
  ObjHandle own = NewProp(BuildTree("=(x, 5)"));
  AppendProp(own, theory);
  BuildKnowledge(doc.root);
  ObjHandle rx = Ref(x);
  ObjHandle rv = Ref(v);
  SetTheory(theory);
  EXPECT_EQ(GetVarKnowledge(rx)->definition, own);
  EXPECT_EQ(GetVarKnowledge(rx)->upperBound, upper);  // inherited
  EXPECT_EQ(GetVarKnowledge(rv)->lowerBound, range);
  SetTheory(doc.root);
  EXPECT_EQ(GetVarKnowledge(rx)->definition, definition);
  DisposeObj(rx);
  DisposeObj(rv);
}

TEST_F(KnowledgeTables, ANameDeclaredOnAnswerIsInEveryTableOfTheSameRebuild) {
  ObjHandle theory = NewCaseTheory();
  AppendProp(theory, doc.root);
  ObjHandle g = NewProp(BuildTree("+(q, 1)"));
  AppendProp(g, theory);
  questions.declare = {{2, 0}, {2, 0}, {2, 0}};  // d and o of the root's givens, then q
  BuildKnowledge(doc.root);
  ObjHandle q = GetChild(GetChild(g, 0), 0);
  ASSERT_EQ(TypeOf(q), kObjVarRef);
  EXPECT_EQ(ParentOf(RefDecl(q)), doc.root);  // declared in the root
  SetTheory(theory);
  EXPECT_EQ(GetVarKnowledge(q)->decl, RefDecl(q));
  SetTheory(doc.root);
  EXPECT_EQ(GetVarKnowledge(q)->decl, RefDecl(q));
}

void Recurse(int* depth) {
  EnterDefinition();
  volatile char frame[512] = {};
  (void)frame;
  if (++*depth < 100000000) Recurse(depth);
  LeaveDefinition();
}

TEST(KnowledgeGuard, DeepDefinitionsRaise676) {
  int depth = 0;
  EXPECT_EQ(RunGuarded([&] { Recurse(&depth); }), kMsgDefinitionTooDeep);
  EXPECT_GT(depth, 100);
}

}  // namespace
}  // namespace calvora
