// A press-and-track button (the control buttons of graphs, the buttons of tables): the
// button's zone shows inverted while the pointer is on it with the mouse button down, and the
// action runs when the mouse button comes up on it. Released elsewhere, nothing happens.
#pragma once
#include <functional>

#include "core/zone.h"

namespace calvora {

class oGraphPort;

// Tracks the press through the editing services' drag loop; true when the action ran.
bool TrackButtonPress(const Zone& zone, oGraphPort& port, const std::function<void()>& action);

}  // namespace calvora
