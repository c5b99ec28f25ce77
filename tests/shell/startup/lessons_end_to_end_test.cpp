// The guided lessons through the program's own start-up wiring: the Examples menu's command
// runs the lesson in the current notebook, a user who continues every step at once gets the
// statements the lesson builds, and however the lesson ends the working switches and the
// notebook's settings are as they were before it.
#include "lessons/lesson_commands.h"
#include "shell/startup/lesson_fixture.h"

namespace calvora {
namespace {

using test::LessonsFromTheMenu;

// What each lesson adds to a new notebook, statement by statement (type letter, tree), and
// the dialogs shown (steps, and the notebook's questions about new names). A statement only
// typed keeps its names as typed; a command binds them first, as a user's command does.
struct LessonCase {
  int command;
  int steps;
  std::vector<std::string> statements;
  int questions = 0;  // the notebook's questions about new names
};

const LessonCase kLessonCases[] = {
    {13825, 6, {"A =(y, ^(x, n\"2\"))"}},
    {13826, 9, {"A =(;(sin, ((%(((+(x, -(n\"1\")))))), ^(e, n\"2\"))"}},
    {13827, 9, {"A =(/(+(n\"5\", -(x)), ((+(n\"2\", x))), *(ln, ((n\"3\")))"}},
    {13828, 6, {"A +(\xB9, -(e), *(n\"30\", \xA1))"}},
    {14081, 4, {"A +(^(13, 2), -(*(5, ;(#256, 3))))", "C 168.29439995970066"}},
    {14082, 7, {"A j(*(*(@x, ;(#256, @x)), #16, @x), 1, 3)", "C 2.809928818921447"}},
    // The new notebook declares the degree sign as a constant and gives it its meaning with
    // a Simplify rule (deg -> pi/180): Simplify asks nothing and gives sin(30 deg) = 1/2.
    {14083, 5, {"A ;(#256, *(30, @\xA1:1))", "C /(1, 2)"}},
};

TEST_F(LessonsFromTheMenu, EachLessonRunsToItsEndAndBuildsItsStatements) {
  for (const LessonCase& c : kLessonCases) {
    SCOPED_TRACE(c.command);
    clearLessonStatements();
    const Switches before = switches();
    Answer();
    EXPECT_TRUE(DispatchMenuCommand(c.command));
    EXPECT_EQ(static_cast<int>(shown_.size()), c.steps + c.questions);
    EXPECT_EQ(boxes_, 0) << ::testing::PrintToString(boxTexts_);
    EXPECT_EQ(statements(), c.statements);
    EXPECT_EQ(switches(), before);
    boxes_ = 0;
    boxTexts_.clear();
  }
}

// Cancel on any step ends the lesson there: the steps after it are not shown, and the
// switches and the notebook's settings are as before.
TEST_F(LessonsFromTheMenu, CancelOnAnyStepLeavesTheSettingsAsBefore) {
  for (const LessonCase& c : kLessonCases)
    for (int k = 1; k <= c.steps; ++k) {
      SCOPED_TRACE(::testing::Message() << c.command << " step " << k);
      clearLessonStatements();
      const Switches before = switches();
      const NotebookSettings settings = notebook_->settings;
      Answer(k);
      EXPECT_TRUE(DispatchMenuCommand(c.command));
      EXPECT_EQ(static_cast<int>(shown_.size()), k);
      EXPECT_EQ(switches(), before);
      EXPECT_EQ(notebook_->settings.rippleImmediately, settings.rippleImmediately);
      EXPECT_EQ(notebook_->settings.fortranKeys, settings.fortranKeys);
      EXPECT_EQ(notebook_->settings.autoSimplify, settings.autoSimplify);
      if (k == 1) {
        EXPECT_TRUE(statements().empty());
      }
    }
}

// A lesson that switches automatic simplification off and the ripple on puts both back
// however it ends: at its end, cancelled on a step, or stopped by Escape in a pause.
TEST_F(LessonsFromTheMenu, SwitchesComeBackWhateverEndsTheLesson) {
  std::vector<LessonScript> scripts;
  ASSERT_TRUE(ParseLessonScripts("LESSON T1 1\nSTART ripple on; simplify off; fortran on\n"
                                 "STEP 4149 P; key 0x6641\nSTEP 4150 P; type \"y\"; P\n",
                                 scripts));
  notebook_->settings.rippleImmediately = 0;
  ApplyNotebookSettings();
  const Switches before = switches();
  struct Ending {
    const char* name;
    int cancelAt;    // the step answered with Cancel (0: none)
    int escapeAt;    // the pause that sees Escape (0: none)
    bool finished;
  } endings[] = {{"to its end", 0, 0, true}, {"cancel on step 2", 2, 0, false}, {"escape", 0, 2, false}};
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.name);
    int steps = 0, pauses = 0;
    std::uint8_t simplifyInside = 1, rippleInside = 0;
    LessonHooks hooks;
    hooks.showStep = [&](int) { return ++steps == e.cancelAt ? 0 : 1; };
    hooks.pause = [&] {
      simplifyInside = AutoSimplifyFlag();
      rippleInside = notebook_->settings.rippleImmediately;
      if (++pauses == e.escapeAt) RaiseError(kMsgUserCancelled);
    };
    bool finished = false;
    const int error = RunGuarded([&] { finished = RunLesson(scripts[0], hooks); });
    ClearErrorFlag();
    EXPECT_EQ(error, e.escapeAt ? kMsgUserCancelled : 0);
    EXPECT_EQ(finished, e.finished);
    EXPECT_EQ(simplifyInside, 0);  // the switches were as the lesson set them meanwhile
    EXPECT_EQ(rippleInside, 1);
    EXPECT_EQ(switches(), before);
  }
}

