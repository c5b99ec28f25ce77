#include <gtest/gtest.h>

#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/encode.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_class.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_types.h"
#include "../check_log.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;

TEST(TypeList, CodesAndTraitsComeFromTheOneList) {
  EXPECT_EQ(kObjSum, '+');
  EXPECT_EQ(kObjName, '\'');
  EXPECT_EQ(kObjWildcard, '`');
  EXPECT_EQ(kObjTypeCount, 95);
  EXPECT_TRUE(IsListedType('Z'));
  EXPECT_FALSE(IsListedType('E'));
  EXPECT_FALSE(IsListedType('~'));
  EXPECT_EQ(TypeTraitFlags('n'), kTraitNumber | kTraitLeaf | kTraitText);
  for (char c : std::string("+*,:;<=>[\\]_ACDFHILNOPRSVXY"))
    EXPECT_TRUE(TypeTraitFlags(c) & kTraitRow) << c;
  for (char c : std::string("ACDFGHILNOPRSVXYZ")) EXPECT_TRUE(TypeTraitFlags(c) & kTraitCached) << c;
  EXPECT_FALSE(TypeTraitFlags('G') & kTraitRow);
  EXPECT_FALSE(TypeTraitFlags('M') & kTraitCached);
}

int UnTest(char) { return -1; }
int SumTest(char) { return 1; }

TEST(TypeList, TablesFallBackToTheirDefaultEntry) {
  ObjTypeTable<int (*)(char)> table{UnTest, {{'+', SumTest}}};
  EXPECT_EQ(table['+']('+'), 1);
  EXPECT_EQ(table['*']('*'), -1);
  EXPECT_EQ(table['\x7f'], UnTest);  // outside the 95 entries
  EXPECT_EQ(table['\x05'], UnTest);
  EXPECT_FALSE(table.Install('E', SumTest));  // not a node type
  EXPECT_EQ(table['E'], UnTest);
}

TEST(Traits, FirstChildIndexAndFirstProp) {
  struct Case { char type; int firstChild; int firstProp; };
  const Case cases[] = {{'G', 82, 87}, {'Z', 110, 116}, {'M', 2, 2}, {'T', 1, 1}};
  for (const Case& c : cases) {
    ObjHandle n = NewObj(c.type, 0);
    EXPECT_EQ(FirstChildIndex(n), c.firstChild) << c.type;
    EXPECT_EQ(FirstProp(n), c.firstProp) << c.type;
    DisposeObj(n);
  }
  for (char t : std::string("DFLORSXY")) {
    ObjHandle n = NewObj(t, 0);
    EXPECT_EQ(FirstChildIndex(n), 1) << t;
    DisposeObj(n);
  }
  test::CheckLog log;
  ObjHandle sum = BuildTree("+(a, b)");
  EXPECT_EQ(FirstChildIndex(sum), 0);
  EXPECT_EQ(FirstProp(sum), 0);
  EXPECT_TRUE(log.Saw("FirstProp"));
  DisposeObj(sum);
}

TEST(Traits, OperatorPrecedence) {
  const std::pair<const char*, int> table[] = {
      {"(", 10}, {"f", 20}, {"<=>[\\]", 30}, {"):jlx{", 35}, {"m", 40}, {"+", 50}, {"-", 52},
      {"cd", 54}, {"*", 55}, {"s", 60}, {"/", 65}, {";", 68}, {"!^ap", 80}, {"_", 90},
      {"$%'?`inrv|", 100}, {",ABMQ", 255}};
  for (const auto& [types, prec] : table)
    for (const char* t = types; *t; ++t) EXPECT_EQ(OpPrecedence(*t), prec) << *t;
  UseAlternativePrecedence(true);
  EXPECT_EQ(OpPrecedence('c'), 72);
  EXPECT_EQ(OpPrecedence('d'), 72);
  EXPECT_EQ(OpPrecedence('*'), 55);
  UseAlternativePrecedence(false);
  EXPECT_EQ(OpPrecedence('d'), 54);
}

TEST(Traits, OperandCountOfNewNodes) {
  EXPECT_EQ(NNEwSubObjs('x'), 4);
  EXPECT_EQ(NNEwSubObjs('-'), 1);
  EXPECT_EQ(NNEwSubObjs('/'), 2);
  EXPECT_EQ(NNEwSubObjs('s'), 3);
  EXPECT_EQ(NNEwSubObjs('+'), 2);
  EXPECT_EQ(NNEwSubObjs('i'), 0);
}

