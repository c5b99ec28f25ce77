#include "dialogs/framework/dialog_item_answers.h"

#include <string>

#include "core/dialog_item_services.h"
#include "dialogs/framework/dialog_controls.h"

namespace calvora {
namespace {

// Item 0 names no item: a row without that control asks for it.
class HostItems final : public DialogItemServices {
 public:
  std::string DialogItemText(int item) override {
    const char* text = item ? GetDlgText(item) : nullptr;
    return text ? text : "";
  }
  void SetDialogItemText(int item, const std::string& text) override {
    if (item) SetDlgText(item, text.c_str());
  }
  void EnableDialogItem(int item, bool enabled) override {
    if (item) EnableDlgItem(item, enabled);
  }
};

}  // namespace

DialogItemServices& DialogHostItems() {
  static HostItems items;
  return items;
}

}  // namespace calvora