// A remembered node that the notebook no longer holds is not selected again.
TEST_F(LessonsFromTheMenu, ARememberedNodeIsLookedUpAgainBeforeItIsSelected) {
  std::vector<LessonScript> scripts;
  ASSERT_TRUE(ParseLessonScripts("LESSON T2 1\nSTEP 4149 key 0x6641; type \"x\"; remember 1; clear\n"
                                 "STEP 4150 select 1\n", scripts));
  LessonHooks hooks;
  hooks.pause = [] {};
  hooks.showStep = [&](int id) {
    // Before the second step the statement the lesson typed is deleted.
    if (id == 4150) {
      ClearSelection();
      clearLessonStatements();
    }
    return 1;
  };
  EXPECT_TRUE(RunLesson(scripts[0], hooks));
  EXPECT_EQ(SelCount(*CurrentSelList()), 0);
  // Kept in the notebook, it is selected again.
  hooks.showStep = [](int) { return 1; };
  EXPECT_TRUE(RunLesson(scripts[0], hooks));
  ASSERT_EQ(SelCount(*CurrentSelList()), 1);
  EXPECT_EQ(test::TreeText(CurrentSelList()->slots[0].obj), "x");
}

// Every lesson of the Examples menu has its script: none is greyed, each has its action.
TEST_F(LessonsFromTheMenu, EveryLessonOfTheMenuRuns) {
  const bool aboutBefore = HasCommandAction("DoAboutCommand");  // the menu registers it
  InitMainMenu();
  GreyLessonsToCome();
  EXPECT_TRUE(LessonCommandsToCome().empty());
  for (int command : {13825, 14083, 14337, 14851, 15108, 15365}) {
    MenuNode* menu = FindSubMenu(nullptr, command >> 8, false);
    ASSERT_NE(menu, nullptr) << command;
    EXPECT_TRUE(menu->findItem(command)->enabled) << command;
  }
  for (const char* action : {"RunExampleC1", "RunExampleD3", "RunExampleF4", "RunExampleG5"})
    EXPECT_TRUE(HasCommandAction(action)) << action;
  FreeMenus();
  if (!aboutBefore) RegisterCommandAction("DoAboutCommand", nullptr);
}

}  // namespace
}  // namespace calvora
