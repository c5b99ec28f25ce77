#include <gtest/gtest.h>

#include "algebra/commands/install/algebra_install.h"
#include "algebra/commands/manipulations/integrate_commands.h"
#include "algebra/engine/calculus/integrate_support.h"
#include "algebra/commands/manipulations/manip_ops.h"
#include "algebra/engine/calculus/integrate.h"
#include "algebra/integrate_fixture.h"
#include "algebra/record/step.h"
#include "algebra/record/switches.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_tree.h"
#include "support/tree_builder.h"

namespace calvora::integrate_test {
namespace {

using test::TreeText;

struct SubstCase {
  const char* integrand;
  const char* expected;  // the result's text, with the placeholders of Expr
  double lo, hi;
};

struct PartsCase {
  const char* integrand;
  const char* uv;   // u v and v du as the simplifier writes them (placeholders as in Expr)
  const char* vdu;
  double lo, hi;
};

// u v - ∫ v du with (u v)' = f + v du checked numerically, so that the step is right
// whether or not the remaining integral can be done.
TEST_F(IntegrateTest, ByPartsChoosesUInLiateOrder) {
  const PartsCase kCases[] = {
      {"*(@x, ^(`B, @x))", "*(@x, ^(`B, @x))", "^(`B, @x)", -2, 2},  // u = x, dv = e^x
      {"*(@x, ;(`G, @x))", "/(*(^(@x, 2), ;(`G, @x)), 2)", "/(@x, 2)", 0.3, 3},  // u = ln x
      {";(`G, @x)", "*(@x, ;(`G, @x))", "1", 0.3, 3},  // u = ln x, dv = dx
      {"*(^(@x, 2), ;(`H, @x))", "-(*(^(@x, 2), ;(`I, @x)))", "-(*(2, @x, ;(`I, @x)))", -2, 2},
      {"*(^(`B, @x), ;(`I, @x))", "*(^(`B, @x), ;(`I, @x))", "-(*(^(`B, @x), ;(`H, @x)))", -2, 2},
      {";(`P, @x)", "*(@x, ;(`P, @x))", "/(@x, +(^(@x, 2), 1))", -2, 2},  // u = arctan x
  };
  for (const PartsCase& c : kCases) {
    ObjHandle result = IntegrateByParts(IntegralOf(c.integrand));
    ASSERT_EQ(TypeOf(result), kObjSum) << c.integrand << " -> " << TreeText(result);
    ObjHandle uv = GetChild(result, 0);
    ObjHandle rest = GetChild(result, 1);
    ASSERT_TRUE(TypeOf(rest) == kObjNegate && TypeOf(GetChild(rest, 0)) == kObjIntegral) << TreeText(result);
    IntegralForm form;
    ASSERT_TRUE(GetIntegralForm(GetChild(rest, 0), &form)) << TreeText(result);
    ObjHandle vdu = IntegrandCopy(form);
    for (auto [got, want] : {std::pair{uv, c.uv}, std::pair{vdu, c.vdu}}) {
      ObjHandle expected = SimplifyFully(Expr(want));
      EXPECT_EQ(TreeText(got), TreeText(expected)) << c.integrand;
      DisposeObj(expected);
    }
    ObjHandle sum = MakeSum(Expr(c.integrand), DupObj(vdu));
    EXPECT_EQ(DerivativeMismatch(uv, sum, c.lo, c.hi), "") << c.integrand;
    for (ObjHandle h : {result, vdu, sum}) DisposeObj(h);
  }
}

TEST_F(IntegrateTest, ByPartsKeepsConstantFactorsInFront) {
  ObjHandle result = IntegrateByParts(IntegralOf("*(3, @x, ^(`B, *(2, @x)))"));
  ASSERT_EQ(TypeOf(result), kObjProduct) << TreeText(result);
  EXPECT_EQ(TreeText(GetChild(result, 0)), "3");
  ObjHandle F = Integrated(result);  // the remaining ∫ e^(2x)/2 dx is done by the simplifier
  ObjHandle f = Expr("*(3, @x, ^(`B, *(2, @x)))");
  EXPECT_EQ(DerivativeMismatch(F, f, -2, 2), "");
  DisposeObj(F);
  DisposeObj(f);
}

// dv = 1/(2 + 3 e^(5x)) is found in the table (after the user agrees, asked once).
TEST_F(IntegrateTest, ByPartsTakesDvFromTheTable) {
  ScriptedLoadDialog dialog;
  dialog.answers = {1};
  const char* integrand = "/(@x, +(2, *(3, ^(`B, *(5, @x)))))";
  ObjHandle result = IntegrateByParts(IntegralOf(integrand));
  EXPECT_EQ(dialog.calls, 1);
  ASSERT_EQ(TypeOf(result), kObjSum) << TreeText(result);
  ObjHandle uv = GetChild(result, 0);
  IntegralForm form;
  ASSERT_TRUE(GetIntegralForm(GetChild(GetChild(result, 1), 0), &form));
  ObjHandle vdu = IntegrandCopy(form);
  // u = x, so v du is v, the table's logarithm.
  EXPECT_NE(TreeText(vdu).find("#307"), std::string::npos) << TreeText(result);
  ObjHandle sum = MakeSum(Expr(integrand), vdu);
  EXPECT_EQ(DerivativeMismatch(uv, sum, -2, 2), "");
  DisposeObj(sum);
  DisposeObj(result);
}

TEST_F(IntegrateTest, OneCommandAsksForTheTableAtMostOnce) {
  ScriptedLoadDialog dialog;
  dialog.answers = {0, 0};
  // u = x^2 first: dv = sin(x^2) has no antiderivative here; then u = sin(x^2), v = x^3/3.
  ObjHandle result = IntegrateByParts(IntegralOf("*(^(@x, 2), ;(`H, ^(@x, 2)))"));
  EXPECT_EQ(dialog.calls, 1);
  ObjHandle uv = SimplifyFully(Expr("/(*(^(@x, 3), ;(`H, ^(@x, 2))), 3)"));
  EXPECT_EQ(TreeText(GetChild(result, 0)), TreeText(uv));
  DisposeObj(uv);
  DisposeObj(result);
}

TEST_F(IntegrateTest, BySubstitutionFindsTheInnerArgument) {
  const SubstCase kCases[] = {
      {"*(2, @x, ;(`I, ^(@x, 2)))", ";(`H, ^(@x, 2))", -2, 2},              // g = x^2
      {"/(@x, +(^(@x, 2), 1))", nullptr, -2, 2},                          // g = x^2 + 1
      {"*(;(`I, @x), ^(;(`H, @x), 2))", "/(^(;(`H, @x), 3), 3)", -2, 2},  // g = sin x
      {"*(^(`B, ;(`H, @x)), ;(`I, @x))", "^(`B, ;(`H, @x))", -2, 2},      // g = sin x
      {"/(;(`G, @x), @x)", nullptr, 0.3, 3},                              // g = ln x
      {"*(@x, %(+(^(@x, 2), 1)))", nullptr, -2, 2},
      {"*(^(@x, 2), ^(+(^(@x, 3), 1), 4))", nullptr, -1, 1},
  };
  SwitchScope casing(AutoCasingFlag(), 0);
  for (const SubstCase& c : kCases) {
    ObjHandle result = IntegrateBySubst(IntegralOf(c.integrand));
    if (c.expected) {
      ObjHandle expected = Expr(c.expected);
      EXPECT_EQ(TreeText(result), TreeText(expected)) << c.integrand;
      DisposeObj(expected);
    }
    EXPECT_FALSE(HoldsIntegral(result)) << c.integrand << " -> " << TreeText(result);
    ObjHandle f = Expr(c.integrand);
    EXPECT_EQ(DerivativeMismatch(result, f, c.lo, c.hi), "") << c.integrand;
    DisposeObj(result);
    DisposeObj(f);
  }
}

TEST_F(IntegrateTest, TheCommandsRefuseWhatTheyCannotDo) {
  struct Case {
    ObjHandle (*manip)(ObjHandle);
    const char* part;
    int message;
  };
  const Case kCases[] = {
      {IntegrateByParts, "+(@x, 1)", kMsgNotAnIntegral},
      {IntegrateBySubst, "=(@y, @x)", kMsgNotAnIntegral},
      {IntegrateBySubst, "j(0)", kMsgNotAnIntegral},
      {IntegrateBySubst, "j(*(@x, `E, @x))", kMsgNoSubstitution},            // nothing inner
      {IntegrateBySubst, "j(*(;(`H, ^(@x, 2)), `E, @x))", kMsgNoSubstitution},  // no g' there
      {IntegrateByParts, "j(*(5, `E, @x))", kMsgNoPartsChoice},              // nothing depends on x
  };
  for (const Case& c : kCases) {
    DisposeObj(Expr(c.part));  // declares the names once
    std::size_t cells = LiveCellCount();
    ObjHandle part = Expr(c.part);
    EXPECT_EQ(RunGuarded([&] { DisposeObj(c.manip(part)); }), c.message) << c.part;
    ClearErrorFlag();
    // The part and everything built from it are freed once, on the raise.
    EXPECT_FALSE(IsLiveHandle(part)) << c.part;
    EXPECT_EQ(LiveCellCount(), cells) << c.part;
  }
}

TEST_F(IntegrateTest, CommandsAndScriptedNamesAreRegistered) {
  static std::vector<std::string> names;
  names.clear();
  InstallIntegrationCommands([](const char* name, void (*)()) { names.push_back(name); });
  EXPECT_EQ(names, (std::vector<std::string>{"DoIntegrateByParts", "DoIntegrateBySubst"}));
  RegisterIntegrationManipulations();
  const ManipOp* parts = FindManipOp(kStepIntegrateByParts);
  const ManipOp* subst = FindManipOp(kStepIntegrateBySubst);
  ASSERT_TRUE(parts && subst);
  EXPECT_EQ(parts->part, IntegrateByParts);
  EXPECT_EQ(subst->part, IntegrateBySubst);
}

}  // namespace
}  // namespace calvora::integrate_test

