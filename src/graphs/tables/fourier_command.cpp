// The Fourier transform commands on the selected tables.
#include <vector>

#include "core/errors.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/unique_tree.h"
#include "graphs/model/table_node.h"
#include "graphs/tables/fourier.h"
#include "graphs/tables/table_placing.h"

namespace calvora {
namespace {

void TransformSelection(bool inverse) {
  std::vector<ObjHandle> tables;
  for (ObjHandle item : SelectedItems())
    if (IsTable(item)) tables.push_back(item);
  if (tables.empty()) RaiseError(kMsgFourierNeedsTable);
  // Every transform is computed before anything is inserted, so an error (Escape included)
  // leaves the notebook as it was.
  std::vector<UniqueTree> results;
  for (ObjHandle table : tables) results.emplace_back(FourierTransformTable(table, inverse));
  for (std::size_t i = 0; i < tables.size(); ++i) PlaceTablesAfter({results[i].release()}, tables[i]);
}

}  // namespace

void DoFourierTransform() { TransformSelection(false); }

void DoInverseFourierTransform() { TransformSelection(true); }

}  // namespace calvora
