// The size-tracking allocator behind every node and raw block: it counts the bytes and
// blocks it has handed out, so tests (and the low-memory checks) can see what is in use.
#pragma once
#include <cstddef>

namespace calvora {

// A zero-filled block of `bytes` bytes, aligned for any scalar. Never returns null: when the
// heap cannot give it, the low-memory state is recorded and message 614 raised.
void* TrackedAlloc(std::size_t bytes);
// Moves a block to a new size, keeping min(old, new) bytes (the rest zero-filled);
// `oldBytes` is its current size. The old block is freed only once the new one exists.
void* TrackedRealloc(void* block, std::size_t oldBytes, std::size_t newBytes);
// Frees a block of `bytes` bytes (null is ignored).
void TrackedFree(void* block, std::size_t bytes);

// Bytes and blocks handed out and not yet freed.
std::size_t TrackedBytes();
std::size_t TrackedBlocks();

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
