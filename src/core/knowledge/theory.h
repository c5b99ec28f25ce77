// The current theory: the container whose knowledge name look-ups and calculations use.
#pragma once
#include "core/handle.h"

namespace calvora {

struct Knowledge;

// Makes the container the current theory and returns its knowledge table (null while it
// has none). A node that is no container clears the current theory.
Knowledge* SetTheory(ObjHandle container);
// No current theory.
void ClearTheory();
// The current theory (none when none is set or it was freed).
ObjHandle CurrentTheory();
// The current theory, else the current notebook's root (none without a notebook).
ObjHandle TheoryOrRoot();

// The container above a theory (none for a root or a detached theory).
ObjHandle ParentTheory(ObjHandle theory);

}  // namespace calvora
