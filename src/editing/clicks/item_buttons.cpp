#include "editing/clicks/item_buttons.h"

#include "algebra/commands/steps/recompute.h"
#include "core/core_services.h"
#include "editing/clicks/click_context.h"
#include "editing/editing_services.h"
#include "editing/selection.h"
#include "ports/pixel_format.h"

namespace calvora {
namespace {

struct PreviousItem {
  std::int32_t command = 0;
  std::int32_t value = 0;
};

PreviousItem& Previous() {
  static PreviousItem previous;
  return previous;
}

}  // namespace

ButtonClick ClickMenuButton(MenuButton& button, const ClickContext& ctx) {
  Previous() = PreviousItem{button.command, button.value};
  const bool onOther = button.menu == kMenuColours && button.command == kOtherColourItem;
  const int result =
      GetEditingServices().TrackMenuButton(button, ctx.point, ctx.current.left, ctx.current.top);
  ButtonClick click;
  click.hit = result != 0;
  const bool nowOther = button.menu == kMenuColours && button.command == kOtherColourItem;
  click.changed = result == 2 || (click.hit && (onOther || nowOther));
  return click;
}

std::int32_t PreviousButtonCommand() { return Previous().command; }

void ApplyColourButton(MenuButton& button, std::uint8_t colour[4]) {
  if (button.command != kOtherColourItem) {
    const Rgba c = occUnpackPixel(static_cast<std::uint32_t>(button.value), kFormatXrgb32);
    colour[0] = c.r, colour[1] = c.g, colour[2] = c.b, colour[3] = c.a;
    return;
  }
  std::uint8_t red = colour[0], green = colour[1], blue = colour[2];
  if (GetEditingServices().ChooseColour(kMsgChooseColour, red, green, blue)) {
    colour[0] = red, colour[1] = green, colour[2] = blue;
    return;
  }
  // Cancelled: the button shows the colour the item still has.
  button.menu = kMenuColours;
  button.command = Previous().command;
  button.value = Previous().value;
}

void NotifyAndRedraw(ObjHandle item) {
  PropChanged(item);
  GetCoreServices().InvalChange(item);
  GetEditingServices().UpdateViews(item, kSelWhole);
}

}  // namespace calvora
