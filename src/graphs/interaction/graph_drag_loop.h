// The mouse loop of the graphs' drags, over the user service's drag loop of the active view.
#pragma once
#include <functional>

#include "core/zone.h"

namespace calvora {

// onMove for each mouse position until the button is released; returns the release point
// (the press when no view tracks the drag). *cancelled (when given) tells a drag broken off
// by the window system.
Point TrackGraphDrag(Point press, const std::function<void(Point)>& onMove, bool* cancelled);

}  // namespace calvora
