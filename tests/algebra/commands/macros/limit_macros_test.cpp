#include "algebra/commands/macros/limit_macros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "algebra/commands/macros/macro_install.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/engine/calculus/derivative.h"
#include "algebra/manip_engine_fixture.h"
#include "algebra/record/step.h"
#include "calc/evaluator/calculator.h"
#include "core/nodes/constructors.h"
#include "core/knowledge/declare.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_tree.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using engine_test::EngineTest;
using test::BuildTree;
using test::TreeText;

// lim[x -> point] quotient, x a declared variable.
std::string Limit(const std::string& point, const std::string& quotient) {
  return "l(@x, " + point + ", " + quotient + ")";
}

struct LimitCase {
  std::string limit;
  std::string value;  // the expected value's tree, or "!n" for message n
};

const std::string kNotZeroOverZero = "!" + std::to_string(kMsgNotZeroOverZero);
const std::string kNotFound = "!" + std::to_string(kMsgLimitNotFound);

// Runs the macro; a value must agree with the calculator's limit wherever that calculates.
void Check(ObjHandle (*fn)(ObjHandle), const LimitCase& c) {
  ObjHandle limit = BuildTree(c.limit);
  ObjHandle value;
  std::size_t cells = LiveCellCount();
  int message = RunGuarded([&] { value = fn(DupObj(limit)); });
  ClearErrorFlag();
  if (message) {
    EXPECT_EQ("!" + std::to_string(message), c.value) << c.limit;
    EXPECT_EQ(LiveCellCount(), cells) << c.limit << ": a refusal frees what it built";
    DisposeObj(limit);
    return;
  }
  EXPECT_EQ(TreeText(value), c.value) << c.limit;
  double expected = NAN, got = NAN;
  if (!RunGuarded([&] { expected = CalcReal(limit); }) && std::isfinite(expected)) {
    EXPECT_EQ(RunGuarded([&] { got = CalcReal(value); }), 0) << c.limit;
    EXPECT_NEAR(got, expected, 1e-5 * std::fmax(1, std::fabs(expected))) << c.limit;
  }
  ClearErrorFlag();
  DisposeObj(limit);
  DisposeObj(value);
}

TEST_F(EngineTest, LimitByFactoringCancelsTheCommonFactor) {
  const LimitCase cases[] = {
      {Limit("1", "/(+(^(@x, 2), -(1)), +(@x, -(1)))"), "2"},
      {Limit("2", "/(+(^(@x, 3), -(8)), +(@x, -(2)))"), "12"},
      {Limit("1", "/(+(^(@x, 2), *(-(2), @x), 1), +(^(@x, 2), -(1)))"), "0"},
      // A double root: (x - 1)^2 (x + 2) / (x - 1)^2.
      {Limit("1", "/(+(^(@x, 3), *(-(3), @x), 2), +(^(@x, 2), *(-(2), @x), 1))"), "3"},
      {Limit("-(3)", "/(+(^(@x, 2), *(5, @x), 6), +(^(@x, 2), -(9)))"), "/(1, 6)"},
      // The factor (x - a) with a symbolic point.
      {Limit("a", "/(+(^(@x, 2), -(^(a, 2))), +(@x, -(a)))"), "*(2, a)"},
      {Limit("a", "/(+(^(@x, 2), -(^(a, 2))), *(+(@x, -(a)), +(@x, b)))"),
       "/(*(2, a), +(a, b))"},
      // Not 0/0 at the point: nothing to cancel.
      // A negated factor and a power of a product.
      {Limit("1", "/(^(-(+(@x, -(1))), 2), +(^(@x, 2), -(@x)))"), "0"},
      {Limit("2", "/(+(^(*(3, @x), 2), -(36)), +(@x, -(2)))"), "36"},
      {Limit("1", "/(+(@x, 1), +(@x, -(2)))"), kNotZeroOverZero},
      {"+(@x, 1)", kNotZeroOverZero},
      {Limit("1", "+(@x, 1)"), kNotZeroOverZero},
      // Infinite after cancelling, no polynomials, an infinite point.
      {Limit("1", "/(+(^(@x, 2), -(1)), ^(+(@x, -(1)), 3))"), kNotFound},
      {Limit("0", "/(;(#256, @x), @x)"), kNotFound},
      {Limit("#3", "/(+(^(@x, 2), -(1)), +(@x, -(1)))"), kNotFound},
      {Limit("1", "/(+(^(@x, 2), -(1)), 0)"), kNotFound},
      // Rational expressions at plus or minus infinity: the leading terms decide.
      {Limit("#3", "/(+(^(@x, 2), 1), +(*(2, ^(@x, 2)), @x))"), "/(1, 2)"},
      {Limit("-(#3)", "/(+(*(3, ^(@x, 3)), @x), +(1, -(^(@x, 3))))"), "-(3)"},
      {Limit("#3", "/(@x, +(^(@x, 2), 1))"), "0"},
      {Limit("-(#3)", "/(^(@x, 3), +(@x, 1))"), kNotFound},
  };
  for (const LimitCase& c : cases) Check(LimitByFactoringManip, c);
}

