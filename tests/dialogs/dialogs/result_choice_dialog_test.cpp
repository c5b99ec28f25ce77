#include "dialogs/dialogs/result_choice_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algebra/engine/rewrites/rule_choice.h"
#include "core/nodes/items.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/knowledge/theory.h"
#include "dialogs/framework/dialog_state.h"
#include "dialogs/name_choice_dialogs_fixture.h"

namespace calvora {
namespace {

using platform::DialogHandle;

struct ResultChoiceDialogTest : testing::NameChoiceFixture {
  void TearDown() override {
    SetChoiceTracker(nullptr);
    ClearChoices();
    NameChoiceFixture::TearDown();
  }
  // Candidates "c0" ... owned by the test's list.
  void Fill(int count) {
    RuleChoiceList& list = RuleChoices();
    list.count = count;
    list.firstShown = 0;
    for (int i = 0; i < count; ++i) list.candidates[i] = test::BuildTree(std::string("c") + static_cast<char>('a' + i));
  }
  static void ClearChoices() {
    RuleChoiceList& list = RuleChoices();
    for (ObjHandle& c : list.candidates) {
      if (c) DisposeObj(c);
      c = kNoObj;
    }
    list.count = list.firstShown = 0;
  }
};

// The Transform command with two matching rules: the dialog shows the part and both
// candidates, no page to turn, and a click on the second view chooses the second rule.
TEST_F(ResultChoiceDialogTest, LookupTransChoosesTheSecondCandidateThroughTheDialog) {
  ObjHandle theory = NewCaseTheory();
  SetTheory(theory);
  InsertChild(theory, ChildCount(theory), NewRule(test::BuildTree("^(`p, 2)"), test::BuildTree("*(`p, `p)"), kRuleTransform));
  ObjHandle second = NewRule(test::BuildTree("^(`p, `n)"), test::BuildTree("+(`p, `n)"), kRuleTransform);
  InsertChild(theory, ChildCount(theory), second);
  bool more = true, back = true;
  std::vector<std::string> top, views[4];
  Answer([&](DialogHandle d) {
    more = platform::ItemEnabled(d, 4205);
    back = platform::ItemEnabled(d, 4206);
    platform::SimulateViewClick(d, 4203, false);  // no candidate there: nothing happens
    testing::NameChoiceFixture::Paint(d);
    testing::NameChoiceFixture::Paint(d);  // uncovered again: the top view still shows the part
    platform::SimulateViewClick(d, 4202, false);
  });
  ObjHandle result = LookupTrans(UniqueTree(test::BuildTree("^(x, 2)"))).release();
  EXPECT_EQ(test::TreeText(result), "+(x, 2)");
  EXPECT_EQ(RememberedRule(), second);
  EXPECT_FALSE(more);
  EXPECT_FALSE(back);
  std::vector<std::string> texts;
  for (auto& d : testing::DrawnViews::drawn) texts.push_back(d.second);
  EXPECT_EQ(texts, (std::vector<std::string>{"^(x, 2)", "*(x, x)", "+(x, 2)", "^(x, 2)", "*(x, x)",
                                              "+(x, 2)"}));
  EXPECT_FALSE(DialogExpr());
  DisposeObj(result);
  ClearTheory();
  DisposeObj(theory);
}

// Five candidates: More shows the fifth alone, Back returns to the first page.
TEST_F(ResultChoiceDialogTest, PagesTurnWithMoreAndBack) {
  Fill(5);
  ObjHandle part = test::BuildTree("p");
  std::vector<std::pair<bool, bool>> paging;  // More, Back per run
  std::vector<std::string> firstViewShows;
  int run = 0;
  Answer([&](DialogHandle d) {
    paging.push_back({platform::ItemEnabled(d, 4205), platform::ItemEnabled(d, 4206)});
    testing::DrawnViews::drawn.clear();
    testing::NameChoiceFixture::Paint(d);
    firstViewShows.push_back(testing::DrawnViews::drawn.size() > 1 ? testing::DrawnViews::drawn[1].second : "");
    switch (run++) {
      case 0: platform::SimulateButton(d, 4205); break;
      case 1:
        platform::SimulateViewClick(d, 4202, false);  // empty on the last page
        platform::SimulateButton(d, 4206);
        break;
      default: platform::SimulateViewClick(d, 4203, false);
    }
  });
  EXPECT_EQ(ChooseRuleResult(part), 2);
  EXPECT_EQ(run, 3);
  EXPECT_EQ(paging, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {true, false}}));
  EXPECT_EQ(firstViewShows, (std::vector<std::string>{"ca", "ce", "ca"}));
  DisposeObj(part);
}

TEST_F(ResultChoiceDialogTest, AReleaseOutsideTheViewNeitherChoosesNorCloses) {
  Fill(2);
  SetChoiceTracker([](oDlgWidget&) { return false; });
  bool stillOpen = false;
  ResultChoiceViews views;
  Answer([&](DialogHandle d) {
    platform::SimulateViewClick(d, 4201, false);
    stillOpen = CurrentDialog() == d;
    platform::SimulateButton(d, 2);
  });
  EXPECT_EQ(ChooseResultDialog(&views), 0);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(views.top, nullptr);
  EXPECT_EQ(views.candidates[0], nullptr);
}

TEST_F(ResultChoiceDialogTest, ClicksOnTheDialogOverAViewAndDoubleClicksChoose) {
  Fill(4);
  struct Case {
    int x, y;
    bool viewDoubleClick;
    int result;
  };
  const Case cases[] = {{20, 200, false, 2}, {600, 383, false, 4}, {0, 0, true, 1}};
  for (const Case& c : cases) {
    ResultChoiceViews views;
    Answer([&](DialogHandle d) {
      platform::SimulateDialogClick(d, 16, 150);  // on the bound: nothing
      platform::SimulateEnter(d);                 // nothing either
      if (c.viewDoubleClick) platform::SimulateViewClick(d, 4201, true);
      else platform::SimulateDialogClick(d, c.x, c.y);
      platform::SimulateEscape(d);
    });
    EXPECT_EQ(ChooseResultDialog(&views), c.result) << c.x << "," << c.y;
  }
}

// The two-candidate form, reached through ChooseOneOfTwo: the name on top, a click on the
// second view answers 2.
TEST_F(ResultChoiceDialogTest, ChooseOneOfTwoAnswersTheClickedView) {
  ObjHandle first = test::BuildTree("a"), second = test::BuildTree("b");
  Answer([&](DialogHandle d) {
    testing::NameChoiceFixture::Paint(d);
    platform::SimulateDialogClick(d, 100, 300);  // over 4458
  });
  EXPECT_EQ(ChooseOneOfTwo(first, second, "f"), 2);
  std::vector<std::string> texts;
  for (auto& d : testing::DrawnViews::drawn) texts.push_back(d.second);
  EXPECT_EQ(texts, (std::vector<std::string>{"f", "a", "b"}));
  Answer([&](DialogHandle d) { platform::SimulateButton(d, 2); });
  EXPECT_EQ(ChooseOneOfTwo(first, second, "f"), 0);
  DisposeObj(first);
  DisposeObj(second);
}

}  // namespace
}  // namespace calvora
