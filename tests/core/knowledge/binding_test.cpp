#include <gtest/gtest.h>

#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/declare.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "../core_services_fixture.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

// A root that declares x, with a given "x*y" and a case theory that declares y and holds
// the given "x + y".
struct RootAndCase : ::testing::Test {
  test::FakeDoc doc;
  test::ScriptedQuestions questions;  // every question answered with Cancel
  ObjHandle rootX, caseY, rootGiven, caseGiven, caseTheory;

  void SetUp() override {
    rootX = DeclareVar("x", 2, doc.root);
    rootGiven = NewProp(BuildTree("*(x, y)"));
    AppendProp(rootGiven, doc.root);
    caseTheory = NewCaseTheory();
    AppendProp(caseTheory, doc.root);
    caseY = DeclareVar("y", 2, caseTheory);
    caseGiven = NewProp(BuildTree("+(x, y)"));
    AppendProp(caseGiven, caseTheory);
    BuildKnowledge(doc.root);
  }
  ObjHandle Operand(ObjHandle given, int i) { return GetChild(GetChild(given, 0), i); }
};

TEST_F(RootAndCase, RootNamesBindInsideTheCaseTheoryButNotTheOtherWay) {
  EXPECT_EQ(RefDecl(Operand(caseGiven, 0)), rootX);
  EXPECT_EQ(RefDecl(Operand(caseGiven, 1)), caseY);
  EXPECT_EQ(RefDecl(Operand(rootGiven, 0)), rootX);
  EXPECT_EQ(TypeOf(Operand(rootGiven, 1)), kObjName);  // y is declared only in the case
  EXPECT_EQ(TreeText(GetChild(rootGiven, 0)), "*(@x, y)");
}

TEST_F(RootAndCase, DeletedDeclarationsTurnReferencesBackIntoNames) {
  DeleteChildRange(caseTheory, IndexInParent(caseY), IndexInParent(caseY) + 1);
  DeleteChildRange(doc.root, IndexInParent(rootX), IndexInParent(rootX) + 1);
  BuildKnowledge(doc.root);
  EXPECT_EQ(TreeText(GetChild(caseGiven, 0)), "+(x, y)");
  EXPECT_EQ(TreeText(GetChild(rootGiven, 0)), "*(x, y)");
  EXPECT_EQ(TypeOf(Operand(caseGiven, 0)), kObjName);
}

TEST_F(RootAndCase, AnInnerDeclarationShadowsAnOuterOne) {
  ObjHandle caseX = DeclareVar("x", 1, caseTheory);
  BuildKnowledge(doc.root);
  EXPECT_EQ(RefDecl(Operand(caseGiven, 0)), caseX);
  EXPECT_EQ(RefDecl(Operand(rootGiven, 0)), rootX);
  EXPECT_EQ(VarLookupStr(caseTheory, "x"), caseX);
  EXPECT_EQ(VarLookupStr(doc.root, "x"), rootX);
  EXPECT_EQ(VarLookupStr(doc.root, "y"), kNoObj);
}

TEST_F(RootAndCase, MovingTheDeclarationOutOfReachUnbinds) {
  // y's declaration moves into a new case theory inside the case theory: the given that
  // stays outside it loses its binding.
  ObjHandle inner = NewCaseTheory();
  AppendProp(inner, caseTheory);
  TakeChild(caseTheory, IndexInParent(caseY));
  AppendProp(caseY, inner);
  BuildKnowledge(doc.root);
  EXPECT_EQ(TypeOf(Operand(caseGiven, 1)), kObjName);
  EXPECT_STREQ(LeafText(Operand(caseGiven, 1)), "y");
}

TEST_F(RootAndCase, TheDeclaredNameItselfStaysAName) {
  ObjHandle name = GetChild(rootX, 0);
  EXPECT_EQ(BindVarName(name), kObjName);
  EXPECT_EQ(TypeOf(name), kObjName);
}

TEST_F(RootAndCase, UnbindGivesTheDeclaredNameOrAPlaceholder) {
  ObjHandle ref = Operand(caseGiven, 0);
  UnbindVarRef(ref);
  EXPECT_EQ(TypeOf(ref), kObjName);
  EXPECT_STREQ(LeafText(ref), "x");
  ObjHandle unnamed = MakeVarDecl(MakeUndefined(), 2);
  ObjHandle r = MakeVarRef(unnamed);
  UnbindVarRef(r);
  EXPECT_EQ(TypeOf(r), kObjUndefined);
  DisposeObj(r);
  DisposeObj(unnamed);
}

TEST_F(RootAndCase, AGraphsRangesAndItemsBindThroughTheGraph) {
  ObjHandle graph = NewOperator(kObjGraph2D, kGraph2DSlots, 0);
  SetChild(graph, 82, BuildTree("=(x, :(0, y))"));
  AppendProp(graph, caseTheory);
  ObjHandle curve = NewOperator(kObjCurve, 2, 0);
  SetChild(curve, 1, BuildTree("*(x, y)"));
  AppendProp(curve, graph);
  BuildKnowledge(doc.root);
  EXPECT_EQ(TreeText(GetChild(graph, 82)), "=(@x, :(0, @y))");
  EXPECT_EQ(RefDecl(GetChild(GetChild(curve, 1), 1)), caseY);
}

TEST(Binding, BuiltinCodeOfReadsTheDeclaration) {
  ObjHandle decl = MakeVarDecl(MakeName("lg"), 5);
  SetBuiltinCode(decl, 32);
  ObjHandle ref = MakeVarRef(decl);
  EXPECT_EQ(BuiltinCodeOf(ref), 32);
  EXPECT_EQ(getvardef(ref), decl);
  ObjHandle user = MakeVarDecl(MakeName("u"), 2);
  ObjHandle uref = MakeVarRef(user);
  EXPECT_EQ(BuiltinCodeOf(uref), 0);
  ObjHandle name = MakeName("lg");
  EXPECT_EQ(BuiltinCodeOf(name), 0);
  for (ObjHandle h : {ref, decl, uref, user, name}) DisposeObj(h);
}

}  // namespace
}  // namespace calvora