TEST(Traits, Predicates) {
  test::TreeBuilder b;
  struct Case { const char* tree; bool zero, signedInt, signedReal, variable, relation, nary; };
  const Case cases[] = {
      {"0", true, true, true, false, false, false},
      {"-(0.0)", true, false, true, false, false, false},
      {"-(3)", false, true, true, false, false, false},
      {"2.5", false, false, true, false, false, false},
      {"@x", false, false, false, true, false, false},
      {"_(@x, 1, @k)", false, false, false, true, false, false},
      {"_(@x, y)", false, false, false, false, false, false},  // an unbound name subscript
      {"_(x, 1)", false, false, false, false, false, false},
      {"=(a, b)", false, false, false, false, true, false},
      {"=(a, b, c)", false, false, false, false, false, false},
      {"*(a, b)", false, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    ObjHandle n = b.Build(c.tree);
    EXPECT_EQ(IsZero(n), c.zero) << c.tree;
    EXPECT_EQ(IsSignedInt(n), c.signedInt) << c.tree;
    EXPECT_EQ(IsSignedReal(n), c.signedReal) << c.tree;
    EXPECT_EQ(IsVariable(n), c.variable) << c.tree;
    EXPECT_EQ(IsRelation(n), c.relation) << c.tree;
    EXPECT_EQ(IsNary(n), c.nary) << c.tree;
    DisposeObj(n);
  }
}

TEST(Traits, ItemPredicatesAreNullSafe) {
  EXPECT_FALSE(IsProp(kNoObj));
  EXPECT_FALSE(IsStatement(kNoObj));
  EXPECT_FALSE(IsTheory(kNoObj));
  ObjHandle given = NewProp(MakeZero()), theory = NewCaseTheory(), graph = NewObj('G', 0);
  EXPECT_TRUE(IsProp(given));
  EXPECT_TRUE(IsStatement(given));
  EXPECT_FALSE(IsStatement(theory));
  EXPECT_TRUE(IsTheory(theory));
  EXPECT_TRUE(IsTheory(graph));
  EXPECT_TRUE(IsGraph(graph));
  EXPECT_TRUE(IsDependent(graph));
  EXPECT_FALSE(IsDependent(given));
  EXPECT_TRUE(IsLeaf(GetChild(given, 0)));
  EXPECT_FALSE(IsTextLeaf(GetChild(given, 0)));
  DisposeObj(given);
  DisposeObj(theory);
  DisposeObj(graph);
}

TEST(Traits, DifferentialDIsTheBuiltIn16) {
  test::TreeBuilder b;
  ObjHandle d = b.Build("#16"), pi = b.Build("#1");
  EXPECT_TRUE(IsDifferentialD(d));
  EXPECT_FALSE(IsDifferentialD(pi));
  EXPECT_EQ(RefBuiltinCode(pi), 1);
  DisposeObj(d);
  DisposeObj(pi);
}

TEST(Classes, GetClassThroughTheTable) {
  test::TreeBuilder b;
  struct Case { const char* tree; int cls; };
  const Case cases[] = {
      {"3", 1}, {"2.5", 1}, {"#1", 1}, {"@c:1", 1}, {"@x", 2}, {"x", 2}, {"m(1, 2)", 3},
      {"+(1, #1)", 1}, {"+(1, @x)", 2}, {"*(@x, m(1, 2))", 3}, {";(#256, 2)", 1},
      {";(#256, @x)", 2}, {"@f:5", 5}, {"@D:4", 4}, {"_(@x, 1)", 2},
  };
  for (const Case& c : cases) {
    ObjHandle n = b.Build(c.tree);
    EXPECT_EQ(GetClass(n), c.cls) << c.tree;
    DisposeObj(n);
  }
}

TEST(Items, ShapesOfItems) {
  ObjHandle rule = NewSimplifyRule(MakeName("l"), MakeName("r"));
  EXPECT_EQ(ChildCount(rule), 2);
  EXPECT_EQ(RuleKindButton(rule)->command, 18433);
  EXPECT_EQ(RuleKindButton(rule)->value, 1);
  EXPECT_EQ(RuleKindButton(rule)->menu, 72);
  ObjHandle transform = NewTransformRule(MakeName("l"), MakeName("r"));
  EXPECT_EQ(RuleKindButton(transform)->command, 18435);
  EXPECT_EQ(RuleKindButton(transform)->value, 3);
  ObjHandle indep = NewIndependence(MakeUndefined(), 2);
  EXPECT_EQ(IndependenceKindButton(indep)->command, 18178);
  ObjHandle decl = MakeVarDecl(MakeName("x"), kClassMatrix);
  EXPECT_EQ(DeclClassOf(decl), 3);
  EXPECT_EQ(DeclData(decl)->classButton.command, 17667);
  EXPECT_EQ(DeclBuiltinCode(decl), 0);
  DeclData(decl)->builtinButton.value = 1023;  // "none"
  EXPECT_EQ(DeclBuiltinCode(decl), 0);
  ObjHandle given = NewProp(MakeName("e"));
  EXPECT_EQ(StatementDataOf(given)->error, 0);
  EXPECT_EQ(StatementDataOf(given)->flags, 0u);
  struct Notebook* nb = reinterpret_cast<struct Notebook*>(&given);
  ObjHandle root = NewMainTheory(nb);
  EXPECT_EQ(TheoryNotebook(root), nb);
  EXPECT_EQ(ChildCount(root), FirstProp(root));
  ObjHandle rootCopy = DupObj(root);
  EXPECT_EQ(TheoryNotebook(rootCopy), nb);
  for (ObjHandle h : {rule, transform, indep, decl, given, root, rootCopy}) DisposeObj(h);
}

}  // namespace
}  // namespace calvora

namespace calvora {
namespace {

TEST(Encode, TheDefaultEntryVisitsTheOperands) {
  static std::string visited;
  visited.clear();
  ASSERT_TRUE(InstallEncodeHandler('\'', [](ObjHandle n) { visited += LeafText(n); }));
  ObjHandle t = test::BuildTree("+(a, *(b, 2), =(c, d))");
  EncodeObj(t);
  EXPECT_EQ(visited, "abcd");
  InstallEncodeHandler('\'', UnEncode);
  DisposeObj(t);
}

TEST(Classes, ItemsHaveNoClass) {
  test::CheckLog log;
  ObjHandle given = NewProp(MakeZero());
  EXPECT_EQ(GetClass(given), kClassVariable);
  EXPECT_TRUE(log.Saw("UnClass"));
  DisposeObj(given);
}

}  // namespace
}  // namespace calvora
