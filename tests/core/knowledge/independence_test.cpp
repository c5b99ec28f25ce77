#include <gtest/gtest.h>

#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl_init.h"
#include "core/knowledge/declare.h"
#include "core/knowledge/independence.h"
#include "core/nodes/items.h"
#include "core/knowledge/matcher.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "../core_services_fixture.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

TEST(Independence, ConstantsAreMadeOfNumbersAndConstantNames) {
  // @x a variable, @c:1 a declared constant, #n built-ins; j (5) and the graph bound
  // "radius" (72) are constants of the table too; f:5 is a user function.
  const std::pair<const char*, bool> cases[] = {
      {"3", true},           {"2.5", true},          {"#1", true},
      {"#5", true},          {"#72", true},          {"@c:1", true},
      {"*(2, +(#1, @c:1))", true},                    {";(#256, 2)", true},
      {";(@f:5, 2)", true},  {";(#256, @x)", false}, {"@x", false},
      {"x", false},          {"?", false},           {"#16", false},
  };
  for (const auto& [text, constant] : cases) {
    ObjHandle e = BuildTree(text);
    EXPECT_EQ(IsIndependentConstant(e), constant) << text;
    DisposeObj(e);
  }
}

TEST(Independence, TheMatcherUsesTheTest) {
  InitDeclarations();
  ObjHandle radius = BuildTree("#72");
  ObjHandle pattern = MakeWildcard('a');
  EXPECT_TRUE(MatchPattern(radius, pattern));  // a bound constant of the built-in table
  ObjHandle x = BuildTree("@x");
  EXPECT_FALSE(MatchPattern(x, pattern));
  SetBuiltinRefMaker(nullptr);
  for (ObjHandle h : {radius, pattern, x}) DisposeObj(h);
}

struct Dependence : ::testing::Test {
  test::FakeDoc doc;
  test::ScriptedQuestions questions;
  ObjHandle Ref(const char* name) { return MakeVarRef(VarLookupStr(doc.root, name)); }
  void Independence(const char* names, int kind) {
    AppendProp(NewIndependence(BuildTree(names), kind), doc.root);
  }
};

TEST_F(Dependence, DeclaredIndependenceDecidesDerivatives) {
  for (const char* n : {"t", "u", "v", "w", "z"}) DeclareVar(n, 2, doc.root);
  DeclareVar("k", 1, doc.root);
  Independence(",(t, u)", 1);  // t and u are mutually independent
  Independence("w", 2);        // w is independent of all variables
  BuildKnowledge(doc.root);
  SetTheory(doc.root);
  struct Case {
    const char* v;
    const char* x;
    bool independent;
  };
  const Case cases[] = {
      {"t", "u", true}, {"u", "t", true}, {"t", "v", false}, {"v", "z", false},
      {"w", "v", true}, {"v", "w", true}, {"t", "t", false}, {"k", "t", true},
  };
  for (const Case& c : cases) {
    ObjHandle v = Ref(c.v);
    ObjHandle x = Ref(c.x);
    EXPECT_EQ(AreIndependent(v, x), c.independent) << c.v << " " << c.x;
    DisposeObj(v);
    DisposeObj(x);
  }
}

TEST_F(Dependence, FindVarInSkipsExclusionsBuiltinsAndOtherClasses) {
  DeclareVar("m", 3, doc.root);
  DeclareVar("x", 2, doc.root);
  DeclareVar("y", 2, doc.root);
  SetBuiltinCode(DeclareVar("p", 2, doc.root), 1);
  ObjHandle g = NewProp(BuildTree("+(*(p, m), _(x, 2), y, x)"));
  AppendProp(g, doc.root);
  BuildKnowledge(doc.root);
  ObjHandle e = GetChild(g, 0);
  ObjHandle x = Ref("x");
  EXPECT_EQ(TreeText(FindVarIn(e, kNoObj, kNoObj, 0, false)), "_(@x, 2)");
  EXPECT_EQ(TreeText(FindVarIn(e, kNoObj, kNoObj, 3, false)), "@m:3");
  EXPECT_EQ(TreeText(FindVarIn(e, kNoObj, kNoObj, 1, true)), "#1");
  ObjHandle sub = MakeSubscript(Ref("x"), MakeInteger(2));
  EXPECT_EQ(TreeText(FindVarIn(e, sub, x, 0, false)), "@y");
  ObjHandle three = MakeInteger(3);
  EXPECT_EQ(FindVarIn(three, kNoObj, kNoObj, 0, false), kNoObj);
  for (ObjHandle h : {x, sub, three}) DisposeObj(h);
}

}  // namespace
}  // namespace calvora
