// The calculator over a real notebook root: names bound by the knowledge build, definitions
// read from the knowledge tables, built-ins named through the root's declarations.
#include <gtest/gtest.h>

#include "calc/evaluator/calc_commands.h"
#include "calc/calc_messages.h"
#include "calc/values/calc_stack.h"
#include "calc/evaluator/calculator.h"
#include "core/knowledge/build_knowledge.h"
#include "core/knowledge/declare.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/services.h"
#include "core/errors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

class OneRoot : public CoreServices {
 public:
  OneRoot() {
    MutableCurrentState().curNotebook = notebook();
    root = NewMainTheory(notebook());
  }
  ~OneRoot() override {
    ClearTheory();
    DisposeObj(root);
  }
  Notebook* notebook() { return reinterpret_cast<Notebook*>(&tag_); }
  ScopedCurrentState current_{CurrentState{}};  // the state the double stands in for
  ObjHandle& root = MutableCurrentState().curRoot;

 private:
  int tag_ = 0;
  ScopedServices<CoreServices> scoped_{*this};  // installed while the double lives
};

struct CalcWithKnowledge : ::testing::Test {
  OneRoot doc;

  ObjHandle Given(const char* text) {
    ObjHandle g = NewProp(test::BuildTree(text));
    AppendProp(g, doc.root);
    return g;
  }

  void SetUp() override {
    InitCalculator();
    DeclareVar("f", 5, doc.root);
    DeclareVar("x", 2, doc.root);
    DeclareVar("a", 2, doc.root);
    DeclareBuiltin(doc.root, 1);
    Given("=(;(f, x), +(^(x, 2), 1))");
    Given("=(a, 3)");
  }
};

TEST_F(CalcWithKnowledge, UserFunctionDefinedByADeclarationAndADefinition) {
  ObjHandle question = Given("+(;(f, 3), a)");
  ObjHandle unknown = Given("*(x, 2)");
  BuildKnowledge(doc.root);
  SetTheory(doc.root);
  double value = 0;
  ASSERT_EQ(RunGuarded([&] { value = CalcReal(GetChild(question, 0)); }), 0);
  EXPECT_EQ(value, 13.0);
  EXPECT_EQ(RunGuarded([&] { CalcReal(GetChild(unknown, 0)); }), kMsgUndefinedValue);
  ClearErrorFlag();
  EXPECT_EQ(FindUnknownVar(GetChild(unknown, 0)), GetChild(GetChild(unknown, 0), 0));
  EXPECT_EQ(CalcStackCount(), 0);
}

// A subscripted name is defined by a statement whose left side is that name; a matrix base
// still gives its element, and a name no statement defines has no value.
TEST_F(CalcWithKnowledge, ASubscriptedNameTakesItsDefinitionFromTheTheory) {
  DeclareVar("y", 2, doc.root);
  DeclareVar("M", 3, doc.root);
  DeclareVar("w", 2, doc.root);
  Given("=(_(y, 1), +(^(a, 2), -(3)))");
  Given("=(M, m(4, 5, 6))");
  Given("=(_(M, 2), 100)");  // a claim about M's element, not a new name
  Given("=(_(w, 1), +(_(w, 1), 1))");
  struct Case {
    const char* question;
    int raised;
    double value;
  } cases[] = {
      {"_(y, 1)", 0, 6},
      {"+(_(y, 1), 1)", 0, 7},
      {"_(M, 2)", 0, 5},
      {"_(y, 2)", kMsgCalcNotReal, 0},
      {"_(w, 1)", kMsgDefinitionTooDeep, 0},
  };
  std::vector<ObjHandle> questions;
  for (const Case& c : cases) questions.push_back(Given(c.question));
  BuildKnowledge(doc.root);
  SetTheory(doc.root);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].question);
    double value = 0;
    EXPECT_EQ(RunGuarded([&] { value = CalcReal(GetChild(questions[i], 0)); }), cases[i].raised);
    ClearErrorFlag();
    if (!cases[i].raised) {
      EXPECT_EQ(value, cases[i].value);
    }
  }
  EXPECT_EQ(CalcStackCount(), 0);
}

TEST_F(CalcWithKnowledge, UnCalculateNamesPiThroughTheRootsDeclaration) {
  BuildKnowledge(doc.root);
  SetTheory(doc.root);
  ObjHandle half = test::BuildTree("1.5707963267948966");
  ObjHandle exact = kNoObj;
  ASSERT_EQ(RunGuarded([&] { exact = UnCalculateManip(half); }), 0);
  EXPECT_EQ(test::TreeText(exact), "/(#1, 2)");
  EXPECT_NEAR(CalcReal(exact), 1.5707963267948966, 1e-16);
  DisposeObj(exact);
  DisposeObj(half);
}

}  // namespace
}  // namespace calvora
