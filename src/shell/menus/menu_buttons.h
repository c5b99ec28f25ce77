// Menu buttons: a setting shown as a framed label with the current item's text, which pops
// up its value menu when clicked.
#pragma once
#include <functional>

#include "core/nodes/menu_button.h"
#include "core/zone.h"

namespace calvora {

class oMeasurePort;
class oGraphPort;

// menu = number, command = id, zone cleared, value from the value table; loads the pop-up.
void SetMenuButtonByItem(MenuButton& button, int number, int id);
// The same, finding the item by its value (command 0 when none has it).
void SetMenuButtonByValue(MenuButton& button, int number, std::int32_t value);

// Sets the zone's right, bottom, baseline and extra from its left and top: with the font's
// ascent a and descent d at the port's scale, u the port's roundScale and w the text's width,
// right = left + w + 10u + 2, bottom = top + a + d + 6u, baseline = a + 4u - (a + d) / 4,
// extra = a + 3u.
void MeasureMenuButton(MenuButton& button, oMeasurePort& port, int font);
// Draws the label and the cut-corner frame with its grey bevel, the zone offset by (dx, dy).
void DrawMenuButton(MenuButton& button, oGraphPort& port, int font, int dx, int dy);

// Where a button's pop-up appears: the pane's port origin and the conversion of the pane's
// coordinates to the screen (null: the same).
struct MenuButtonPlace {
  int originX = 0;
  int originY = 0;
  std::function<Point(Point)> toScreen;
};
// A click at point: 0 when it misses the button (3 pixels of slack above it count as a hit)
// or nothing was chosen; 1 when the current item was chosen again (and the value is not -1);
// 2 when another item (or any item while the value is -1) was chosen, which the button then
// holds.
int TrackMenuButton(MenuButton& button, Point point, const MenuButtonPlace& place, int dx, int dy);

}  // namespace calvora
