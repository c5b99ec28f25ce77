// What the typeset display takes from a notebook's settings: the point sizes of the three
// size levels, four font sets of one font per level, and the options the layout reads.
#pragma once
#include <cstdint>

namespace calvora {

struct NotebookSettings;

inline constexpr int kDisplayLevels = 3;  // 0 normal, 1 script, 2 second script

// The font sets, one font-table index per size level each.
enum FontSet : int {
  kPlainFonts = 0,   // operators, numbers, names of more than one letter, "lim"
  kVarFonts = 1,     // names of one letter (followed only by primes)
  kBoldFonts = 2,    // the "?" of an empty slot, wildcards
  kSymbolFonts = 3,  // characters drawn from the Symbol font
};
inline constexpr int kFontSetCount = 4;

struct DisplaySettings {
  int levelPoints[kDisplayLevels] = {14, 10, 9};  // mainSize, smallSize, minSize
  int fonts[kFontSetCount][kDisplayLevels] = {};
  bool autoHide = false;         // collapse large results of the simplifier
  bool tallDigits = false;       // digits keep the descent below their baseline
  bool useCymbol = false;        // the Symbol characters come from the face "Cymbol"
  bool showStepDetails = true;
  std::int32_t iconMode = 3;
  bool showRuler = false;  // text items show their invisible marks and rulers
  int textWidth = 468;     // points: the width of new text items

  int Font(FontSet set, int level) const { return fonts[set][level]; }
};

// The icon switches. The first (icon mode 2 or 3) shows the icons of every item; the second
// (icon mode above 3) shows only those of declarations, independence statements, rules, case
// theories and plot items.
inline bool FirstIconSwitch(const DisplaySettings& s) { return s.iconMode == 2 || s.iconMode == 3; }
inline bool EitherIconSwitch(const DisplaySettings& s) { return FirstIconSwitch(s) || s.iconMode > 3; }

// The settings before any notebook's were taken: 14, 10 and 9 points, "Times" for the
// text sets (italic for one-letter names, bold for placeholders) and "Symbol"; the fonts
// are made once.
const DisplaySettings& DefaultDisplaySettings();

// The display settings of a notebook: its level sizes, font sets and display options.
// Settings whose fonts were never computed (all font indexes 0) take the default fonts.
DisplaySettings DisplaySettingsOf(const NotebookSettings& settings);
// The display settings of the current notebook; the defaults (Times 14, 10, 9, their fonts
// made afresh) when there is none.
DisplaySettings CurrentDisplaySettings();

// The font sets made from a face at the settings' level sizes: plain, italic variables,
// bold, and the Symbol face (or "Cymbol" when the settings ask for it).
void MakeDisplayFonts(DisplaySettings& settings, const char* face);

// With useCymbol set, three fonts of the face "Cymbol" at the level sizes take the place
// of the Symbol set (the font table falls back to the Symbol face where "Cymbol" is not
// installed).
void ApplySymbolFace(DisplaySettings& settings);

}  // namespace calvora
