#include "shell/startup/catalog_install.h"

#include <string>
#include <vector>

#include "core/errors.h"
#include "notebook/catalog/text_catalog.h"
#include "platform/system/desktop.h"
#include "shell/errors/message_boxes.h"
#include "shell/startup/module_init.h"

namespace calvora {
namespace {

// The first folder holding the catalogue gives it; none leaves the built-in defaults. A
// damaged file is reported, and the defaults stay.
void LoadTextCatalog() {
  std::vector<std::string> folders{platform::ProgramFolder()};
  for (const std::string& folder : platform::DataFolders()) folders.push_back(folder);
  const int raised = RunGuarded([&] {
    for (const std::string& folder : folders)
      if (LoadCatalogFile(ActiveCatalog(), folder, kLinearTextCatalogName)) return;
  });
  if (raised == 0) return;
  ClearErrorFlag();
  ShowError(raised);
}

}  // namespace

void InstallTextCatalog() { SetModuleInitialiser(ModuleStep::kTextEditing, LoadTextCatalog); }

}  // namespace calvora
