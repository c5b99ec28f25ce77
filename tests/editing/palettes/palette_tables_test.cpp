// The palettes' tables against the grids and the resources they name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/text/resstrings.h"
#include "editing/palettes/palette_codes.h"
#include "editing/palettes/palette_layouts.h"
#include "editing/palettes/palette_tables.h"
#include "resource_tables.h"

namespace calvora {
namespace {

bool HasBitmap(int id) {
  std::string name = "bitmaps/" + std::to_string(id) + ".xpm";
  return resources::FindEmbedded(name.c_str()) != nullptr;
}

// Every code a grid shows has its face: a picture in one of the tables, or a kind that is
// drawn without one.
void ExpectFaces(const PaletteGrid& grid, bool large, const std::string& where) {
  for (const PaletteCell& cell : grid.cells) {
    PaletteKind kind = KindOfCode(cell.code);
    if (kind == PaletteKind::kPicture || kind == PaletteKind::kDigits || kind == PaletteKind::kFontButton) {
      EXPECT_NE(cell.picture, 0) << where << ": 0x" << std::hex << cell.code;
      EXPECT_TRUE(HasBitmap(cell.picture)) << where << ": bitmap " << cell.picture;
    }
    if (kind == PaletteKind::kToggle) {
      EXPECT_TRUE(HasBitmap(TogglePicture(cell.code, large))) << where;
    }
  }
}

TEST(PaletteTables, TheTablesHoldTheirRowsOnce) {
  EXPECT_EQ(kPaletteButtonRows, 113);
  EXPECT_EQ(kPaletteCellRows, 70);
  std::set<std::int32_t> codes;
  for (const PaletteButtonRow* r = kPaletteButtonTable; r->code; ++r) EXPECT_TRUE(codes.insert(r->code).second);
  for (const PaletteCellRow* r = kPaletteCellTable; r->code; ++r) EXPECT_TRUE(codes.insert(r->code).second);
}

TEST(PaletteTables, EveryButtonOfEveryGridHasItsPicture) {
  InitSubPalettes();
  for (int layout = 1; layout <= 4; ++layout) {
    PaletteGrid grid = LayoutGrid(layout);
    SetPaletteBitmaps(grid, IsLargeLayout(layout));
    ExpectFaces(grid, IsLargeLayout(layout), "layout " + std::to_string(layout));
  }
  for (int n = 0; n < kSubPaletteCount; ++n)
    for (bool large : {false, true}) {
      const PaletteGrid* sub = SubPaletteOfCode(0x6800 + n, large);
      ASSERT_NE(sub, nullptr) << n;
      EXPECT_TRUE(sub->Holds(sub->anchorRow, sub->anchorColumn)) << "sub-palette " << n;
      ExpectFaces(*sub, large, "sub-palette " + std::to_string(n));
    }
  for (int cls = 1; cls <= 5; ++cls) {
    EXPECT_TRUE(HasBitmap(ClassBitmap(cls, false)));
    EXPECT_TRUE(HasBitmap(ClassBitmap(cls, true)));
  }
  EXPECT_TRUE(HasBitmap(kBlankButtonBitmap));
}

TEST(PaletteTables, EveryTipHasItsText) {
  InitSubPalettes();
  std::set<std::int32_t> codes;
  for (int layout = 1; layout <= 4; ++layout)
    for (const PaletteCell& cell : LayoutGrid(layout).cells) codes.insert(cell.code);
  for (int n = 0; n < kSubPaletteCount; ++n)
    for (const PaletteCell& cell : SubPaletteOfCode(0x6800 + n, false)->cells) codes.insert(cell.code);
  for (const PaletteButtonRow* r = kPaletteButtonTable; r->code; ++r) codes.insert(r->code);
  for (std::int32_t code : codes)
    for (int layout : {1, 2}) {
      int tip = PaletteTipOf(code, layout);
      if (tip == 0) continue;  // headers, the special symbols and the digit buttons have none
      const char* text = GetResString(tip);
      EXPECT_TRUE(text && *text) << "tip " << tip << " of 0x" << std::hex << code;
    }
  for (const PaletteButtonRow* r = kPaletteButtonTable; r->code; ++r) EXPECT_NE(r->tip, 0) << r->name;
}

struct TipCase {
  std::int32_t code;
  int layout;
  int tip;
};

TEST(PaletteTables, TipsComeFromTheButtonTableThenTheLayoutsTipTable) {
  const TipCase cases[] = {
      {0x0F41, 1, 81},   {0x6000, 1, 83},  {0x6003, 1, 82},  {0x6712, 1, 85}, {0x5223, 1, 86},
      {0x5568, 1, 478},  {0x5562, 1, 478}, {0x556F, 1, 480}, {0x5571, 1, 480}, {0x5575, 1, 481},
      {0x5541, 1, 479},  {0x4608, 1, 466}, {0x4301, 1, 477}, {0x5607, 1, 482},
      {0x6800, 1, 473},  {0x6804, 1, 87},  {0x6804, 2, 471}, {0x6811, 1, 525}, {0x6811, 4, 541},
      {0x6815, 3, 87},   {0x6815, 2, 545}, {0x680A, 1, 537}, {0x6820, 1, 469}, {0x682A, 1, 87},
  };
  for (const TipCase& c : cases) EXPECT_EQ(PaletteTipOf(c.code, c.layout), c.tip) << std::hex << c.code;
  // 0x4202 falls to the operator row of the tip table; a code of the button table takes its own.
  EXPECT_EQ(PaletteTipOf(0x4202, 1), 477);
  ASSERT_NE(FindButtonRow(0x4100), nullptr);
  EXPECT_EQ(PaletteTipOf(0x4100, 2), FindButtonRow(0x4100)->tip);
  EXPECT_NE(FindButtonRow(0x4100)->tip, 477);
}

}  // namespace
}  // namespace calvora
