// Rebuilding knowledge: every name of a theory tree is bound again (references whose
// declaration went away or is out of reach turn back into names first), the encode pass
// runs over every item, and each theory's table is filled from its declarations,
// definitions, bounds and independence declarations.
#pragma once
#include "core/handle.h"

namespace calvora {

// Rebuilds a container (or a whole root) and invalidates its notebook's views. Sets
// AskUndeclared first, so undeclared names lead to questions again.
void BuildKnowledge(ObjHandle container);
// The same without invalidating the display.
void BuildKnowledgeQuiet(ObjHandle theory);
// Rebuilds the current notebook's knowledge when it is marked stale.
void UpdateKnowledge();
// Rebuilds the current root's knowledge under an error frame and invalidates the notebook;
// returns the message an error raised (0 none).
int RefreshCurrentKnowledge();

}  // namespace calvora
