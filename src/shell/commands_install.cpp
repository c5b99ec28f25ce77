#include "shell/commands_install.h"

#include "shell/files.h"
#include "shell/key_maps.h"
#include "shell/menus.h"
#include "shell/paths.h"
#include "shell/shell_hooks.h"

namespace calvora {

void InstallMenuKeyAndFileHooks() {
  ShellHooks& hooks = GetShellHooks();
  hooks.initPaths = InitPaths;
  hooks.freePaths = FreePaths;
  hooks.initMainMenu = InitMainMenu;
  hooks.freeMenus = FreeMenus;
  hooks.initKeyMap = InitKeyMaps;
  hooks.freeKeyMap = FreeKeyMaps;
  hooks.fileKindOfPath = FileKindOfPath;
}

}  // namespace calvora
