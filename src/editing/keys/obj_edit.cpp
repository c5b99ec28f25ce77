#include "editing/keys/obj_edit.h"

#include <utility>

#include "algebra/commands/manipulations/apply_mode.h"
#include "algebra/commands/steps/recompute.h"
#include "core/nodes/constructors.h"
#include "core/core_services.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/nodes/unique_tree.h"
#include "core/user_abort.h"
#include "editing/editing_services.h"
#include "editing/keys/key_state.h"
#include "editing/selection.h"
#include "editing/size_caches.h"
#include "editing/undo_buffer.h"

namespace calvora {

void MarkKeyChange() {
  GetCoreServices().MarkNotebookChanged(nullptr);
  Keys().somethingChanged = true;
}

void ConclusionToGiven(ObjHandle node) {
  if (!IsNode(node) || TypeOf(node) == kObjUndefined || ApplyPending()) return;
  ObjHandle conclusion = FindProp(node);
  if (TypeOf(conclusion) != kObjConclusion || conclusion == node) return;
  if (!ParentOf(conclusion)) return;
  ObjHandle expression = TakeChild0(conclusion);
  SetChild0(conclusion, DupObj(expression));
  ObjHandle given = NewProp(expression);
  InsertPropAfter(given, conclusion);
  if (Keys().undoEnabled) UndoSavePropIns(given);
  ClearSizeCachesUp(GetChild(conclusion, 0));
  MarkKeyChange();
}

void PrepareObjEdit(ObjHandle node) {
  if (Keys().quietEditing || !IsNode(node)) return;
  ConclusionToGiven(node);
  if (Keys().undoEnabled) UndoSaveReplace(node);
}

void NoteObjChanged(ObjHandle node) {
  if (!Keys().quietEditing && IsNode(node)) {
    if (Keys().undoEnabled) PrepareObjEdit(node);
    ObjHandle outer = std::exchange(Keys().editedNode, node);
    PropChanged(node);
    Keys().editedNode = outer;
    if (Keys().undoEnabled)
      GetCoreServices().InvalChange(node);
    else
      ClearSizeCachesUp(node);
    MarkKeyChange();
  }
  CheckUserAbort();
}

bool IsBadSelEntry(const SelRec& entry) { return !SelEntryLive(entry); }

void TruncateBadSelection() {
  SelList* list = CurrentSelList();
  if (!list) return;
  // Compacted in place: the live entries keep their order.
  int n = 0;
  for (int i = 0; list->slots[i].obj; ++i)
    if (SelEntryLive(list->slots[i])) list->slots[n++] = list->slots[i];
  list->slots[n] = SelRec{};
}

void ReplaceAndSelect(ObjHandle oldNode, ObjHandle newNode, std::int32_t range) {
  Zone box = ObjPtr(oldNode)->box;
  ReplaceInParent(oldNode, newNode);
  TruncateBadSelection();
  ToggleSelect(newNode, range);
  // Keep the picture where it was until the next layout.
  Obj* o = ObjPtr(newNode);
  int dx = box.left - o->box.left, dy = box.top - o->box.top;
  o->box.left += dx;
  o->box.right += dx;
  o->box.top += dy;
  o->box.bottom += dy;
  NoteObjChanged(newNode);
}

ObjHandle InsertNewStatementAfter(ObjHandle item, bool recordUndo) {
  ObjHandle placeholder = MakeUndefined();
  ObjHandle given = NewProp(placeholder);
  {
    UniqueTree owned(given);
    InsertPropAfter(given, item);
    (void)owned.release();
  }
  if (recordUndo && Keys().undoEnabled) UndoSavePropIns(given);
  ToggleSelect(placeholder, kSelWhole);
  NoteObjChanged(placeholder);
  if (Keys().undoEnabled) GetCoreServices().InvalidateNotebook(nullptr);
  MarkKeyChange();
  return placeholder;
}

}  // namespace calvora
