#include "core/nodes/obj_storage.h"

#include <cstring>
#include <vector>

#include "core/nodes/block_alloc.h"
#include "core/errors.h"

namespace calvora {
namespace {

struct CellPool {
  ObjCell* freeList = nullptr;
  std::vector<ObjCell*> chunks;  // kept so that the cells stay reachable
  std::size_t live = 0;
};
CellPool gCells;

void RefillCells() {
  auto* chunk = new ObjCell[kCellsPerRefill];
  gCells.chunks.push_back(chunk);
  for (int i = kCellsPerRefill - 1; i >= 0; --i) {
    chunk[i].nextFree = gCells.freeList;
    gCells.freeList = &chunk[i];
  }
}

ObjCell* TakeCell() {
  if (!gCells.freeList) RefillCells();
  ObjCell* cell = gCells.freeList;
  gCells.freeList = cell->nextFree;
  cell->nextFree = nullptr;
  ++gCells.live;
  return cell;
}

void ReturnCell(ObjCell* cell) {
  cell->block = nullptr;
  cell->capacity = 0;
  cell->kind = BlockKind::kFree;
  ++cell->generation;
  cell->nextFree = gCells.freeList;
  gCells.freeList = cell;
  --gCells.live;
}

}  // namespace

ObjHandle AllocObjHandle(std::size_t size) {
  auto* block = static_cast<unsigned char*>(TrackedAlloc(size));  // zero-filled; may raise
  ObjCell* cell = TakeCell();
  cell->block = block;
  cell->capacity = static_cast<std::uint32_t>(size);
  cell->kind = BlockKind::kRaw;
  return ObjHandle{cell, cell->generation};
}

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

void DisposeObjHandle(ObjHandle h) {
  if (!h.cell) return;
  if (!IsLiveHandle(h)) {
    CALVORA_INTERNAL_CHECK("DisposeObjHandle of a stale handle");
    return;
  }
  TrackedFree(h.cell->block, h.cell->capacity);
  ReturnCell(h.cell);
}

std::size_t LiveCellCount() { return gCells.live; }

}  // namespace calvora
