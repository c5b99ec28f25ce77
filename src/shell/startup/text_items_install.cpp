#include "shell/startup/text_items_install.h"

#include <cstdint>

#include "editing/textitems/text_focus.h"
#include "editing/textitems/text_item_commands.h"
#include "core/command_actions.h"

namespace calvora {
namespace {

std::uint8_t Byte(std::int32_t v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

}  // namespace

void InstallTextItemCommands() {
  InstallTextItemClickRule();
  RegisterCommandAction("DoTextMenuCommand", [](const CommandArgs& a) { DoTextMenuCommand(a.v[0]); });
  RegisterCommandAction("SetTextColor", [](const CommandArgs& a) {
    SetTextColor(Byte(a.v[0]), Byte(a.v[1]), Byte(a.v[2]));
  });
  RegisterCommandAction("ChooseTextColor", [](const CommandArgs&) { ChooseTextColor(); });
  RegisterCommandAction("SetTextItemBackColor", [](const CommandArgs& a) {
    SetTextItemBackColor(Byte(a.v[0]), Byte(a.v[1]), Byte(a.v[2]));
  });
  RegisterCommandAction("ChooseTextItemBackColor", [](const CommandArgs&) { ChooseTextItemBackColor(); });
}

}  // namespace calvora
