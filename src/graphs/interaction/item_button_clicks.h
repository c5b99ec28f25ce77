// Presses on the pop-up buttons that graphs and their surfaces and contours show in the
// notebook, with what a change of each means: a graph's animation sentence (speed, repeat)
// and details (aspect, cropping, perspective), a surface's optics, mesh, colour mapping and
// colours, a contour's spacing, colour, line, labels and its own sampling resolution.
#pragma once
#include <functional>

#include "core/handle.h"
#include "core/nodes/menu_button.h"
#include "core/zone.h"

namespace calvora {

// Pops up the button's menu when the press hits it (its zone moved by dx, dy): 0 a miss or
// nothing chosen, 1 the current item again, 2 another item (the button then holds it).
using ButtonTracker = std::function<int(MenuButton& button, Point p, int dx, int dy)>;

// True when a button of the item took the press (the item lies at dx, dy).
bool ClickPlotItemButtons(ObjHandle item, Point p, int dx, int dy, const ButtonTracker& track);

}  // namespace calvora
