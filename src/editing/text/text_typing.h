// The typing style of the text editor (the style new text gets, shown on the palette's
// typing-style cell), copies of selected parts and the display object of a palette cell.
#pragma once
#include <cstdint>
#include <memory>

#include "core/zone.h"
#include "display/objects/expr.h"
#include "display/objects/style_record.h"

namespace calvora {

class oGraphPort;
struct TextEditState;

struct TypingStyleState {
  dobj::StyleRecord typingStyle = dobj::UnsetStyle();
  dobj::StyleRecord lastTypingStyle = dobj::UnsetStyle();
  bool set = false;       // a typing style has been taken from a selection
  bool useCymbol = false;  // the notebook draws the face "Symbol" as "Cymbol"
};
TypingStyleState& TypingStyle();

// A copy of the selected part that belongs to no alignment group.
std::unique_ptr<eExpr> CopySelDisplay(const TextSelRec& record);
// The display tree of a palette cell: a new "?" placeholder.
std::unique_ptr<eExpr> DisplayObjForCode(TextEditState& ed, std::int32_t code);
// The typing style becomes the style of the selection set (the records merged).
void UpdateTypingStyle(TextEditState& ed);
// Hands the typing style to the editor; with onlyIfChanged nothing happens while it equals
// the last one handed. True when it was handed (the palette's label is then redrawn).
bool SetTypingFont(bool force, bool onlyIfChanged);
// The text of the typing-style label: the short face name, the size and the style marks.
std::string TypingStyleLabel(const dobj::StyleRecord& style);
// Draws the label in the typing style's own font on the palette's typing-style cell.
void DrawTypingStyle(oGraphPort& port, const Zone& zone);

}  // namespace calvora
