// Buttons as blocks of equal cells, and copying grids into grids of another size.
#include <gtest/gtest.h>

#include "editing/palettes/palette_grid.h"
#include "editing/palettes/palette_layouts.h"
#include "support/core_doubles.h"

namespace calvora {
namespace {

struct SpanCase {
  const char* what;
  int row, column;
  ButtonBlock expected;
};

TEST(PaletteGrid, ButtonsOfTheFullGridSpanTheirBlocks) {
  const PaletteGrid grid = LayoutGrid(kLayoutFull);
  const SpanCase cases[] = {
      {"a plot button, from its middle cell", 2, 0, {1, 0, 3, 1}},
      {"the next plot button", 3, 1, {1, 1, 3, 1}},
      {"a header runs as wide as its run", 0, 4, {0, 0, 1, 9}},
      {"the next header starts its own run", 0, 9, {0, 9, 1, 7}},
      {"a digit button is one row high", 13, 11, {13, 11, 1, 1}},
      {"a declared-name sub-palette button stops above the header below it", 5, 17, {4, 17, 2, 1}},
      {"the header under it", 6, 17, {6, 16, 1, 5}},
      {"the Select buttons below that header", 9, 20, {7, 20, 3, 1}},
  };
  for (const SpanCase& c : cases) {
    ButtonBlock b = ButtonSpan(grid, c.row, c.column);
    EXPECT_EQ(b.firstRow, c.expected.firstRow) << c.what;
    EXPECT_EQ(b.firstColumn, c.expected.firstColumn) << c.what;
    EXPECT_EQ(b.rows, c.expected.rows) << c.what;
    EXPECT_EQ(b.columns, c.expected.columns) << c.what;
  }
}

TEST(PaletteGrid, ARunTallerThanAButtonIsCutIntoButtons) {
  PaletteGrid grid = NewPaletteGrid(7, 1);
  FillColumn(grid, 0, 0, 7, 0x7001);
  ButtonBlock second = ButtonSpan(grid, 4, 0);
  EXPECT_EQ(second.firstRow, 3);
  EXPECT_EQ(second.rows, 3);
  ButtonBlock rest = ButtonSpan(grid, 6, 0);
  EXPECT_EQ(rest.firstRow, 6);
  EXPECT_EQ(rest.rows, 1) << "the last block ends with its run";
}

TEST(PaletteGrid, OnlyTheFirstCellOfAButtonDrawsIt) {
  const PaletteGrid grid = LayoutGrid(kLayoutFull);
  PaletteMetrics m;
  bool first = true;
  Zone z = ButtonZone(grid, 3, 0, m, &first);
  EXPECT_FALSE(first);
  EXPECT_EQ(z.left, 0);
  EXPECT_EQ(z.top, 8);
  EXPECT_EQ(z.right, 24);
  EXPECT_EQ(z.bottom, 32);
  ButtonZone(grid, 1, 0, m, &first);
  EXPECT_TRUE(first);
}

TEST(PaletteGrid, CopyingTheFullGridIntoTheSkinnySizeReportsTheLostRows) {
  test::CheckRecorder checks;
  PaletteGrid full = LayoutGrid(kLayoutFull);
  full.anchorRow = 2;
  full.anchorColumn = 3;
  int lost = 0;
  PaletteGrid copy = CopyPalette(full, 8, 21, &lost);
  EXPECT_EQ(lost, 6 * 21) << "rows 8-13 are full";
  EXPECT_TRUE(checks.Saw("CopyPalette Looses Button"));
  EXPECT_EQ(copy.rows, 8);
  EXPECT_EQ(copy.anchorRow, 2);
  EXPECT_EQ(copy.anchorColumn, 3);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 21; ++c) EXPECT_EQ(copy.at(r, c).code, full.at(r, c).code) << r << "," << c;
}

TEST(PaletteGrid, CopyingIntoALargerGridLosesNothing) {
  test::CheckRecorder checks;
  int lost = -1;
  PaletteGrid copy = CopyPalette(LayoutGrid(kLayoutSkinny), 14, 21, &lost);
  EXPECT_EQ(lost, 0);
  EXPECT_TRUE(checks.messages.empty());
  EXPECT_EQ(copy.at(13, 20).code, 0);
  EXPECT_EQ(copy.at(5, 0).code, 0x7004);
}

}  // namespace
}  // namespace calvora
