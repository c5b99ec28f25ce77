// Structural equality of expression trees, through the per-type equality table.
#pragma once
#include "core/handle.h"

namespace calvora {

// Same shape, same types, same payloads; wildcards compare as letters (no binding).
bool IsEqual(ObjHandle a, ObjHandle b);
// As IsEqual, but an integer and a real of the same value also match, at any depth.
bool IsEqualNum(ObjHandle a, ObjHandle b);

// An entry compares two nodes of the entry's type (a's type); `numeric` is IsEqualNum's flag.
using EqualFn = bool (*)(ObjHandle a, ObjHandle b, bool numeric);
// The default: type, operand count, leaf payload or tail, then the operands in order.
bool UnEqual(ObjHandle a, ObjHandle b, bool numeric);
// Compares two trees through the table (what entries call on operands).
bool EqualTrees(ObjHandle a, ObjHandle b, bool numeric);
bool InstallEqualHandler(char type, EqualFn fn);

}  // namespace calvora
