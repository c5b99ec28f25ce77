// Playing the undo group: backwards to undo, forwards to redo. Each play swaps what a change
// saved with what stands in its place, so the group is then ready to play the other way:
// a replace swaps the two trees, an insert becomes a delete and a delete an insert.
#include "algebra/commands/steps/recompute.h"
#include "core/knowledge/binding.h"
#include "core/knowledge/build_knowledge.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/placement.h"
#include "core/user_services.h"
#include "editing/editing_services.h"
#include "editing/highlight.h"
#include "editing/selection.h"
#include "editing/size_caches.h"
#include "editing/undo_buffer.h"
#include "editing/undo_group.h"

namespace calvora {
namespace {

bool InConclusion(ObjHandle node) { return TypeOf(FindProp(node)) == kObjConclusion; }

// Dependants of a restored tree hear of it, unless it lies in a conclusion (whose steps
// derive it anyway).
void NoteRestored(ObjHandle node) {
  if (!InConclusion(node)) PropChanged(node);
}

// The saved place still exists: its parent is alive and the index is in range (an insertion
// may also go at the end).
bool PlaceValid(const UndoSlot& s) {
  if (!IsNode(s.parent) || s.index < 0) return false;
  const int count = ChildCount(s.parent);
  return s.kind == UndoKind::kDelete ? s.index <= count : s.index < count;
}

void PlayReplace(UndoSlot& s) {
  ObjHandle now = TakeChild(s.parent, s.index);
  ObjHandle restored = s.copy.release();
  if (restored) SetChild(s.parent, s.index, restored);
  UnbindAllRefs(now);
  s.copy.reset(now);
  if (!restored) return;
  GetEditingServices().UpdateViews(restored, -1);
  GetCoreServices().InvalChange(restored);
  NoteRestored(restored);
}

void PlayInsert(UndoSlot& s) {
  ObjHandle item = GetChild(s.parent, s.index);
  if (!item) {
    CALVORA_INTERNAL_CHECK("DoUndo inserted item gone");
    return;
  }
  UnbindAllRefs(item);
  PropDeleted(item);
  ClearSizeCachesUp(item);
  s.copy.reset(TakeChild(s.parent, s.index));
  DeleteChildRange(s.parent, s.index, s.index + 1);
  s.kind = UndoKind::kDelete;
}

void PlayDelete(UndoSlot& s) {
  ObjHandle item = s.copy.release();
  if (!item) {
    CALVORA_INTERNAL_CHECK("DoUndo deleted item missing");
    return;
  }
  InsertChild(s.parent, s.index, item);
  GetCoreServices().InvalChange(item);
  NoteRestored(item);
  GetEditingServices().UpdateViews(item, -1);
  s.kind = UndoKind::kInsert;
}

void Play(UndoSlot& s) {
  if (!PlaceValid(s)) {
    CALVORA_INTERNAL_CHECK("DoUndo lost place");
    return;
  }
  switch (s.kind) {
    case UndoKind::kReplace: PlayReplace(s); break;
    case UndoKind::kInsert: PlayInsert(s); break;
    case UndoKind::kDelete: PlayDelete(s); break;
  }
}

void PlayGroup(UndoGroup& g) {
  if (!g.isRedo) {
    for (int i = g.count - 1; i >= 0; --i) Play(g.slots[i]);
  } else {
    for (int i = 0; i < g.count; ++i) Play(g.slots[i]);
  }
  g.isRedo = !g.isRedo;
}

}  // namespace

void DoUndo() {
  EditingServices& host = GetEditingServices();
  host.PauseAnimation();
  if (host.RestoreTextSnapshot()) return;
  UndoGroup& g = Undo();
  CoreServices& core = GetCoreServices();
  if (!g.owner || g.owner != Cur().curNotebook) return;
  if (g.incomplete) {
    GetUserServices().ShowError(kMsgTooManyChanges);
    return;
  }
  core.InvalidateNotebook(g.owner);
  if (g.count == 0) return;
  HiliteOffScope hilite;
  ClearSelection();
  PlayGroup(g);
  // The restored copies hold names: binding them again makes them references.
  if (ObjHandle root = Cur().curRoot) BuildKnowledge(root);
}

}  // namespace calvora
