// The manipulation engine: runs one operation on every selected part of the current
// notebook. Each selected statement is copied into a new conclusion after it (or, with the
// in-place modifier held, changed where it stands); in it each selected part is cut out
// under its own theory, operated on, put back and selected, and a step records it so that
// the conclusion can be derived again. Copies in which nothing changed are removed again;
// statements that depend on a changed one are queued for recomputation.
#pragma once
#include "algebra/commands/manipulations/manip_ops.h"
#include "algebra/engine/rewrites/manip.h"

namespace calvora {

// The operation of the step kind (a kind the engine has no operation for raises the
// internal check "ApplyToSelection" and does nothing). False when the selection held parts
// to work on and none of them changed.
bool ApplyOpToSelection(const ManipOp& op);
// A plain callback on each selected part, recorded as a step of that kind; the replay of
// such a step runs the operation the kind names.
void ApplyToSelection(ManipFn fn, int kind);

}  // namespace calvora
