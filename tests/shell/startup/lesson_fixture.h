// The fixture of the guided lessons' end-to-end tests: a new notebook made from the
// program's template, current with a fake view, the step dialogs answered by the test and
// the working switches read back.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "algebra/engine/simplifier/big_expansion.h"
#include "algebra/record/switches.h"
#include "core/knowledge/build_knowledge.h"
#include "core/errors.h"
#include "editing/selection.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/items.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "editing/keys/key_state.h"
#include "lessons/lesson_runner.h"
#include "lessons/lesson_script.h"
#include "platform/system/clock.h"
#include "platform/dialog_host/dialog_host.h"
#include "core/command_actions.h"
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
#include "platform/dialog_host/message_box.h"
#include "ports/ports/graphics_init.h"
#include "shell/startup/install_hooks.h"
#include "shell/startup/module_init.h"
#include "ui/cursors.h"

namespace calvora::test {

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
    view_ = std::make_unique<FakeView>(notebook_.get());
    SetCurrentNotebook(notebook_.get(), view_.get());
    SetCurrentFileView(view_.get());
    RefreshNotebook();
    templateItems_ = ChildCount(notebook_->root);
    for (int i = 0; i < templateItems_; ++i) template_.push_back(GetChild(notebook_->root, i));
  }
  void TearDown() override {
    ClearSelection();  // its highlight goes while the graphics are up
    platform::SetDialogAnswerer(nullptr);
    platform::SetBoxAnswerer(nullptr);
    platform::SetClockSeam(nullptr);
    SetCurrentFileView(nullptr);
    ClearCurrentNotebook(true);
    EndBusyCursor();
    view_.reset();
    notebook_.reset();
  }
  // Every step is continued, except step `cancelAt` (counted from 1) which is cancelled.
  // Factor's question how to complete the factoring (4112) is answered with
  // `completionButton_` (symbolically, as lesson C1 chooses), and whether its numerically
  // button was enabled is kept.
  void Answer(int cancelAt = 0) {
    shown_.clear();
    platform::SetDialogAnswerer([this, cancelAt](platform::DialogHandle d, int id) {
      shown_.push_back(id);
      if (id == kDialogBigExpansion) {
        numericEnabled_ = platform::ItemEnabled(d, kItemBigExpansionNumeric);
        platform::SimulateButton(d, completionButton_);
        return;
      }
      platform::SimulateButton(d, static_cast<int>(shown_.size()) == cancelAt ? 2 : 1);
    });
  }
  bool fromTemplate(ObjHandle item) const {
    return std::find(template_.begin(), template_.end(), item) != template_.end();
  }
  // Everything the lessons added, the declarations of their names included (these go among
  // the template's declarations, not after its last item).
  void clearLessonStatements() {
    ClearSelection();
    for (int i = ChildCount(notebook_->root) - 1; i >= 0; --i)
      if (!fromTemplate(GetChild(notebook_->root, i))) DeleteChildRange(notebook_->root, i, i + 1);
  }
  // The items the lessons added, in order, without the declarations of their names.
  std::vector<ObjHandle> lessonItems() {
    std::vector<ObjHandle> out;
    for (int i = 0; i < ChildCount(notebook_->root); ++i) {
      ObjHandle item = GetChild(notebook_->root, i);
      if (!fromTemplate(item) && TypeOf(item) != 'V') out.push_back(item);
    }
    return out;
  }
  std::vector<std::string> statements() {
    std::vector<std::string> out;
    for (ObjHandle item : lessonItems())
      out.push_back(std::string(1, static_cast<char>(TypeOf(item))) + " " + TreeText(GetChild(item, 0)));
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
  static constexpr int kCompletionSymbolic = 3941;
  int completionButton_ = kCompletionSymbolic;
  bool numericEnabled_ = false;
  int boxes_ = 0;
  std::vector<std::string> boxTexts_;
  std::unique_ptr<Notebook> notebook_;
  std::unique_ptr<FakeView> view_;
  int templateItems_ = 0;
  std::vector<ObjHandle> template_;  // the template's own items
};

}  // namespace calvora::test
