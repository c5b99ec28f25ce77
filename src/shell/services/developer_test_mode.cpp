#include "shell/services/developer_test_mode.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/commands/manipulations/scripted_manipulations.h"
#include "algebra/record/switches.h"
#include "core/nodes/equality.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/memory.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/user_abort.h"
#include "display/items/text_items.h"
#include "display/objects/word.h"
#include "editing/editing_services.h"
#include "editing/selection.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_menu_state.h"
#include "notebook/notebook_settings.h"
#include "shell/errors/message_boxes.h"
#include "core/command_actions.h"
#include "shell/services/developer_random.h"

namespace calvora {
namespace {

struct ScriptState {
  std::string manipulationName;
  std::string commandName;
};

// The graph commands a script names after "@": new graphs (kind 2) and added items.
struct GraphScript {
  std::string_view name;
  std::int32_t kind, number;
};
constexpr GraphScript kGraphScripts[] = {
    {"Linear", 2, 129},        {"Semilog", 2, 642},       {"SemilogX", 2, 387},
    {"LogLog", 2, 900},        {"Polar", 2, 1157},        {"Complex", 2, 196},
    {"Density", 2, 21},        {"Contour", 2, 22},        {"ZeroContour", 2, 151},
    {"Color", 2, 216},         {"Illuminated", 2, 217},   {"Spherical", 2, 1114},
    {"Cylindrical", 2, 1115},  {"Scatter", 2, 161},       {"ScatSemilog", 2, 674},
    {"ScatSemilogX", 2, 419},  {"ScatLogLog", 2, 932},    {"ScatPolar", 2, 1189},
    {"ScatThreeD", 2, 230},    {"Parametric", 2, 177},    {"ParametricThreeD", 2, 242},
    {"Implicit", 2, 180},      {"Field", 2, 156},         {"FieldThreeD", 2, 114},
    {"NoviceGraph", 2, 182},   {"AddLine", 3, 0},         {"AddSurface", 4, 0},
    {"AddContour", 5, 0},      {"AddScatter", 6, 0},      {"AddAxes", 7, 0},
    {"AddGrids", 8, 0},        {"AddField", 9, 0},        {"AddTag", 10, 0},
    {"AddImplicit", 95, 0},
};

void RunGraphScript(const std::string& name) {
  for (const GraphScript& g : kGraphScripts) {
    if (g.name != name) continue;
    CommandArgs args;
    args.count = 2;
    args.v[0] = g.kind;
    args.v[1] = g.number;
    if (!HasCommandAction("DoGraphCommand")) break;
    RunCommandAction("DoGraphCommand", args);
    return;
  }
  RaiseError(kMsgUnknownGraphScript);
}

// The first word of a text item: the text of its leading words, up to the first leaf that
// is not a word (a blank, most often).
std::string FirstWordOf(ObjHandle item) {
  eExpr* tree = TextItemTree(item);
  if (!tree) return {};
  std::string word;
  bool ended = false;
  tree->traverse(false, true, {}, [&](eExpr& leaf) {
    if (ended) return;
    if (!leaf.isWord()) {
      ended = true;
      return;
    }
    word += static_cast<eWord&>(leaf).text();
  });
  return word;
}

void ReadDirective(ObjHandle item, ScriptState& script) {
  const std::string word = FirstWordOf(item);
  if (word.empty() || word[0] < '#' || word[0] > '@') return;
  NotebookSettings* settings = Cur().curSettings;
  switch (word[0]) {
    case '#': script.manipulationName = word.substr(1); break;
    case '@': script.commandName = word.substr(1); break;
    case '(':
    case ')':
      if (settings) settings->autoSimplify = word[0] == ')';
      MarkNotebookDirty();
      UpdateNotebookMenus();
      break;
    default: break;
  }
}

[[noreturn]] void FailScript(ObjHandle given) {
  GetEditingServices().RelayoutNotebook();
  RaiseErrorWithObj(kMsgTestFailed, given);
}

// Depth first, the first subtree of `tree` equal to `target` that is not selected yet.
ObjHandle FindUnselected(ObjHandle tree, ObjHandle target, const std::vector<ObjHandle>& taken) {
  if (std::find(taken.begin(), taken.end(), tree) == taken.end() && IsEqualNum(tree, target)) return tree;
  for (int k = 0; k < ChildCount(tree); ++k) {
    ObjHandle child = GetChild(tree, k);
    if (!child) continue;
    if (ObjHandle found = FindUnselected(child, target, taken)) return found;
  }
  return ObjHandle{};
}

bool HasExpression(ObjHandle statement) {
  const char t = TypeOf(statement);
  return t == kObjGiven || t == kObjConclusion;
}

// Selects what the script works on; false when a statement of the row cannot be selected.
bool SelectForScript(ObjHandle container, int i, int end, const ScriptState& script) {
  ObjHandle given = GetChild(container, i);
  Select(GetChild(given, 0), kSelWhole);
  std::vector<ObjHandle> taken{GetChild(given, 0)};
  for (int j = i + 1; j < end; ++j) {
    ObjHandle s = GetChild(container, j);
    if (!script.commandName.empty()) {
      if (!HasExpression(s)) return false;
      Select(GetChild(s, 0), kSelWhole);
    } else if (HasExpression(s)) {
      ObjHandle found = FindUnselected(GetChild(given, 0), GetChild(s, 0), taken);
      ObjHandle chosen = found ? found : GetChild(s, 0);
      taken.push_back(chosen);
      Select(chosen, kSelWhole);
    }
  }
  return true;
}

// One given of the script; answers the index to go on from.
int ScriptGiven(ObjHandle container, int i, const ScriptState& script) {
  ClearSelection();
  if (script.manipulationName.empty() && script.commandName.empty())
    return EndOfTreeProp(container, i);
  ObjHandle given = GetChild(container, i);
  const int end = EndOfRowProp(container, i);
  if (!SelectForScript(container, i, end, script)) FailScript(given);
  if (!script.commandName.empty()) RunGraphScript(script.commandName);
  else RunScriptedManipulation(script.manipulationName.c_str());
  // The result stands right after the given's row and the expected statement after it.
  if (ChildCount(container) <= end + 1) FailScript(given);
  ObjHandle result = GetChild(container, end), expected = GetChild(container, end + 1);
  if (!HasExpression(result) || !HasExpression(expected) ||
      !IsEqualNum(GetChild(result, 0), GetChild(expected, 0)))
    FailScript(given);
  DeleteChildRange(container, end + 1, end + 2);
  MarkNotebookDirty();
  ClearSelection();
  return EndOfTreeProp(container, i);
}

void WalkScript(ObjHandle container, ScriptState& script) {
  for (int i = FirstProp(container); i < ChildCount(container);) {
    CheckUserAbort();
    ObjHandle item = GetChild(container, i);
    switch (item ? TypeOf(item) : 0) {
      case kObjTextItem:
        ReadDirective(item, script);
        i = EndOfRowProp(container, i);
        break;
      case kObjGiven: i = ScriptGiven(container, i, script); break;
      case kObjCaseTheory:
        WalkScript(item, script);
        i = EndOfRowProp(container, i);
        break;
      default: i = EndOfRowProp(container, i); break;
    }
  }
}

// A file whose name is longer than 32 characters, made and closed at once in the current
// folder.
void WriteLongFileName() {
  if (std::FILE* f = std::fopen("this file name is much longer than 32 chars", "w")) std::fclose(f);
}

// 100,000 bytes that are never given back. They stay reachable from here, so that the leak
// checkers of the sanitizer builds do not count the test itself as a fault.
void LeakForTheLeakTest() {
  static std::vector<void*> kept;
  kept.push_back(AllocClear(100000));
}

// The notebook's palette setting becomes the full palette.
void ShowFullPalette() {
  Notebook* notebook = Cur().curNotebook;
  if (!notebook) return;
  notebook->settings.paletteLayout = 1;
  UpdateNotebookMenus();
  notebook->dirty = 1;
  GetEditingServices().RelayoutNotebook();
}

void Randomize(RandomKind kind) {
  if (!Cur().curRoot) return;
  RandomizeSelection(kind);
  if (Notebook* notebook = Cur().curNotebook) notebook->dirty = 1;
  GetEditingServices().RelayoutNotebook();
}

}  // namespace

bool DeveloperTestKey(std::int32_t keystroke) {
  if (!IsDeveloperTestKeystroke(keystroke)) return false;
  if (keystroke <= 0x17F) {
    DeveloperTestCommand(keystroke - 0x170);
    return true;
  }
  DeveloperTestCommand(keystroke - 0x180);
  return true;
}

void DeveloperTestCommand(int n) {
  // Under its own frame: a failed check is shown and ends the run, never the program.
  auto guarded = [](auto&& command) {
    if (int error = RunGuarded(command)) ShowError(error);
  };
  switch (n) {
    case -5: guarded(WriteLongFileName); break;
    case -3: case 7: case 12: guarded(ScriptedRun); break;
    case -1: guarded(ShowFullPalette); break;
    case 1: guarded([] { Randomize(RandomKind::kInteger); }); break;
    case 2: guarded([] { Randomize(RandomKind::kReal); }); break;
    case 3: guarded([] { Randomize(RandomKind::kIntegerOrQuotient); }); break;
    case 4: guarded([] { Randomize(RandomKind::kPolynomial); }); break;
    case 5: LeakForTheLeakTest(); break;
    case 6: Switches().manipulationDrag = 1; break;
    case 10: RunCommandAction("PrintKeyChart"); break;
    default: break;
  }
}

void ScriptedRun() {
  ObjHandle root = Cur().curRoot;
  if (!root) return;
  ScriptState script;
  WalkScript(root, script);
  GetEditingServices().RelayoutNotebook();
}

}  // namespace calvora
