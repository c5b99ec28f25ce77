// The commands that change the current notebook's settings from the menus and command codes:
// the switches, the icon and digit choices, the ruler, Refresh, and the common apply step
// after any change. Every command does nothing when no notebook is current.
//
// What these need of the palettes, the graphs, the bitmap cache and the knowledge tables is
// reached through NotebookServices (until the shell installs it nothing happens).
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace calvora {

// The common step after a settings change: engine switches, Cymbol, fonts, display settings,
// relayout and redraw, palettes, graph pictures, the changed mark and the menus.
void ApplyNotebookSettings();
// The same for a notebook a read has just made. When nothing was laid out or drawn while it
// was read, none of its nodes holds a layout, so the walk that drops every layout is skipped.
void ApplyReadNotebookSettings(bool laidOutWhileRead);
// After the math fonts changed: the fonts are derived again, the notebook laid out and drawn,
// its graph pictures dropped and the settings applied.
void NotebookFontsChanged();

void ToggleStepDetails();
void TogglePageBreaks();
void ToggleAutosave();
// 0 always hidden, 2 hidden when printing, 3 always shown, 4 graphs only.
void SetIconMode(int mode);
void ToggleRuler();
// Digits shown of a number, 1 to 15 (other counts are brought into that range).
void SetNotebookDisplayDigits(int digits);
void ToggleAutoHide();
void ToggleGraphRedraw();
// The palette window's layout: 0 none, 1 full, 2 skinny, 3 large full, 4 large skinny;
// choosing the layout in effect again sets 0 (no palette).
void SetPaletteLayout(int layout);
// The palette shown (layout 1) when it is hidden, else hidden.
void TogglePalette();
// Graphs rendered again, caches dropped, the view erased, the knowledge rebuilt and the undo
// buffer emptied.
void RefreshNotebook();

// The switch of the settings named by the command table ("fortranForm", "alwaysRecompute",
// "alwaysRedraw" ...) is inverted and the settings applied; returns the new state of the
// named switch ("alwaysRedraw" is on while graphs are not held). Nothing without a current
// notebook or for a name that is no switch.
std::optional<bool> ToggleSettingByName(std::string_view setting);

// The command codes handled here: 0x6203 the ruler, 0x7502 Refresh, 0x7503 the palette,
// 0x7541-0x754F the digits.
// True when the code was one of them.
bool DoNotebookSettingsCode(int code);

// The named actions of the menu commands and the routine each runs with the command's first
// argument (0 when it has none).
struct NotebookSettingsCommand {
  const char* name;
  void (*run)(std::int32_t arg);
};
std::span<const NotebookSettingsCommand> NotebookSettingsCommands();

}  // namespace calvora
