// The developer test mode on the program's own start-up wiring: a fixture notebook opened in
// a real window, the scripted run started by its key (F8) as a developer presses it. The mode
// comes only from the environment setting; typing in a notebook never switches it on.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "real_window_fixture.h"
#include "shell/services/developer_test_mode.h"
#include "shell/services/developer_random.h"
#include "shell/services/developer_test_mode.h"
#include "startup_test_support.h"

namespace calvora {
namespace {

class DeveloperTestModeTest : public test::RealWindowTest {
 protected:
  void TearDown() override {
    unsetenv("CALVORA_DEVELOPER_TESTS");
    ResetDeveloperTestMode();
    RealWindowTest::TearDown();
  }
  static void SetMode(bool on) {
    if (on) setenv("CALVORA_DEVELOPER_TESTS", "1", 1);
    else unsetenv("CALVORA_DEVELOPER_TESTS");
    ResetDeveloperTestMode();
  }
  // The fixture shown and active in its own window.
  NotebookWindow* OpenScript(const std::string& name) {
    NotebookWindow* w =
        Show(OpenNotebookPath(PrivateCopy(std::string(CALVORA_TEST_DATA) + "/notebooks/script/" + name), false));
    if (w) view_ = w;
    return w;
  }
  // Keystroke 0x187 (F8's code) at the notebook's keystroke entry: the window's key
  // translation delivers only keys the key map takes, so the code is given to the entry.
  void PressScriptedRun() { Nb().keystroke(0x187); }
  // The text items, givens and conclusions of the notebook in order, as their type codes
  // (the declarations that reading binds are left out).
  std::string Kinds() {
    std::string kinds;
    ObjHandle root = Nb().root;
    for (int i = FirstProp(root); i < ChildCount(root); ++i) {
      const char t = TypeOf(GetChild(root, i));
      if (t == kObjTextItem || t == kObjGiven || t == kObjConclusion) kinds += t;
    }
    return kinds;
  }
  bool BoxSays(const std::string& text) {
    for (const std::string& b : boxes_)
      if (b.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(DeveloperTestModeTest, AMatchingExpectedResultPassesAndIsRemoved) {
  SetMode(true);
  ASSERT_TRUE(OpenScript("pass.wqk"));
  ASSERT_EQ(Kinds(), "QAA");
  PressScriptedRun();
  EXPECT_TRUE(boxes_.empty()) << boxes_.front();
  EXPECT_EQ(Kinds(), "QAC") << "the result stays, the expected statement is taken away";
}

TEST_F(DeveloperTestModeTest, AWrongOrMissingExpectedResultFailsWith837AndKeepsTheResult) {
  struct Case {
    const char* file;
    const char* after;
  } cases[] = {{"wrong_expected.wqk", "QACA"}, {"missing_expected.wqk", "QAC"}};
  for (const Case& c : cases) {
    SetMode(true);
    boxes_.clear();
    ASSERT_TRUE(OpenScript(c.file)) << c.file;
    PressScriptedRun();
    EXPECT_TRUE(BoxSays("*** Test Failed ***")) << c.file;
    EXPECT_EQ(Kinds(), c.after) << c.file;
  }
}

TEST_F(DeveloperTestModeTest, AnUnknownManipulationIsRefusedAtTheFirstGiven) {
  SetMode(true);
  ASSERT_TRUE(OpenScript("unknown_directive.wqk"));
  PressScriptedRun();
  EXPECT_FALSE(boxes_.empty()) << "the refusal is shown";
  EXPECT_FALSE(BoxSays("*** Test Failed ***"));
  EXPECT_EQ(Kinds(), "QAA") << "nothing was run";
}

TEST_F(DeveloperTestModeTest, WithoutTheSettingTypingTheOldWordAndTheKeyRunNothing) {
  SetMode(false);
  ASSERT_TRUE(OpenScript("pass.wqk"));
  Type("zephyrkot");
  PressScriptedRun();
  EXPECT_FALSE(DeveloperTestModeOn());
  EXPECT_EQ(Kinds().find('C'), std::string::npos) << Kinds() << ": no scripted run";
}

TEST_F(DeveloperTestModeTest, F8FromTheKeyboardRunsTheScriptOnlyWithTheSetting) {
  for (bool on : {false, true}) {
    SetMode(on);
    ASSERT_TRUE(OpenScript("pass.wqk"));
    Press(platform::kVkF1 + 7);
    EXPECT_EQ(Kinds(), on ? "QAC" : "QAA") << (on ? "on" : "off");
  }
}

TEST_F(DeveloperTestModeTest, F2AndF5ReplaceTheClickedPartByARandomExpression) {
  SetMode(true);
  for (int key : {platform::kVkF1 + 1, platform::kVkF1 + 4}) {
    ASSERT_TRUE(OpenScript("pass.wqk"));
    ResetRandomUnit();
    ObjHandle given = StatementExpr(0);
    ASSERT_TRUE(given);
    const std::string before = test::TreeText(given);
    ClickOn(given);
    Press(key);
    EXPECT_NE(test::TreeText(StatementExpr(0)), before) << key;
    EXPECT_TRUE(Nb().dirty) << key;
  }
}

TEST_F(DeveloperTestModeTest, TheLongFileNameAndThePaletteCommandsReachTheNotebookEntry) {
  SetMode(true);
  ASSERT_TRUE(OpenScript("pass.wqk"));
  testing::TempFolder folder;
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  Nb().keystroke(0x170 - 5);
  std::filesystem::current_path(old);
  EXPECT_TRUE(std::filesystem::exists(folder.path() + "/this file name is much longer than 32 chars"));
  Nb().settings.paletteLayout = 2;
  Nb().dirty = 0;
  Nb().keystroke(0x170 - 1);
  EXPECT_EQ(Nb().settings.paletteLayout, 1);
  EXPECT_TRUE(Nb().dirty);
}

}  // namespace
}  // namespace calvora
