// Putting children into nodes and taking them out. A node owns its operands: a child put
// into a node is the node's from then on, and a child taken out is the caller's.
#pragma once
#include <vector>

#include "core/handle.h"
#include "core/nodes/obj_traits.h"

namespace calvora {

// Frees the old child i (unless it is the new one) and puts `child` there, setting its parent
// and index. A child still attached elsewhere is taken out of its old parent first. An index
// out of range reports an internal check and disposes of `child`.
void SetChild(ObjHandle node, int i, ObjHandle child);
inline void SetChild0(ObjHandle node, ObjHandle child) { SetChild(node, 0, child); }
inline void SetChild1(ObjHandle node, ObjHandle child) { SetChild(node, 1, child); }
inline void SetChild2(ObjHandle node, ObjHandle child) { SetChild(node, 2, child); }
inline void SetChild3(ObjHandle node, ObjHandle child) { SetChild(node, 3, child); }
inline void SetChild4(ObjHandle node, ObjHandle child) { SetChild(node, 4, child); }

// Detaches child i (its parent cleared, the slot left empty) and gives it to the caller.
ObjHandle TakeChild(ObjHandle node, int i);
inline ObjHandle TakeChild0(ObjHandle node) { return TakeChild(node, 0); }
inline ObjHandle TakeChild1(ObjHandle node) { return TakeChild(node, 1); }
inline ObjHandle TakeChild2(ObjHandle node) { return TakeChild(node, 2); }
// Detaches a node from its parent (if any) and returns it.
ObjHandle TakeFromParent(ObjHandle node);

// Inserts a slot at index (0...count) holding `child` (or nothing), moving the slots from
// index on one place up; the block grows with slack (count/2 slots for 'M', count/4 for 'T',
// count/8 for the others). Handles to the container stay valid.
void InsertChild(ObjHandle container, int index, ObjHandle child);
// Frees the children [from, to) and closes the gap.
void DeleteChildRange(ObjHandle container, int from, int to);
// Puts newNode in oldNode's place in its parent and frees oldNode. With no parent, oldNode
// is freed after an internal check and newNode stays the caller's.
void ReplaceInParent(ObjHandle oldNode, ObjHandle newNode);

// Copies of the operands [from, to) as a new node of the same type, or the copy of the one
// operand when the range holds one.
ObjHandle CopyChildRange(ObjHandle node, int from, int to);

// Calls before(node), visits the operands from FirstChildIndex in order, then calls
// after(node). The walk keeps its own stack, so a tree of any height is walked without
// deep recursion; a callback may change the node it is given and its operands.
template <class Before, class After>
void TraverseObj(ObjHandle node, Before&& before, After&& after);

// Whether slot i of the node holds an operand node (not data, not a raw block, not empty).
bool IsOperandSlot(ObjHandle node, int i);

// The entries of a list node, or the node itself when it is not a list: how the arguments
// of an application and the parameters of a definition are read. Nothing for no node.
std::vector<ObjHandle> ListEntries(ObjHandle node);

}  // namespace calvora

#include <utility>
#include <vector>

#include "core/nodes/obj.h"
#include "core/nodes/walk_stack.h"

namespace calvora {

template <class Before, class After>
void TraverseObj(ObjHandle node, Before&& before, After&& after) {
  if (!node) return;
  before(node);
  // Each frame is a node whose before() ran and the next operand slot to visit.
  WalkStack<std::pair<ObjHandle, int>> stack;
  stack.push_back({node, FirstChildIndex(node)});
  while (!stack.empty()) {
    auto& [at, next] = stack.back();
    if (next >= ChildCount(at)) {
      ObjHandle done = at;
      stack.pop_back();
      after(done);
      continue;
    }
    const int i = next++;
    if (!IsOperandSlot(at, i)) continue;
    ObjHandle child = GetChild(at, i);
    before(child);
    stack.push_back({child, FirstChildIndex(child)});
  }
}

}  // namespace calvora
