// Pasting into the focused text item: a display tree from the program's own format or an
// encoding in the text, linear mathematics read as an expression and shown typeset, and
// any other text typed in as keys.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "display/objects/expr.h"

namespace calvora {

class WinUfo;

class eExpr;

// What the clipboard holds for a paste into a text item.
struct TextItemClip {
  bool ownFormat = false;  // the program's own format (its text holds an encoding)
  bool hasText = false;
  std::string text;
  // Without text: the clipboard's picture (taken by the paste) and the expression it keeps.
  WinUfo* picture = nullptr;
  std::unique_ptr<eExpr> carried;
  // The notebook's paste of a table of numbers from the clipboard text (none: such text is
  // typed instead).
  void (*pasteTable)() = nullptr;
};

// The paste of the clipboard into the focused item. Text that is a notebook's own item
// record ("~Q") is pasted into the notebook instead, after the focus ends.
void PasteIntoTextItem(TextItemClip& clip);
// The tree is inserted at the focused item's selection (a row's items are spliced in).
void PasteDisplayInTextItem(std::unique_ptr<eExpr> tree);
// The text is read as a notebook expression and inserted as its typeset tree; false when
// the text is not plain expression keys (it holds records) or reads as nothing.
bool PasteLinearTextAsMath(const std::string& text);
// Printable characters typed as keys, double-byte characters through the input method's
// path; line ends and other control characters are dropped.
void TypeTextIntoTextItem(std::string_view text);

}  // namespace calvora
