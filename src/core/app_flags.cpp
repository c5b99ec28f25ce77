#include "core/app_flags.h"

namespace calvora {

AppFlags& GetAppFlags() {
  static AppFlags flags;
  return flags;
}

}  // namespace calvora
