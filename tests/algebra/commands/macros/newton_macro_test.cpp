#include "algebra/commands/macros/newton_macro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "algebra/commands/macros/macro_install.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/manip_engine_fixture.h"
#include "algebra/record/step.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/decl.h"
#include "core/knowledge/declare.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using engine_test::EngineTest;

class NewtonTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterMacroManipulations();
    DeclareVar("x", 2, root_);
  }
  int Declarations(const char* name) {
    int n = 0;
    for (ObjHandle item : Items(root_)) {
      const char* text = TypeOf(item) == kObjDeclaration ? DeclNameText(item) : nullptr;
      if (text && std::string(text) == name) ++n;
    }
    return n;
  }
  // Runs Solve by Newton on the statement's equation; the new conclusion's root, or NaN.
  double Solve(ObjHandle statement, int* message) {
    SelectOnly(GetChild(statement, 0));
    std::vector<ObjHandle> before = Items(root_);
    *message = RunGuarded([] { DoSolveByNewton(); });
    ClearErrorFlag();
    ObjHandle conclusion;
    for (ObjHandle item : Items(root_))
      if (std::find(before.begin(), before.end(), item) == before.end()) conclusion = item;
    if (*message || !conclusion) return NAN;
    EXPECT_EQ(TypeOf(conclusion), kObjConclusion);
    EXPECT_EQ(GetSteps(conclusion).at(0).kind, kStepSolveByNewton);
    last_ = conclusion;
    return RootOf(conclusion);
  }
  static double RootOf(ObjHandle conclusion) {
    ObjHandle eq = GetChild(conclusion, 0);
    EXPECT_EQ(test::TreeText(GetChild(eq, 0)), "@x");
    ObjHandle v = GetChild(eq, 1);
    return TypeOf(v) == kObjNegate ? -RealValue(GetChild(v, 0)) : RealValue(v);
  }
  ObjHandle SeedGiven() {
    for (ObjHandle item : Items(root_))
      if (ItemText(item).rfind("A:=(@NewtonSeed", 0) == 0) return item;
    return kNoObj;
  }
  ObjHandle last_;
};

TEST_F(NewtonTest, PreparationDeclaresTheNamesOnceAndInsertsTheSeed) {
  ObjHandle equation = AddGiven("=(^(@x, 2), 2)");
  PrepareNewtonSolve(GetChild(equation, 0));
  EXPECT_EQ(Declarations(kNewtonSeedName), 1);
  EXPECT_EQ(Declarations(kNewtonVarName), 1);
  EXPECT_EQ(DeclClassOf(VarLookupStr(root_, kNewtonSeedName)), 2);
  ObjHandle seed = Items(root_).back();
  EXPECT_EQ(ItemText(seed), "A:=(@NewtonSeed, 1)");
  EXPECT_EQ(ObjPtr(seed)->level, ObjPtr(equation)->level + 1);
  // Again: no second declaration, another seed.
  PrepareNewtonSolve(GetChild(equation, 0));
  EXPECT_EQ(Declarations(kNewtonSeedName), 1);
  EXPECT_EQ(Declarations(kNewtonVarName), 1);
  EXPECT_EQ(ItemText(Items(root_).back()), "A:=(@NewtonSeed, 1)");
  // A node in no item has no place.
  ObjHandle loose = test::BuildTree("x");
  EXPECT_EQ(RunGuarded([&] { PrepareNewtonSolve(loose); }), 636);
  ClearErrorFlag();
  DisposeObj(loose);
}

TEST_F(NewtonTest, SolvesFromTheSeedAndFollowsItsChanges) {
  ObjHandle equation = AddGiven("=(^(@x, 2), 2)");
  int message = 0;
  // Without a seed Newton starts at 1.
  EXPECT_NEAR(Solve(equation, &message), std::sqrt(2.0), 1e-12);
  EXPECT_EQ(message, 0);
  PrepareNewtonSolve(GetChild(equation, 0));
  ObjHandle seed = SeedGiven();
  ASSERT_TRUE(seed);
  SetChild(GetChild(seed, 0), 1, MakeInteger(-3));
  BuildKnowledge(root_);
  EXPECT_NEAR(Solve(equation, &message), -std::sqrt(2.0), 1e-12);
  // The replay starts from the seed as it is then.
  SetChild(GetChild(seed, 0), 1, MakeInteger(5));
  BuildKnowledge(root_);
  ObjHandle conclusion = last_;
  EXPECT_TRUE(ReplayConclusion(conclusion));
  EXPECT_NEAR(RootOf(conclusion), std::sqrt(2.0), 1e-12);
}

TEST_F(NewtonTest, RefusesWhatHasNoRoot) {
  const struct {
    const char* equation;
    int message;
  } cases[] = {
      {"=(^(@x, 2), -(1))", kMsgNewtonNoRoot},  // no real root
      {"=(2, 3)", kMsgNewtonNoRoot},             // nothing to solve for
      {"<(^(@x, 2), 2)", kMsgNotAnEquation},
      {"+(@x, 2)", kMsgNotAnEquation},
  };
  for (const auto& c : cases) {
    ObjHandle statement = AddGiven(c.equation);
    int message = 0;
    EXPECT_TRUE(std::isnan(Solve(statement, &message))) << c.equation;
    EXPECT_EQ(message, c.message) << c.equation;
  }
}

}  // namespace
}  // namespace calvora
