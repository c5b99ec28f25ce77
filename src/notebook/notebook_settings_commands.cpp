#include "notebook/notebook_settings_commands.h"

#include <iterator>

#include "core/core_services.h"
#include "core/errors.h"
#include "core/knowledge/build_knowledge.h"
#include "editing/highlight.h"
#include "editing/palettes/palette_state.h"
#include "notebook/current_notebook.h"
#include "notebook/engine_switches.h"
#include "core/file_view.h"
#include "notebook/notebook.h"
#include "notebook/notebook_display.h"
#include "notebook/notebook_layout.h"
#include "notebook/notebook_menu_state.h"
#include "notebook/notebook_services.h"
#include "notebook/notebook_settings.h"
#include "core/command_table.h"

namespace calvora {
namespace {

NotebookSettings* CurSettings() { return Cur().curNotebook ? Cur().curSettings : nullptr; }

void Flip(std::uint8_t& flag) { flag = flag ? 0 : 1; }

// Flips a switch of the current notebook and applies the settings; with relayout the
// notebook is laid out whole again afterwards.
void FlipAndApply(std::uint8_t NotebookSettings::*field, bool relayout) {
  NotebookSettings* s = CurSettings();
  if (!s) return;
  Flip(s->*field);
  ApplyNotebookSettings();
  if (relayout) InvalCurrentNotebook();
}

// The end of a change that needs no apply step: the notebook is changed, drawn again and the
// menus follow.
void MarkAndRedraw() {
  MarkNotebookDirty();
  UpdateNotebook();
  UpdateNotebookMenus();
}

// A switch named by the command table, and whether its menu state is the switch inverted.
struct NamedSwitch {
  std::string_view name;
  std::uint8_t NotebookSettings::*field;
  bool inverted;
};

constexpr NamedSwitch kNamedSwitches[] = {
    {"fortranForm", &NotebookSettings::fortranKeys, false},
    {"copyRounded", &NotebookSettings::copyRounded, false},
    {"useCymbol", &NotebookSettings::useCymbol, false},
    {"guessDefinitions", &NotebookSettings::guessDeclarations, false},
    {"ripplesImmediately", &NotebookSettings::rippleImmediately, false},
    {"alwaysRecompute", &NotebookSettings::alwaysRecompute, false},
    {"autoHide", &NotebookSettings::autoHide, false},
    {"newGraphToEmptySlot", &NotebookSettings::plotIntoEmptySlot, false},
    {"alwaysRedraw", &NotebookSettings::holdGraphRedraw, true},
    {"autosave", &NotebookSettings::autosave, false},
    {"autoSimplify", &NotebookSettings::autoSimplify, false},
    {"autoCasing", &NotebookSettings::autoCasing, false},
};

int ArgOr(std::int32_t arg, int fallback) { return arg != 0 ? arg : fallback; }

constexpr NotebookSettingsCommand kCommands[] = {
    {"ToggleStepDetails", [](std::int32_t) { ToggleStepDetails(); }},
    {"TogglePageBreaks", [](std::int32_t) { TogglePageBreaks(); }},
    {"ToggleAutosave", [](std::int32_t) { ToggleAutosave(); }},
    {"ToggleRuler", [](std::int32_t) { ToggleRuler(); }},
    {"SetIconDisplay", [](std::int32_t mode) { SetIconMode(mode); }},
    {"SetDisplayDigits", [](std::int32_t n) { SetNotebookDisplayDigits(ArgOr(n, 15)); }},
    {"ToggleAutoHide", [](std::int32_t) { ToggleAutoHide(); }},
    {"ToggleGraphRedraw", [](std::int32_t) { ToggleGraphRedraw(); }},
    {"RefreshNotebook", [](std::int32_t) { RefreshNotebook(); }},
    {"SetPaletteLayout", [](std::int32_t layout) { SetPaletteLayout(layout); }},
};

// The settings applied; the layouts of every node dropped when asked.
void ApplySettings(bool dropLayouts) {
  Notebook* nb = Cur().curNotebook;
  NotebookSettings* s = CurSettings();
  if (!nb || !s) return;
  CopyEngineSwitches(*s);
  // The display takes the fonts (the Cymbol face with useCymbol) from the settings at the
  // relayout.
  ComputeNotebookFonts(*s, false);
  if (dropLayouts) InvalCurrentNotebook();
  GetNotebookServices().RefreshPalettes();
  UpdateNotebook();
  GetNotebookServices().FlushGraphImages(*nb);
  MarkNotebookDirty();
  UpdateNotebookMenus();
  GetNotebookServices().RebuildPalette();
}

}  // namespace

void ApplyNotebookSettings() { ApplySettings(true); }

void ApplyReadNotebookSettings(bool laidOutWhileRead) { ApplySettings(laidOutWhileRead); }

void NotebookFontsChanged() {
  Notebook* nb = Cur().curNotebook;
  NotebookSettings* s = CurSettings();
  if (!nb || !s) return;
  ComputeNotebookFonts(*s, false);
  InvalCurrentNotebook();
  UpdateNotebook();
  GetNotebookServices().FlushGraphImages(*nb);
  ApplyNotebookSettings();
}

void ToggleStepDetails() { FlipAndApply(&NotebookSettings::showStepDetails, true); }

void TogglePageBreaks() {
  NotebookSettings* s = CurSettings();
  if (!s) return;
  Flip(s->showPageBreaks);
  MutableCurrentState().pageBreaksStale = true;
  ApplyNotebookSettings();
  InvalCurrentNotebook();
}

void ToggleAutosave() {
  NotebookSettings* s = CurSettings();
  if (!s) return;
  Flip(s->autosave);
  MarkNotebookDirty();
  UpdateNotebookMenus();
}

void SetIconMode(int mode) {
  NotebookSettings* s = CurSettings();
  if (!s) return;
  s->iconMode = mode;
  ApplyNotebookSettings();
  InvalCurrentNotebook();
}

void ToggleRuler() {
  NotebookSettings* s = CurSettings();
  if (!s) return;
  Flip(s->showRuler);
  // Only text items draw rulers and invisible marks.
  InvalTextItems();
  MarkAndRedraw();
}

void SetNotebookDisplayDigits(int digits) {
  NotebookSettings* s = CurSettings();
  if (!s) return;
  s->displayDigits = digits < 1 ? 1 : digits > 15 ? 15 : digits;
  // The display reads the settings of the current notebook at the relayout.
  InvalCurrentNotebook();
  GetCoreServices().InvalChange(Cur().curRoot);
  MarkAndRedraw();
}

void ToggleAutoHide() { FlipAndApply(&NotebookSettings::autoHide, false); }
void ToggleGraphRedraw() { FlipAndApply(&NotebookSettings::holdGraphRedraw, false); }

void RefreshNotebook() {
  if (!Cur().curNotebook) return;
  GetNotebookServices().InvalidateAllGraphs(Cur().curRoot);
  DropAllItemPictures();
  if (FileView* view = Cur().activeView) view->invalidate();
  ShowHilite(false);
  int error = RunGuarded([] {
    if (int failed = RefreshCurrentKnowledge()) RaiseError(failed);
    UpdateNotebook();
  });
  ShowHilite(true);
  GetCoreServices().UndoReset();
  // The highlight and the undo buffer are put right first; the command's own frame then
  // shows the message.
  if (error) RaiseError(error);
}

// Choosing the layout shown again closes the palette (layout 0).
void SetPaletteLayout(int layout) {
  NotebookSettings* s = CurSettings();
  if (!s) return;
  int chosen = layout < 0 || layout > 4 ? 1 : layout;
  if (chosen == s->paletteLayout) chosen = 0;
  s->paletteLayout = chosen;
  NotePaletteLayout(chosen);
  ApplyNotebookSettings();
  GetCoreServices().RebuildNamePalettes();
}

void TogglePalette() {
  NotebookSettings* s = CurSettings();
  if (!s) return;
  SetPaletteLayout(s->paletteLayout == 0 ? 1 : 0);
}

std::optional<bool> ToggleSettingByName(std::string_view setting) {
  NotebookSettings* s = CurSettings();
  if (!s) return std::nullopt;
  for (const NamedSwitch& sw : kNamedSwitches) {
    if (sw.name != setting) continue;
    Flip(s->*sw.field);
    bool on = (s->*sw.field != 0) != sw.inverted;
    ApplyNotebookSettings();
    return on;
  }
  return std::nullopt;
}

bool DoNotebookSettingsCode(int code) {
  if (code == kCodeToggleRuler) {
    ToggleRuler();
  } else if (code == kCodeRefresh) {
    RefreshNotebook();
  } else if (code == kCodeTogglePalette) {
    TogglePalette();
  } else if (code >= 0x7541 && code <= 0x754F) {
    SetNotebookDisplayDigits(code & 0xF);
  } else {
    return false;
  }
  return true;
}

std::span<const NotebookSettingsCommand> NotebookSettingsCommands() { return kCommands; }

}  // namespace calvora
