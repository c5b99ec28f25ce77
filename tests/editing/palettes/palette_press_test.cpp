// Following a press on the palette: what is inverted and what is sent at the release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/palettes/palette_layouts.h"
#include "editing/palettes/palette_press.h"
#include "editing/palettes/palette_tables.h"
#include "support/test_ports.h"

namespace calvora {
namespace {

class PalettePressTest : public ::testing::Test {
 protected:
  PalettePressHooks Hooks() {
    PalettePressHooks h;
    h.invert = [this](const Zone& z) { log.push_back("invert " + testing::ZoneText(z)); };
    h.showSubPalette = [this](const PaletteGrid& g, Point o) {
      log.push_back("show " + std::to_string(g.rows) + "x" + std::to_string(g.columns) + " at " +
                    std::to_string(o.x) + "," + std::to_string(o.y));
    };
    h.hideSubPalette = [this] { log.push_back("hide"); };
    return h;
  }
  const PaletteGrid grid_ = LayoutGrid(kLayoutFull);
  const PaletteMetrics m_;
  std::vector<std::string> log;
};

TEST_F(PalettePressTest, DraggingOffAButtonSendsNothingAndBackOnSendsItsCode) {
  PalettePress off(grid_, m_, false, Hooks());
  ASSERT_TRUE(off.press({30, 20}));  // 0x7402, zone 24,8,48,32 inset to 26,10,46,30
  off.move({100, 20});
  EXPECT_EQ(off.release({100, 20}), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"invert 26,10,46,30", "invert 26,10,46,30"}))
      << "inverted at the press, restored when the pointer left, not again at the release";

  log.clear();
  PalettePress back(grid_, m_, false, Hooks());
  ASSERT_TRUE(back.press({30, 20}));
  back.move({100, 20});
  back.move({40, 25});
  EXPECT_EQ(back.release({40, 25}), 0x7402);
  EXPECT_EQ(log.size(), 4u) << "pressed, left, entered, restored";
}

TEST_F(PalettePressTest, AHeaderOrASubPaletteBeyondTheTableStartsNoPress) {
  PalettePress header(grid_, m_, false, Hooks());
  EXPECT_FALSE(header.press({5, 3}));
  PaletteGrid skinny = LayoutGrid(kLayoutSkinny);
  SetPaletteBitmaps(skinny, false);
  PalettePress beyond(skinny, m_, false, Hooks());
  EXPECT_EQ(skinny.at(5, 8).code, 0x6830);
  EXPECT_FALSE(beyond.press({8 * 24 + 5, 5 * 8 + 5})) << "0x6830 names no sub-palette";
  EXPECT_TRUE(log.empty());
}

TEST_F(PalettePressTest, ASubPaletteOpensOverItsButtonAndSendsTheButtonReleasedOn) {
  InitSubPalettes();
  // 0x6800 (lower-case Greek, 12 x 6, anchor 0,0) at row 1, column 17.
  PalettePress press(grid_, m_, false, Hooks());
  ASSERT_TRUE(press.press({17 * 24 + 5, 12}));
  Point o = press.subOrigin();
  EXPECT_EQ(o.x, 17 * 24 + 2 - 2) << "the anchor cell lies over the pressed button";
  EXPECT_EQ(o.y, 8 + 2 - 2);
  EXPECT_EQ(log.front(), "show 12x6 at 408,8");
  // A click on the face sends the face's symbol, alpha.
  EXPECT_EQ(press.release({o.x + 5, o.y + 5}), 0x1261);
  EXPECT_EQ(log.back(), "hide");

  // Back on the face after a trip through the sub-palette: nothing.
  PalettePress back(grid_, m_, false, Hooks());
  ASSERT_TRUE(back.press({17 * 24 + 5, 12}));
  back.move({o.x + 24 + 5, o.y + 5});
  back.move({o.x + 5, o.y + 5});
  EXPECT_EQ(back.release({o.x + 5, o.y + 5}), 0);

  PalettePress second(grid_, m_, false, Hooks());
  ASSERT_TRUE(second.press({17 * 24 + 5, 12}));
  second.move({o.x + 24 + 5, o.y + 5});  // beta
  EXPECT_EQ(second.release({o.x + 24 + 5, o.y + 5}), 0x1262);
}

TEST_F(PalettePressTest, AClassButtonOpensThePageOfItsClass) {
  InitSubPalettes();
  PaletteGrid grid = NewPaletteGrid(2, 1);
  FillColumn(grid, 0, 0, 2, 0x6A13);  // matrices
  PalettePress press(grid, m_, false, Hooks());
  ASSERT_TRUE(press.press({5, 5}));
  EXPECT_TRUE(press.inSubPalette());
  EXPECT_EQ(log.front().rfind("show 14x16", 0), 0u) << log.front();
  EXPECT_EQ(SubPaletteOpenedBy(0x6A16), 0) << "no class 6";
  EXPECT_EQ(SubPaletteOpenedBy(0x6A15), 0x680C);
}

TEST_F(PalettePressTest, SubPaletteAndToggleLookupsStayInsideTheirTables) {
  InitSubPalettes();
  EXPECT_NE(SubPaletteOfCode(0x682F, false), nullptr);
  EXPECT_EQ(SubPaletteOfCode(0x6830, false), nullptr);
  EXPECT_EQ(SubPaletteOfCode(0x68FF, true), nullptr);
  EXPECT_NE(ToggleOfCode(0x6209), nullptr);
  EXPECT_EQ(ToggleOfCode(0x6204), nullptr) << "an entry that is no toggle";
  EXPECT_EQ(ToggleOfCode(0x62FF), nullptr);
  EXPECT_EQ(TogglePicture(0x62FF, false), 0);
}

}  // namespace
}  // namespace calvora
