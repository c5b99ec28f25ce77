#include "core/nodes/tree_height.h"

#include <algorithm>

#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/obj_types.h"
#include "core/nodes/walk_stack.h"

namespace calvora {
namespace {

int Level(ObjHandle node) { return TypeOf(node) == kObjParens ? 0 : 1; }

bool HasOperands(ObjHandle node) {
  for (int i = FirstChildIndex(node); i < ChildCount(node); ++i)
    if (IsOperandSlot(node, i)) return true;
  return false;
}

}  // namespace

int TreeHeight(ObjHandle node, int stopAbove) {
  if (!node) return 0;
  // A leaf (what most keys type at or wrap) needs no walk.
  if (!HasOperands(node)) return std::min(Level(node), stopAbove + 1);
  int height = 0;
  // Each frame: a node, the next operand slot to visit, and the levels down to and with it.
  struct Frame {
    ObjHandle node;
    int next;
    int levels;
  };
  WalkStack<Frame> stack;
  stack.push_back(Frame{node, FirstChildIndex(node), Level(node)});
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.levels > height) height = f.levels;
    if (height > stopAbove) return stopAbove + 1;
    if (f.next >= ChildCount(f.node)) {
      stack.pop_back();
      continue;
    }
    const int i = f.next++;
    if (!IsOperandSlot(f.node, i)) continue;
    ObjHandle child = GetChild(f.node, i);
    const int levels = f.levels + Level(child);
    stack.push_back(Frame{child, FirstChildIndex(child), levels});
  }
  return height;
}

int TreeDepth(ObjHandle node) {
  int depth = 0;
  for (ObjHandle n = node; n; n = ParentOf(n)) depth += Level(n);
  return depth;
}

int HeightThrough(ObjHandle node) {
  if (!node) return 0;
  const int above = TreeDepth(node) - Level(node);
  return above + TreeHeight(node, kMaxTreeHeight - above);
}

}  // namespace calvora
