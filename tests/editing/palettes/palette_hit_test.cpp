// Which button a point of a palette is over, and the code it sends.
#include <gtest/gtest.h>

#include "editing/palettes/palette_hit.h"
#include "editing/palettes/palette_layouts.h"

namespace calvora {
namespace {

struct HitCase {
  const char* what;
  Point p;
  bool hit;
  bool inGrid;
  std::int32_t code;
  Zone zone;  // checked for hits
};

TEST(PaletteHit, PointsOfTheFullGrid) {
  const PaletteGrid grid = LayoutGrid(kLayoutFull);
  const PaletteMetrics m;  // cells 24 x 8
  // Row 13 holds the digit buttons from column 9: 0x4904 is at column 11, 0x490A at 14.
  const HitCase cases[] = {
      {"left half of 0x4904 types 4", {11 * 24 + 3, 13 * 8 + 2}, true, true, 0x0F34, {264, 104, 276, 112}},
      {"right half of 0x4904 types 5", {11 * 24 + 12, 13 * 8 + 2}, true, true, 0x0F35, {276, 104, 288, 112}},
      {"left half of 0x490A: infinity", {14 * 24 + 1, 13 * 8}, true, true, 0x12A5, {336, 104, 348, 112}},
      {"right half of 0x490A: the point", {14 * 24 + 23, 13 * 8 + 7}, true, true, 0x0F2E, {348, 104, 360, 112}},
      {"a plot button, its whole block", {30, 20}, true, true, 0x7402, {24, 8, 48, 32}},
      {"a header cannot be pressed", {100, 3}, false, true, 0, {}},
      {"negative coordinates", {-1, 20}, false, false, 0, {}},
      {"right of the grid", {21 * 24, 20}, false, false, 0, {}},
      {"below the grid", {5, 14 * 8}, false, false, 0, {}},
  };
  for (const HitCase& c : cases) {
    PaletteHitResult r;
    EXPECT_EQ(PaletteHitTest(c.p, grid, m, &r), c.hit) << c.what;
    EXPECT_EQ(r.inGrid, c.inGrid) << c.what;
    if (!c.hit) continue;
    EXPECT_EQ(r.code, c.code) << c.what;
    EXPECT_EQ(r.zone.left, c.zone.left) << c.what;
    EXPECT_EQ(r.zone.top, c.zone.top) << c.what;
    EXPECT_EQ(r.zone.right, c.zone.right) << c.what;
    EXPECT_EQ(r.zone.bottom, c.zone.bottom) << c.what;
  }
}

TEST(PaletteHit, TheAnchorAndEmptyCellsOfASubPaletteSendNothing) {
  PaletteGrid sub = NewPaletteGrid(6, 2);
  FillColumn(sub, 0, 0, 3, 0x1261);
  FillColumn(sub, 0, 1, 3, 0x1262);
  FillColumn(sub, 3, 0, 3, 0x1263);  // (3..5, 1) stays empty
  sub.anchorRow = 0;
  sub.anchorColumn = 0;
  const PaletteMetrics m;
  PaletteHitResult r;
  EXPECT_FALSE(PaletteHitTest({5, 17}, sub, m, &r)) << "a lower cell of the anchor's button";
  EXPECT_TRUE(r.inGrid);
  EXPECT_FALSE(PaletteHitTest({30, 30}, sub, m, &r)) << "an empty cell";
  EXPECT_EQ(r.zone.left, 24) << "the cell's zone, for the tip";
  EXPECT_EQ(r.zone.top, 24);
  ASSERT_TRUE(PaletteHitTest({30, 5}, sub, m, &r));
  EXPECT_EQ(r.code, 0x1262);
}

TEST(PaletteHit, ThePressedZoneIsInsetByTwiceTheBorder) {
  const PaletteGrid grid = LayoutGrid(kLayoutLargeFull);
  const PaletteMetrics m = MetricsOfLayout(kLayoutLargeFull);  // 48 x 16, border 2
  PaletteHitResult r;
  ASSERT_TRUE(PaletteHit({50, 20}, grid, m, &r));
  EXPECT_EQ(r.code, 0x7402);
  EXPECT_EQ(r.zone.left, 48 + 4);
  EXPECT_EQ(r.zone.top, 16 + 4);
  EXPECT_EQ(r.zone.right, 96 - 4);
  EXPECT_EQ(r.zone.bottom, 64 - 4);
}

}  // namespace
}  // namespace calvora
