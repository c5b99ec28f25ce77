// The text menu's actions on text items: the typeset-text commands by item number, the
// typed text's colours and the items' background colours.
#pragma once

namespace calvora {

void InstallTextItemCommands();

}  // namespace calvora