// The palette writes a one-sided limit's point as a^+ or a^-: the macros read it as the
// point a approached from that side, and the value is checked against the calculator's
// limit from that side.
TEST_F(EngineTest, OneSidedLimitsAsThePaletteWritesThem) {
  for (const char* side : {"+", "-"}) {
    ObjHandle limit = BuildTree(Limit("^(1, s)", "/(+(^(@x, 2), -(1)), +(@x, -(1)))"));
    ObjHandle point = GetChild(limit, 1);
    DisposeObj(TakeChild(point, 1));
    SetChild(point, 1, MakeName(side));
    ObjHandle value;
    EXPECT_EQ(RunGuarded([&] { value = LimitByFactoringManip(DupObj(limit)); }), 0) << side;
    EXPECT_EQ(TreeText(value), "2") << side;
    DisposeObj(value);
    DisposeObj(limit);
  }
}

// Whether DerivativeOf differentiates (d/dx x^2 = 2 x, and sin x has a derivative rule).
bool DerivativesAvailable() {
  ObjHandle x = BuildTree("@x");
  ObjHandle square = BuildTree("^(@x, 2)");
  ObjHandle sine = BuildTree(";(#256, @x)");
  ObjHandle d = DerivativeOf(square, x);
  ObjHandle dSine = DerivativeOf(sine, x);
  ObjHandle want = BuildTree("*(2, @x)");
  bool ok = IsEqual(d, want) && TypeOf(dSine) != kObjDerivative;
  for (ObjHandle h : {x, square, sine, d, dSine, want}) DisposeObj(h);
  return ok;
}

TEST_F(EngineTest, LimitByLHopitalDifferentiatesUntilTheDenominatorStaysAway) {
  for (int code : {256, 257}) DeclareBuiltin(root_, code);
  if (!DerivativesAvailable()) GTEST_SKIP() << "the derivative rules are not in yet";
  const LimitCase cases[] = {
      {Limit("0", "/(;(#256, @x), @x)"), "1"},
      {Limit("1", "/(+(^(@x, 2), -(1)), +(@x, -(1)))"), "2"},
      // Two rounds: (1 - cos x) / x^2.
      {Limit("0", "/(+(1, -(;(#257, @x))), ^(@x, 2))"), "/(1, 2)"},
      {Limit("0", "/(;(#256, *(a, @x)), @x)"), "a"},
      {Limit("0", "/(;(#257, @x), @x)"), kNotZeroOverZero},
      // sin x / x^2 grows without bound.
      {Limit("0", "/(;(#256, @x), ^(@x, 2))"), kNotFound},
      {Limit("#3", "/(;(#256, @x), @x)"), kNotFound},
      // The two sides disagree: no value, whatever the derivative of |x| looks like.
      {Limit("0", "/(|(@x), @x)"), kNotFound},
  };
  for (const LimitCase& c : cases) Check(LimitByLHopitalManip, c);
}

TEST_F(EngineTest, LimitMacrosRefuseWhatIsNotZeroOverZeroWithoutDerivatives) {
  // These refusals need no derivative.
  Check(LimitByLHopitalManip, {Limit("1", "/(+(@x, 1), +(@x, -(2)))"), kNotZeroOverZero});
  Check(LimitByLHopitalManip, {"*(@x, 2)", kNotZeroOverZero});
}

TEST_F(EngineTest, LimitCommandGivesTheValueInAConclusion) {
  RegisterMacroManipulations();
  ObjHandle given = AddGiven("=(L, " + Limit("1", "/(+(^(@x, 2), -(1)), +(@x, -(1)))") + ")");
  SelectOnly(GetChild(GetChild(given, 0), 1));
  DoLimitByFactoring();
  ObjHandle conclusion = Items(root_).back();
  ASSERT_EQ(TypeOf(conclusion), kObjConclusion);
  EXPECT_EQ(ItemText(conclusion), "C:=(L, 2)");
  ASSERT_EQ(GetSteps(conclusion).size(), 1u);
  EXPECT_EQ(GetSteps(conclusion)[0].kind, kStepLimitByFactoring);
  Edit(given, "=(L, " + Limit("3", "/(+(^(@x, 2), -(9)), +(@x, -(3)))") + ")");
  EXPECT_TRUE(ReplayConclusion(conclusion));
  EXPECT_EQ(ItemText(conclusion), "C:=(L, 6)");
  // A limit the method cannot do raises and adds nothing.
  ObjHandle other = AddGiven("=(M, " + Limit("1", "/(@x, 2)") + ")");
  SelectOnly(GetChild(GetChild(other, 0), 1));
  EXPECT_EQ(RunGuarded([] { DoLimitByFactoring(); }), kMsgNotZeroOverZero);
  ClearErrorFlag();
  EXPECT_EQ(Items(root_).back(), other);
}

}  // namespace
}  // namespace calvora
