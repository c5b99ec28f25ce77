// The font and the place of the input method's composition in the active notebook window.
#pragma once
#include "core/zone.h"

namespace calvora {

// The input method of the active notebook window composes in the font of the kind (a
// FontForKind letter) at the caret (a zone on the page; an empty zone keeps the place). A
// user interface in a Roman language leaves the window's own font.
void UseInputMethodFont(char kind, const Zone& caret);

}  // namespace calvora
