// The guided lessons through the program's own start-up wiring: the Examples menu's command
// runs the lesson in the current notebook, a user who continues every step at once gets the
// statements the lesson builds, and however the lesson ends the working switches and the
// notebook's settings are as they were before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "algebra/record/switches.h"
#include "core/build_knowledge.h"
#include "core/errors.h"
#include "editing/selection.h"
#include "core/obj.h"
#include "core/obj_traits.h"
#include "core/items.h"
#include "core/obj_tree.h"
#include "core/placement.h"
#include "editing/keys/key_state.h"
#include "lessons/lesson_runner.h"
#include "lessons/lesson_script.h"
#include "platform/clock.h"
#include "platform/dialog_host.h"
#include "shell/menus/command_actions.h"
#include "shell/menus/dispatch.h"
#include "shell/menus/menus.h"
#include "shell/menus/status_bar.h"
#include "shell/startup/lessons_install.h"
#include "support/tree_builder.h"
#include "notebook/current_notebook.h"
#include "notebook/file/editing_key_sink.h"
#include "notebook/file/notebook_file.h"
#include "notebook/notebook.h"
#include "notebook/notebook_settings_commands.h"
#include "notebook/notebook_fakes.h"
#include "platform/message_box.h"
#include "ports/graphics_init.h"
#include "shell/startup/install_hooks.h"
#include "shell/startup/module_init.h"
#include "ui/cursors.h"

namespace calvora {
namespace {

// A new notebook made from the template shipped with the program (its declarations of e, pi,
// sin, the degree sign ... are what the lessons' typing relies on), current with a fake view.
struct LessonsFromTheMenu : ::testing::Test {
  // The graphics stay up for the whole suite: the selection's caret region lives in them.
  static void SetUpTestSuite() {
    InitGraphics();
    InstallSubsystemHooks();
    RunModuleInitialisers();
  }
  static void TearDownTestSuite() {
    RunModuleFinalisers();
    ShutdownGraphics();
  }
  void SetUp() override {
    platform::SetClockSeam(&clock_);
    platform::SetBoxAnswerer([this](const platform::BoxRequest& r) {
      ++boxes_;
      boxTexts_.push_back(r.text);
      return 1;
    });
    EditingKeySink keys;
    ReadReport report;
    const std::string path = std::string(CALVORA_TEST_DATA) + "/../../data/NewNote.wqk";
    ASSERT_EQ(RunGuarded([&] { notebook_ = OpenNotebookFile(path, keys, ReadOptions{}, report); }), 0);
    ASSERT_TRUE(notebook_);
    view_ = std::make_unique<test::FakeView>(notebook_.get());
    SetCurrentNotebook(notebook_.get(), view_.get());
    RefreshNotebook();
    templateItems_ = ChildCount(notebook_->root);
  }
  void TearDown() override {
    ClearSelection();  // its highlight goes while the graphics are up
    platform::SetDialogAnswerer(nullptr);
    platform::SetBoxAnswerer(nullptr);
    platform::SetClockSeam(nullptr);
    ClearCurrentNotebook(true);
    EndBusyCursor();
    view_.reset();
    notebook_.reset();
  }
  // Every step is continued, except step `cancelAt` (counted from 1) which is cancelled.
  void Answer(int cancelAt = 0) {
    shown_.clear();
    platform::SetDialogAnswerer([this, cancelAt](platform::DialogHandle d, int id) {
      shown_.push_back(id);
      platform::SimulateButton(d, static_cast<int>(shown_.size()) == cancelAt ? 2 : 1);
    });
  }
  void clearLessonStatements() {
    ClearSelection();
    if (ChildCount(notebook_->root) > templateItems_)
      DeleteChildRange(notebook_->root, templateItems_, ChildCount(notebook_->root));
  }
  // The statements the lessons added after the template's own.
  std::vector<std::string> statements() {
    std::vector<std::string> out;
    for (int i = templateItems_; i < ChildCount(notebook_->root); ++i) {
      ObjHandle item = GetChild(notebook_->root, i);
      out.push_back(std::string(1, static_cast<char>(TypeOf(item))) + " " + test::TreeText(GetChild(item, 0)));
    }
    return out;
  }
  struct Switches {
    std::uint8_t simplify, casing, ripple;
    bool fortran;
    bool operator==(const Switches&) const = default;
  };
  Switches switches() {
    return {AutoSimplifyFlag(), AutoCasingFlag(), notebook_->settings.rippleImmediately, Keys().fortranTyping};
  }

  platform::FakeClock clock_;
  std::vector<int> shown_;
  int boxes_ = 0;
  std::vector<std::string> boxTexts_;
  std::unique_ptr<Notebook> notebook_;
  std::unique_ptr<test::FakeView> view_;
  int templateItems_ = 0;
};

// What each lesson adds to a new notebook, statement by statement (type letter, tree). The
// typing follows the notebook's rules: sin is declared by the template, ln is not.
struct LessonCase {
  int command;
  int steps;
  std::vector<std::string> statements;
};

const LessonCase kLessonCases[] = {
    {13825, 6, {"A =(y, ^(x, n\"2\"))"}},
    {13826, 9, {"A =(;(sin, ((%(((+(x, -(n\"1\")))))), ^(e, n\"2\"))"}},
    {13827, 9, {"A =(/(+(n\"5\", -(x)), ((+(n\"2\", x))), *(ln, ((n\"3\")))"}},
    {13828, 6, {"A +(\xB9, -(e), *(n\"30\", \xA1))"}},
    // Calculate binds the names typed before it, sin among them, and concludes.
    {14081, 4, {"A +(^(13, 2), -(*(5, ;(#256, 3))))", "C 168.29439995970066"}},
    {14082, 7, {"A j(*(*(@x, ;(#256, @x)), #16, @x), 1, 3)", "C 2.809928818921447"}},
    // The template declares no degree sign: Simplify asks what it is (the declaration, made
    // with the dialog's first button, goes before the template's empty given), and sin(30°)
    // of an unknown ° is as simple as it gets.
    {14083, 6, {"A ?", "A ;(#256, *(30, @\xA1))"}},
};

TEST_F(LessonsFromTheMenu, EachLessonRunsToItsEndAndBuildsItsStatements) {
  for (const LessonCase& c : kLessonCases) {
    SCOPED_TRACE(c.command);
    clearLessonStatements();
    const Switches before = switches();
    Answer();
    EXPECT_TRUE(DispatchMenuCommand(c.command));
    EXPECT_EQ(static_cast<int>(shown_.size()), c.steps);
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

TEST_F(LessonsFromTheMenu, LessonsToComeAreGreyedWithTheirStatusHelp) {
  const bool aboutBefore = HasCommandAction("DoAboutCommand");  // the menu registers it
  InitMainMenu();
  GreyLessonsToCome();
  MenuNode* examples = FindSubMenu(nullptr, 14337 >> 8, false);
  ASSERT_NE(examples, nullptr);
  EXPECT_FALSE(examples->findItem(14337)->enabled);
  EXPECT_TRUE(HasCommandAction("RunExampleB3"));
  EXPECT_FALSE(HasCommandAction("RunExampleC1"));
  EXPECT_EQ(MenuItemStatusText(14337), "This example is not available yet.");
  MenuNode* entering = FindSubMenu(nullptr, 13825 >> 8, false);
  ASSERT_NE(entering, nullptr);
  EXPECT_TRUE(entering->findItem(13825)->enabled);
  FreeMenus();
  if (!aboutBefore) RegisterCommandAction("DoAboutCommand", nullptr);
}

}  // namespace
}  // namespace calvora
