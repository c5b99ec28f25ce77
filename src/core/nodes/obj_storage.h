// Master-pointer cells and the blocks they point at. A handle names a cell; the cell points
// at a block that may move when it grows, so code reaches a block again through its handle
// after any call that may grow it. Cells come from a free list refilled 200 at a time and are
// never given back to the heap; each reuse of a cell bumps its generation, which makes an old
// handle to it stale instead of silently naming the new block.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/handle.h"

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

// A zero-filled block of `size` bytes behind a new handle.
ObjHandle AllocObjHandle(std::size_t size);
// Grows the block to at least `size` bytes (never shrinks; the block may move). New bytes
// are zero-filled.
void ResizeObjHandle(ObjHandle h, std::size_t size);
// Frees block and cell; the cell's generation changes, so every copy of h turns stale.
// A null handle is ignored; a stale one reports an internal check and is ignored.
void DisposeObjHandle(ObjHandle h);

// True when h names a cell whose block is still the one h was given for.
inline bool IsLiveHandle(ObjHandle h) {
  return h.cell && h.cell->kind != BlockKind::kFree && h.cell->generation == h.generation;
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
std::size_t LiveCellCount();

}  // namespace calvora
