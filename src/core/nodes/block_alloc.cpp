#include "core/nodes/block_alloc.h"

#include <algorithm>
#include <cstring>

#include "core/errors.h"
#include "core/nodes/memory.h"

namespace calvora {
namespace {

struct AllocCounters {
  std::size_t bytes = 0;
  std::size_t blocks = 0;
};
AllocCounters gAlloc;

// The budget of the innermost open AllocBudgetScope (limit 0: none).
struct AllocBudget {
  std::size_t limit = 0;  // the tracked bytes may not pass this
  std::size_t start = 0;
  std::size_t peak = 0;
  int message = 0;
};
AllocBudget gBudget;

// Refuses a growth of `more` bytes past the budget, before any memory is taken.
void Charge(std::size_t more) {
  if (gBudget.limit == 0) return;
  if (more > gBudget.limit || gAlloc.bytes > gBudget.limit - more) RaiseError(gBudget.message);
  const std::size_t after = gAlloc.bytes + more;
  if (after > gBudget.start) gBudget.peak = std::max(gBudget.peak, after - gBudget.start);
}

// Small blocks (most nodes are 40 to 100 bytes, and Simplify makes and frees them by the
// thousand) come from free lists, one per multiple of 16 bytes, refilled from large chunks
// of AllocClear; like the handle cells they are kept for reuse, never given back. A block is
// freed with the size it was asked with, which names its list. Under the address sanitizer
// every block goes to the heap, so that a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
constexpr std::size_t kGrain = 16;
constexpr std::size_t kPooledBytes = 256;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeCell {
  FreeCell* next;
};

struct SmallBlocks {
  FreeCell* lists[kPooledBytes / kGrain + 1] = {};
  unsigned char* chunk = nullptr;  // the unused rest of the newest chunk
  std::size_t chunkLeft = 0;
};
SmallBlocks gSmall;

bool IsPooled(std::size_t bytes) { return kPooled && bytes <= kPooledBytes; }
std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 1 : (bytes + kGrain - 1) / kGrain; }

void* TakeSmall(std::size_t bytes) {
  std::size_t cls = ClassOf(bytes), size = cls * kGrain;
  if (FreeCell* cell = gSmall.lists[cls]) {
    gSmall.lists[cls] = cell->next;
    std::memset(cell, 0, size);
    return cell;
  }
  if (gSmall.chunkLeft < size) {  // the rest of the old chunk stays unused
    gSmall.chunk = static_cast<unsigned char*>(AllocClear(kChunkBytes));
    gSmall.chunkLeft = kChunkBytes;
  }
  void* block = gSmall.chunk;  // still zero from AllocClear
  gSmall.chunk += size;
  gSmall.chunkLeft -= size;
  return block;
}

void GiveSmall(void* block, std::size_t bytes) {
  std::size_t cls = ClassOf(bytes);
  auto* cell = static_cast<FreeCell*>(block);
  cell->next = gSmall.lists[cls];
  gSmall.lists[cls] = cell;
}

void* RawTake(std::size_t bytes) {
  return IsPooled(bytes) ? TakeSmall(bytes) : AllocClear(bytes == 0 ? 1 : bytes);
}

void RawGive(void* block, std::size_t bytes) {
  if (IsPooled(bytes)) GiveSmall(block, bytes);
  else FreeMem(block);
}

}  // namespace

void* TrackedAlloc(std::size_t bytes) {
  Charge(bytes);
  void* block = RawTake(bytes);
  gAlloc.bytes += bytes;
  ++gAlloc.blocks;
  return block;
}

void* TrackedRealloc(void* block, std::size_t oldBytes, std::size_t newBytes) {
  if (!block) return TrackedAlloc(newBytes);
  if (newBytes > oldBytes) Charge(newBytes - oldBytes);
  void* moved = RawTake(newBytes);
  std::memcpy(moved, block, std::min(oldBytes, newBytes));
  RawGive(block, oldBytes);
  gAlloc.bytes = gAlloc.bytes - oldBytes + newBytes;
  return moved;
}

void TrackedFree(void* block, std::size_t bytes) {
  if (!block) return;
  RawGive(block, bytes);
  gAlloc.bytes -= bytes;
  --gAlloc.blocks;
}

AllocBudgetScope::AllocBudgetScope(std::size_t budget, int message)
    : savedLimit_(gBudget.limit), savedStart_(gBudget.start), savedPeak_(gBudget.peak),
      savedMessage_(gBudget.message) {
  gBudget.start = gAlloc.bytes;
  gBudget.limit = gAlloc.bytes + budget;
  if (savedLimit_ != 0) gBudget.limit = std::min(gBudget.limit, savedLimit_);
  gBudget.peak = 0;
  gBudget.message = message;
}

AllocBudgetScope::~AllocBudgetScope() {
  // The outer scope's peak takes in what this one reached.
  const std::size_t top = gBudget.start + gBudget.peak;
  gBudget.limit = savedLimit_;
  gBudget.start = savedStart_;
  gBudget.peak = std::max(savedPeak_, top > savedStart_ ? top - savedStart_ : 0);
  gBudget.message = savedMessage_;
}

std::size_t AllocBudgetScope::peak() const { return gBudget.peak; }

std::size_t TrackedBytes() { return gAlloc.bytes; }
std::size_t TrackedBlocks() { return gAlloc.blocks; }

}  // namespace calvora
