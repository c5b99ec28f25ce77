// The zero-filling allocator and the low-memory state.
//
// Running out of memory is noticed in two ways: a failed AllocClear, and any failed
// operator new once InstallLowMemoryHandler has run (std::bad_alloc). Both record the
// low-memory state that MemoryAvailable reports, so that the timer's memory guard shows the
// out-of-memory message and closes every window, saving what it can.
#pragma once
#include <cstddef>
#include "message_numbers.h"

namespace calvora {

// n bytes from the C heap, filled with zero; n = 0 gives null. When the heap cannot give
// them, the low-memory state is recorded and message kMsgOutOfMemory raised: a caller
// never sees a null block for n > 0.
void* AllocClear(std::size_t n);
// Frees a block of AllocClear (or of the other allocators here); null is ignored.
void FreeMem(void* p);
// A record of `recordSize` bytes whose last member is a one-entry array of `entrySize`-byte
// entries, sized for `count` entries: AllocClear(recordSize + entrySize * (count - 1)), or
// AllocClear(recordSize) when count is 0. A size beyond the address space raises
// kMsgOutOfMemory.
void* AllocWithArray(std::size_t recordSize, std::size_t entrySize, std::size_t count);

// The allocator of expression-node data: AllocClear, the size the block was asked with, and
// FreeMem.
void* AllocBlock(std::size_t n);
std::size_t BlockSize(const void* p);
void FreeBlock(void* p);
// A new block of the same size holding a byte copy of p's block (a shallow copy: pointers
// inside are shared); null gives null.
void* CloneBlock(const void* p);

// False once memory has run out (a failed allocation was recorded), until the state is
// cleared.
bool MemoryAvailable();
// Records that memory has run out (for a std::bad_alloc caught anywhere).
void NoteLowMemory();
// Forgets the low-memory state (after the low-memory close, and for tests).
void ClearLowMemory();
// Makes every failed operator new record the low-memory state before std::bad_alloc is
// thrown. Start-up calls it once.
void InstallLowMemoryHandler();

// The raw heap under AllocClear: calloc-like, null on failure. Tests replace it to make
// allocations fail; returns the one it replaces. Null restores calloc.
using RawAllocator = void* (*)(std::size_t count, std::size_t size);
RawAllocator SetRawAllocator(RawAllocator allocator);

}  // namespace calvora
