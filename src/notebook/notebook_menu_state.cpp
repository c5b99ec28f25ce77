#include "notebook/notebook_menu_state.h"

#include <iterator>

#include "editing/commands/key_map.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "notebook/notebook_services.h"
#include "notebook/notebook_settings.h"

namespace calvora {
namespace {

// The palette layout seen at the previous update, and whether a rebuild is still owed.
struct PaletteMenuState {
  int lastLayout = -1;
  bool pending = false;
};
PaletteMenuState gPalette;

// A menu item checked when a setting has one value.
struct ValueCheck {
  int id;
  std::int32_t value;
};

constexpr ValueCheck kPaletteChecks[] = {{3073, 1}, {3074, 2}, {3076, 3}, {3077, 4}};
constexpr ValueCheck kIconChecks[] = {{3585, 3}, {3586, 4}, {3587, 2}, {3588, 0}};
constexpr ValueCheck kDigitChecks[] = {{3329, 1}, {3330, 2}, {3331, 3},  {3332, 4}, {3333, 5},
                                       {3334, 6}, {3336, 8}, {3337, 10}, {3338, 15}};

// The document commands that need an active notebook window.
constexpr int kDocumentCommands[] = {10,  46,  34,  261, 263, 264, 266, 265, 270,
                                     269, 513, 515, 516, 517, 519, 521, 529, 531};

template <std::size_t N>
void CheckByValue(const ValueCheck (&table)[N], std::int32_t value) {
  for (const ValueCheck& c : table) GetNotebookServices().CheckMenu(c.id, value == c.value);
}

void CheckSwitches(const NotebookSettings& s) {
  struct Switch {
    int id;
    bool on;
  };
  const Switch switches[] = {
      {265, s.autosave != 0},           {2305, s.fortranKeys != 0},
      {11265, s.rippleImmediately != 0}, {2307, s.copyRounded != 0},
      {2308, s.useCymbol != 0},         {8963, s.guessDeclarations != 0},
      {2570, s.showStepDetails != 0},   {2571, s.showRuler != 0},
      {11521, s.autoSimplify != 0},     {11522, s.autoCasing != 0},
      {11523, s.autoHide != 0},         {11267, s.alwaysRecompute != 0},
      {13314, s.holdGraphRedraw == 0},  {271, s.showPageBreaks != 0},
      {12061, s.plotIntoEmptySlot != 0}, {12311, s.plotIntoEmptySlot != 0},
  };
  for (const Switch& sw : switches) GetNotebookServices().CheckMenu(sw.id, sw.on);
  CheckByValue(kPaletteChecks, s.paletteLayout);
  CheckByValue(kIconChecks, s.iconMode);
  CheckByValue(kDigitChecks, s.displayDigits);
}

void EnableByNotebook(const Notebook& nb) {
  bool emptySlot = nb.settings.plotIntoEmptySlot != 0;
  GetNotebookServices().EnableMenu(12053, !emptySlot);
  GetNotebookServices().EnableMenu(12303, !emptySlot);
  GetNotebookServices().EnableMenu(3842, nb.lockKey == 0);
  GetNotebookServices().EnableMenu(3843, nb.lockKey != 0 && nb.lockedBody == 0);
  GetNotebookServices().EnableMenu(3844, nb.lockedBody == 1);
}

// The palette window is closed or rebuilt when it shows another layout than the notebook's,
// or when it is closed and the notebook wants one.
void FollowPaletteLayout(int layout) {
  MutableCurrentState().paletteLayout = layout;
  bool open = Cur().paletteOpen;
  if (layout != gPalette.lastLayout || (!open && layout > 0)) gPalette.pending = true;
  bool rebuild = open ? (layout == 0 || gPalette.pending) : (layout > 0 || gPalette.pending);
  if (rebuild) {
    GetNotebookServices().UpdatePaletteLayout(layout);
    gPalette.pending = false;
  }
  gPalette.lastLayout = layout;
}

// The notebook's Return and Enter roles go into the key map the interpreter reads.
void SetKeyCommand(int keystroke, std::int32_t code) {
  KeyMap()[static_cast<std::size_t>(keystroke) % kKeyMapSize] = static_cast<std::uint32_t>(code);
}

void CopyKeyGlobals(const NotebookSettings& s) {
  SetKeyCommand(kReturnKeystroke, s.returnKeyCode);
  SetKeyCommand(kEnterKeystroke, s.enterKeyCode);
  SetKeyCommand(kShiftReturnKeystroke, s.shiftReturnKeyCode);
  SetKeyCommand(kShiftEnterKeystroke, s.shiftEnterKeyCode);
}

}  // namespace

void UpdateNotebookMenus() {
  Notebook* nb = Cur().curNotebook;
  if (!nb) return;
  if (Cur().curFileView) CheckSwitches(nb->settings);
  EnableByNotebook(*nb);
  FollowPaletteLayout(nb->settings.paletteLayout);
  CopyKeyGlobals(nb->settings);
}

void EnableNotebookMenus(bool on, FileView* view) {
  for (int id : kDocumentCommands) GetNotebookServices().EnableMenu(id, on);
  GetNotebookServices().CheckWindowItem(view, on);
}

void ResetNotebookMenuState() { gPalette = PaletteMenuState{}; }

}  // namespace calvora
