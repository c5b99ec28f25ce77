#include "core/dialog_args.h"
#include "algebra/commands/manipulations/taylor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "algebra/commands/steps/conclusions.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/derivative_fixture.h"
#include "algebra/eval_util.h"
#include "algebra/record/step.h"
#include "core/knowledge/binding.h"
#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/knowledge/name_list.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/user_services.h"
#include "support/tree_builder.h"

namespace calvora {
namespace {

using test::TreeText;

// One scripted answer of the Taylor dialog: the result, the order text, the names chosen
// in the lists ("" for no choice; no point name: about 0).
struct Answer {
  int result = 1;
  std::string order = "3";
  std::string variable = "x";
  std::string point;
};

// The Taylor dialog answered from a script; what it was offered recorded.
class ScriptedTaylor : public UserServices {
 public:
  int RunDialog(int dialogId, DialogArgs& record) override {
    auto* args = dynamic_cast<TaylorArgs*>(&record);
    if (dialogId != kDialogTaylor || !args) return -1;
    parts.push_back(TreeText(args->part));
    offeredOrders.push_back(args->orderText);
    offeredVariables.push_back(TaylorVariable() ? TreeText(TaylorVariable()) : "");
    MakeTaylorVarList();
    MakeTaylorPointList();
    if (answers.empty()) return -1;
    Answer a = answers.front();
    answers.pop_front();
    std::snprintf(args->orderText, sizeof args->orderText, "%s", a.order.c_str());
    args->variableSelection = IndexOf(a.variable);
    args->pointChoice = a.point.empty() ? 0 : 1;
    args->pointSelection = IndexOf(a.point);
    return a.result;
  }
  void ShowError(int message) override { shown.push_back(message); }

  static int IndexOf(const std::string& name) {
    for (int i = 0; i < PreparedNameCount(); ++i) {
      const char* text = NameTextOf(PreparedName(i));
      if (text && name == text) return i;
    }
    return -1;
  }

  std::deque<Answer> answers;
  std::vector<std::string> parts, offeredOrders, offeredVariables;
  std::vector<int> shown;
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

class TaylorTest : public DerivativeTest {
 protected:
  void SetUp() override {
    DerivativeTest::SetUp();
    RegisterTaylorManipulations();
  }
  void TearDown() override {
    FreeVarListBoxes();
    DerivativeTest::TearDown();
  }

  // The series of the text about the point's text.
  std::string SeriesFault(const char* text, const char* point, int terms, const char* expected) {
    ObjHandle p = Expr(point);
    ObjHandle series = TaylorSeries(Expr(text), x_, p, terms);
    ObjHandle want = Expr(expected);
    std::string fault = test::SameValueAtRandomPoints(series, want);
    if (fault.empty() && HasReal(series)) fault = "not exact: " + TreeText(series);
    DisposeObj(series);
    return fault;
  }
  static bool HasReal(ObjHandle e) {
    if (TypeOf(e) == kObjReal) return true;
    for (int i = 0; i < ChildCount(e); ++i)
      if (HasReal(GetChild(e, i))) return true;
    return false;
  }
  // Runs Taylor on a new given of the text; the new conclusion, or none.
  ObjHandle RunOn(const char* text) {
    ObjHandle given = GetParentOfExpr(Expr(text));
    std::size_t before = Items(root_).size();
    SelectOnly(GetChild(given, 0));
    DoTaylor();
    return Items(root_).size() > before ? Items(root_).back() : kNoObj;
  }
  static ObjHandle GetParentOfExpr(ObjHandle e) { return ParentOf(e); }

