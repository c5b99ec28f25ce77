#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "algebra/algebra_services_overlay.h"
#include "algebra/engine/factoring/factor.h"
#include "algebra/engine/factoring/factor_questions.h"
#include "algebra/engine/simplifier/big_expansion.h"
#include "algebra/engine/simplifier/expand.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/eval_util.h"
#include "algebra/record/step.h"
#include "algebra/record/step_context.h"
#include "algebra/record/switches.h"
#include "core/user_services_overlay.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

// Whether the two expand to the same tree.
bool SameExpansion(ObjHandle a, ObjHandle b) {
  SwitchScope on(AutoSimplifyFlag(), 1);
  ObjHandle ea = ExpandCopy(a).release(), eb = ExpandCopy(b).release();
  bool same = IsEqual(ea, eb);
  DisposeObj(ea);
  DisposeObj(eb);
  return same;
}

struct Case {
  const char* input;
  const char* factored;
  bool expandsBack = true;  // false where factors cancelled
};

// Factors the input in the mode and checks the text, the expansion and the values.
void Check(const Case& c, const FactorMode& mode) {
  ObjHandle input = BuildTree(c.input);
  std::size_t cells = LiveCellCount();
  ObjHandle result = FactorExpr(UniqueTree(DupObj(input)), mode).release();
  EXPECT_EQ(TreeText(result), c.factored) << c.input;
  if (c.expandsBack) {
    EXPECT_TRUE(SameExpansion(input, result)) << c.input;
  }
  EXPECT_EQ(test::SameValueAtRandomPoints(input, result), "") << c.input;
  DisposeObj(result);
  EXPECT_EQ(LiveCellCount(), cells) << c.input;
  DisposeObj(input);
}

TEST(Factor, OverTheRationals) {
  const Case cases[] = {
      {"+(^(x, 2), -(1))", "*(+(x, -(1)), +(x, 1))"},
      {"+(*(2, ^(x, 2)), -(2))", "*(2, +(x, -(1)), +(x, 1))"},
      {"+(^(x, 2), -(*(5, x)), 6)", "*(+(x, -(3)), +(x, -(2)))"},
      {"+(^(x, 3), -(x))", "*(x, +(x, -(1)), +(x, 1))"},
      {"+(^(x, 4), -(1))", "*(+(x, -(1)), +(x, 1), +(^(x, 2), 1))"},
      {"+(^(x, 4), 4)", "*(+(^(x, 2), -(*(2, x)), 2), +(^(x, 2), *(2, x), 2))"},  // Kronecker
      {"+(^(x, 2), *(2, x), 1)", "^(+(x, 1), 2)"},
      {"+(^(x, 3), -(1))", "*(+(x, -(1)), +(^(x, 2), x, 1))"},
      {"+(^(x, 3), 8)", "*(+(x, 2), +(^(x, 2), -(*(2, x)), 4))"},
      {"+(*(12, ^(x, 2)), *(5, x), -(2))", "*(+(*(3, x), 2), +(*(4, x), -(1)))"},
      {"+(^(x, 5), -(^(x, 3)), ^(x, 2), -(1))", "*(+(x, -(1)), ^(+(x, 1), 2), +(^(x, 2), -(x), 1))"},
      {"+(/(x, 2), /(1, 3))", "/(+(*(3, x), 2), 6)"},
      {"+(-(x), -(1))", "-(+(x, 1))"},
      {"+(1, -(^(x, 2)))", "-(*(+(x, -(1)), +(x, 1)))"},
      // Several variables: common factors, homogeneous forms, two squares or cubes.
      {"+(*(6, ^(x, 2), y), *(9, x, ^(y, 2)))", "*(3, x, y, +(*(2, x), *(3, y)))"},
      {"+(^(x, 2), -(^(y, 2)))", "*(+(x, -(y)), +(x, y))"},
      {"+(^(x, 2), -(*(5, x, y)), *(6, ^(y, 2)))", "*(+(x, -(*(3, y))), +(x, -(*(2, y))))"},
      {"+(*(a, x), *(a, y))", "*(a, +(x, y))"},
      {"+(*(^(x, 2), ^(y, 2)), -(^(z, 2)))", "*(+(*(x, y), -(z)), +(*(x, y), z))"},
      {"+(*(8, ^(a, 3)), *(27, ^(b, 3)))", "*(+(*(2, a), *(3, b)), +(*(4, ^(a, 2)), -(*(6, a, b)), *(9, ^(b, 2))))"},
      {"+(%(x), x)", "*(%(x), +(%(x), 1))"},
      // Grouping by the powers of one variable.
      {"+(*(x, y), x, y, 1)", "*(+(y, 1), +(x, 1))"},
      {"+(*(^(x, 2), y), ^(x, 2), -(y), -(1))", "*(+(y, 1), +(x, -(1)), +(x, 1))"},
      {"+(*(a, c), *(a, d), *(b, c), *(b, d))", "*(+(c, d), +(a, b))"},
      // Sums of products: common sums, and what expanding turns into a polynomial.
      {"+(*(x, +(x, 1)), *(2, +(x, 1)))", "*(+(x, 1), +(x, 2))"},
      {"+(^(+(x, 1), 2), -(1))", "*(x, +(x, 2))"},
      {"+(^(;(#256, x), 2), -(1))", "*(+(;(#256, x), -(1)), +(;(#256, x), 1))"},
      // Quotients cancel, relations go side by side, powers factor their base.
      {"/(+(^(x, 2), -(1)), +(x, -(1)))", "+(x, 1)", false},
      {"=(+(^(x, 2), -(1)), 0)", "=(*(+(x, -(1)), +(x, 1)), 0)"},
      {"^(+(^(x, 2), -(1)), 2)", "*(^(+(x, -(1)), 2), ^(+(x, 1), 2))"},
  };
  for (const Case& c : cases) Check(c, FactorMode{});
}

