#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "algebra/engine/rewrites/rule_choice.h"
#include "algebra/engine/simplifier/simp.h"
#include "core/check_log.h"
#include "core/user_services_overlay.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_storage.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::BuildTree;
using test::TreeText;

// Answers the choice dialog from a script and records what it was shown.
class ScriptedDialogs : public test::UserServicesOverlay {
 public:
  explicit ScriptedDialogs(std::deque<int> answers) : answers_(std::move(answers)) {}
  int Answer(int dialogId, DialogArgs& args) override {
    auto* record = test::RecordOf<RuleChoiceArgs>(args);
    if (!record) return -1;
    if (dialogId == kDialogChooseOneOfTwo) return 0;
    if (dialogId != kDialogResultChoice) return -1;
    ++runs;
    shownCounts.push_back(RuleChoices().count);
    firstShown.push_back(RuleChoices().firstShown);
    partText = TreeText(record->shown);
    enabled[kItemNextChoices] = HasNextChoicePage();
    enabled[kItemPreviousChoices] = HasPreviousChoicePage();
    if (answers_.empty()) return 0;
    int a = answers_.front();
    answers_.pop_front();
    return a;
  }

  int runs = 0;
  std::vector<int> shownCounts, firstShown;
  std::string partText;
  std::map<int, bool> enabled;

 private:
  std::deque<int> answers_;
};

// A case theory holding the rules, made current for the test.
class RuleTheory {
 public:
  RuleTheory() : theory_(NewCaseTheory()) { SetTheory(theory_); }
  ~RuleTheory() {
    ClearTheory();
    DisposeObj(theory_);
  }
  ObjHandle Add(const char* lhs, const char* rhs, int kind = kRuleTransform) {
    ObjHandle rule = NewRule(BuildTree(lhs), BuildTree(rhs), kind);
    InsertChild(theory_, ChildCount(theory_), rule);
    return rule;
  }

 private:
  ObjHandle theory_;
};

TEST(Transform, TwoMatchingRulesAskTheScriptedChoice) {
  std::size_t cells = LiveCellCount();
  {
    RuleTheory theory;
    theory.Add("^(`p, 2)", "*(`p, `p)");
    ObjHandle second = theory.Add("^(`p, `n)", "*(`p, ^(`p, +(`n, -(1))))");
    theory.Add("+(`p, `q)", "+(`q, `p)");  // does not match
    ScriptedDialogs dialogs({5, 2});
    ObjHandle result = LookupTrans(UniqueTree(BuildTree("^(x, 2)"))).release();
    EXPECT_EQ(TreeText(result), "*(x, ^(x, +(2, -(1))))");
    EXPECT_EQ(RememberedRule(), second);
    EXPECT_EQ(dialogs.runs, 2);
    EXPECT_EQ(dialogs.shownCounts, (std::vector<int>{2, 2}));
    EXPECT_EQ(dialogs.firstShown, (std::vector<int>{0, 0}));  // no second page to go to
    EXPECT_EQ(dialogs.partText, "^(x, 2)");
    EXPECT_FALSE(dialogs.enabled[kItemNextChoices]);
    EXPECT_FALSE(dialogs.enabled[kItemPreviousChoices]);
    EXPECT_EQ(RuleChoices().count, 0);
    DisposeObj(result);
  }
  EXPECT_EQ(LiveCellCount(), cells);
}

TEST(Transform, CancelOrNoDialogKeepsThePart) {
  RuleTheory theory;
  theory.Add("^(`p, 2)", "*(`p, `p)");
  theory.Add("^(`p, `n)", "1");
  for (int answer : {0, -1}) {
    ScriptedDialogs dialogs({answer});
    RememberConting(theory.Add("a", "b"));
    ObjHandle result = LookupTrans(UniqueTree(BuildTree("^(x, 2)"))).release();
    EXPECT_EQ(TreeText(result), "^(x, 2)");
    EXPECT_FALSE(RememberedRule());
    EXPECT_EQ(dialogs.runs, 1);
    DisposeObj(result);
  }
  // No dialog installed at all: a Cancel, not a loop.
  ObjHandle result = LookupTrans(UniqueTree(BuildTree("^(x, 2)"))).release();
  EXPECT_EQ(TreeText(result), "^(x, 2)");
  DisposeObj(result);
}

