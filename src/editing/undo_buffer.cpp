// Recording the changes of one action into the undo group.
#include "editing/undo_buffer.h"

#include "core/knowledge/binding.h"
#include "core/core_services.h"
#include "core/current_state.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "editing/editing_services.h"
#include "editing/undo_group.h"

namespace calvora {
namespace {

void ClearGroup() {
  UndoGroup& g = Undo();
  for (int i = 0; i < g.count; ++i) g.slots[i] = UndoSlot{};
  g.count = 0;
  g.isRedo = false;
  g.owner = nullptr;
  g.incomplete = false;
}

void CheckReset(const char* check) {
  if (!Undo().reset) CALVORA_INTERNAL_CHECK(check);
}

// Adds one change. A group that is full, or that already missed a change, takes none: it is
// then given up, since a change not recorded moves the places of the recorded ones. An
// error raised while copying gives the group up too and goes no further.
void Record(ObjHandle parent, int index, UndoKind kind, ObjHandle toCopy) {
  UndoGroup& g = Undo();
  if (g.incomplete) return;
  if (g.count >= kUndoSlots) {
    CALVORA_INTERNAL_CHECK("UndoSaveOflow");
    AbandonUndoGroup();
    return;
  }
  UniqueTree copy;
  if (toCopy && RunGuarded([&] { copy.reset(UnboundCopy(toCopy)); }) != 0) {
    ClearErrorFlag();
    AbandonUndoGroup();
    return;
  }
  UndoSlot& slot = g.slots[g.count++];
  slot.copy = std::move(copy);
  slot.parent = parent;
  slot.index = index;
  slot.kind = kind;
}

// The group belongs to the notebook it was filled in.
void TakeOwnership(bool reportOther) {
  UndoGroup& g = Undo();
  Notebook* current = Cur().curNotebook;
  if (reportOther && g.owner && g.owner != current) CALVORA_INTERNAL_CHECK("UndoSaveNB");
  g.owner = current;
}

// An item's place, or false (after the check) for an item in no container.
bool PlaceOf(ObjHandle item, const char* check) {
  if (IsNode(item) && ParentOf(item)) return true;
  CALVORA_INTERNAL_CHECK(check);
  AbandonUndoGroup();
  return false;
}

}  // namespace

UndoGroup& Undo() {
  static UndoGroup* group = new UndoGroup;  // lives to the end; its copies are nodes
  return *group;
}

ObjHandle UnboundCopy(ObjHandle tree) {
  UniqueTree copy(DupObj(tree));
  UnbindAllRefs(copy.get());
  return copy.release();
}

void AbandonUndoGroup() {
  UndoGroup& g = Undo();
  Notebook* owner = g.owner ? g.owner : Cur().curNotebook;
  ClearGroup();
  g.owner = owner;
  g.incomplete = true;
}

void UndoReset() {
  ClearGroup();
  Undo().reset = true;
  GetEditingServices().DiscardTextSnapshot();
}

void UndoSave(ObjHandle parent, int index) {
  CheckReset("UndoSave no reset");
  int error = RunGuarded([&] {
    Record(parent, index, UndoKind::kReplace, GetChild(parent, index));
    TakeOwnership(true);
  });
  if (error) {
    ClearErrorFlag();
    AbandonUndoGroup();
  }
}

void UndoSaveReplace(ObjHandle node) {
  if (!IsNode(node) || !ParentOf(node)) return;  // a detached tree is no notebook's
  UndoSave(ParentOf(node), IndexInParent(node));
}

void UndoSaveObj(ObjHandle node) {
  UndoReset();
  UndoSaveReplace(node);
}

void UndoSavePropIns(ObjHandle item) {
  TakeOwnership(false);
  CheckReset("UndoSavePropIns");
  if (!PlaceOf(item, "UndoSavePropIns")) return;
  Record(ParentOf(item), IndexInParent(item), UndoKind::kInsert, kNoObj);
}

void UndoSavePropDel(ObjHandle item) {
  CheckReset("UndoSavePropDel");
  TakeOwnership(false);
  if (!PlaceOf(item, "UndoSavePropDel")) return;
  Record(ParentOf(item), IndexInParent(item), UndoKind::kDelete, item);
}

void UndoNotebookClosed(Notebook* notebook) {
  if (notebook && Undo().owner == notebook) ClearGroup();
}

int UndoCount() { return Undo().count; }
bool UndoIsRedo() { return Undo().isRedo; }
Notebook* UndoOwner() { return Undo().owner; }
bool UndoIncomplete() { return Undo().incomplete; }

UndoRec UndoEntry(int i) {
  const UndoGroup& g = Undo();
  if (i < 0 || i >= g.count) return {};
  const UndoSlot& s = g.slots[i];
  return UndoRec{s.copy.get(), s.parent, s.index, s.kind};
}

}  // namespace calvora
