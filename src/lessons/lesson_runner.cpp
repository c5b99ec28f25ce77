#include "lessons/lesson_runner.h"

#include <array>
#include <vector>

#include "algebra/commands/manipulations/algebra_commands.h"
#include "algebra/commands/manipulations/apply_mode.h"
#include "algebra/commands/manipulations/factor_commands.h"
#include "algebra/commands/manipulations/numeric_commands.h"
#include "algebra/record/switches.h"
#include "core/knowledge/build_knowledge.h"
#include "core/nodes/obj.h"
#include "core/nodes/unique_tree.h"
#include "dialogs/framework/dialog_widget.h"
#include "core/nodes/obj_traits.h"
#include "graphs/commands/graph_command.h"
#include "graphs/commands/new_graph_items.h"
#include "editing/commands/do_key.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_state.h"
#include "editing/selection.h"
#include "lessons/display_theory.h"
#include "lessons/example_step.h"
#include "lessons/lesson_edits.h"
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
// the notebook still holds it. The walk goes up from the node, each parent holding it at
// its recorded place, so a freed or detached node (or one in another tree) is not taken.
bool TreeHolds(ObjHandle root, ObjHandle node) {
  if (!root || !node) return false;
  ObjHandle h = node;
  for (int depth = 0; depth < 100000 && h && IsNode(h); ++depth) {
    if (h == root) return true;
    ObjHandle parent = ParentOf(h);
    if (!parent || GetChild(parent, IndexInParent(h)) != h) return false;
    h = parent;
  }
  return false;
}

// The engine commands a script calls by name.
struct EngineCommand {
  std::string_view name;
  void (*run)();
};
constexpr EngineCommand kEngineCommands[] = {
    {"DoCalculate", DoCalculate}, {"DoSimplify", DoSimplify},       {"DoFactor", DoFactor},
    {"DoCollect", DoCollect},     {"DoMoveOver", DoMoveOver},       {"DoIsolate", DoIsolate},
    {"StartApplying", StartApplying}, {"EndApplying", EndApplying},
};

// The display theories the lesson shows, freed when it ends; DialogExpr shows what it
// showed before the lesson again.
class ShownTheories {
 public:
  ShownTheories() : saved_(DialogExpr()) {}
  ~ShownTheories() { DialogExpr() = saved_; }
  ShownTheories(const ShownTheories&) = delete;
  ShownTheories& operator=(const ShownTheories&) = delete;

  void show(ObjHandle theory) {
    theories_.emplace_back(theory);
    DialogExpr() = theory;
  }

 private:
  ObjHandle saved_;
  std::vector<UniqueTree> theories_;
};

struct LessonRun {
  explicit LessonRun(const LessonHooks& h) : hooks(h) {}
  const LessonHooks& hooks;
  SwitchKeeper switches;
  std::array<ObjHandle, 4> remembered{};
  ShownTheories shown;
  // The graph the lesson's last new-graph command made (null before one, or when it made none).
  ObjHandle graph = kNoObj;

  // Each character reaches the notebook as a typed key does (Apply mode records only those).
  void typeText(const std::string& text, bool pauseEach) {
    for (char c : text) {
      DoKey(kCodeTypedChar + static_cast<unsigned char>(c));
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

  // The node while the current notebook still holds it, else null.
  static ObjHandle Held(ObjHandle node) {
    Notebook* nb = Cur().curNotebook;
    return nb && TreeHolds(nb->root, node) ? node : kNoObj;
  }
  ObjHandle rememberedNode(int slot) const { return Held(remembered[static_cast<std::size_t>(slot)]); }

  void select(ObjHandle node) {
    if (node) ToggleSelect(node, kSelWhole);
  }

  // An engine command reads what the names mean: the names the lesson typed are bound first,
  // as they are before a command the user gives.
  void call(const std::string& name) {
    for (const EngineCommand& c : kEngineCommands)
      if (c.name == name) {
        UpdateKnowledge();
        c.run();
      }
  }

  // A new graph becomes the lesson's graph; the add-plot commands act on the graph selected.
  void graphCommand(std::int32_t code) {
    const int what = code >> 8;
    Notebook* nb = Cur().curNotebook;
    const std::vector<ObjHandle> before = nb ? GraphsIn(nb->root) : std::vector<ObjHandle>{};
    DoGraphCommand(what, code & 0xFF);
    if (what == 2 && Cur().curNotebook == nb && nb) graph = NewGraphAmong(before, GraphsIn(nb->root));
  }

  void selectLastItem() {
    if (ObjHandle g = Held(graph); g && IsGraph(g)) select(LastGraphItem(g));
  }

  // From the first selected node up to the side of a relation or a rule it lies in: the other
  // side becomes the selection. Typing's next-placeholder key does not leave a filled side.
  void selectOtherSide() {
    SelList* list = CurrentSelList();
    if (!list || SelCount(*list) == 0) return;
    for (ObjHandle side = list->slots[0].obj; side && IsNode(side); side = ParentOf(side)) {
      ObjHandle holder = ParentOf(side);
      if (!holder || !(IsRelation(holder) || TypeOf(holder) == kObjRule)) continue;
      const int at = IndexInParent(side);
      if (at != 0 && at != 1) return;
      ClearSelection();
      select(GetChild(holder, 1 - at));
      return;
    }
  }

  void showTheory(const std::string& text) {
    std::vector<DisplayTerm> items;
    if (ParseDisplayItems(text, items)) shown.show(BuildDisplayTheory(items));
  }

  void firstSelected(bool (*edit)(ObjHandle)) {
    SelList* list = CurrentSelList();
    if (list && SelCount(*list) > 0) edit(list->slots[0].obj);
  }

  void act(const LessonAction& a) {
    switch (a.kind) {
      case LessonActionKind::kPause: hooks.pause(); break;
      case LessonActionKind::kKey: DoKey(a.code); break;
      case LessonActionKind::kType: typeText(a.text, false); break;
      case LessonActionKind::kTypeEach: typeText(a.text, true); break;
      case LessonActionKind::kCall: call(a.text); break;
      case LessonActionKind::kClearSelection: ClearSelection(); break;
      case LessonActionKind::kRemember: {
        SelList* list = CurrentSelList();
        remembered[static_cast<std::size_t>(a.code)] = list && SelCount(*list) > 0 ? list->slots[0].obj : kNoObj;
        break;
      }
      case LessonActionKind::kSelect: select(rememberedNode(a.code)); break;
      case LessonActionKind::kSwitch: setSwitch(a); break;
      case LessonActionKind::kRestore: switches.restore(); break;
      case LessonActionKind::kRefresh: RefreshNotebook(); break;
      case LessonActionKind::kShow: showTheory(a.text); break;
      case LessonActionKind::kGraph: graphCommand(a.code); break;
      case LessonActionKind::kSelectGraph: select(Held(graph)); break;
      case LessonActionKind::kRuleKind: firstSelected(MakeSimplifyRule); break;
      case LessonActionKind::kWildcard: ReplaceNameByWildcard(rememberedNode(a.code), a.text[0]); break;
      case LessonActionKind::kShowDetails: ShowGraphDetails(Held(graph)); break;
      case LessonActionKind::kSelectLastItem: selectLastItem(); break;
      case LessonActionKind::kSelectOtherSide: selectOtherSide(); break;
      case LessonActionKind::kMakeRed: MakeCurveRed(rememberedNode(a.code)); break;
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
  LessonRun run{hooks};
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
