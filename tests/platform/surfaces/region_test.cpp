#include "platform/surfaces/region.h"

#include <gtest/gtest.h>

namespace calvora::platform {
namespace {

TEST(Region, CombinesBoxes) {
  Region r(Zone{0, 0, 10, 10, 0, 0});
  r.xorWith(Region(Zone{5, 0, 15, 10, 0, 0}));
  EXPECT_TRUE(r.contains(0, 0));
  EXPECT_FALSE(r.contains(7, 5));
  EXPECT_TRUE(r.contains(14, 9));
  EXPECT_FALSE(r.contains(15, 9));
  Zone b = r.bounds();
  EXPECT_EQ(b.right, 15);
  r.subtract(Region(Zone{10, 0, 15, 10, 0, 0}));
  EXPECT_EQ(r.bounds().right, 5);
  EXPECT_TRUE(Region(Zone{3, 3, 3, 9, 0, 0}).isEmpty());
}

TEST(Region, ErosionShrinksEveryEdge) {
  Region r(Zone{0, 0, 10, 6, 0, 0});
  r.unite(Region(Zone{0, 6, 4, 12, 0, 0}));  // an L shape
  Region inner = r.eroded(1, 2);
  EXPECT_TRUE(inner.contains(1, 2));
  EXPECT_FALSE(inner.contains(0, 2));
  EXPECT_FALSE(inner.contains(1, 1));
  EXPECT_TRUE(inner.contains(2, 9));
  EXPECT_FALSE(inner.contains(2, 10));
  EXPECT_FALSE(inner.contains(3, 9));
  EXPECT_TRUE(inner.contains(8, 3));
  EXPECT_FALSE(inner.contains(8, 4));
}

}  // namespace
}  // namespace calvora::platform
