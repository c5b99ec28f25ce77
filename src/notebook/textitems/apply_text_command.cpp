#include "notebook/textitems/apply_text_command.h"

#include <vector>

#include "core/core_services.h"
#include "core/current_state.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/placement.h"
#include "core/user_services.h"
#include "display/items/text_items.h"
#include "editing/highlight.h"
#include "editing/selection.h"
#include "editing/textcmds/text_command.h"
#include "editing/textitems/text_edit_context.h"
#include "editing/textitems/text_focus.h"
#include "message_numbers.h"

namespace calvora {
namespace {

inline constexpr std::int32_t kCodeStyleDialog = 0x6400;
inline constexpr std::int32_t kCodeApplyChosenStyle = 0x6401;

// The text items of the entry's outline subtree, the entry's own item first.
void CollectTextItems(const SelRec& entry, std::vector<ObjHandle>& out) {
  ObjHandle item = FindProp(entry.obj);
  ObjHandle container = ParentOf(item);
  if (!item || !container || !IsOutlineItem(item)) {
    if (TypeOf(item) == kObjTextItem) out.push_back(item);
    return;
  }
  const int end = EndOfTreeProp(container, IndexInParent(item));
  for (int i = IndexInParent(item); i < end; ++i) {
    ObjHandle n = GetChild(container, i);
    if (TypeOf(n) != kObjTextItem) continue;
    bool seen = false;
    for (ObjHandle o : out) seen = seen || o == n;
    if (!seen) out.push_back(n);
  }
}

}  // namespace

int ApplyTextCommandToItems(std::int32_t code) {
  SelList saved;
  ClearSelList(saved);
  ShowHilite(false);
  SaveSelection(saved);
  ClearTextFocus();
  ClearSelection();
  std::vector<ObjHandle> items;
  for (int i = 0; saved.slots[i].obj; ++i)
    if (SelEntryLive(saved.slots[i])) CollectTextItems(saved.slots[i], items);
  TextFocus().batch = true;
  std::int32_t next = code;
  const int raised = RunGuarded([&] {
    for (ObjHandle item : items) {
      FocusTextItemAll(item);
      TextEditState* ed = FocusedTextEdit();
      if (!ed) continue;
      (void)DoTextCommand(*ed, FocusedTextTarget(), static_cast<std::uint16_t>(next), 0);
      // The style dialog is shown once; the other items take the chosen style.
      if (next == kCodeStyleDialog) next = kCodeApplyChosenStyle;
      ClearTextFocus();
    }
  });
  ClearErrorFlag();
  TextFocus().batch = false;
  ClearTextFocus();
  RestoreSelection(saved);
  if (items.empty()) {
    GetUserServices().ShowError(kMsgTextCommandNeedsComments);
  } else {
    for (ObjHandle item : items) {
      RelayoutTextItem(item);
      GetCoreServices().InvalChange(item);
    }
    GetCoreServices().MarkNotebookChanged(nullptr);
  }
  ShowHilite(true);
  RaiseIfError(raised);
  return static_cast<int>(items.size());
}

}  // namespace calvora
