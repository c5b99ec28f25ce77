// The one bound on how tall an expression tree may grow. The notebook reader refuses a file
// whose typed text would build a taller tree, typing refuses to nest past it, and the writer
// refuses to write such a tree, so that whatever opens also saves and reopens, and every walk
// (layout, knowledge, copy, dispose) meets trees of bounded height only.
#pragma once
#include "core/handle.h"

namespace calvora {

// Levels from a notebook's root to its deepest leaf, typed parentheses not counted (the
// encode pass takes them away). Leaves count as one level.
inline constexpr int kMaxTreeHeight = 200;

// Levels of the tree below and including `node`, parentheses not counted; counting stops
// once `stopAbove` is passed (the result is then stopAbove + 1). Walks with its own stack.
int TreeHeight(ObjHandle node, int stopAbove = kMaxTreeHeight);

// Levels from `node` up to its root, both included, parentheses not counted.
int TreeDepth(ObjHandle node);

// The height of the whole tree through `node`: the levels above it plus its own height.
int HeightThrough(ObjHandle node);

}  // namespace calvora
