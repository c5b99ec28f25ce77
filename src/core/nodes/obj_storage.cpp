#include "core/nodes/obj_storage.h"

#include <cstring>
#include <vector>

#include "core/nodes/block_alloc.h"
#include "core/errors.h"

namespace calvora {
namespace cell_pool {
State gState;
namespace {
std::vector<ObjCell*> gChunks;  // kept so that the cells stay reachable
}  // namespace

void Refill() {
  auto* chunk = new ObjCell[kCellsPerRefill];
  gChunks.push_back(chunk);
  for (int i = kCellsPerRefill - 1; i >= 0; --i) {
    chunk[i].nextFree = gState.freeList;
    gState.freeList = &chunk[i];
  }
}
}  // namespace cell_pool

void RaiseDeadHandle(ObjHandle h) {
  CALVORA_INTERNAL_CHECK(h.cell ? "stale handle" : "null handle");
  RaiseError(0);
}

std::size_t HandleCapacity(ObjHandle h) {
  HandleBlock(h);
  return h.cell->capacity;
}

void MarkNodeBlock(ObjHandle h) {
  HandleBlock(h);
  h.cell->kind = BlockKind::kNode;
}

void ResizeObjHandle(ObjHandle h, std::size_t size) {
  HandleBlock(h);
  ObjCell* cell = h.cell;
  if (size <= cell->capacity) return;
  cell->block = static_cast<unsigned char*>(TrackedRealloc(cell->block, cell->capacity, size));
  cell->capacity = static_cast<std::uint32_t>(size);
}

void ReportStaleDispose() { CALVORA_INTERNAL_CHECK("DisposeObjHandle of a stale handle"); }

}  // namespace calvora
