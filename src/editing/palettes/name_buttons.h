// The declared names of the notebook as palette buttons: code 0x5600 + n types the n-th
// declaration of the root theory (counted from its first item slot, at most 256), and the
// label of such a button; the wildcard buttons' letters are drawn alike.
#pragma once
#include <cstdint>
#include <string>

#include "core/handle.h"
#include "core/zone.h"
#include "editing/declared_names.h"
#include "ports/ports/color.h"

namespace calvora {

class oGraphPort;
class DisplayContext;

// The name's text, empty when there is none or it is not a plain name.
std::string GetNameStrFromKeyNum(std::int32_t code, bool* isFunction);
// The label of a name button: the name, with "(x)" for a function.
std::string NameButtonLabel(std::int32_t code);

// The margin left of a name button's label, and the size level of the labels.
int NameButtonMargin(bool large);
inline int NameButtonLevel(bool large) { return large ? 0 : 1; }
// The label's width measured as it is drawn.
int NameButtonLabelWidth(DisplayContext& ctx, const std::string& label, bool large);

// The label drawn one margin from the left (two large), centred vertically (one margin
// lower large); nothing for an empty name.
void DrawNameButton(oGraphPort& port, const Zone& zone, std::int32_t code, bool large, const Rgba& colour);
// The single letter of a wildcard, centred and outlined.
void DrawLetterButton(oGraphPort& port, const Zone& zone, int letter, bool large, const Rgba& colour);

}  // namespace calvora
