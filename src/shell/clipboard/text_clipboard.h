// Typeset text on the clipboard: the selected text of a text item goes out as a picture it
// holds alone, as a picture that carries the expression, or as its display-object encoding
// beside plain text that the linear-text catalogue generates; and the notebook's own copy
// and paste of an expression through that encoding.
#pragma once
#include <cstdint>
#include <string>

#include "core/handle.h"

namespace calvora {

struct TextEditState;

// The colours a copy of typeset text carries: the edited text's background and whether it
// is the default one (then the picture is transparent and the encoding names no colour).
struct TextCopyBackground {
  std::uint8_t red = 255, green = 255, blue = 255;
  bool isDefault = true;
};

// The forms of a copy of typeset text.
struct TextCopyForm {
  bool cut = false;      // a cut: text goes out as plain text only (a lone picture as itself)
  bool picture = false;  // a picture that carries the expression
  int form = 0;          // 1: the encoding goes beside the plain text
};

// Copies the selected parts of every record of the set, in order, as one row. Nothing
// happens when nothing is selected or the parts are empty (false); true when the clipboard
// was written. Raises what the encoding, the catalogue or the picture maker raised, after
// closing the clipboard write it opened.
bool CopyTextSelection(const TextEditState& ed, const TextCopyBackground& background, const TextCopyForm& how);
// The same for the focused text item (false without one).
bool CopyFocusedTextSelection(const TextCopyForm& how);
// What a text-item command code asks of the copy: cut, copy, copy encoding, copy picture;
// false for any other code.
bool TextCopyFormOf(std::int32_t code, TextCopyForm* how);

// The linear-text catalogue next to the program becomes the active one (the built-in
// defaults when there is none); a malformed one raises 636.
void LoadLinearTextCatalog();
// The linear text of the first display-object encoding in the text, through the linear-text
// catalogue ("" when the text holds none).
std::string LinearTextOfEncoding(const std::string& text);
// The encoding of an expression part's display tree, built with the operands parenthesized
// as the notebook shows them; "" for a part that gives no tree.
std::string EncodingOfPart(ObjHandle part);

}  // namespace calvora
