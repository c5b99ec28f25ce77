#include "core/errors.h"

#include <gtest/gtest.h>

#include <functional>

namespace calvora {
namespace {

// Opens `remaining` nested frames and raises 77 from the innermost.
int NestAndRaise(int remaining) {
  return RunGuarded([&] {
    if (remaining > 1) RaiseIfError(NestAndRaise(remaining - 1));
    else RaiseError(77);
  });
}

TEST(ErrorFrames, RaiseReachesInnermostFrameAndWorkBeforeItStays) {
  int work = 0;
  int got = RunGuarded([&] {
    work = 1;
    RaiseError(612);
  });
  EXPECT_EQ(got, 612);
  EXPECT_EQ(work, 1);
  EXPECT_EQ(ErrorDepth(), 0);
}

TEST(ErrorFrames, ThirtyTwoFramesWorkTheThirtyThirdRaises623IntoTheThirtySecond) {
  EXPECT_EQ(NestAndRaise(32), 77);
  int depthInside = -1;
  int got = RunGuarded([&] {  // frame 1
    std::function<void(int)> open = [&](int k) {
      if (k == 32) {
        int inner = RunGuarded([&] { ErrorFrame thirtyThird; });
        depthInside = ErrorDepth();
        RaiseError(inner);
      }
      RaiseIfError(RunGuarded([&] { open(k + 1); }));
    };
    open(2);
  });
  EXPECT_EQ(got, kMsgTooDeep);
  EXPECT_EQ(depthInside, 31);
  EXPECT_EQ(ErrorDepth(), 0);
}

TEST(ErrorFrames, RaiseIfErrorOfZeroReturnsZero) { EXPECT_EQ(RaiseIfError(0), 0); }

}  // namespace
}  // namespace calvora
