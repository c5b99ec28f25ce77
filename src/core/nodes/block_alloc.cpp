#include "core/nodes/block_alloc.h"

#include <algorithm>
#include <cstring>

#include "core/errors.h"
#include "core/nodes/memory.h"

namespace calvora {
namespace block_pool {
State gState;
}  // namespace block_pool

namespace {

using namespace block_pool;

constexpr std::size_t kChunkBytes = 64 * 1024;

// The unused rest of the newest chunk, which new blocks are cut from when their list is empty.
struct ChunkRest {
  unsigned char* chunk = nullptr;
  std::size_t left = 0;
};
ChunkRest gChunk;

// The rest of the innermost open AllocBudgetScope's budget (its limit is in gState).
struct AllocBudget {
  std::size_t start = 0;
  std::size_t peak = 0;
  int message = 0;
};
AllocBudget gBudget;

// Refuses a growth of `more` bytes past the budget, before any memory is taken.
void Charge(std::size_t more) {
  const std::size_t limit = gState.budgetLimit;
  if (limit == 0) return;
  if (more > limit || gState.bytes > limit - more) RaiseError(gBudget.message);
  const std::size_t after = gState.bytes + more;
  if (after > gBudget.start) gBudget.peak = std::max(gBudget.peak, after - gBudget.start);
}

std::size_t GrainsOf(std::size_t bytes) { return bytes == 0 ? 1 : (bytes + kGrain - 1) / kGrain; }

void* TakeSmall(std::size_t bytes) {
  std::size_t grains = GrainsOf(bytes), size = grains * kGrain;
  if (FreeGrains* block = gState.lists[grains]) {
    gState.lists[grains] = block->next;
    ZeroGrains(block, grains);
    return block;
  }
  if (gChunk.left < size) {  // the rest of the old chunk stays unused
    gChunk.chunk = static_cast<unsigned char*>(AllocClear(kChunkBytes));
    gChunk.left = kChunkBytes;
  }
  void* block = gChunk.chunk;  // still zero from AllocClear
  gChunk.chunk += size;
  gChunk.left -= size;
  return block;
}

void GiveSmall(void* block, std::size_t bytes) {
  std::size_t grains = GrainsOf(bytes);
  auto* cell = static_cast<FreeGrains*>(block);
  cell->next = gState.lists[grains];
  gState.lists[grains] = cell;
}

bool OnLists(std::size_t bytes) { return kPooled && bytes <= kPooledBytes; }

void* RawTake(std::size_t bytes) {
  return OnLists(bytes) ? TakeSmall(bytes) : AllocClear(bytes == 0 ? 1 : bytes);
}

void RawGive(void* block, std::size_t bytes) {
  if (OnLists(bytes)) GiveSmall(block, bytes);
  else FreeMem(block);
}

}  // namespace

namespace block_pool {

void* AllocSlow(std::size_t bytes) {
  Charge(bytes);
  void* block = RawTake(bytes);
  gState.bytes += bytes;
  ++gState.blocks;
  return block;
}

void FreeSlow(void* block, std::size_t bytes) {
  if (!block) return;
  RawGive(block, bytes);
  gState.bytes -= bytes;
  --gState.blocks;
}

}  // namespace block_pool

void* TrackedRealloc(void* block, std::size_t oldBytes, std::size_t newBytes) {
  if (!block) return TrackedAlloc(newBytes);
  if (newBytes > oldBytes) Charge(newBytes - oldBytes);
  void* moved = RawTake(newBytes);
  std::memcpy(moved, block, std::min(oldBytes, newBytes));
  RawGive(block, oldBytes);
  gState.bytes = gState.bytes - oldBytes + newBytes;
  return moved;
}

AllocBudgetScope::AllocBudgetScope(std::size_t budget, int message)
    : savedLimit_(gState.budgetLimit), savedStart_(gBudget.start), savedPeak_(gBudget.peak),
      savedMessage_(gBudget.message) {
  gBudget.start = gState.bytes;
  gState.budgetLimit = gState.bytes + budget;
  if (savedLimit_ != 0) gState.budgetLimit = std::min(gState.budgetLimit, savedLimit_);
  gBudget.peak = 0;
  gBudget.message = message;
}

AllocBudgetScope::~AllocBudgetScope() {
  // The outer scope's peak takes in what this one reached.
  const std::size_t top = gBudget.start + gBudget.peak;
  gState.budgetLimit = savedLimit_;
  gBudget.start = savedStart_;
  gBudget.peak = std::max(savedPeak_, top > savedStart_ ? top - savedStart_ : 0);
  gBudget.message = savedMessage_;
}

std::size_t AllocBudgetScope::peak() const { return gBudget.peak; }

}  // namespace calvora
