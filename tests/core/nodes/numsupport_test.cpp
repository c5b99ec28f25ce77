#include "core/nodes/numsupport.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <new>
#include <thread>

#include "core/errors.h"
#include "core/nodes/memory.h"

namespace calvora {
namespace {

TEST(FloatingPoint, ConstantsAndTheirTests) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(PlusInfinity), 0x7FF0000000000000ull);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(MinusInfinity), 0xFFF0000000000000ull);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(NotANumber), 0x7FFFFFFFFFFFFFFFull);
  EXPECT_GT(PlusInfinity, DBL_MAX);
  EXPECT_LT(MinusInfinity, -DBL_MAX);
  EXPECT_EQ(kStepDefault, 2.2250738585072014e-308);

  const double signalling = std::bit_cast<double>(std::uint64_t{0x7FF0000000000001ull});
  // Fraction bits only below bit 32 or between 47 and 40 set: a NaN, not an infinity.
  const double lowNaN = std::bit_cast<double>(std::uint64_t{0xFFF000FF000000FFull});
  struct {
    double x;
    bool nan, infinite, notFinite;
  } cases[] = {
      {NotANumber, true, false, true},      {-NotANumber, true, false, true},
      {signalling, true, false, true},      {lowNaN, true, false, true},
      {PlusInfinity, false, true, true},    {MinusInfinity, false, true, true},
      {DBL_MAX, false, false, false},       {-DBL_MAX, false, false, false},
      {0.0, false, false, false},           {DBL_TRUE_MIN, false, false, false},
  };
  for (auto& c : cases) {
    EXPECT_EQ(IsNaN(c.x), c.nan) << c.x;
    EXPECT_EQ(IsInfinite(c.x), c.infinite) << c.x;
    EXPECT_EQ(IsNotFinite(c.x), c.notFinite) << c.x;
  }
}

TEST(FloatingPoint, MaskedExceptionsGiveInfinitiesAndNaNs) {
  InitFloatingPoint();
  volatile double zero = 0.0, big = DBL_MAX;
  EXPECT_TRUE(IsInfinite(1.0 / zero));
  EXPECT_TRUE(IsNaN(zero / zero));
  EXPECT_TRUE(IsInfinite(big * 2));
}

TEST(FloatingPoint, SteppingMovesEveryFiniteValueToItsNeighbour) {
  const double twoTo60 = std::ldexp(1.0, 60);
  struct {
    double x, up, down;
  } cases[] = {
      {1.0, 1.0000000000000002, 0.99999999999999989},
      {0.0, DBL_TRUE_MIN, -DBL_TRUE_MIN},
      // Large values, where x + 1 == x, still step: a closed bound becomes an open one.
      {twoTo60, twoTo60 + 256, twoTo60 - 128},
      {-twoTo60, -twoTo60 + 128, -twoTo60 - 256},
      {DBL_MAX, DBL_MAX, std::nextafter(DBL_MAX, 0.0)},
      {-DBL_MAX, std::nextafter(-DBL_MAX, 0.0), -DBL_MAX},
      {NotANumber, kStepDefault, kStepDefault},
      {PlusInfinity, kStepDefault, kStepDefault},
      {MinusInfinity, kStepDefault, kStepDefault},
  };
  for (auto& c : cases) {
    double u = c.x, d = c.x;
    EXPECT_EQ(StepUp(u), c.up) << c.x;
    EXPECT_EQ(StepDown(d), c.down) << c.x;
  }
}

TEST(StackGuard, DepthBeyondTheLimitOnly) {
  EXPECT_FALSE(StackGrownTooDeep(1000000, 1000000 - 200000));
  EXPECT_TRUE(StackGrownTooDeep(1000000, 1000000 - 200001));
  EXPECT_FALSE(StackGrownTooDeep(1000000, 1000000 + 50));
}

// Recurses with frames of over 1 KB until the guard answers; returns the stack position of
// the answering frame, or 0 when 2 MB passed without an answer. The frames must stay real at
// any optimisation level: the array's address escapes to an opaque barrier, so it cannot be
// shrunk, and it is read again after the inner call returns, so the call is no tail call that
// could reuse the frame (an optimiser would otherwise turn the recursion into a loop).
[[gnu::noinline]] std::uintptr_t RecurseUntilDeep(int depth) {
  volatile char frame[1024];
  frame[0] = static_cast<char>(depth);
  asm volatile("" : : "r"(frame) : "memory");
  if (depth > 2000) return 0;
  if (IsStackDeep()) return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  const std::uintptr_t caught = RecurseUntilDeep(depth + 1);
  return caught + (frame[0] & 0);
}

TEST(StackGuard, FirstCallIsFalseThenDeepRecursionIsCaughtJustPastTheLimit) {
  std::uintptr_t base = 0, caught = 0;
  bool first = true;
  std::thread t([&] {
    base = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    first = IsStackDeep();
    caught = RecurseUntilDeep(0);
  });
  t.join();
  EXPECT_FALSE(first);
  ASSERT_NE(caught, 0u);
  EXPECT_GT(base - caught, 200000u - 512);   // the base is IsStackDeep's own frame
  EXPECT_LT(base - caught, 200000u + 4096);  // within a few frames of the limit
}

