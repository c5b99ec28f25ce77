#include "editing/commands/do_key.h"

#include "algebra/commands/manipulations/apply_mode.h"
#include "algebra/commands/steps/recompute.h"
#include "algebra/commands/steps/working_statement.h"
#include "core/notebook_settings.h"
#include "core/knowledge/build_knowledge.h"
#include "core/knowledge/core_commands.h"
#include "core/command_actions.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/placement.h"
#include "core/user_services.h"
#include "display/items/text_items.h"
#include "editing/commands/key_map.h"
#include "editing/editing_services.h"
#include "editing/highlight.h"
#include "editing/keys/char_tables.h"
#include "editing/keys/command_codes.h"
#include "editing/keys/key_selection.h"
#include "editing/keys/key_state.h"
#include "editing/selection.h"
#include "editing/undo_buffer.h"

namespace calvora {
namespace {

// Whether a comment holds the typing focus (the text items keep it in the current state; an
// item deleted since holds none).
bool TextItemHasFocus() {
  ObjHandle item = Cur().textFocusItem;
  return item && IsNode(item) && TextItemRecord(item);
}

// Runs one stage under its own frame: a raised error shows its message, ends a pending
// apply to both sides and is cleared. True when the stage raised.
template <class F>
bool Stage(F&& f) {
  int error = RunGuarded(std::forward<F>(f));
  if (!error) return false;
  GetUserServices().ShowError(error);
  RunGuarded([] { EndApplying(); });
  ClearErrorFlag();
  return true;
}

// The commands that the notebook layer carries out: those the command table marks, and the
// display digits family (the code plus the digits).
bool IsNotebookCommand(std::int32_t code) {
  return CommandHasFlag(code, kCmdNotebook) || (code & 0xFFF0) == kCodeDisplayDigits;
}

// Codes that read what the notebook's names mean: the manipulations, graphs, tables and the
// notebook commands that compute, and the macros' internal codes. Typing, selecting and
// structure codes do not: names typed are bound when the statement is finished.
bool ReadsKnowledge(std::int32_t code) {
  int family = (code >> 8) & 0xFF;
  return family == 0x70 || family == 0x74 || family == 0x75 || family == 0x77 || family == 0x80;
}

// A key that ends a statement: Return, or the new-statement code.
bool EndsStatement(std::int32_t code) {
  return code == kCodeTypedChar + kCharReturn || code == kCharReturn ||
         code == kCodeNewStatement;
}

// Names typed since the last rebuild are bound (an undeclared one asks what it is). Runs at
// fixed points of the key stream, never from a paint, so what a key sequence builds does not
// depend on when the window happened to be drawn.
void BindTypedNamesStage() {
  Stage([] { UpdateKnowledge(); });
}

// The selection stage: the code applied to every selected part.
void SelectionStage(std::int32_t code) {
  KeyState& k = Keys();
  if (code == kCodeCut || code == kCodeClear || code == kCodeDelete) CheckSameRowSel();
  code = KeyToChar(code);
  k.fortranTyping = CurrentSettingsOrDefaults().fortranKeys != 0;
  SelList* list = CurrentSelList();
  int n = list ? SelCount(*list) : 0;
  k.severalSelected = n >= 2;
  k.quietEditing = false;
  if (n >= 4) {
    // A change of many parts is neither recorded nor redrawn part by part.
    k.undoEnabled = false;
    UndoReset();
    KeySelection(code);
    k.undoEnabled = true;
    ObjHandle root = Cur().curRoot;
    if (root) GetCoreServices().InvalChange(root);
    GetCoreServices().InvalidateNotebook(nullptr);
    return;
  }
  k.undoEnabled = true;
  KeySelection(code);
}

}  // namespace

std::int32_t NormalizeKeyCode(std::int32_t code) {
  if ((code & 0xFF00) == kCodePaletteChar) return kCodeTypedChar + (code & 0xFF);
  switch (code) {
    case 0x4001: return kCodeTypedChar + '(';
    case 0x4004: return kCodeTypedChar + '|';
    case 0x4202: case 0xC202: return kCodeTypedChar + '^';
    case 0x4203: case 0xC203: return kCodeTypedChar + '_';
    case 0x4807: return kCodeTypedChar + '-';
    case 0x5330: return kCodeTypedChar + 'e';
    default: return code;
  }
}

std::int32_t KeyToChar(std::int32_t code) {
  if ((code & 0xFF00) == kCodeTypedChar) return code & 0xFF;
  switch (code) {
    case 0x5321: return 0xEE;
    case 0x5322: return 0x80;
    case 0x5323: return 0x82;
    case 0x5324: return 0xDB;
    case 0x5325: return 0x85;
    case 0x5326: return 0xB4;
    case 0x5327: return 0x40;
    default: break;
  }
  if ((code & 0xFF00) == kCodeSymbolLetter) {
    unsigned char c = SymbolLetterChar(static_cast<unsigned char>(code & 0xFF));
    if (c) return c;
  }
  return code;
}

void CheckSameRowSel() {
  SelList* list = CurrentSelList();
  if (!list) return;
  for (int i = 0; list->slots[i].obj; ++i) {
    const SelRec& a = list->slots[i];
    if (!SelEntryLive(a) || TypeOf(a.obj) != kObjUndefined) continue;
    for (int j = i + 1; list->slots[j].obj; ++j) {
      const SelRec& b = list->slots[j];
      if (SelEntryLive(b) && TypeOf(b.obj) == kObjUndefined && ParentOf(a.obj) &&
          ParentOf(a.obj) == ParentOf(b.obj))
        RaiseErrorWithObj(kMsgSamePlaceholderRow, ParentOf(a.obj));
    }
  }
}

bool DoGlobalKey(std::int32_t code) {
  if (!CommandHasFlag(code, kCmdGlobal)) return false;
  RunCodeAction(code);
  return true;
}

bool DoNotebookKey(std::int32_t code) {
  EditingServices& s = GetEditingServices();
  if (IsNotebookCommand(code)) {
    s.NotebookCommand(code);
    if (!CommandHasFlag(code, kCmdNoChange)) Keys().somethingChanged = true;
    return true;
  }
  switch (code) {
    case kCodeUndo: DoUndo(); return true;
    case kCodeNewCaseTheory: NewCaseTheoryCmd(); Keys().somethingChanged = true; return true;
    case kCodeSetDefinition: SetWorkingStatements(false); Keys().somethingChanged = true; return true;
    case kCodeSetDefinition2: SetWorkingStatements(true); Keys().somethingChanged = true; return true;
    case kCodeReComputeAll: ReComputeAll(); return true;
    case kCodeNewIndependence: NewIndependenceCmd(); Keys().somethingChanged = true; return true;
    case kCodeMakeRule: MakeRule(); Keys().somethingChanged = true; return true;
    case kCodeNewDeclaration: NewDeclarationCmd(); Keys().somethingChanged = true; return true;
    default: return false;
  }
}

void DoKey(std::int32_t code) {
  KeyState& k = Keys();
  EditingServices& s = GetEditingServices();
  ShowHilite(false);
  if (ReadsKnowledge(code) && Cur().curNotebook) BindTypedNamesStage();
  Stage([&] { RecordApplyingKey(code); });
  bool done = false;
  Stage([&] { done = DoGlobalKey(code); });
  if (!done) {
    if (!Cur().curNotebook) return;
    Stage([&] { done = DoNotebookKey(code); });
  }
  if (!done && TextItemHasFocus()) {
    k.quietEditing = false;
    k.undoEnabled = true;
    if (!Stage([&] { s.TextItemCommand(code); })) return;
    done = true;
  }
  if (!done) {
    k.somethingChanged = false;
    std::int32_t normal = NormalizeKeyCode(code);
    Stage([&] { SelectionStage(normal); });
    if (EndsStatement(normal) && !k.quietEditing) BindTypedNamesStage();
  }
  ShowHilite(true);
  if (k.somethingChanged && code != kCodeClear && code != kCodeCut) {
    SelList* list = CurrentSelList();
    if (list && list->slots[0].obj && SelEntryLive(list->slots[0]))
      s.UpdateViews(list->slots[0].obj, list->slots[0].range);
  }
}

void NotebookKeystroke(std::int32_t keystroke) {
  EditingServices& s = GetEditingServices();
  if (s.TestModeKey(keystroke)) return;
  const std::int32_t code = MapKeystroke(keystroke);
  if (s.RefuseUnavailableCode(code)) return;
  DoKey(code);
}

void DoAsianChar(std::int32_t code) {
  EditingServices& s = GetEditingServices();
  if (!Cur().curNotebook) return;
  ShowHilite(false);
  Stage([&] {
    if (!TextItemHasFocus()) (void)s.NewTextItemAfter(FindProp(SelectedNode(0)));
    s.TextItemAsianChar(code);
  });
  ShowHilite(true);
}

}  // namespace calvora
