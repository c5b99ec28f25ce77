// What the commands that make tables from the selection share: the selected items, and
// putting new tables into the notebook.
#pragma once
#include <vector>

#include "core/handle.h"
#include "core/nodes/placement.h"  // SelectedItems

namespace calvora {

// Inserts the tables one after the other, the first after the item `after`, each recorded
// for undo; marks the knowledge stale (the tables may define functions), lays the notebook
// out again and selects the first table's head so that a name can be typed there. The
// tables belong to the notebook from then on; when a placement fails, the tables not yet
// placed are freed and the error passes on.
void PlaceTablesAfter(const std::vector<ObjHandle>& tables, ObjHandle after);

}  // namespace calvora
