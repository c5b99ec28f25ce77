#include <gtest/gtest.h>

#include "editing/palettes/palette_draw.h"
#include "editing/textcmds/palette_label_fonts.h"
#include "ports/ports/fonts.h"
#include "support/test_ports.h"

namespace calvora {
namespace {

TEST(PaletteLabelFonts, ThePalettesFontSetsHoldOnlyWhileAGridIsDrawn) {
  MakeFontTable();
  PaletteGrid grid = NewPaletteGrid(1, 1);
  grid.at(0, 0).code = 0x5001;
  bool during = false;
  PaletteFontSets sets;
  SetDisplayObjFaceDrawer([&](oGraphPort&, const Zone&, std::int32_t) { during = PaletteDrawingFonts(&sets); });
  testing::RecordingPort port(Zone{0, 0, 100, 100, 0, 0});
  DrawPaletteGrid(port, grid, Point{0, 0}, PaletteDrawEnv{});
  SetDisplayObjFaceDrawer(nullptr);
  EXPECT_TRUE(during);
  EXPECT_FALSE(PaletteDrawingFonts(&sets));
  const PaletteLabelFonts& f = UsePaletteFonts();
  EXPECT_EQ(f.settings.levelPoints[0], 14);
  EXPECT_EQ(f.settings.levelPoints[2], 9);
  for (int level = 0; level < kDisplayLevels; ++level) {
    EXPECT_EQ(sets.mathFonts[level], f.settings.fonts[kPlainFonts][level]);
    EXPECT_EQ(sets.symbolFonts[level], f.settings.fonts[kSymbolFonts][level]);
    EXPECT_NE(sets.mathFonts[level], sets.symbolFonts[level]);
  }
  StyleRecord bold;
  GetFontStyle(f.further[0][0], &bold);
  EXPECT_EQ(bold.size, 24);  // style entry 16's own size
  EXPECT_EQ(bold.bold, 1);
}

}  // namespace
}  // namespace calvora
