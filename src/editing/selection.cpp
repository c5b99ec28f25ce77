#include "editing/selection.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/core_services.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/placement.h"
#include "editing/editing_services.h"
#include "editing/highlight.h"

namespace calvora {
namespace {

void EndTextFocus() {
  GetEditingServices().ClearTextFocus();
}

// The item that encloses a node: the node itself when it is one, else its nearest
// ancestor that is one; null when none is.
ObjHandle EnclosingItem(ObjHandle node) {
  while (node && !IsProp(node)) node = ParentOf(node);
  return node;
}

int OutlineEnd(ObjHandle container, int i) {
  return EndOfTreeProp(container, i);
}

bool IsBelowOrSame(ObjHandle a, ObjHandle b) {
  for (ObjHandle n = b; n; n = ParentOf(n))
    if (n == a) return true;
  return false;
}

// Removes entry i; the entries after it and the terminator move down one slot.
void RemoveAt(SelList& list, int i) {
  for (; list.slots[i].obj; ++i) list.slots[i] = list.slots[i + 1];
}

// Drops the entries whose node was freed since it was selected.
void PruneStale(SelList& list) {
  for (int i = 0; list.slots[i].obj;) {
    if (SelEntryLive(list.slots[i])) {
      ++i;
    } else {
      CALVORA_INTERNAL_CHECK("stale selection entry");
      RemoveAt(list, i);
    }
  }
}

bool Overlaps(ObjHandle a, ObjHandle b) { return ObjContains(a, b) || ObjContains(b, a); }

// The index of the first entry overlapping obj, or -1.
int FindOverlap(const SelList& list, ObjHandle obj) {
  for (int i = 0; list.slots[i].obj; ++i)
    if (Overlaps(list.slots[i].obj, obj)) return i;
  return -1;
}

void Append(SelList& list, ObjHandle obj, std::int32_t range) {
  int n = SelCount(list);
  if (n >= kMaxSelEntries) RaiseError(kMsgSelectionFull);
  list.slots[n] = SelRec{obj, range};
  list.slots[n + 1] = SelRec{};
}

}  // namespace

SelList* CurrentSelList() { return Cur().curSelList; }

void ClearSelList(SelList& list) { list.slots[0] = SelRec{}; }

void CopySelEntries(SelList& to, const SelList& from) {
  const int n = SelCount(from);
  std::copy(from.slots, from.slots + n, to.slots);
  to.slots[n] = SelRec{};
}

namespace {
struct ScratchPool {
  std::vector<std::unique_ptr<SelList>> lists;
  std::size_t used = 0;
};
ScratchPool& Scratch() {
  static ScratchPool pool;
  return pool;
}
}  // namespace

ScratchSelList::ScratchSelList() {
  ScratchPool& pool = Scratch();
  if (pool.used == pool.lists.size()) pool.lists.push_back(std::make_unique<SelList>());
  list_ = pool.lists[pool.used++].get();
  ClearSelList(*list_);
}

ScratchSelList::~ScratchSelList() { --Scratch().used; }

bool ObjContains(ObjHandle a, ObjHandle b) {
  if (!a || !b) return false;
  if (IsBelowOrSame(a, b)) return true;
  if (!IsProp(a)) return false;
  ObjHandle container = ParentOf(a);
  if (!container) return false;
  // The item of a's container that holds b (through any case theories or graphs between).
  ObjHandle item = EnclosingItem(b);
  while (item && ParentOf(item) != container) item = EnclosingItem(ParentOf(item));
  if (!item) return false;
  int start = IndexInParent(a);
  int at = IndexInParent(item);
  return at >= start && at < OutlineEnd(container, start);
}

void Select(ObjHandle obj, std::int32_t range) {
  if (!obj) return;
  SelList* list = CurrentSelList();
  if (!list) {
    CALVORA_INTERNAL_CHECK("Select_Nowin");
    return;
  }
  EndTextFocus();
  PruneStale(*list);
  if (FindOverlap(*list, obj) >= 0) return;
  Append(*list, obj, range);
}

void ToggleSelect(ObjHandle obj, std::int32_t range) {
  if (!obj) return;
  SelList* list = CurrentSelList();
  if (!list) {
    CALVORA_INTERNAL_CHECK("win");
    return;
  }
  EndTextFocus();
  PruneStale(*list);
  int i = FindOverlap(*list, obj);
  if (i >= 0) {
    Unselect(list->slots[i].obj);
    return;
  }
  Append(*list, obj, range);
}

void ToggleSelectRange(ObjHandle obj, int start, int end) {
  ToggleSelect(obj, RunRange(start, end));
}

void Unselect(ObjHandle obj) {
  SelList* list = CurrentSelList();
  if (!list) {
    CALVORA_INTERNAL_CHECK("Unselect_nowin");
    return;
  }
  PruneStale(*list);
  for (int i = 0; list->slots[i].obj; ++i) {
    if (IsBelowOrSame(obj, list->slots[i].obj)) {
      RemoveAt(*list, i);
      return;
    }
  }
}

void ClearSelection() {
  EndTextFocus();
  SelList* list = CurrentSelList();
  if (!list) return;
  EraseHilite();
  ClearSelList(*list);
}

void SaveSelection(SelList& buffer) {
  SelList* list = CurrentSelList();
  if (!list) {
    ClearSelList(buffer);
    return;
  }
  PruneStale(*list);
  CopySelEntries(buffer, *list);
}

void RestoreSelection(const SelList& buffer) {
  SelList* list = CurrentSelList();
  if (!list) return;
  ClearSelection();
  int n = SelCount(buffer);
  for (int i = 0; i < n; ++i) list->slots[i] = buffer.slots[i];
  list->slots[n] = SelRec{};
  PruneStale(*list);
}

namespace {

bool HiddenOrUnderHidden(ObjHandle node) {
  for (ObjHandle n = node; n; n = ParentOf(n))
    if (FlagsOf(n) & kFlagHidden) return true;
  return false;
}

}  // namespace

void RefreshSelectionAfterPaste() {
  SelList* list = CurrentSelList();
  if (!list) return;
  PruneStale(*list);
  // Each entry is visited once: removing one moves the next into its slot.
  for (int i = 0; list->slots[i].obj;) {
    ObjHandle node = list->slots[i].obj;
    GetCoreServices().InvalChange(node);
    if (HiddenOrUnderHidden(node)) {
      RemoveAt(*list, i);
    } else {
      ++i;
    }
  }
}

ObjHandle GetSelProp(ObjHandle obj) {
  ObjHandle item = EnclosingItem(obj);
  if (!item) CALVORA_INTERNAL_CHECK("GetSelProp detached");
  return item;
}

}  // namespace calvora
