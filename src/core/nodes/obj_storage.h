// Master-pointer cells and the blocks they point at. A handle names a cell; the cell points
// at a block that may move when it grows, so code reaches a block again through its handle
// after any call that may grow it. Cells come from a free list refilled 200 at a time and are
// never given back to the heap; each reuse of a cell bumps its generation, which makes an old
// handle to it stale instead of silently naming the new block.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/handle.h"
#include "core/nodes/block_alloc.h"

namespace calvora {

// What a live block holds: an expression node (with an Obj header) or raw bytes.
enum class BlockKind : std::uint8_t { kFree = 0, kRaw = 1, kNode = 2 };

struct ObjCell {
  unsigned char* block = nullptr;
  std::uint32_t capacity = 0;  // bytes of the block
  std::uint32_t generation = 0;
  BlockKind kind = BlockKind::kFree;
  ObjCell* nextFree = nullptr;
};

inline constexpr int kCellsPerRefill = 200;

// The free cells; taking and returning one are inline, as the block's own are.
namespace cell_pool {
struct State {
  ObjCell* freeList = nullptr;
  std::size_t live = 0;
};
extern State gState;
// Refills the free list (with kCellsPerRefill cells, kept for good).
void Refill();

inline ObjCell* Take() {
  if (!gState.freeList) Refill();
  ObjCell* cell = gState.freeList;
  gState.freeList = cell->nextFree;
  __builtin_prefetch(cell->nextFree, 1);  // as the blocks' lists: freed cells are scattered
  cell->nextFree = nullptr;
  ++gState.live;
  return cell;
}

inline void Return(ObjCell* cell) {
  cell->block = nullptr;
  cell->capacity = 0;
  cell->kind = BlockKind::kFree;
  ++cell->generation;
  cell->nextFree = gState.freeList;
  gState.freeList = cell;
  --gState.live;
}
}  // namespace cell_pool

// A zero-filled block of `size` bytes behind a new handle.
inline ObjHandle AllocObjHandle(std::size_t size) {
  auto* block = static_cast<unsigned char*>(TrackedAlloc(size));  // zero-filled; may raise
  ObjCell* cell = cell_pool::Take();
  cell->block = block;
  cell->capacity = static_cast<std::uint32_t>(size);
  cell->kind = BlockKind::kRaw;
  return ObjHandle{cell, cell->generation};
}
// Grows the block to at least `size` bytes (never shrinks; the block may move). New bytes
// are zero-filled.
void ResizeObjHandle(ObjHandle h, std::size_t size);


// True when h names a cell whose block is still the one h was given for.
inline bool IsLiveHandle(ObjHandle h) {
  return h.cell && h.cell->kind != BlockKind::kFree && h.cell->generation == h.generation;
}
// Reports the dispose of a stale handle (an internal check; nothing is freed).
void ReportStaleDispose();

// Frees block and cell; the cell's generation changes, so every copy of h turns stale.
// A null handle is ignored; a stale one reports an internal check and is ignored.
inline void DisposeObjHandle(ObjHandle h) {
  if (!h.cell) return;
  if (!IsLiveHandle(h)) [[unlikely]] {
    ReportStaleDispose();
    return;
  }
  TrackedFree(h.cell->block, h.cell->capacity);
  cell_pool::Return(h.cell);
}

// Reports the stale or null handle and raises message 0 (HandleBlock's failure).
[[noreturn]] void RaiseDeadHandle(ObjHandle h);
// The block of a live handle. A stale or null handle reports an internal check and raises
// (message 0), so it can never reach a block that reuses its cell. These readers sit in
// every walk over a tree, so they are inline.
inline unsigned char* HandleBlock(ObjHandle h) {
  if (!IsLiveHandle(h)) [[unlikely]]
    RaiseDeadHandle(h);
  return h.cell->block;
}
std::size_t HandleCapacity(ObjHandle h);
inline BlockKind HandleKind(ObjHandle h) {
  return IsLiveHandle(h) ? h.cell->kind : BlockKind::kFree;
}

// Marks a freshly allocated block as a node (NewObj does this).
void MarkNodeBlock(ObjHandle h);

// Number of cells in use (for leak checks in tests).
inline std::size_t LiveCellCount() { return cell_pool::gState.live; }

}  // namespace calvora
