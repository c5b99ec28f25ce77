// The rules a theory sees: its own rule items and those of the theories above it.
#pragma once
#include <vector>

#include "core/handle.h"

namespace calvora {

// The rule items 'H' of the kind (1 Simplify, 2 Expand, 3 Transform; 0 any kind) within
// reach of the theory: its own first, in item order, then each theory above it.
std::vector<ObjHandle> RulesInReach(ObjHandle theory, int kind);

}  // namespace calvora
