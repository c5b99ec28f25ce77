// The dialog host's answers to the dialog items of core/dialog_item_services.h: the items of
// the dialog that is up. The shell installs them at start-up.
#pragma once

namespace calvora {

class DialogItemServices;

DialogItemServices& DialogHostItems();

}  // namespace calvora
