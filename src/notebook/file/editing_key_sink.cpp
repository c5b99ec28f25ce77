#include "notebook/file/editing_key_sink.h"

#include "editing/keys/key_selection.h"
#include "editing/keys/key_state.h"
#include <algorithm>
#include <vector>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "editing/selection.h"
#include "notebook/file/field_reader.h"
#include "notebook/file/item_writer.h"
#include "notebook/file/typed_text_builder.h"

namespace calvora {

void EditingKeySink::BeginReplay() {
  KeyState& k = Keys();
  fortran_ = k.fortranTyping;
  undo_ = k.undoEnabled;
  quiet_ = k.quietEditing;
  version_ = k.replayVersion;
  k.fortranTyping = true;
  k.undoEnabled = false;
  k.quietEditing = true;
  k.replayVersion = Reader().version;
}

void EditingKeySink::EndReplay() {
  KeyState& k = Keys();
  k.fortranTyping = fortran_;
  k.undoEnabled = undo_;
  k.quietEditing = quiet_;
  k.replayVersion = version_;
}

namespace {

// ':' after an item's operand goes on to the item's next operand ("(left):(right)" of a
// rule, the axis ranges of a graph), and from the last back to the first (a contour's colon
// fields); the key entry's own ':' stops at the item. True when every selected place moved.
bool NextItemOperand() {
  SelList* list = CurrentSelList();
  if (list == nullptr || SelCount(*list) == 0) return false;
  std::vector<ObjHandle> next;
  for (int i = 0; i < SelCount(*list); ++i) {
    ObjHandle n = list->slots[i].obj;
    ObjHandle item = ParentOf(n);
    if (!item || !IsProp(item)) return false;
    const int first = FirstChildIndex(item);
    const int end = std::min(ItemOperandEnd(item), ChildCount(item));
    int j = IndexInParent(n) + 1;
    if (IndexInParent(n) < first || IndexInParent(n) >= end) return false;
    if (j >= end) j = first;  // from the last operand back to the first
    if (j == IndexInParent(n)) return false;
    next.push_back(GetChild(item, j));
  }
  ClearSelection();
  for (ObjHandle n : next) Select(n, -1);
  return true;
}

}  // namespace

void EditingKeySink::TypeKey(std::int32_t code) {
  // The version may be read after the replay began (a version record inside the body).
  Keys().replayVersion = Reader().version;
  if (code == ':' && NextItemOperand()) return;
  KeySelection(code);
}

bool EditingKeySink::TypeText(std::string_view text) {
  Keys().replayVersion = Reader().version;
  ObjHandle place = TypedTextPlace();
  if (!place || !BuildTypedText(place, text)) return false;
  Keys().curKeyCode = static_cast<unsigned char>(text.back());
  return true;
}

}  // namespace calvora
