// The notebook's font, measuring and graph hooks, answered by the ports and the graphs.
#pragma once

namespace calvora {

void InstallNotebookFontAndGraphHooks();

}  // namespace calvora
