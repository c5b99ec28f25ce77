// Widening saved changes to a node that is about to be rebuilt. The encode pass regroups
// the factors of a product (their indexes shift) and frees parenthesis nodes: a change
// saved at a place inside such a node would name a place that no longer exists. Every such
// change becomes a change of the whole node at the node's own place, holding the node as it
// was before that change.
#include <algorithm>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "editing/undo_buffer.h"
#include "editing/undo_group.h"

namespace calvora {
namespace {

using Path = std::vector<int>;

// The operand indexes from node down to inner; false when inner is neither node nor below it.
bool PathFrom(ObjHandle node, ObjHandle inner, Path* path) {
  path->clear();
  for (ObjHandle n = inner; IsNode(n); n = ParentOf(n)) {
    if (n == node) {
      std::reverse(path->begin(), path->end());
      return true;
    }
    path->push_back(IndexInParent(n));
  }
  return false;
}

ObjHandle Follow(ObjHandle root, const Path& path) {
  ObjHandle n = root;
  for (int i : path) {
    if (!IsNode(n) || i < 0 || i >= ChildCount(n)) return kNoObj;
    n = GetChild(n, i);
  }
  return n;
}

struct Inside {
  int slot;
  Path path;  // from the node to the slot's parent
};

std::vector<Inside> ChangesInside(const UndoGroup& g, ObjHandle node) {
  std::vector<Inside> found;
  Path path;
  for (int i = 0; i < g.count; ++i)
    if (PathFrom(node, g.slots[i].parent, &path)) found.push_back({i, path});
  return found;
}

// From the last change back to the first, `work` (a copy of the node as it stands) is taken
// back over each change in turn, and the change saves a copy of it. False when a change
// inside is not a replace or its place is not found in the copy.
bool Widen(UndoGroup& g, ObjHandle node, const std::vector<Inside>& inside) {
  ObjHandle up = ParentOf(node);
  const int at = IndexInParent(node);
  UniqueTree work(UnboundCopy(node));
  for (auto it = inside.rbegin(); it != inside.rend(); ++it) {
    UndoSlot& s = g.slots[it->slot];
    ObjHandle target = Follow(work.get(), it->path);
    if (s.kind != UndoKind::kReplace || !target || s.index < 0 || s.index >= ChildCount(target))
      return false;
    if (ObjHandle saved = s.copy.release())
      SetChild(target, s.index, saved);
    else
      DisposeObj(TakeChild(target, s.index));
    s.copy.reset(UnboundCopy(work.get()));
    s.parent = up;
    s.index = at;
  }
  return true;
}

}  // namespace

void UndoWidenSaved(ObjHandle node) {
  UndoGroup& g = Undo();
  if (g.count == 0 || !IsNode(node)) return;
  std::vector<Inside> inside = ChangesInside(g, node);
  if (inside.empty()) return;
  bool widened = false;
  if (ParentOf(node) && RunGuarded([&] { widened = Widen(g, node, inside); }) != 0)
    ClearErrorFlag();
  if (!widened) {
    CALVORA_INTERNAL_CHECK("UndoWidenSaved");
    AbandonUndoGroup();
  }
}

}  // namespace calvora