#include "algebra/commands/steps/recompute.h"
#include "algebra/manip_engine_fixture.h"
#include "core/nodes/items.h"
#include "core/nodes/placement.h"

namespace calvora::engine_test {
namespace {

class IntegrationCommandTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UnloadIntegralTable();
    integrate_test::DeclareBuiltins(root_);
    RegisterIntegrationManipulations();
  }
  void TearDown() override {
    UnloadIntegralTable();
    EngineTest::TearDown();
  }
  // A given of the integral, its expression selected.
  ObjHandle GivenIntegral(const char* integrand) {
    ObjHandle given = NewProp(integrate_test::IntegralOf(integrand));
    AppendProp(given, root_);
    SelectOnly(GetChild(given, 0));
    return given;
  }
  ObjHandle LastConclusion() {
    ObjHandle last;
    for (ObjHandle item : Items(root_))
      if (TypeOf(item) == kObjConclusion) last = item;
    return last;
  }
};

TEST_F(IntegrationCommandTest, EachCommandMakesAConclusionWithItsStep) {
  struct Case {
    void (*command)();
    std::int32_t kind;
    const char* integrand;
  };
  for (Case c : {Case{DoIntegrateByParts, kStepIntegrateByParts, "*(@x, ;(`H, @x))"},
                 Case{DoIntegrateBySubst, kStepIntegrateBySubst, "*(2, @x, ;(`I, ^(@x, 2)))"}}) {
    // (With automatic casing a replay would name a new constant.)
    SwitchScope casing(AutoCasingFlag(), 0);
    GivenIntegral(c.integrand);
    c.command();
    ObjHandle conclusion = LastConclusion();
    ASSERT_TRUE(conclusion) << c.integrand;
    std::vector<Step> steps = GetSteps(conclusion);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].kind, c.kind);
    // Replaying the step derives the same expression again.
    std::string derived = test::TreeText(GetChild(conclusion, 0));
    EXPECT_TRUE(ReplayConclusion(conclusion));
    EXPECT_EQ(test::TreeText(GetChild(conclusion, 0)), derived);
  }
}

TEST_F(IntegrationCommandTest, ASelectionThatIsNoIntegralShowsItsMessage) {
  ObjHandle given = NewProp(integrate_test::Expr("+(@x, 1)"));
  AppendProp(given, root_);
  SelectOnly(GetChild(given, 0));
  EXPECT_EQ(RunGuarded([] { DoIntegrateByParts(); }), kMsgNotAnIntegral);
  ClearErrorFlag();
  EXPECT_FALSE(LastConclusion());
}

}  // namespace
}  // namespace calvora::engine_test