TEST(Transform, OneRuleNoneAndNoTheory) {
  {
    RuleTheory theory;
    ObjHandle rule = theory.Add("^(`p, 2)", "*(`p, `p)");
    ScriptedDialogs dialogs({});
    ObjHandle result = TransformManip(BuildTree("^(y, 2)"));
    EXPECT_EQ(TreeText(result), "^(y, 2)");  // x*x, then one simplifier pass
    EXPECT_EQ(RememberedRule(), rule);
    EXPECT_EQ(dialogs.runs, 0);
    DisposeObj(result);
    result = LookupTrans(UniqueTree(BuildTree("z"))).release();
    EXPECT_EQ(TreeText(result), "z");
    EXPECT_FALSE(RememberedRule());
    DisposeObj(result);
  }
  test::CheckLog log;
  ObjHandle result = LookupTrans(UniqueTree(BuildTree("z"))).release();
  EXPECT_TRUE(log.Saw("LookupTrans"));
  DisposeObj(result);
}

TEST(Transform, CollectingStopsAtTwentyAndPages) {
  std::size_t cells = LiveCellCount();
  {
    RuleTheory theory;
    std::vector<ObjHandle> rules;
    for (int i = 0; i < 25; ++i)
      rules.push_back(theory.Add("`p", ("+(`p, " + std::to_string(i) + ")").c_str()));
    ScriptedDialogs dialogs({5, 5, 5, 5, 5, 6, 5, 4});
    ObjHandle result = LookupTrans(UniqueTree(BuildTree("x"))).release();
    EXPECT_EQ(dialogs.shownCounts.front(), kMaxRuleChoices);
    EXPECT_EQ(dialogs.firstShown, (std::vector<int>{0, 4, 8, 12, 16, 16, 12, 16}));
    EXPECT_EQ(TreeText(result), "+(x, 19)");
    EXPECT_EQ(RememberedRule(), rules[19]);
    EXPECT_TRUE(dialogs.enabled[kItemPreviousChoices]);
    EXPECT_FALSE(dialogs.enabled[kItemNextChoices]);
    DisposeObj(result);
  }
  EXPECT_EQ(LiveCellCount(), cells);
}

TEST(Transform, ShownChoices) {
  RuleChoiceList& list = RuleChoices();
  ObjHandle a = BuildTree("a"), b = BuildTree("b");
  list.count = 2;
  list.firstShown = 0;
  list.candidates[0] = a;
  list.candidates[1] = b;
  ScriptedDialogs dialogs({});
  EXPECT_TRUE(HasRuleChoice(1));
  EXPECT_FALSE(HasRuleChoice(2));
  EXPECT_EQ(TreeText(ShownRuleChoice(1)), "b");
  EXPECT_EQ(ShownRuleChoice(2), kNoObj);
  list.count = 0;
  EXPECT_EQ(ChooseOneOfTwo(a, b, "name"), 0);
  EXPECT_EQ(RuleChoices().count, 0);
  DisposeObj(a);
  DisposeObj(b);
}

TEST(Simplifier, AppliesSimplifyRulesInForce) {
  RuleTheory theory;
  theory.Add(";(f, `p)", "+(`p, 1)", kRuleSimplify);
  theory.Add(";(g, `p)", "0", kRuleTransform);  // not the simplifier's
  ObjHandle e = BuildTree("+(;(f, 2), ;(g, 3))");
  ObjHandle s = SimpExpr(UniqueTree(e)).release();
  EXPECT_EQ(TreeText(s), "+(;(g, 3), 3)");
  DisposeObj(s);
}

}  // namespace
}  // namespace calvora
