// The style table of typed text (64 entries; 0 is the base text style every display tree
// inherits from), the chosen style that the style commands and the font-size-style dialog
// set, and the dialog's own arithmetic.
#pragma once
#include <cstdint>
#include <string_view>

#include "display/objects/style_record.h"

namespace calvora::dobj {

inline constexpr int kStyleTableSize = 64;
inline constexpr int kBaseTextStyle = 0;
inline constexpr int kFaceStyle = 11;

// Entry i (0-63); out of range gives the unchanged style.
const StyleRecord& StyleEntry(int i);
void SetStyleEntry(int i, const StyleRecord& record);
// The table's defaults (when the program starts and whenever a notebook's settings are
// initialised).
void ResetStyleTable();
// A notebook became current: entry 0 takes its text face and size, entry 11 its face, with
// the face's first letter as label when it is an upper-case letter, else "F". An empty face
// or a size of 0 leaves the table's.
void SetNotebookTextStyle(std::string_view face, int size);

// The style that a typed-character command code carries: true for codes whose bits 12-14
// are 1 or 2, with entry (high byte - 16) mod 32, or the unchanged style for entry 0.
bool CommandCodeStyle(std::uint16_t code, StyleRecord* out);

// Typing state: the chosen style and the flag that it is plain text (entry 0 itself).
struct ChosenStyle {
  StyleRecord style;
  bool plainBase = false;
};
ChosenStyle& Chosen();
// Command 0x6000 + k: entry k becomes the chosen style (entry 0: plain text).
void ChooseStyleEntry(int k);

// The font-size-style dialog's controls.
enum class SizeKind { kPoints, kStepsSmaller, kStepsLarger };
struct StyleDialogFields {
  char family[kFamilyBytes] = {};
  bool keepFamily = false;
  SizeKind sizeKind = SizeKind::kPoints;
  int number = 0;
  bool steps = false;        // the shown size was a step code
  int shownSteps = 0;        // and its k
  std::uint8_t bold = 0, italicKind = 0, underline = 0, squeeze = 0;
};
// The controls filled from a style.
StyleDialogFields FillStyleDialog(const StyleRecord& style);
// The style the confirmed controls give; `relative` subtracts the shown steps. Out-of-range
// sizes are clamped and `beep` is set.
StyleRecord ConfirmStyleDialog(const StyleDialogFields& fields, bool relative, bool* beep);

}  // namespace calvora::dobj