TEST(Factor, IrreduciblesAndNonPolynomialsStayAsTheyAre) {
  const char* unchanged[] = {"+(^(x, 2), 1)", "+(^(x, 2), -(2))", "+(^(x, 4), x, 1)", "+(^(x, 2), y)",
                             "+(;(#256, x), x)", "+(^(x, 2), 0.5)", "x", "3", "+(x, y, z)",
                             "+(^(+(x, 1), 40), -(1))"};  // not multiplied out to be factored
  for (const char* text : unchanged) Check(Case{text, text}, FactorMode{});
}

TEST(Factor, AWholeNumberComesOutAsItsPrimePowers) {
  const Case cases[] = {
      {"12", "*(^(2, 2), 3)"},
      {"-(360)", "-(*(^(2, 3), ^(3, 2), 5))"},
      {"64", "^(2, 6)"},
      {"1000003", "1000003"},  // a prime
      {"1", "1"},
      {"0", "0"},
      {"2000006", "*(2, 1000003)"},
  };
  for (const Case& c : cases) Check(c, FactorMode{});
  FactorMode nice;
  nice.splitFurther = false;
  Check(Case{"12", "12"}, nice);
}

TEST(Factor, NiceTakesOutTheCommonFactorOnly) {
  FactorMode nice;
  nice.splitFurther = false;
  const Case cases[] = {
      {"+(*(2, ^(x, 2)), -(2))", "*(2, +(^(x, 2), -(1)))"},
      {"+(^(x, 3), -(x))", "*(x, +(^(x, 2), -(1)))"},
      {"+(*(6, ^(x, 2), y), *(9, x, ^(y, 2)))", "*(3, x, y, +(*(2, x), *(3, y)))"},
      {"+(^(x, 2), -(1))", "+(^(x, 2), -(1))"},
      {"+(*(-(4), a), -(*(6, b)))", "-(*(2, +(*(2, a), *(3, b))))"},
  };
  for (const Case& c : cases) Check(c, nice);
}

