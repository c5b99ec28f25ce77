#include "ports/ports/region.h"

#include <gtest/gtest.h>

namespace calvora {
namespace {

TEST(Regions, TogglingAZoneTwiceGivesTheRegionBack) {
  Zone a{0, 0, 10, 10, 0, 0}, b{5, 5, 15, 15, 0, 0};
  pRegion* r = NewRegion(&a);
  platform::Region before = r->handle()->region;
  XorRegionZone(r, b);
  EXPECT_FALSE(r->handle()->region == before);
  XorRegionZone(r, b);
  EXPECT_TRUE(r->handle()->region == before);
  DisposeRegion(r);
}

TEST(Regions, ANullRegionToggledHoldsExactlyTheZone) {
  pRegion* r = NewRegion(nullptr);
  EXPECT_TRUE(r->handle()->region.isEmpty());
  Zone z{3, 4, 9, 7, 0, 0};
  XorRegionZone(r, z);
  auto boxes = r->handle()->region.boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].left, 3);
  EXPECT_EQ(boxes[0].top, 4);
  EXPECT_EQ(boxes[0].right, 9);
  EXPECT_EQ(boxes[0].bottom, 7);
  DisposeRegion(r);
}

TEST(Regions, CopiesShareTheirHolder) {
  int live = LiveRegionCount();
  Zone z{0, 0, 4, 4, 0, 0};
  pRegion* a = NewRegion(&z);
  pRegion* b = CopyRegion(a);
  EXPECT_TRUE(RegionsEqual(a, b));
  OffsetRegion(b, 10, 0);
  EXPECT_EQ(a->handle()->region.bounds().left, 10);
  EXPECT_EQ(LiveRegionCount(), live + 2);
  RegionHolder* holder = a->handle();
  DisposeRegion(b);
  EXPECT_EQ(holder->uses, 1);  // the first handle's region lives on
  EXPECT_EQ(a->handle()->region.bounds().right, 14);
  DisposeRegion(a);
  DisposeRegion(nullptr);
  EXPECT_EQ(LiveRegionCount(), live);
}

TEST(Regions, DistinctRegionsAreNotEqualEvenWithTheSameBoxes) {
  Zone z{0, 0, 4, 4, 0, 0};
  pRegion* a = NewRegion(&z);
  pRegion* b = NewRegion(&z);
  EXPECT_FALSE(RegionsEqual(a, b));
  DisposeRegion(a);
  DisposeRegion(b);
}

}  // namespace
}  // namespace calvora
