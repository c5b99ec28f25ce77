// The pop-up menu buttons that notebook items show (a declaration's class and built-in, a
// rule's kind, an independence declaration's kind, the colours and styles of plot items):
// a click on one pops up its value menu, and a chosen value is applied to the item.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/nodes/menu_button.h"
#include "core/zone.h"
#include "ports/ports/color.h"
#include "message_numbers.h"

namespace calvora {

struct ClickContext;

inline constexpr int kMenuColours = 101;
inline constexpr std::int32_t kOtherColourItem = MenuCommand(kMenuColours, 20);  // 0x6514

struct ButtonClick {
  bool hit = false;      // the point was on the button and a menu item was chosen
  bool changed = false;  // the button holds a new value
};

// Pops up the button's menu when the point lies on it (its zone relative to the item, whose
// absolute box is the click's current zone). The button's command before the click is kept
// as the previous one for ApplyColourButton. A colour button on its Other item counts as
// changed whenever it is hit, so that choosing Other again asks for a colour again.
ButtonClick ClickMenuButton(MenuButton& button, const ClickContext& ctx);
// The command a button held before the last ClickMenuButton.
std::int32_t PreviousButtonCommand();

// A colour button's value into an item's colour; the Other item
// asks for a colour with the colour chooser (from the item's colour) and on Cancel puts the
// button back on its previous item, leaving the colour as it was.
void ApplyColourButton(MenuButton& button, Rgba& colour);

// After the change of an item's setting: the statements that depend on it are marked, and
// the item is laid out again and redrawn.
void NotifyAndRedraw(ObjHandle item);

}  // namespace calvora
