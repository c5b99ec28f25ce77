#include "shell/services/platform_utils.h"

#include <ctime>
#include <optional>

#include "platform/windows/application.h"
#include "platform/system/clock.h"
#include "platform/dialog_host/color_picker.h"
#include "shell/errors/message_boxes.h"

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

}  // namespace

std::uint32_t GetTicks() { return platform::Ticks(); }

std::uint32_t CaretBlinkTime() { return platform::CaretBlinkTime(); }

void WaitTicks(std::uint32_t ms) { platform::SleepTicks(ms); }

void SysBeep() { platform::Beep(); }

std::string CurrentTimeText() {
  std::time_t now = platform::CurrentTime();
  char buffer[32] = {};
  if (!ctime_r(&now, buffer)) return {};
  std::string text(buffer);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

bool PickColor(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) {
  ColourChooser& chooser = Chooser();
  ModalState& modal = GetModalState();
  platform::DialogHandle saved = modal.currentDialog;
  modal.currentDialog = platform::kBoxIsUp;
  std::optional<platform::Rgb> chosen = platform::ChooseColor(chooser.start, chooser.custom);
  modal.currentDialog = saved;
  if (!chosen) return false;
  red = chosen->red;
  green = chosen->green;
  blue = chosen->blue;
  return true;
}

bool PickColorFrom(const char* title, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) {
  ColourChooser& chooser = Chooser();
  ModalState& modal = GetModalState();
  platform::DialogHandle saved = modal.currentDialog;
  modal.currentDialog = platform::kBoxIsUp;
  std::optional<platform::Rgb> chosen =
      platform::ChooseColor(platform::Rgb{red, green, blue}, chooser.custom, title ? title : "");
  modal.currentDialog = saved;
  if (!chosen) return false;
  red = chosen->red;
  green = chosen->green;
  blue = chosen->blue;
  return true;
}

}  // namespace calvora
