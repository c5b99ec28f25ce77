#include "editing/selection.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/core_services.h"
#include "core/errors.h"
#include "core/handle.h"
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

// A node's ancestors (the node first) and the nodes met on walks up from other nodes, each
// with where it meets the chain: the place of its lowest common ancestor with the node and
// the node just under that ancestor on the way up. An open-addressed table finds any of them
// in a few steps, so each walk up stops at the first node already seen.
class AncestorChain {
 public:
  struct Meeting {
    int common = -1;  // the common ancestor's place in the chain; -1 when none
    ObjHandle below;  // the node under it on the way up; none for a node of the chain
  };
  explicit AncestorChain(ObjHandle node) {
    for (ObjHandle n = node; n; n = ParentOf(n)) chain_.push_back(n);
    Table& t = Shared();
    if (++t.stamp == 0) {  // the stamps wrapped: no slot may look current
      std::fill(t.stamps.begin(), t.stamps.end(), 0);
      t.stamp = 1;
    }
    used_ = 0;
    if (t.keys.size() < 4 * chain_.size() + 64) Grow(4 * chain_.size() + 64);
    for (std::size_t i = 0; i < chain_.size(); ++i) Add(chain_[i], Meeting{static_cast<int>(i), kNoObj});
  }
  ObjHandle At(int i) const { return chain_[static_cast<std::size_t>(i)]; }
  // Where the walk up from n meets the chain; every node on the way is remembered.
  Meeting Meet(ObjHandle n) {
    path_.clear();
    Meeting m;
    for (ObjHandle at = n; at; at = ParentOf(at)) {
      if (const Meeting* known = Find(at)) {
        m = *known;
        if (m.common >= 0 && !m.below && !path_.empty()) m.below = path_.back();
        break;
      }
      path_.push_back(at);
    }
    for (ObjHandle p : path_) Add(p, m);
    return m;
  }

 private:
  // One table for every chain (one chain lives at a time): a slot is in use when its stamp
  // is the current chain's, so a new chain starts empty without clearing the table.
  struct Table {
    std::vector<ObjHandle> keys;
    std::vector<Meeting> values;
    std::vector<std::uint32_t> stamps;
    std::uint32_t stamp = 0;
  };
  static Table& Shared() {
    static Table table;
    return table;
  }
  static std::size_t Slot(const Table& t, ObjHandle n) {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(n.cell));
    return static_cast<std::size_t>((bits >> 3) * 0x9E3779B97F4A7C15ULL >> 32) & (t.keys.size() - 1);
  }
  const Meeting* Find(ObjHandle n) const {
    const Table& t = Shared();
    for (std::size_t at = Slot(t, n);; at = (at + 1) & (t.keys.size() - 1)) {
      if (t.stamps[at] != t.stamp) return nullptr;
      if (t.keys[at] == n) return &t.values[at];
    }
  }
  void Add(ObjHandle n, const Meeting& m) {
    Table& t = Shared();
    if (2 * (used_ + 1) > t.keys.size()) Grow(2 * t.keys.size());
    std::size_t at = Slot(t, n);
    while (t.stamps[at] == t.stamp) at = (at + 1) & (t.keys.size() - 1);
    t.keys[at] = n;
    t.values[at] = m;
    t.stamps[at] = t.stamp;
    ++used_;
  }
  void Grow(std::size_t wanted) {
    Table& t = Shared();
    std::size_t size = 64;
    while (size < wanted) size *= 2;
    Table old{std::vector<ObjHandle>(size), std::vector<Meeting>(size),
              std::vector<std::uint32_t>(size, 0), t.stamp};
    std::swap(old, t);
    used_ = 0;
    for (std::size_t i = 0; i < old.keys.size(); ++i)
      if (old.stamps[i] == old.stamp) Add(old.keys[i], old.values[i]);
  }
  std::vector<ObjHandle> chain_;
  std::vector<ObjHandle> path_;
  std::size_t used_ = 0;
};

// Whether `inside`, an item of the same container as the item `head`, is in head's outline
// subtree.
bool InOutline(ObjHandle head, ObjHandle inside) {
  if (!IsProp(head) || !IsProp(inside)) return false;
  ObjHandle container = ParentOf(head);
  if (!container || ParentOf(inside) != container) return false;
  const int start = IndexInParent(head);
  const int at = IndexInParent(inside);
  return at >= start && at < OutlineEnd(container, start);
}

// ObjContains(entry, node) || ObjContains(node, entry), from where entry meets node's chain.
bool OverlapsChain(AncestorChain& node, ObjHandle entry) {
  const AncestorChain::Meeting m = node.Meet(entry);
  if (m.common < 0) return false;
  if (!m.below || m.common == 0) return true;  // entry is on the chain, or node is above it
  // entry's container is on the chain: its outline may hold node's item there.
  if (m.below == entry && m.common >= 1 && InOutline(entry, node.At(m.common - 1))) return true;
  return m.common == 1 && InOutline(node.At(0), m.below);  // node's outline holds entry's item
}

// The index of the first entry overlapping obj, or -1. Each tree node is walked through at
// most once, so a full list of places far down the tree costs little more than one walk.
// A few entries are compared pair by pair, which needs no table.
int FindOverlap(const SelList& list, ObjHandle obj) {
  constexpr int kFewEntries = 8;
  int few = 0;
  while (few < kFewEntries && list.slots[few].obj) ++few;
  if (few < kFewEntries) {
    for (int i = 0; i < few; ++i)
      if (ObjContains(list.slots[i].obj, obj) || ObjContains(obj, list.slots[i].obj)) return i;
    return -1;
  }
  AncestorChain chain(obj);
  for (int i = 0; list.slots[i].obj; ++i)
    if (OverlapsChain(chain, list.slots[i].obj)) return i;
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
