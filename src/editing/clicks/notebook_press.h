// A left press in a notebook view, tracked until the release: with Ctrl on the selection it
// drags the selection; otherwise the part under the mouse is the candidate (highlighted
// while the button is down, the press point its anchor) and the release toggles it into the
// selection. Without Shift the selection is emptied first; with Shift it is extended. With
// Ctrl and Alt held at the release every part of the clicked item equal to the clicked one is
// selected (to work on all of them in place).
#pragma once
#include "core/handle.h"
#include "core/zone.h"

namespace calvora {

// True when the press hit a part of the tree (or something under it took the click); false
// when it hit nothing, and the selection is then empty.
bool TrackNotebookPress(ObjHandle root, Point p);

}  // namespace calvora
