// The guided lessons C1 to G5 through the Examples menu: run to their end with every step
// continued, each leaves its statements in the notebook (checked as text) and the working
// switches as they were; cancelled on a middle step, each leaves the settings as before.
#include "algebra/commands/steps/recompute.h"
#include "algebra/engine/numbers/number_form.h"
#include "notebook/current_notebook.h"
#include "core/nodes/obj_traits.h"
#include "graphs/plots/curve_item.h"
#include "shell/startup/lesson_fixture.h"

namespace calvora {
namespace {

using test::LessonsFromTheMenu;

// An item as text: its type letter and its expression; a theory ('T', 'G', 'Z') as its
// letter and the letters of its items (with their expressions for a case theory).
std::string ItemText(ObjHandle item) {
  std::string out(1, static_cast<char>(TypeOf(item)));
  if (IsTheory(item)) {
    const bool graph = IsGraph(item);
    out += "[";
    for (int i = FirstProp(item); i < ChildCount(item); ++i) {
      ObjHandle child = GetChild(item, i);
      out += graph ? std::string(1, static_cast<char>(TypeOf(child))) : (i > FirstProp(item) ? "; " : "") + ItemText(child);
    }
    return out + "]";
  }
  return ChildCount(item) ? out + " " + test::TreeText(GetChild(item, 0)) : out;
}

struct NewLesson {
  int command;
  int steps;  // step dialogs shown
  std::vector<std::string> statements;
  int boxes;  // message boxes (see below)
};

// A 2-D graph's items: its axes and grid ('Q', 'V', 'X', 'R') and its plots ('L' curves,
// 'S' scatter); a 3-D graph's the same with 'D' surfaces. The commands bind the names the
// lesson typed ('@'); the notebook's questions about new names are answered with OK.
// Where a result falls short of what the lesson teaches, the fault is the command's, not
// the lesson's, and the comment says so.
const NewLesson kNewLessons[] = {
    // The cubic has no rational factor: Factor asks how to complete the factoring and the
    // lesson chooses symbolically, which cannot split it, so no conclusion is made (the
    // numeric answer is tested below).
    {14337, 4, {"A +(^(@z, 3), -(*(4, @z)), 1)"}, 0},
    // The lesson selects the whole polynomial, as its steps say; Collect takes out the common
    // x^2.
    {14338, 4, {"A +(^(@x, 3), -(^(@x, 2)))", "C *(^(@x, 2), +(@x, -(1)))"}, 0},
    // Apply adds 5 to both sides; Simplify then gives x^2 = 8.
    {14339, 6, {"A =(+(^(@x, 2), -(5)), 3)", "C =(+(+(^(@x, 2), -(5)), 5), +(3, 5))", "C =(^(@x, 2), 8)"}, 0},
    // Each Simplify acts on the right side; 4/3 is already simplest, so the last conclusion
    // repeats x = 4/3.
    {14593, 6, {"A =(+(*(3, @x), 5), 9)", "C =(*(3, @x), +(9, -(5)))", "C =(*(3, @x), 4)",
                "C =(@x, /(4, 3))", "C =(@x, /(4, 3))"}, 0},
    {14594, 4, {"A =(+(^(@x, 2), -(*(5, @x)), 3), 0)", "T[C =(@x, -(/(+(%(13), -(5)), 2)))]",
                "T[C =(@x, /(+(%(13), 5), 2))]"}, 0},
    // log_x(4) is typed as the logarithm to the base x; isolating the base gives the power
    // the logarithm stands for, 4 = x^16, and isolating the x of x^16 gives its two real
    // roots, +-2^(1/8) (the sixteenth root of 4, simplified), with x on its side.
    {14595, 6, {"A =(;(_(#32, @x), 4), 16)", "C =(4, ^(@x, 16))", "C =($(2, 8), @x)", "C =(-($(2, 8)), @x)"}, 0},
    {14849, 4, {"A =(@y, ^(@x, 2))", "G[QVVVVLXXRR]"}, 0},
    {14850, 8, {"A =(@y, ^(@x, 2))", "G[QVVVVLXXRRL]", "A =(_(@y, 2), ;(#256, @x))"}, 0},
    // P is declared a matrix when the notebook asks.
    {14851, 4, {"A =(@P:3, m(1, 2))", "G[QVVVVSXXRR]"}, 0},
    {15105, 4, {"A =(@z, +(^(@x, 2), -(^(@y, 2))))", "Z[QVVVVVVDXXXRR]"}, 0},
    {15106, 8, {"A =(@z, +(^(@x, 2), ^(@y, 2)))", "Z[QVVVVVVDXXXRRD]", "A =(_(@z, 2), +(@x, -(@y)))"}, 0},
    // P is declared a matrix when the notebook asks; its graph is a 3-D scatter.
    {15107, 4, {"A =(@P:3, m(1, 2, -(3)))", "Z[QVVVVVVSXXXRR]"}, 0},
    {15108, 4, {"A =(@F:3, m(@t, ^(@t, 2), ^(@t, 3)))", "Z[QVVVVVVLXXXRR]"}, 0},
    // x + 9 is calculated with the working statement x = 2 (11). Once x = 3 is made the
    // working statement, the ripple recomputes the conclusion with x = 3.
    {15361, 5, {"A =(@x, 2)", "A =(@x, 3)", "A +(@x, 9)", "C 12"}, 0},
    // y + 13 with y = 4 (17), then with y = 7 once y = 4 is in a case theory (20); the
    // lesson's last key types 9 over y = 4, and the ripple recomputes the first conclusion,
    // which no longer sees y = 4 (20).
    {15362, 5, {"T[A 9]", "A =(@y, 7)", "A +(@y, 13)", "C 20", "C 20"}, 0},
    // The rule (its left side shown, ` a wildcard) rewrites sin(2x) but not sin(2z) until
    // its sides are typed again with the wildcard ?x; then sin(2z) is rewritten too.
    {15363, 5, {"H ;(#256, *(2, `x))", "A ;(#256, *(2, @x))", "C *(2, ;(#257, @x), ;(#256, @x))",
                "A ;(#256, *(2, @z))", "C *(2, ;(#257, @z), ;(#256, @z))"}, 0},
    // Func is declared a function when the notebook asks; Func(3) = 3 + sin(3).
    {15364, 7, {"A =(;(@Func:5, @x), +(@x, ;(#256, @x)))", "A ;(@Func:5, 3)", "C 3.1411200080598674",
                "A =(@y, ;(@Func:5, @x))", "G[QVVVVLXXRR]", "C 3.1411200080598674"}, 0},
    // The graph of y_1 takes y_1's definition, so no box is shown.
    {15365, 4, {"A =(_(@y, 1), +(^(@x, 2), -(3)))", "G[QVVVVLXXRRL]", "A =(_(@y, 2), +(*(2, @x), 1))"}, 0},
};

// A number leaf or its negation as a double.
double SignedValue(ObjHandle e) {
  if (TypeOf(e) == kObjNegate) return -SignedValue(GetChild(e, 0));
  ExactNum n;
  EXPECT_TRUE(NumFromNode(e, &n)) << test::TreeText(e);
  return n.ToDouble();
}

int StepsShown(const std::vector<int>& shown) {
  int steps = 0;
  for (int id : shown) steps += id >= 4149 && id <= 4286;
  return steps;
}

TEST_F(LessonsFromTheMenu, EachNewLessonRunsToItsEndAndBuildsItsStatements) {
  for (const NewLesson& c : kNewLessons) {
    SCOPED_TRACE(c.command);
    clearLessonStatements();
    const Switches before = switches();
    Answer();
    EXPECT_TRUE(DispatchMenuCommand(c.command));
    // The recompute queue runs, as the timer runs it after the lesson.
    while (RecomputeOne(*Cur().curNotebook)) {}
    EXPECT_EQ(StepsShown(shown_), c.steps);
    EXPECT_EQ(boxes_, c.boxes) << ::testing::PrintToString(boxTexts_);
    std::vector<std::string> got;
    for (ObjHandle item : lessonItems()) got.push_back(ItemText(item));
    EXPECT_EQ(got, c.statements);
    EXPECT_EQ(switches(), before);
    boxes_ = 0;
    boxTexts_.clear();
  }
}

// C1's Factor asks how to complete the factoring with its numerically button enabled; the
// numeric answer gives the product of three linear factors with approximate roots, and the
// answer is kept with the step, so a recompute of the conclusion asks nothing.
TEST_F(LessonsFromTheMenu, LessonC1CompletesTheFactoringNumericallyWhenAskedTo) {
  clearLessonStatements();
  Answer();
  completionButton_ = kItemBigExpansionNumeric;
  EXPECT_TRUE(DispatchMenuCommand(14337));
  EXPECT_EQ(std::count(shown_.begin(), shown_.end(), kDialogBigExpansion), 1);
  EXPECT_TRUE(numericEnabled_);
  std::vector<ObjHandle> items = lessonItems();
  ASSERT_EQ(items.size(), 2u);
  ObjHandle factored = GetChild(items[1], 0);
  ASSERT_EQ(TypeOf(factored), kObjProduct) << test::TreeText(factored);
  ASSERT_EQ(ChildCount(factored), 3);
  std::vector<double> roots;
  for (int i = 0; i < 3; ++i) {
    ObjHandle f = GetChild(factored, i);
    ASSERT_EQ(TypeOf(f), kObjSum) << test::TreeText(f);
    roots.push_back(-SignedValue(GetChild(f, 1)));
  }
  std::sort(roots.begin(), roots.end());
  const double expected[] = {-2.1149075414767564, 0.25410168836505220, 1.8608058531117040};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(roots[i], expected[i], 1e-12);

  const std::string before = test::TreeText(factored);
  const std::size_t asked = shown_.size();
  EXPECT_TRUE(ReplayConclusion(items[1]));
  EXPECT_EQ(shown_.size(), asked) << "the replay asked again";
  EXPECT_EQ(test::TreeText(GetChild(lessonItems()[1], 0)), before);
}

// D2 selects the x of x^2 and the x of -5x together before Isolate.
TEST_F(LessonsFromTheMenu, LessonD2SelectsBothXBeforeIsolating) {
  clearLessonStatements();
  std::vector<std::string> selected;
  Answer();
  platform::SetDialogAnswerer([&](platform::DialogHandle d, int id) {
    shown_.push_back(id);
    if (id == 4217)
      for (int i = 0; i < SelCount(*CurrentSelList()); ++i)
        selected.push_back(test::TreeText(CurrentSelList()->slots[i].obj) + " in " +
                           test::TreeText(ParentOf(CurrentSelList()->slots[i].obj)));
    platform::SimulateButton(d, 1);
  });
  EXPECT_TRUE(DispatchMenuCommand(14594));
  EXPECT_EQ(selected, (std::vector<std::string>{"x in *(n\"5\", x)", "x in ^(x, n\"2\")"}));
}

// G3 makes its rule a Simplify rule with sin(2?x) on the left and 2 sin(?x) cos(?x) on the
// right; G5 turns only the graph's second curve red.
TEST_F(LessonsFromTheMenu, LessonsG3AndG5EditTheirItemsDirectly) {
  clearLessonStatements();
  Answer();
  EXPECT_TRUE(DispatchMenuCommand(15363));
  ASSERT_FALSE(lessonItems().empty());
  ObjHandle rule = lessonItems()[0];
  ASSERT_EQ(TypeOf(rule), kObjRule);
  EXPECT_EQ(RuleKindButton(rule)->value, kRuleSimplify);
  EXPECT_EQ(RuleKindButton(rule)->command, MenuCommand(kMenuRuleKind, kRuleSimplify));
  EXPECT_EQ(test::TreeText(GetChild(rule, 0)), ";(#256, *(2, `x))");
  EXPECT_EQ(test::TreeText(GetChild(rule, 1)), "*(2, ;(#256, `x), ;(#257, `x))");

  clearLessonStatements();
  boxes_ = 0;
  Answer();
  EXPECT_TRUE(DispatchMenuCommand(15365));
  ASSERT_GE(lessonItems().size(), 2u);
  ObjHandle graph = lessonItems()[1];
  ASSERT_TRUE(IsGraph(graph));
  std::vector<std::int32_t> colours;
  for (int i = FirstProp(graph); i < ChildCount(graph); ++i)
    if (TypeOf(GetChild(graph, i)) == kObjCurve) colours.push_back(CurveStyle(GetChild(graph, i))->colour.value);
  EXPECT_EQ(colours, (std::vector<std::int32_t>{0, 0xFF0000}));
}

// Cancel on a middle step of each lesson: the later steps are not shown and the switches
// and the notebook's settings are as before.
TEST_F(LessonsFromTheMenu, CancelOnAMiddleStepOfEachNewLessonLeavesTheSettingsAsBefore) {
  for (const NewLesson& c : kNewLessons) {
    const int middle = std::max(1, c.steps / 2);
    SCOPED_TRACE(::testing::Message() << c.command << " step " << middle);
    clearLessonStatements();
    const Switches before = switches();
    const NotebookSettings settings = notebook_->settings;
    int steps = 0;
    platform::SetDialogAnswerer([&](platform::DialogHandle d, int id) {
      const bool step = id >= 4149 && id <= 4286;
      steps += step;
      platform::SimulateButton(d, step && steps == middle ? 2 : 1);
    });
    EXPECT_TRUE(DispatchMenuCommand(c.command));
    EXPECT_EQ(steps, middle);
    EXPECT_EQ(switches(), before);
    EXPECT_EQ(notebook_->settings.rippleImmediately, settings.rippleImmediately);
    EXPECT_EQ(notebook_->settings.fortranKeys, settings.fortranKeys);
    EXPECT_EQ(notebook_->settings.autoSimplify, settings.autoSimplify);
    boxes_ = 0;
  }
}

}  // namespace
}  // namespace calvora
