// Dialog 4103 "글꼴 크기 스타일": the family, the size and the style of text, for the text
// typed next and for the selected text. The size is in points or a number of size steps
// smaller or larger; bold, italic, underline and vertical squeeze each offer "same" beside
// their values. Choosing a family unchecks "keep the family", and checking it drops the
// family choice; a double click on a family accepts the dialog.
//
// Dialog 4104 "자세한 스타일" is an empty placeholder that nothing opens.
#pragma once
#include <cstdint>

#include "editing/textcmds/text_style_question.h"

namespace calvora {

inline constexpr int kDialogDetailedStyle = 4104;

inline constexpr int kItemTextStyleMessage = 1639;
inline constexpr int kItemTextStyleFamilies = 1641;
inline constexpr int kItemTextStyleKeepFamily = 1642;
inline constexpr int kItemTextStylePoints = 1643;
inline constexpr int kItemTextStyleSmaller = 1644;
inline constexpr int kItemTextStyleLarger = 1645;
inline constexpr int kItemTextStyleSize = 1646;
inline constexpr int kItemTextStyleBold = 1650;
inline constexpr int kItemTextStyleItalic = 1652;
inline constexpr int kItemTextStyleUnderline = 1654;
inline constexpr int kItemTextStyleSqueeze = 1656;

inline constexpr int kMenuStyleChange = 65;   // "ON" 1, "OFF" 0, separator, "same" 2
inline constexpr int kMenuItalicChange = 66;  // "ON" 1, letters 3, non-functions 4, "OFF" 0, separator, "same" 2

// Size modes (the radio buttons 1643..1645).
inline constexpr std::int32_t kSizePoints = 0;
inline constexpr std::int32_t kSizeStepsSmaller = 1;
inline constexpr std::int32_t kSizeStepsLarger = 2;

struct TextStyleArgs {
  std::int32_t fontIndex = -1;     // the chosen entry of the family list (read back; -1 none)
  void* fontList = nullptr;        // the shell's list box while the dialog runs
  std::uint8_t keepFamily = 0;     // non-zero: the family stays unchanged
  std::int32_t sizeMode = kSizePoints;
  char sizeText[240] = {};
  std::int32_t bold = 2;           // values of menu 65
  std::int32_t italic = 2;         // values of menu 66
  std::int32_t underline = 2;
  std::int32_t squeeze = 2;
  // The family selected when the list is made (empty: none); the caller's choice.
  char family[32] = {};
  // The caller's message shown on the dialog's top line (null: the template's text).
  const char* message = nullptr;
};

// 1 OK (the record then holds the choices), 0 Cancel, -1 when the dialog cannot be made.
// A list left on a value none of its entries carries keeps the record's value.
int TextStyleDialog(TextStyleArgs* args);

// The fields of a text style record that the dialog edits. Size: points when 0 or more; a
// relative size is -1000 + k for k steps larger, -1000 - k for k steps smaller (-1000 no
// change, -2000 mixed). Family "*" keeps the family, "?" is mixed. Style values: 0 off,
// 1 on, 2 unchanged, 5 mixed; the italic kind also 3 (letters) and 4 (non-functions).
struct TextStyleFields {
  char family[32] = {};
  std::int32_t size = 12;
  std::uint8_t bold = 0;
  std::uint8_t italic = 0;      // set exactly when the italic kind is not 0
  std::uint8_t underline = 0;
  std::uint8_t italicKind = 0;
  std::uint8_t squeeze = 0;     // vertical squeeze, 0-7
};

// Asks for a text style through the dialog, starting from `style`, with `message` on its top
// line. With `relative` set and a relative size passed in, a relative answer is a change of
// steps against the passed one. Points below 6 become 6 and relative sizes stay within -1020
// to -950, each with a beep. Returns 33 with the style changed, or 0 with it unchanged
// (Cancel, or when the dialog cannot be made).
int AskTextStyle(TextStyleFields* style, bool relative, const char* message);

// The placeholder: it reads nothing; Escape ends it with 0.
int DetailedStyleDialog(std::intptr_t unused);

// The editing layer's question on its record (UserServices::RunDialog): the record's style
// shown and, on 33, changed; the prompt is a string number.
int RunTextStyleQuestion(TextStyleQuestion& question);

}  // namespace calvora
