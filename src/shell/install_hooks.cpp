#include "shell/install_hooks.h"

namespace calvora {

void InstallSubsystemHooks() {}

}  // namespace calvora
