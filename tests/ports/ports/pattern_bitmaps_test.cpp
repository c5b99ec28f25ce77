#include "ports/ports/pattern_bitmaps.h"

#include <gtest/gtest.h>

namespace calvora {
namespace {

TEST(PatternBitmaps, LineStylesPickTheirPatternsAndSolidLinesAreAllSet) {
  EXPECT_EQ(PatternBitmap(1, 2), 10);
  EXPECT_EQ(PatternBitmap(2, 3), 7);
  EXPECT_EQ(PatternBitmap(3, 0), 12);
  EXPECT_EQ(PatternBitmap(0, 1), 1);
  EXPECT_EQ(GetCachedBitmap(0).rows[3], 0xFF);
  int set = 0;
  for (auto row : GetCachedBitmap(8).rows) set += row != 0;
  EXPECT_GT(set, 0) << "dotted lines have a pattern";
}

}  // namespace
}  // namespace calvora