TEST(Scale, FromDpi) {
  const int cases[][2] = {{72, 16}, {96, 21}, {10, 16}, {0, 16}, {120, 27}, {300, 67}};
  for (auto& c : cases) EXPECT_EQ(ScaleFromDpi(c[0]), c[1]) << c[0];
}

TEST(Characters, FoldAccentedVowel) {
  const int cases[][2] = {
      {0xC0, 'A'}, {0xC5, 'A'}, {0xC6, 0xC6}, {0xC7, 0xC7}, {0xC8, 'E'}, {0xCF, 'I'},
      {0xD0, 0xD0}, {0xD1, 0xD1}, {0xD2, 'O'}, {0xD6, 'O'}, {0xD7, 0xD7}, {0xD8, 0xD8},
      {0xD9, 'U'}, {0xDC, 'U'}, {0xDD, 'Y'}, {0xDE, 0xDE}, {0xE0, 'a'}, {0xE5, 'a'},
      {0xE8, 'e'}, {0xEF, 'i'}, {0xF1, 0xF1}, {0xF2, 'o'}, {0xF7, 0xF7}, {0xF9, 'u'},
      {0xFC, 'u'}, {0xFD, 0xFD}, {0xFF, 0xFF}, {'a', 'a'}, {-64 /* 0xC0 as signed char */, 'A'},
      {0x1C0, 0x1C0},
  };
  for (auto& c : cases) EXPECT_EQ(FoldAccentedVowel(c[0]), c[1]) << std::hex << c[0];
}

TEST(Characters, CopyStringN) {
  char out[8];
  std::memset(out, 'x', sizeof out);
  EXPECT_TRUE(CopyStringN(out, "abc", 4));
  EXPECT_STREQ(out, "abc");
  std::memset(out, 'x', sizeof out);
  EXPECT_FALSE(CopyStringN(out, "abcd", 4));
  EXPECT_EQ(std::memcmp(out, "abcdx", 5), 0);
  EXPECT_FALSE(CopyStringN(out, "", 0));
  EXPECT_TRUE(CopyStringN(out, "", 1));
  EXPECT_EQ(out[0], '\0');
}

TEST(Memory, AllocClearIsZeroFilledAndSized) {
  EXPECT_EQ(AllocClear(0), nullptr);
  FreeMem(nullptr);
  auto* p = static_cast<unsigned char*>(AllocClear(100));
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(p[i], 0);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u);
  EXPECT_EQ(BlockSize(p), 100u);
  FreeMem(p);

  struct {
    std::size_t a, b, c, size;
  } arrays[] = {{16, 8, 1, 16}, {16, 8, 0, 16}, {16, 8, 3, 32}};
  for (auto& c : arrays) {
    void* q = AllocWithArray(c.a, c.b, c.c);
    EXPECT_EQ(BlockSize(q), c.size);
    FreeMem(q);
  }
}

TEST(Memory, CloneIsAByteCopyOfTheWholeBlock) {
  auto* p = static_cast<char*>(AllocBlock(24));
  std::memcpy(p, "twenty-three characters", 24);
  auto* q = static_cast<char*>(CloneBlock(p));
  ASSERT_NE(q, p);
  EXPECT_EQ(BlockSize(q), 24u);
  EXPECT_EQ(std::memcmp(p, q, 24), 0);
  FreeBlock(p);
  FreeBlock(q);
  EXPECT_EQ(CloneBlock(nullptr), nullptr);
}

void* FailingAllocator(std::size_t, std::size_t) { return nullptr; }

TEST(Memory, FailedAllocationRaisesOutOfMemoryAndMarksMemoryLow) {
  ClearLowMemory();
  ASSERT_TRUE(MemoryAvailable());
  RawAllocator old = SetRawAllocator(FailingAllocator);
  EXPECT_EQ(RunGuarded([] { AllocClear(64); }), kMsgOutOfMemory);
  SetRawAllocator(old);
  EXPECT_FALSE(MemoryAvailable());
  ClearLowMemory();

  // Sizes past the address space fail without reaching the heap.
  EXPECT_EQ(RunGuarded([] { AllocWithArray(16, SIZE_MAX / 2, 4); }), kMsgOutOfMemory);
  EXPECT_EQ(RunGuarded([] { AllocClear(SIZE_MAX - 4); }), kMsgOutOfMemory);
  EXPECT_FALSE(MemoryAvailable());
  ClearLowMemory();
}

TEST(Memory, FailedNewIsNoticedAsLowMemory) {
  ClearLowMemory();
  InstallLowMemoryHandler();
  std::new_handler handler = std::get_new_handler();
  ASSERT_NE(handler, nullptr);
  EXPECT_THROW(handler(), std::bad_alloc);  // what operator new calls when the heap is out
  EXPECT_FALSE(MemoryAvailable());
  std::set_new_handler(nullptr);
  ClearLowMemory();
}

}  // namespace
}  // namespace calvora
