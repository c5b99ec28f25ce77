#include <gtest/gtest.h>

#include <cstring>

#include "core/nodes/block_alloc.h"
#include "core/errors.h"
#include "core/nodes/obj_storage.h"
#include "../check_log.h"

namespace calvora {
namespace {

TEST(ObjStorage, AllocatorCountsEveryByteUntilFreed) {
  std::size_t bytes = TrackedBytes(), blocks = TrackedBlocks();
  ObjHandle h = AllocObjHandle(100);
  EXPECT_EQ(TrackedBytes(), bytes + 100);
  ResizeObjHandle(h, 300);
  EXPECT_EQ(TrackedBytes(), bytes + 300);
  ResizeObjHandle(h, 50);  // never shrinks
  EXPECT_EQ(HandleCapacity(h), 300u);
  DisposeObjHandle(h);
  EXPECT_EQ(TrackedBytes(), bytes);
  EXPECT_EQ(TrackedBlocks(), blocks);
}

TEST(ObjStorage, GrowingKeepsTheContentAndZeroFillsTheRest) {
  ObjHandle h = AllocObjHandle(8);
  std::memcpy(HandleBlock(h), "abcdefg", 8);
  ResizeObjHandle(h, 4096);
  EXPECT_STREQ(reinterpret_cast<char*>(HandleBlock(h)), "abcdefg");
  for (int i = 8; i < 4096; ++i) ASSERT_EQ(HandleBlock(h)[i], 0) << i;
  DisposeObjHandle(h);
}

TEST(ObjStorage, AHandleToAFreedCellIsStaleEvenWhenTheCellIsReused) {
  ObjHandle old = AllocObjHandle(16);
  DisposeObjHandle(old);
  ObjHandle reuse = AllocObjHandle(16);  // the free list hands the same cell back
  ASSERT_EQ(reuse.cell, old.cell);
  EXPECT_FALSE(IsLiveHandle(old));
  EXPECT_TRUE(IsLiveHandle(reuse));
  test::CheckLog log;
  EXPECT_EQ(RunGuarded([&] { HandleBlock(old); }), 0);
  EXPECT_TRUE(log.Saw("stale handle"));
  DisposeObjHandle(old);  // a second free of the stale handle leaves the new block alone
  EXPECT_TRUE(IsLiveHandle(reuse));
  DisposeObjHandle(reuse);
}

TEST(ObjStorage, AReusedBlockOfEverySmallSizeComesBackZeroed) {
  for (std::size_t size : {1u, 15u, 16u, 17u, 56u, 72u, 100u, 128u, 200u, 255u, 256u, 257u}) {
    ObjHandle dirty = AllocObjHandle(size);
    std::memset(HandleBlock(dirty), 0xAB, size);
    DisposeObjHandle(dirty);
    ObjHandle reused = AllocObjHandle(size);
    for (std::size_t i = 0; i < size; ++i) ASSERT_EQ(HandleBlock(reused)[i], 0) << "size " << size << " byte " << i;
    DisposeObjHandle(reused);
  }
}

TEST(ObjStorage, CellsComeInRefillsAndAreReused) {
  std::size_t live = LiveCellCount();
  std::vector<ObjHandle> handles;
  for (int i = 0; i < 3 * kCellsPerRefill; ++i) handles.push_back(AllocObjHandle(1));
  EXPECT_EQ(LiveCellCount(), live + 3 * kCellsPerRefill);
  for (ObjHandle h : handles) DisposeObjHandle(h);
  EXPECT_EQ(LiveCellCount(), live);
}

}  // namespace
}  // namespace calvora
