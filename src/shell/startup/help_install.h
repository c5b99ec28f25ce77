// Registers the help commands: the "Did You Know?" pages, the quick reference, the about
// page of the sibling editor; and lets the about pages open web addresses.
#pragma once

namespace calvora {

void InstallHelpCommands();

}  // namespace calvora
