// The size-tracking allocator behind every node and raw block: it counts the bytes and
// blocks it has handed out, so tests (and the low-memory checks) can see what is in use.
#pragma once
#include <cstddef>

namespace calvora {

// Small blocks (most nodes are 40 to 100 bytes, and Simplify and Expand make and free them by
// the thousand) come from free lists, one per multiple of 16 bytes, refilled from large
// chunks of AllocClear; like the handle cells they are kept for reuse, never given back. A
// block is freed with the size it was asked with, which names its list. Taking a block from
// a list and giving one back are inline, so that making a node costs no call for them.
// Under the address sanitizer every block goes to the heap, so that a use after free is
// still caught.
namespace block_pool {
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPooled = false;
#else
inline constexpr bool kPooled = true;
#endif
inline constexpr std::size_t kGrain = 16;
inline constexpr std::size_t kPooledBytes = 256;

struct FreeGrains {  // a free block, linked to the next of its size
  FreeGrains* next;
};
struct State {
  FreeGrains* lists[kPooledBytes / kGrain + 1] = {};
  std::size_t bytes = 0;   // handed out and not yet freed
  std::size_t blocks = 0;
  std::size_t budgetLimit = 0;  // while an AllocBudgetScope is open, the tracked bytes' limit
};
extern State gState;

// Whether a block of `bytes` is on the lists (0 bytes is not: it takes the slow path).
inline bool IsPooled(std::size_t bytes) { return kPooled && bytes - 1 < kPooledBytes; }

// Zeroes `grains` grains of 16 bytes with plain 16-byte stores: for blocks this small a
// string instruction's start-up costs more than the stores themselves. Most nodes are 4 to
// 8 grains; for them the first four and the last four grains are stored (overlapping), so
// that the sizes, which change from node to node, cost no mispredicted loop exit. (The empty
// asm keeps the compiler from turning the loop back into a string instruction.)
inline void ZeroGrains(void* block, std::size_t grains) {
  using Grain = unsigned long long __attribute__((vector_size(16)));
  auto* g = static_cast<Grain*>(block);
  const Grain zero{0, 0};
  if (grains - 4 <= 4) {
    Grain* last = g + grains - 4;
    g[0] = zero;
    g[1] = zero;
    g[2] = zero;
    g[3] = zero;
    last[0] = zero;
    last[1] = zero;
    last[2] = zero;
    last[3] = zero;
    return;
  }
  for (std::size_t i = 0; i < grains; ++i) {
    g[i] = zero;
    asm("" ::: "memory");
  }
}

// The paths that are not a list's head: a new chunk, a large block, a budget to charge.
void* AllocSlow(std::size_t bytes);
void FreeSlow(void* block, std::size_t bytes);
}  // namespace block_pool

// A zero-filled block of `bytes` bytes, aligned for any scalar. Never returns null: when the
// heap cannot give it, the low-memory state is recorded and message 614 raised.
inline void* TrackedAlloc(std::size_t bytes) {
  using namespace block_pool;
  if (IsPooled(bytes) && gState.budgetLimit == 0) {
    const std::size_t grains = (bytes + kGrain - 1) / kGrain;
    if (FreeGrains* block = gState.lists[grains]) {
      gState.lists[grains] = block->next;
      // The lists are in the order blocks were freed, scattered over memory: fetching the
      // next block now keeps the next take of this size from waiting for it.
      __builtin_prefetch(block->next, 1);
      ZeroGrains(block, grains);
      gState.bytes += bytes;
      ++gState.blocks;
      return block;
    }
  }
  return AllocSlow(bytes);
}
// Moves a block to a new size, keeping min(old, new) bytes (the rest zero-filled);
// `oldBytes` is its current size. The old block is freed only once the new one exists.
void* TrackedRealloc(void* block, std::size_t oldBytes, std::size_t newBytes);
// Frees a block of `bytes` bytes (null is ignored).
inline void TrackedFree(void* block, std::size_t bytes) {
  using namespace block_pool;
  if (block && IsPooled(bytes)) {
    auto* cell = static_cast<FreeGrains*>(block);
    std::size_t grains = (bytes + kGrain - 1) / kGrain;
    cell->next = gState.lists[grains];
    gState.lists[grains] = cell;
    gState.bytes -= bytes;
    --gState.blocks;
    return;
  }
  FreeSlow(block, bytes);
}

// Bytes and blocks handed out and not yet freed.
inline std::size_t TrackedBytes() { return block_pool::gState.bytes; }
inline std::size_t TrackedBlocks() { return block_pool::gState.blocks; }

// A budget for work that outside data drives (a file being read): while the scope is open,
// a block that would take the tracked bytes more than `budget` past what they were at its
// start is refused before any memory is taken, by raising `message`. Scopes nest, and the
// tighter limit holds. The most the tracked bytes reached in the scope is kept.
class AllocBudgetScope {
 public:
  AllocBudgetScope(std::size_t budget, int message);
  ~AllocBudgetScope();
  AllocBudgetScope(const AllocBudgetScope&) = delete;
  AllocBudgetScope& operator=(const AllocBudgetScope&) = delete;
  // The most the tracked bytes rose above their start while the scope was open.
  std::size_t peak() const;

 private:
  std::size_t savedLimit_, savedStart_, savedPeak_;
  int savedMessage_;
};

}  // namespace calvora
