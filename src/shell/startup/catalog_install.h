// The linear-text catalogue at its place in the start-up list: read from beside the program,
// else from the program's data folders.
#pragma once

namespace calvora {

void InstallTextCatalog();

}  // namespace calvora
