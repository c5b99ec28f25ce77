#include "editing/clicks/colour_question.h"
#include "editing/clicks/item_buttons.h"

#include "algebra/commands/steps/recompute.h"
#include "core/core_services.h"
#include "editing/clicks/click_context.h"
#include "editing/editing_services.h"
#include "editing/selection.h"
#include "ports/ports/pixel_format.h"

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

void ApplyColourButton(MenuButton& button, Rgba& colour) {
  if (button.command != kOtherColourItem) {
    colour = occUnpackPixel(static_cast<std::uint32_t>(button.value), kFormatXrgb32);
    return;
  }
  std::uint8_t red = colour.r, green = colour.g, blue = colour.b;
  if (AskColour(kMsgChooseColour, red, green, blue)) {
    colour.r = red, colour.g = green, colour.b = blue;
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
