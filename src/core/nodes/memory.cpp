#include "core/nodes/memory.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/errors.h"

namespace calvora {
namespace {

// Every block starts with a header that keeps the size it was asked with; the caller's
// part follows, aligned for any type.
struct alignas(std::max_align_t) BlockHeader {
  std::size_t size;
};

std::atomic<bool> gLowMemory{false};
std::atomic<RawAllocator> gRawAllocator{nullptr};

BlockHeader* HeaderOf(const void* p) {
  return static_cast<BlockHeader*>(const_cast<void*>(p)) - 1;
}

[[noreturn]] void OutOfMemory() {
  NoteLowMemory();
  RaiseError(kMsgOutOfMemory);
}

void NewHandler() {
  NoteLowMemory();
  throw std::bad_alloc();
}

}  // namespace

void* AllocClear(std::size_t n) {
  if (n == 0) return nullptr;
  if (n > static_cast<std::size_t>(-1) - sizeof(BlockHeader)) OutOfMemory();
  RawAllocator raw = gRawAllocator.load();
  void* base = raw ? raw(1, sizeof(BlockHeader) + n) : std::calloc(1, sizeof(BlockHeader) + n);
  if (!base) OutOfMemory();
  auto* header = static_cast<BlockHeader*>(base);
  header->size = n;
  return header + 1;
}

void FreeMem(void* p) {
  if (p) std::free(HeaderOf(p));
}

void* AllocWithArray(std::size_t recordSize, std::size_t entrySize, std::size_t count) {
  if (count == 0) return AllocClear(recordSize);
  std::size_t entries = 0, total = 0;
  if (__builtin_mul_overflow(entrySize, count - 1, &entries) ||
      __builtin_add_overflow(recordSize, entries, &total))
    OutOfMemory();
  return AllocClear(total);
}

void* AllocBlock(std::size_t n) { return AllocClear(n); }

std::size_t BlockSize(const void* p) { return p ? HeaderOf(p)->size : 0; }

void FreeBlock(void* p) { FreeMem(p); }

void* CloneBlock(const void* p) {
  if (!p) return nullptr;
  const std::size_t n = BlockSize(p);
  void* copy = AllocClear(n);
  std::memcpy(copy, p, n);
  return copy;
}

bool MemoryAvailable() { return !gLowMemory.load(); }
void NoteLowMemory() { gLowMemory.store(true); }
void ClearLowMemory() { gLowMemory.store(false); }

void InstallLowMemoryHandler() { std::set_new_handler(NewHandler); }

RawAllocator SetRawAllocator(RawAllocator allocator) { return gRawAllocator.exchange(allocator); }

}  // namespace calvora
