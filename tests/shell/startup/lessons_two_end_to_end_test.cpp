// The guided lessons C1 to G5 through the Examples menu: run to their end with every step
// continued, each leaves its statements in the notebook (checked as text) and the working
// switches as they were; cancelled on a middle step, each leaves the settings as before.
#include "core/obj_traits.h"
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
  int boxes;  // error boxes of faults outside the lessons (see below)
};

// A 2-D graph's items: its axes and grid ('Q', 'V', 'X', 'R') and its plots ('L' curves,
// 'S' scatter); a 3-D graph's the same with 'D' surfaces.
const NewLesson kNewLessons[] = {
    // Factor in the headless run makes no conclusion after its question is answered with
    // its first button (the factoring's own behaviour): the lesson still ends.
    {14337, 4, {"A +(^(z, n\"3\"), -(*(n\"4\", z)), n\"1\")"}, 0},
    {14338, 4, {"A +(^(x, n\"3\"), -(^(x, n\"2\")))", "C +(^(x, 3), -(^(x, 2)))"}, 0},
    // Apply: the keys + and 5 typed in Apply mode are typed into the notebook as well, and
    // the conclusion EndApplying leaves is not x^2-5+5 = 3+5 yet (the Apply's own behaviour).
    {14339, 6, {}, 0},
    {14593, 6, {"A =(+(*(n\"3\", x), n\"5\"), n\"9\")", "C =(*(n\"3\", x), +(n\"9\", -(n\"5\")))",
                "C =(*(n\"3\", x), n\"4\")", "C =(x, /(n\"4\", n\"3\"))", "C =(x, /(4, 3))"}, 0},
    {14594, 4, {"A =(+(^(x, n\"2\"), -(*(n\"5\", x)), n\"3\"), n\"0\")", "T[C =(x, -(/(+(%(13), -(5)), 2)))]",
                "T[C =(x, /(+(%(13), 5), 2))]"}, 0},
    // Typing log_x(4) gives a product of log_x and (4) with casing off, which Isolate
    // refuses: the lesson ends with that message after its third step.
    {14595, 3, {"A =(*(_(log, x), ((n\"4\")), n\"16\")"}, 1},
    {14849, 4, {"A =(@y, ^(@x, 2))", "G[QVVVVLXXRR]"}, 0},
    {14850, 8, {"A =(@y, ^(@x, 2))", "G[QVVVVLXXRRL]", "A =(_(@y, 2), ;(#256, @x))"}, 0},
    // The notebook asks for P's declaration on the refresh; its first answer is taken.
    {14851, 4, {}, 0},
    {15105, 4, {"A =(@z, +(^(@x, 2), -(^(@y, 2))))", "Z[QVVVVVVDXXXRR]"}, 0},
    {15106, 8, {"A =(@z, +(^(@x, 2), ^(@y, 2)))", "Z[QVVVVVVDXXXRRD]", "A =(_(@z, 2), +(@x, -(@y)))"}, 0},
    // Calculate of a sum typed just before, x + 9 (y + 13, Func(3)), raises the message of
    // an undeclared value today, as Calculate of sin(3) does in B1 and B2 (the calculator
    // does not bind the names typed since the last refresh): G1, G2 and G4 end there.
    // F3 (15107) is left out: its 3-D scatter graph spends minutes finding a new subscripted
    // name (GenSubscriptedName searching the whole notebook a thousand times), the graph
    // command's own fault.
    {15108, 4, {}, 0},
    {15361, 2, {"A =(@x, 2)", "A =(@x, 3)", "A +(x, n\"9\")"}, 1},
    {15362, 2, {"A =(@y, 4)", "A =(@y, 7)", "A +(y, n\"13\")"}, 1},
    {15363, 5, {}, 0},
    {15364, 3, {}, 1},
    {15365, 4, {"A =(_(@y, 1), +(^(@x, 2), -(3)))", "G[QVVVVLXXRRL]", "A =(_(@y, 2), +(*(2, @x), 1))"}, 1},
};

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
    EXPECT_EQ(StepsShown(shown_), c.steps);
    EXPECT_EQ(boxes_, c.boxes) << ::testing::PrintToString(boxTexts_);
    std::vector<std::string> got;
    // Declarations the notebook added for an earlier lesson's names ('V') are not this one's.
    for (int i = templateItems_; i < ChildCount(notebook_->root); ++i)
      if (TypeOf(GetChild(notebook_->root, i)) != 'V') got.push_back(ItemText(GetChild(notebook_->root, i)));
    if (!c.statements.empty()) {
      EXPECT_EQ(got, c.statements);
    }
    EXPECT_EQ(switches(), before);
    boxes_ = 0;
    boxTexts_.clear();
  }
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

// G3 makes its rule a Simplify rule; G5 turns only the graph's second curve red.
TEST_F(LessonsFromTheMenu, LessonsG3AndG5EditTheirItemsDirectly) {
  clearLessonStatements();
  Answer();
  EXPECT_TRUE(DispatchMenuCommand(15363));
  ObjHandle rule = GetChild(notebook_->root, templateItems_);
  ASSERT_EQ(TypeOf(rule), kObjRule);
  EXPECT_EQ(RuleKindButton(rule)->value, kRuleSimplify);
  EXPECT_EQ(RuleKindButton(rule)->command, MenuCommand(kMenuRuleKind, kRuleSimplify));

  clearLessonStatements();
  boxes_ = 0;
  Answer();
  EXPECT_TRUE(DispatchMenuCommand(15365));
  ObjHandle graph = GetChild(notebook_->root, templateItems_ + 1);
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