TEST(Factor, OverTheRealsSplitsQuadraticsWithRealRoots) {
  FactorMode reals;
  reals.overReals = true;
  const Case cases[] = {
      {"+(^(x, 2), -(2))", "*(+(x, -(%(2))), +(x, %(2)))"},
      {"+(^(x, 2), -(x), -(1))", "*(+(x, -(/(+(%(5), 1), 2))), +(x, /(+(%(5), -(1)), 2)))", false},
      {"+(*(2, ^(x, 2)), -(6))", "*(2, +(x, -(%(3))), +(x, %(3)))"},
      {"+(^(x, 2), 1)", "+(^(x, 2), 1)"},  // no real roots
  };
  for (const Case& c : cases) Check(c, reals);
}

// A random product of small factors in x and y, as a tree.
std::string RandomProduct(std::mt19937* rng) {
  std::uniform_int_distribution<int> coef(-3, 3), count(2, 3), shape(0, 3);
  auto c = [&](int avoidZero) {
    int v = coef(*rng);
    if (avoidZero && v == 0) v = 1;
    return v < 0 ? "-(" + std::to_string(-v) + ")" : std::to_string(v);
  };
  std::string text = "*(";
  int n = count(*rng);
  for (int i = 0; i < n; ++i) {
    if (i) text += ", ";
    switch (shape(*rng)) {
      case 0: text += "+(*(" + c(1) + ", x), " + c(1) + ")"; break;
      case 1: text += "+(^(x, 2), *(" + c(0) + ", x), " + c(1) + ")"; break;
      case 2: text += "+(x, *(" + c(1) + ", y))"; break;
      default: text += "+(*(" + c(1) + ", x, y), " + c(1) + ")"; break;
    }
  }
  return text + ")";
}

TEST(Factor, RandomProductsFactorBackToTheirValue) {
  std::mt19937 rng(20261226);
  for (int round = 0; round < 60; ++round) {
    std::string text = RandomProduct(&rng);
    ObjHandle product = BuildTree(text);
    ObjHandle expanded;
    {
      SwitchScope on(AutoSimplifyFlag(), 1);
      expanded = ExpandCopy(product).release();
    }
    ObjHandle factored = FactorExpr(UniqueTree(DupObj(expanded)), FactorMode{}).release();
    EXPECT_TRUE(SameExpansion(expanded, factored)) << text << " -> " << TreeText(factored);
    EXPECT_EQ(test::SameValueAtRandomPoints(product, factored), "") << text;
    DisposeObj(product);
    DisposeObj(expanded);
    DisposeObj(factored);
  }
}

// The question Factor asks, with a scripted answer; the factors shown recorded.
class ScriptedQuestions : public test::AlgebraServicesOverlay {
 public:
  int AskSplitOverReals(ObjHandle factor) override {
    shown.push_back(TreeText(factor));
    if (raise) RaiseError(kMsgUserCancelled);
    return answer;
  }
  int answer = kFactorKeep;
  bool raise = false;
  std::vector<std::string> shown;
};

TEST(Factor, AsksOnceWhetherToSplitOverTheRealsAndReplaysTheAnswer) {
  ScriptedQuestions questions;
  const char* text = "*(+(^(x, 2), -(2)), +(^(x, 2), -(3)))";
  for (int answer : {kFactorSplitOverReals, kFactorKeep, -1}) {
    questions.answer = answer;
    questions.shown.clear();
    Step step;
    {
      StepScope scope(&step, false);
      ObjHandle r = FactorManip(BuildTree(text));
      EXPECT_EQ(TreeText(r) == text, answer != kFactorSplitOverReals) << answer;
      DisposeObj(r);
    }
    EXPECT_EQ(questions.shown, std::vector<std::string>{"+(^(x, 2), -(2))"}) << "one question for the part";
    EXPECT_EQ(StepAnswer(step, 0), answer == kFactorSplitOverReals ? 1 : 0);
    // The replay follows the recorded answer and asks nothing.
    questions.shown.clear();
    StepScope replay(&step, true);
    ObjHandle again = FactorManip(BuildTree(text));
    EXPECT_EQ(TreeText(again) == text, answer != kFactorSplitOverReals);
    EXPECT_TRUE(questions.shown.empty());
    DisposeObj(again);
  }
}

