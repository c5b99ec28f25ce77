// Escape may come at any poll of a long computation: whatever the computation had built by
// then must be freed on the way out, so the live cell count returns to where it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "algebra/engine/calculus/derivative.h"
#include "algebra/engine/factoring/factor.h"
#include "algebra/engine/rewrites/rule_choice.h"
#include "algebra/engine/simplifier/expand.h"
#include "algebra/engine/simplifier/simp.h"
#include "algebra/integrate_fixture.h"
#include "algebra/record/switches.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"
#include "support/core_doubles.h"
#include "support/tree_builder.h"

namespace calvora::integrate_test {
namespace {

using test::BuildTree;

struct Operation {
  const char* name;
  std::function<UniqueTree()> run;  // builds its input, runs, returns the result
};

// Runs the operation under a poll that raises 613 at poll `raiseAt` (never when negative);
// returns the number of polls seen and the message raised.
struct Outcome {
  int polls = 0;
  int message = 0;
};
Outcome RunWithPoll(const Operation& op, int raiseAt) {
  Outcome outcome;
  test::AbortPoll poll([&] {
    if (outcome.polls++ == raiseAt) RaiseError(kMsgUserCancelled);
  });
  outcome.message = RunGuarded([&] { op.run(); });
  ClearErrorFlag();
  return outcome;
}

class AbortPollLeak : public IntegrateTest {
 protected:
  void SetUp() override {
    IntegrateTest::SetUp();
    // A Transform rule in the root for the Transform case.
    InsertChild(doc_.root, ChildCount(doc_.root),
                NewTransformRule(BuildTree("^(`p, 2)"), BuildTree("*(`p, `p, 1)")));
  }
  SwitchScope casing_{AutoCasingFlag(), 0};
};

TEST_F(AbortPollLeak, EveryPollIndexOfEveryOperationFreesWhatItBuilt) {
  const Operation kOperations[] = {
      {"simplify",
       [] { return SimpExpr(UniqueTree(BuildTree("*(+(x, 1), +(x, 1), /(+(x, x), 3), ^(y, 2), 3, y)"))); }},
      {"expand", [] { return ExpandExpr(UniqueTree(BuildTree("*(^(+(x, 1), 3), +(x, -(2)), +(y, x))"))); }},
      {"factor a square in two kernels",
       [] { return FactorExpr(UniqueTree(BuildTree("+(^(x, 2), *(2, x, y), ^(y, 2))")), FactorMode{}); }},
      {"factor out a common factor",
       [] { return FactorExpr(UniqueTree(BuildTree("+(*(a, x), *(a, y))")), FactorMode{}); }},
      {"factor in several kernels",
       [] { return FactorExpr(UniqueTree(BuildTree("+(^(x, 4), -(*(5, ^(x, 2))), 4, *(x, y))")), FactorMode{}); }},
      {"differentiate",
       [] {
         UniqueTree e(BuildTree("*(^(x, 3), +(x, 1), ^(+(x, 2), 2))")), x(BuildTree("x"));
         return UniqueTree(DerivativeOf(e.get(), x.get()));
       }},
      {"integrate", [] { return UniqueTree(Integrated(IntegralOf("+(*(3, ^(@x, 2)), *(2, @x), 1)"))); }},
      {"transform", [] { return UniqueTree(TransformManip(BuildTree("^(+(x, 1), 2)"))); }},
  };
  for (const Operation& op : kOperations) {
    RunWithPoll(op, -1);  // a first run fills whatever the operation keeps for later
    std::size_t cells = LiveCellCount();
    Outcome whole = RunWithPoll(op, -1);
    EXPECT_EQ(whole.message, 0) << op.name;
    EXPECT_GT(whole.polls, 0) << op.name << " never polls: the case shows nothing";
    EXPECT_EQ(LiveCellCount(), cells) << op.name << " leaks when it runs to the end";
    for (int k = 0; k < whole.polls; ++k) {
      Outcome cut = RunWithPoll(op, k);
      EXPECT_EQ(cut.message, kMsgUserCancelled) << op.name << " poll " << k;
      EXPECT_EQ(LiveCellCount(), cells) << op.name << " leaks when Escape comes at poll " << k
                                        << " of " << whole.polls;
    }
  }
}

}  // namespace
}  // namespace calvora::integrate_test
