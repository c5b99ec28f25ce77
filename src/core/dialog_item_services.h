// The items of the dialog that is up, for the code below the dialogs that fills and reads
// them while its dialog runs (the declaration questions, Taylor's order, the rule choice,
// the big-expansion question). Every area asks here; the shell answers once at start-up with
// the dialog host's. Until then, and in tests that install none, no dialog is up: texts are
// empty and nothing changes.
#pragma once
#include <string>

#include "core/services.h"

namespace calvora {

class DialogItemServices {
 public:
  virtual ~DialogItemServices() = default;

  virtual std::string DialogItemText(int /*item*/) { return {}; }
  virtual void SetDialogItemText(int /*item*/, const std::string& /*text*/) {}
  virtual void EnableDialogItem(int /*item*/, bool /*enabled*/) {}
};

inline DialogItemServices& GetDialogItems() { return ServiceSlot<DialogItemServices>::Get(); }
inline DialogItemServices* SetDialogItems(DialogItemServices* s) {
  return ServiceSlot<DialogItemServices>::Set(s);
}

}  // namespace calvora
