// Drawing palette grids: each button once, its face by kind, its bevel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editing/palettes/palette_draw.h"
#include "editing/text/text_typing.h"
#include "editing/palettes/palette_layouts.h"
#include "editing/palettes/palette_tables.h"
#include "ports/ports/fonts.h"
#include "ports/ports/pixmap.h"
#include "support/test_ports.h"

namespace calvora {
namespace {

int Count(const std::vector<std::string>& calls, const std::string& prefix) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                        [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

PaletteGrid FullWithPictures() {
  InitSubPalettes();
  PaletteGrid grid = LayoutGrid(kLayoutFull);
  SetPaletteBitmaps(grid, false);
  return grid;
}

TEST(PaletteDraw, AThreeCellButtonIsDrawnOnceWithOneBevel) {
  PaletteGrid grid = FullWithPictures();
  testing::RecordingPort port(Zone{0, 0, 504, 112, 0, 0});
  PaletteDrawEnv env;
  DrawPaletteGrid(port, grid, Point{0, 0}, env);
  const std::string picture = "drawImage " + std::to_string(grid.at(1, 1).picture) + " ";
  EXPECT_EQ(Count(port.calls, picture), 1);
  EXPECT_EQ(Count(port.calls, picture + "24,8,48,32 "), 1) << "the block of rows 1-3";
  // The bevel: the white top line inside the frame, once.
  EXPECT_EQ(Count(port.calls, "paintZone 25,9,47,10 255,255,255"), 1);
  EXPECT_EQ(Count(port.calls, "paintZone 46,9,47,31 51,51,51"), 1);
}

TEST(PaletteDraw, HeadersAreWhiteTextOnABlackBandWithoutBevel) {
  PaletteGrid grid = FullWithPictures();
  testing::RecordingPort port(Zone{0, 0, 504, 112, 0, 0});
  PaletteDrawEnv env;
  DrawPaletteGrid(port, grid, Point{0, 0}, env);
  EXPECT_EQ(Count(port.calls, "paintZone 0,0,216,8 0,0,0"), 1);
  EXPECT_EQ(Count(port.calls, "drawDeluxeString \"Graph\""), 1);
  auto graph = std::find_if(port.calls.begin(), port.calls.end(),
                            [](const std::string& c) { return c.rfind("drawDeluxeString \"Graph\"", 0) == 0; });
  ASSERT_NE(graph, port.calls.end());
  EXPECT_NE(graph->find(" 7 255,255,255"), std::string::npos) << *graph << ": baseline one unit above the bottom";
  EXPECT_EQ(Count(port.calls, "paintZone 1,1,215,2"), 0) << "a one-row cell has no bevel";
}

TEST(PaletteDraw, FacesByKind) {
  InitSubPalettes();
  PaletteDrawEnv env;
  struct Case {
    const char* what;
    std::int32_t code;
    const char* expected;  // the start of a call that must be made
  };
  const Case cases[] = {
      {"a symbol letter in the Symbol font", 0x1261, "drawDeluxeString \"a\""},
      {"a text colour fills the button", 0x67E0, "paintZone 0,0,24,24 255,0,0"},
      {"a sub-palette shows its anchor's face", 0x6800, "drawDeluxeString \"a\""},
      {"and its mark", 0x6800, "startDeluxeLine 1 102,102,102"},
      {"a sub-palette beyond the table shows the blank face", 0x6830, "drawImage 15904 0,0,24,24"},
      {"a toggle shows its state", 0x6208, "drawImage 19411 0,0,24,24"},
      {"a code in no table shows the blank face", 0x7E01, "drawImage 15904 0,0,24,24"},
      {"a display object shows its typeset placeholder", 0x5001, "drawDeluxeString \"?\""},
      {"a style button shows its entry's letter", 0x6004, "drawDeluxeString \"B\""},
      {"an entry without a letter shows A", 0x6011, "drawDeluxeString \"A\""},
  };
  for (const Case& c : cases) {
    testing::RecordingPort port(Zone{0, 0, 100, 100, 0, 0});
    PaletteCell cell;
    cell.code = c.code;
    FindPaletteButton(cell, false);
    DrawPaletteCell(port, cell, Zone{0, 0, 24, 24, 0, 0}, env);
    EXPECT_EQ(Count(port.calls, c.expected), 1) << c.what << "\n" << ::testing::PrintToString(port.calls);
  }
}

TEST(PaletteDraw, TheFontButtonShowsTheTypingStyleOnceThereIsOne) {
  PaletteDrawEnv env;
  PaletteCell cell;
  cell.code = 0x6400;
  FindPaletteButton(cell, false);
  TypingStyleState& t = TypingStyle();
  const TypingStyleState kept = t;
  t = TypingStyleState{};
  testing::RecordingPort before(Zone{0, 0, 100, 100, 0, 0});
  DrawPaletteCell(before, cell, Zone{0, 0, 72, 24, 0, 0}, env);
  EXPECT_EQ(Count(before.calls, "drawDeluxeString"), 0);
  t.set = true;
  t.typingStyle.setFamily("Times");
  t.typingStyle.size = 12;
  t.typingStyle.bold = 1;
  testing::RecordingPort after(Zone{0, 0, 100, 100, 0, 0});
  DrawPaletteCell(after, cell, Zone{0, 0, 72, 24, 0, 0}, env);
  EXPECT_EQ(Count(after.calls, "drawDeluxeString \"Times 12 b\""), 1) << ::testing::PrintToString(after.calls);
  t = kept;
}

// The full layout rendered for real: 21 x 24 by 14 x 8 pixels, bevels where the buttons are.
TEST(PaletteDraw, TheFullLayoutRendersAtItsSizeWithRaisedButtons) {
  MakeFontTable();
  PaletteGrid grid = FullWithPictures();
  PaletteDrawEnv env;
  env.fonts = MakePaletteFonts(false, 'w');
  const Zone all{0, 0, 504, 112, 0, 0};
  std::unique_ptr<oPixMap> image(NewPixMap(all, 21, 912));
  DrawPaletteGrid(*image, grid, Point{0, 0}, env);
  const platform::Bitmap& bits = *image->bitmap();
  ASSERT_EQ(bits.width(), 504);
  ASSERT_EQ(bits.height(), 112);
  struct Pixel {
    const char* what;
    int x, y;
    std::uint8_t grey;
  };
  // The Simplify button: row 8-10, column 1 (24..48 by 64..88).
  const Pixel pixels[] = {
      {"frame, top left", 24, 64, 204},   {"frame, bottom right", 47, 87, 204},
      {"highlight, top", 30, 65, 255},     {"highlight, left", 25, 70, 255},
      {"shadow, bottom", 30, 86, 51},      {"shadow, right", 46, 70, 51},
      {"header band", 2, 4, 0},            {"header band of Calculate", 2, 58, 0},
  };
  for (const Pixel& p : pixels) {
    platform::Rgba c = bits.pixel(p.x, p.y);
    EXPECT_EQ(c.r, p.grey) << p.what;
    EXPECT_EQ(c.g, p.grey) << p.what;
    EXPECT_EQ(c.b, p.grey) << p.what;
  }
}

}  // namespace
}  // namespace calvora
