// Copying and freeing whole trees through the per-type duplicate and dispose tables.
#pragma once
#include "core/handle.h"
#include "core/nodes/obj_types.h"

namespace calvora {

using DupFn = ObjHandle (*)(ObjHandle node);
using DisposeFn = void (*)(ObjHandle node);

// A deep copy of the tree: a new root with no parent, sharing no node with the original;
// the copy's layout-cache bits are cleared. A raw block is copied byte for byte. Null gives
// null.
ObjHandle DupObj(ObjHandle node);
// Frees a tree (or raw block); null is ignored. A node still in a parent leaves an empty
// slot behind, so the parent never keeps a stale handle.
void DisposeObj(ObjHandle node);

// The default entries: the generic copy and free of a node by its shape (slots from
// FirstChildIndex are operands, the rest of the block is copied as it stands).
ObjHandle UnDup(ObjHandle node);
void UnDispose(ObjHandle node);

// Handlers that other subsystems give their own types at start-up (the text item 'Q' gets
// DupTextItem and DisposeTextItem). False for a character that is not a node type.
bool InstallDupHandler(char type, DupFn fn);
bool InstallDisposeHandler(char type, DisposeFn fn);
// The handler a type has now, for a subsystem's own handler to call on (null for a
// character that is not a node type).
DisposeFn DisposeHandlerOf(char type);

}  // namespace calvora
