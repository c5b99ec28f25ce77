#include "lessons/lesson_runner.h"

#include <array>
#include <vector>

#include "algebra/commands/manipulations/algebra_commands.h"
#include "algebra/commands/manipulations/numeric_commands.h"
#include "algebra/record/switches.h"
#include "core/obj.h"
#include "editing/commands/do_key.h"
#include "editing/keys/key_state.h"
#include "editing/selection.h"
#include "lessons/example_step.h"
#include "lessons/lesson_pause.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_settings_commands.h"

namespace calvora {

namespace {

// The working switches as the lesson found them, put back however it ends.
class SwitchKeeper {
 public:
  SwitchKeeper()
      : simplify_(AutoSimplifyFlag()), casing_(AutoCasingFlag()), fortran_(Keys().fortranTyping),
        notebook_(Cur().curNotebook), ripple_(notebook_ ? notebook_->settings.rippleImmediately : 0) {}
  ~SwitchKeeper() { restore(); }
  SwitchKeeper(const SwitchKeeper&) = delete;
  SwitchKeeper& operator=(const SwitchKeeper&) = delete;

  void restore() {
    AutoSimplifyFlag() = simplify_;
    AutoCasingFlag() = casing_;
    Keys().fortranTyping = fortran_;
    // The notebook's own setting only while it is still the current one (not closed meanwhile).
    if (notebook_ && Cur().curNotebook == notebook_) notebook_->settings.rippleImmediately = ripple_;
  }

 private:
  std::uint8_t simplify_, casing_;
  bool fortran_;
  Notebook* notebook_;
  std::uint8_t ripple_;
};

// True when `node` is the tree's root or lies in it: a remembered handle is used only when
// the notebook still holds it.
bool TreeHolds(ObjHandle root, ObjHandle node) {
  if (!root || !node || !IsNode(node)) return false;
  std::vector<ObjHandle> pending{root};
  while (!pending.empty()) {
    ObjHandle h = pending.back();
    pending.pop_back();
    if (h == node) return true;
    if (!IsNode(h)) continue;
    for (int i = 0; i < ChildCount(h); ++i)
      if (ObjHandle c = GetChild(h, i)) pending.push_back(c);
  }
  return false;
}

struct LessonRun {
  const LessonHooks& hooks;
  SwitchKeeper switches;
  std::array<ObjHandle, 4> remembered{};

  void typeText(const std::string& text, bool pauseEach) {
    for (char c : text) {
      DoKey(static_cast<unsigned char>(c));
      if (pauseEach) hooks.pause();
    }
  }

  void setSwitch(const LessonAction& a) {
    const std::uint8_t on = static_cast<std::uint8_t>(a.code);
    if (a.text == "simplify") AutoSimplifyFlag() = on;
    else if (a.text == "casing") AutoCasingFlag() = on;
    else if (a.text == "fortran") Keys().fortranTyping = on != 0;
    else if (a.text == "ripple" && Cur().curNotebook) {
      Cur().curNotebook->settings.rippleImmediately = on;
      ApplyNotebookSettings();
    }
  }

  void selectRemembered(int slot) {
    ObjHandle node = remembered[static_cast<std::size_t>(slot)];
    Notebook* nb = Cur().curNotebook;
    if (nb && TreeHolds(nb->root, node)) ToggleSelect(node, kSelWhole);
  }

  void act(const LessonAction& a) {
    switch (a.kind) {
      case LessonActionKind::kPause: hooks.pause(); break;
      case LessonActionKind::kKey: DoKey(a.code); break;
      case LessonActionKind::kType: typeText(a.text, false); break;
      case LessonActionKind::kTypeEach: typeText(a.text, true); break;
      case LessonActionKind::kCall:
        if (a.text == "DoCalculate") DoCalculate();
        else if (a.text == "DoSimplify") DoSimplify();
        break;
      case LessonActionKind::kClearSelection: ClearSelection(); break;
      case LessonActionKind::kRemember: {
        SelList* list = CurrentSelList();
        remembered[static_cast<std::size_t>(a.code)] = list ? list->slots[0].obj : kNoObj;
        break;
      }
      case LessonActionKind::kSelect: selectRemembered(a.code); break;
      case LessonActionKind::kSwitch: setSwitch(a); break;
      case LessonActionKind::kRestore: switches.restore(); break;
      case LessonActionKind::kRefresh: RefreshNotebook(); break;
    }
  }

  void actAll(const std::vector<LessonAction>& actions) {
    for (const LessonAction& a : actions) act(a);
  }
};

}  // namespace

LessonHooks ProgramLessonHooks() {
  LessonHooks hooks;
  hooks.showStep = [](int dialogId) {
    oDlgWidget* view = nullptr;
    return ShowExampleStep(dialogId, &view);
  };
  hooks.pause = PauseLesson;
  hooks.beforeStep = ResetLessonPauses;
  return hooks;
}

bool RunLesson(const LessonScript& lesson, const LessonHooks& hooks) {
  LessonRun run{hooks, {}, {}};
  run.actAll(lesson.start);
  for (const LessonStep& step : lesson.steps) {
    if (hooks.beforeStep) hooks.beforeStep();
    if (hooks.showStep(step.dialogId) == 0) return false;
    run.actAll(step.actions);
  }
  return true;
}

void RunLessonNamed(std::string_view name) {
  if (const LessonScript* lesson = FindLesson(name)) RunLesson(*lesson, ProgramLessonHooks());
}

}  // namespace calvora
