#include "dialogs/dialogs/colour_chooser.h"

#include <optional>
#include <string_view>

#include "core/text/resstrings.h"
#include "editing/clicks/colour_question.h"
#include "platform/dialog_host/color_picker.h"
#include "ui/modal_state.h"

namespace calvora {
namespace {

struct ColourChooser {
  platform::Rgb start;  // black
  platform::Rgb custom[16];
};

ColourChooser& Chooser() {
  static ColourChooser chooser = [] {
    ColourChooser c;
    // The custom colours start as the background of the front window: white.
    for (auto& colour : c.custom) colour = {255, 255, 255};
    return c;
  }();
  return chooser;
}

// The chooser at the start colour under the title, while it counts as the box that is up;
// the chosen colour is written back, a cancel changes nothing.
bool RunChooser(platform::Rgb start, std::string_view title, std::uint8_t& red, std::uint8_t& green,
                std::uint8_t& blue) {
  ModalState& modal = GetModalState();
  platform::DialogHandle saved = modal.currentDialog;
  modal.currentDialog = platform::kBoxIsUp;
  std::optional<platform::Rgb> chosen = platform::ChooseColor(start, Chooser().custom, title);
  modal.currentDialog = saved;
  if (!chosen) return false;
  red = chosen->red;
  green = chosen->green;
  blue = chosen->blue;
  return true;
}

}  // namespace

bool PickColor(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) {
  return RunChooser(Chooser().start, {}, red, green, blue);
}

bool PickColorFrom(const char* title, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) {
  return RunChooser(platform::Rgb{red, green, blue}, title ? title : "", red, green, blue);
}

int RunColourQuestion(ColourQuestion& question) {
  return PickColorFrom(GetResString(question.title), question.red, question.green, question.blue) ? 1 : 0;
}

}  // namespace calvora
