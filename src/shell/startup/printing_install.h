// Registers the printing commands ("PrintNotebook", "PageSetup",
// "PrintKeyChart") and the page metrics' place among the module initialisers.
#pragma once

namespace calvora {

void InstallPrinting();

}  // namespace calvora
