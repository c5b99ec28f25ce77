#include "graphs/tables/table_placing.h"

#include <algorithm>

#include "core/knowledge/knowledge_state.h"
#include "core/core_services.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/placement.h"
#include "core/knowledge/theory.h"
#include "core/nodes/unique_tree.h"
#include "graphs/model/table_node.h"

namespace calvora {

void PlaceTablesAfter(const std::vector<ObjHandle>& tables, ObjHandle after) {
  // The tables not yet placed are freed when a placing raises.
  std::vector<UniqueTree> pending;
  for (ObjHandle t : tables) pending.emplace_back(t);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    InsertPropAfter(tables[i], i == 0 ? after : tables[i - 1]);
    GetCoreServices().UndoSavePropIns(tables[i]);
    (void)pending[i].release();
  }
  if (tables.empty()) return;
  // The notebook may have been laid out and drawn since the tables' places were chosen (the
  // window drawn behind a dialog): each new table's chain loses its kept layout, else the
  // layout below keeps the old notebook's size and the tables get no place on the screen.
  for (ObjHandle t : tables) GetCoreServices().InvalChange(t);
  MarkKnowledgeStale(nullptr);
  GetCoreServices().RelayoutNotebook(nullptr);
  GetCoreServices().InvalidateNotebook(nullptr);
  GetCoreServices().SelectNode(TableHead(tables.front()));
}

}  // namespace calvora
