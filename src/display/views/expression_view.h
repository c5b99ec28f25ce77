// The expression views of dialogs and lesson steps: the published expression drawn centred
// in a port, and the press-and-track of a button drawn in such a view.
#pragma once
#include <functional>

#include "core/handle.h"
#include "core/zone.h"

namespace calvora {

class oGraphPort;

// Draws a copy of the expression centred in the rectangle (0, 0, width, height) of the port,
// at level 0 in the current settings; one wider or taller than the rectangle starts at its
// left or top. Returns its box in the port (empty for no expression).
Zone DrawExprCentred(oGraphPort& port, ObjHandle expr, int width, int height);

// The height an entry needs to show one line of typeset mathematics at level 0 in the
// current settings on the screen: the line height of the level's variable font + 2.
int ExprLineHeight();

// Draws a copy of the published expression (the current state's) centred in the port, at level 0 in the current settings; an expression wider or taller than the port
// starts at its left or top. Returns its box in the port, or an empty zone when none is
// published.
Zone DrawCenteredExpr(oGraphPort& port);

// When test(index) holds: the port's zone shows inverted while the pointer is inside it
// with the button down; a release inside answers the result the button ends its dialog
// with, index + 1. 0 when the button was refused or released outside.
int TrackDialogButton(const std::function<bool(int)>& test, oGraphPort& port, int index);

}  // namespace calvora