  ScriptedTaylor dialogs_;
};

TEST_F(TaylorTest, SeriesOfTheClassicFunctions) {
  struct Case {
    const char* f;
    const char* point;
    int terms;
    const char* series;
  };
  const Case cases[] = {
      {"^(e, x)", "0", 4, "+(1, x, /(^(x, 2), 2), /(^(x, 3), 6))"},
      {";(exp, x)", "0", 3, "+(1, x, /(^(x, 2), 2))"},
      {";(sin, x)", "0", 6, "+(x, -(/(^(x, 3), 6)), /(^(x, 5), 120))"},
      {";(cos, x)", "0", 5, "+(1, -(/(^(x, 2), 2)), /(^(x, 4), 24))"},
      {"/(1, +(1, -(x)))", "0", 5, "+(1, x, ^(x, 2), ^(x, 3), ^(x, 4))"},
      {";(arctan, x)", "0", 4, "+(x, -(/(^(x, 3), 3)))"},
      {";(ln, x)", "1", 4, "+(x, -(1), -(/(^(+(x, -(1)), 2), 2)), /(^(+(x, -(1)), 3), 3))"},
      {"^(x, 3)", "2", 10, "^(x, 3)"},                                   // exact, ends
      {"+(^(x, 3), -(*(2, x)), 5)", "0", 10, "+(^(x, 3), -(*(2, x)), 5)"},
      {"^(x, 3)", "0", 2, "0"},                                          // cut off
      {"*(y, ;(sin, x))", "0", 4, "+(*(y, x), -(/(*(y, ^(x, 3)), 6)))"},  // y held fixed
      {"/(1, x)", "1", 3, "+(1, -(+(x, -(1))), ^(+(x, -(1)), 2))"},
  };
  for (const Case& c : cases) EXPECT_EQ(SeriesFault(c.f, c.point, c.terms, c.series), "") << c.f;
}

// The values of the functions at the point come out exactly: the series of ln x about 1
// ends in its terms, with no ln 1 or log 1 left over.
TEST_F(TaylorTest, SeriesCarryNoElementaryValuesUnworked) {
  ObjHandle p = Expr("1");
  for (const char* f : {";(ln, x)", ";(log, x)", "*(;(exp, x), ;(cos, +(x, -(1))))"}) {
    ObjHandle series = TaylorSeries(Expr(f), x_, p, 3);
    EXPECT_EQ(TreeText(series).find(";(#307, 1)"), std::string::npos) << f << " -> " << TreeText(series);
    EXPECT_EQ(TreeText(series).find(";(#32, 1)"), std::string::npos) << f << " -> " << TreeText(series);
    EXPECT_EQ(TreeText(series).find(";(#257, 0)"), std::string::npos) << f << " -> " << TreeText(series);
    DisposeObj(series);
  }
}

TEST_F(TaylorTest, SeriesAboutANamedPoint) {
  ObjHandle a = Ref("a");
  ObjHandle series = TaylorSeries(Expr("^(x, 2)"), x_, a, 5);
  ObjHandle want = Expr("+(^(a, 2), *(2, a, +(x, -(a))), ^(+(x, -(a)), 2))");
  EXPECT_EQ(test::SameValueAtRandomPoints(series, want), "") << TreeText(series);
  for (ObjHandle h : {a, series}) DisposeObj(h);
}

TEST_F(TaylorTest, NoSeriesAtASingularPoint) {
  for (const char* f : {";(ln, x)", "/(1, x)", "%(x)", ";(cot, x)", ";(f, x)"}) {
    ObjHandle zero = MakeZero();
    ObjHandle e = Expr(f);
    EXPECT_EQ(RunGuarded([&] { DisposeObj(TaylorSeries(e, x_, zero, 3)); }), kMsgTaylorNoSeries) << f;
    DisposeObj(zero);
  }
  ClearErrorFlag();
}

// A quotient whose numerator and denominator both vanish at the point has the series of its
// continuous extension: the two series divided. Order 4 (5 terms), through the command.
TEST_F(TaylorTest, SeriesOfRemovableSingularities) {
  struct Case {
    const char* quotient;
    const char* series;
  };
  const Case cases[] = {
      {"/(+(;(exp, x), -(1)), x)", "+(1, /(x, 2), /(^(x, 2), 6), /(^(x, 3), 24), /(^(x, 4), 120))"},
      {"/(;(sin, x), x)", "+(1, -(/(^(x, 2), 6)), /(^(x, 4), 120))"},
      {"/(+(1, -(;(cos, x))), ^(x, 2))", "+(/(1, 2), -(/(^(x, 2), 24)), /(^(x, 4), 720))"},
      {"/(x, ;(sin, x))", "+(1, /(^(x, 2), 6), /(*(7, ^(x, 4)), 360))"},
      {"/(;(ln, +(1, x)), x)", "+(1, -(/(x, 2)), /(^(x, 2), 3), -(/(^(x, 3), 4)), /(^(x, 4), 5))"},
  };
  for (const Case& c : cases) {
    dialogs_.answers.push_back({1, "4", "x", ""});
    ObjHandle conclusion = kNoObj;
    ASSERT_EQ(RunGuarded([&] { conclusion = RunOn(c.quotient); }), 0) << c.quotient;
    ASSERT_TRUE(conclusion) << c.quotient;
    EXPECT_EQ(test::SameValueAtRandomPoints(GetChild(conclusion, 0), Expr(c.series)), "")
        << c.quotient << " -> " << TreeText(GetChild(conclusion, 0));
    EXPECT_FALSE(HasReal(GetChild(conclusion, 0))) << c.quotient;
  }
  // A true pole keeps its refusal.
  dialogs_.answers.push_back({1, "3", "x", ""});
  ObjHandle given = ParentOf(Expr("/(;(cos, x), x)"));
  SelectOnly(GetChild(given, 0));
  EXPECT_EQ(RunGuarded([] { DoTaylor(); }), kMsgTaylorNoSeries);
  ClearErrorFlag();
}

TEST_F(TaylorTest, TheCommandExpandsAndRecordsItsStep) {
  dialogs_.answers.push_back({1, "4", "x", ""});
  ObjHandle c = RunOn(";(sin, x)");
  ASSERT_TRUE(c);
  EXPECT_EQ(dialogs_.offeredOrders, std::vector<std::string>{"3"});  // 4 terms to start
  EXPECT_EQ(dialogs_.offeredVariables, std::vector<std::string>{"@x"});
  ObjHandle want = Expr("+(x, -(/(^(x, 3), 6)))");
  EXPECT_EQ(test::SameValueAtRandomPoints(GetChild(c, 0), want), "");
  std::vector<Step> steps = GetSteps(c);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].kind, kStepTaylor);
  EXPECT_EQ(steps[0].taylorTerms, 5);
  EXPECT_EQ(steps[0].taylorVar, RefDecl(x_));
  EXPECT_FALSE(steps[0].taylorPoint);
}

TEST_F(TaylorTest, TheDialogLoop) {
  // Cancel: nothing changes.
  dialogs_.answers.push_back({0, "3", "x", ""});
  EXPECT_FALSE(RunOn(";(exp, x)"));
  // No variable chosen: 767, asked again; the point equal to the variable: 766, asked again.
  dialogs_.answers = {{1, "2", "", ""}, {1, "2", "x", "x"}, {1, "2", "x", "a"}};
  ObjHandle c = RunOn(";(exp, x)");
  ASSERT_TRUE(c);
  EXPECT_EQ(dialogs_.shown, (std::vector<int>{kMsgTaylorNoVariable, kMsgTaylorPointIsVariable}));
  // About a: e^a (1 + (x - a) + (x - a)^2 / 2), recorded with both declarations.
  ObjHandle want = Expr("*(^(e, a), +(1, +(x, -(a)), /(^(+(x, -(a)), 2), 2)))");
  EXPECT_EQ(test::SameValueAtRandomPoints(GetChild(c, 0), want), "") << TreeText(GetChild(c, 0));
  Step step = GetSteps(c).at(0);
  EXPECT_EQ(step.taylorTerms, 3);
  EXPECT_EQ(step.taylorPoint, VarLookupStr(root_, "a"));
  EXPECT_TRUE(DependsOn(c, VarLookupStr(root_, "a")));
  EXPECT_TRUE(DependsOn(c, VarLookupStr(root_, "x")));
  // Without a dialog to show, the command counts as cancelled.
  {
    engine_test::EngineEnv noDialogs;
    ScopedServices<AlgebraServices> scoped(noDialogs);
    EXPECT_FALSE(RunOn(";(exp, x)"));
  }
}

TEST_F(TaylorTest, TheCommandRaisesWhereThereIsNoSeries) {
  dialogs_.answers.push_back({1, "3", "x", ""});
  ObjHandle given = ParentOf(Expr(";(ln, x)"));
  std::size_t before = Items(root_).size();
  SelectOnly(GetChild(given, 0));
  EXPECT_EQ(RunGuarded([] { DoTaylor(); }), kMsgTaylorNoSeries);
  EXPECT_EQ(Items(root_).size(), before);
  EXPECT_FALSE(TaylorVariable());
  ClearErrorFlag();
}

TEST_F(TaylorTest, ARelationIsRefused) {
  ObjHandle given = ParentOf(Expr("=(y, ;(sin, x))"));
  SelectOnly(GetChild(given, 0));
  EXPECT_EQ(RunGuarded([] { DoTaylor(); }), kMsgTaylorOfRelation);
  EXPECT_EQ(TreeText(GetErrorObj()), TreeText(GetChild(given, 0)));
  EXPECT_TRUE(dialogs_.parts.empty());
  ClearErrorFlag();
}

TEST_F(TaylorTest, ReplayUsesTheRecordedChoicesWithoutTheDialog) {
  dialogs_.answers.push_back({1, "2", "x", ""});
  ObjHandle c = RunOn(";(exp, x)");
  ASSERT_TRUE(c);
  ObjHandle given = Items(root_).at(Items(root_).size() - 2);
  Edit(given, ";(cos, x)");
  Rebind();
  std::size_t asked = dialogs_.parts.size();
  EXPECT_TRUE(ReplayConclusion(c));
  EXPECT_EQ(dialogs_.parts.size(), asked);  // no dialog
  ObjHandle want = Expr("+(1, -(/(^(x, 2), 2)))");
  EXPECT_EQ(test::SameValueAtRandomPoints(GetChild(c, 0), want), "") << TreeText(GetChild(c, 0));
}

TEST_F(TaylorTest, ClampTaylorOrderKeepsTheOrderInRange) {
  const std::pair<const char*, const char*> cases[] = {
      {"7", "7"}, {"150", "99"}, {"0", "1"}, {"-5", "1"}, {"", "1"}, {"abc", "1"}, {"99", "99"}};
  for (const auto& [typed, kept] : cases) {
    EXPECT_EQ(std::to_string(ClampedTaylorOrder(typed)), kept) << typed;
  }
}

}  // namespace
}  // namespace calvora
