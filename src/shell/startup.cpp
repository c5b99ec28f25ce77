#include "shell/startup.h"

#include <cstdio>

namespace calvora {

int RunApplication(int, char**) {
  std::puts("Calvora");
  return 0;
}

}  // namespace calvora