// The completion question for a factor of degree 3 or more with no exact factor, answered
// as scripted: the expression it shows and whether its numerically button was enabled.
class ScriptedCompletion : public test::UserServicesOverlay {
 public:
  int Answer(int dialogId, DialogArgs& args) override {
    auto* question = test::RecordOf<BigExpansionQuestion>(args);
    if (dialogId != kDialogBigExpansion || !question) return -1;
    shown.push_back(TreeText(question->expression));
    numericEnabled = BigExpansionNumericAllowed();
    return answer;
  }
  int answer = kBigExpansionNo;
  bool numericEnabled = false;
  std::vector<std::string> shown;
};

// The sums among a product's factors and their degrees in x ("1 1 2": two linear factors
// and a quadratic).
std::string FactorDegrees(ObjHandle e) {
  if (TypeOf(e) != kObjProduct) return TreeText(e);
  std::string out;
  for (int i = 0; i < ChildCount(e); ++i) {
    ObjHandle f = GetChild(e, i);
    if (TypeOf(f) != kObjSum) continue;
    const bool square = TypeOf(GetChild(f, 0)) == kObjPower;
    out += std::string(out.empty() ? "" : " ") + (square ? "2" : "1");
  }
  return out;
}

TEST(Factor, AsksHowToCompleteAFactorWithNoExactFactorAndReplaysTheAnswer) {
  struct Completion {
    const char* text;
    int answer;
    const char* degrees;  // of the result's factors; the input itself when it stays whole
  };
  const Completion kCases[] = {
      {"+(^(z, 3), -(*(4, z)), 1)", kBigExpansionNumeric, "1 1 1"},
      {"+(^(z, 3), -(*(4, z)), 1)", kBigExpansionYes, "+(^(z, 3), -(*(4, z)), 1)"},
      {"+(^(z, 3), -(*(4, z)), 1)", kBigExpansionNo, "+(^(z, 3), -(*(4, z)), 1)"},
      // one real root and a complex pair; the leading coefficient stays outside
      {"+(*(2, ^(x, 3)), -(4))", kBigExpansionNumeric, "1 2"},
      // the rational factor x - 1 is exact; only the cubic left is approximated
      {"+(^(x, 4), -(^(x, 3)), -(*(4, ^(x, 2))), *(5, x), -(1))", kBigExpansionNumeric, "1 1 1 1"},
  };
  ScriptedCompletion questions;
  for (const Completion& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " answered " + std::to_string(c.answer));
    questions.answer = c.answer;
    questions.shown.clear();
    questions.numericEnabled = false;
    Step step;
    ObjHandle input = BuildTree(c.text);
    ObjHandle r;
    {
      StepScope scope(&step, false);
      r = FactorManip(DupObj(input));
    }
    EXPECT_EQ(FactorDegrees(r), c.degrees);
    EXPECT_EQ(questions.shown.size(), 1u);
    EXPECT_TRUE(questions.numericEnabled);
    EXPECT_EQ(test::SameValueAtRandomPoints(input, r), "") << TreeText(r);
    EXPECT_EQ(StepAnswer(step, 0), c.answer);
    // The replay gives the same factors and asks nothing.
    questions.shown.clear();
    StepScope replay(&step, true);
    ObjHandle again = FactorManip(DupObj(input));
    EXPECT_TRUE(IsEqual(again, r)) << TreeText(again);
    EXPECT_TRUE(questions.shown.empty());
    DisposeObj(again);
    DisposeObj(r);
    DisposeObj(input);
  }
}

// The plain factoring and the other Factor commands never ask about completing.
TEST(Factor, OnlyTheFactorCommandAsksHowToComplete) {
  ScriptedCompletion questions;
  questions.answer = kBigExpansionNumeric;
  for (auto manip : {FactorNiceManip, FactorOverRealsManip}) {
    ObjHandle r = manip(BuildTree("+(^(z, 3), -(*(4, z)), 1)"));
    EXPECT_EQ(TreeText(r), "+(^(z, 3), -(*(4, z)), 1)");
    DisposeObj(r);
  }
  EXPECT_TRUE(questions.shown.empty());
}

}  // namespace
}  // namespace calvora
