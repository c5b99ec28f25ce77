// Start-up wiring of the calculation dialogs: the link they work with, and the numeric
// integration settings as a named command. (The Taylor series dialog and the integral-table
// question are run by the shell's algebra services.)
#pragma once
#include <functional>
#include <string_view>

#include "dialogs/framework/calc_dialog_link.h"

namespace calvora {

// Registers one action under the dispatcher's name for it.
using DialogCommandRegistrar = std::function<void(std::string_view name, void (*action)())>;

// Registers "DoNumericIntegrationOptions" (command 11526) with the registrar.
void InstallCalculationDialogs(const DialogCommandRegistrar& registrar = {});

}  // namespace calvora
