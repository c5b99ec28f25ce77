#include "core/block_alloc.h"

#include <algorithm>
#include <cstring>

#include "core/memory.h"

namespace calvora {
namespace {

struct AllocCounters {
  std::size_t bytes = 0;
  std::size_t blocks = 0;
};
AllocCounters gAlloc;

}  // namespace

void* TrackedAlloc(std::size_t bytes) {
  void* block = AllocClear(bytes == 0 ? 1 : bytes);
  gAlloc.bytes += bytes;
  ++gAlloc.blocks;
  return block;
}

void* TrackedRealloc(void* block, std::size_t oldBytes, std::size_t newBytes) {
  if (!block) return TrackedAlloc(newBytes);
  void* moved = AllocClear(newBytes == 0 ? 1 : newBytes);
  std::memcpy(moved, block, std::min(oldBytes, newBytes));
  FreeMem(block);
  gAlloc.bytes = gAlloc.bytes - oldBytes + newBytes;
  return moved;
}

void TrackedFree(void* block, std::size_t bytes) {
  if (!block) return;
  FreeMem(block);
  gAlloc.bytes -= bytes;
  --gAlloc.blocks;
}

std::size_t TrackedBytes() { return gAlloc.bytes; }
std::size_t TrackedBlocks() { return gAlloc.blocks; }

}  // namespace calvora
