// What the lessons do to the notebook directly, besides typing and commands: the graphs a
// graph command made, a rule's kind, a definition's names turned into wildcards, a graph's
// details and a curve plot's colour. Each edit is recorded for Undo like the same edit
// made by hand, and each checks the kind of node it acts on.
#pragma once
#include <vector>

#include "core/handle.h"

namespace calvora {

// The graphs (2-D and 3-D) among the items of the theory and of its case theories.
std::vector<ObjHandle> GraphsIn(ObjHandle theory);
// The graph of `after` that `before` does not hold (null when there is none, or several).
ObjHandle NewGraphAmong(const std::vector<ObjHandle>& before, const std::vector<ObjHandle>& after);

// A rule ('H') becomes a Simplify rule; false, and nothing changes, for any other node.
bool MakeSimplifyRule(ObjHandle node);
// Every name `letter` inside the node (the node itself not being that name) becomes the
// wildcard of that letter; false for a node that is the name itself or no node.
bool ReplaceNameByWildcard(ObjHandle node, char letter);
// The graph shows its plot items as editable primitives (its details flag set).
bool ShowGraphDetails(ObjHandle graph);
// A curve plot item ('L') is drawn red; false, and nothing changes, for any other node.
bool MakeCurveRed(ObjHandle node);

}  // namespace calvora
