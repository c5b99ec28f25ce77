#include "editing/palettes/name_palettes.h"

#include <array>
#include <string>

#include "core/core_services.h"
#include "core/current_state.h"
#include "core/knowledge/decl.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_traits.h"
#include "editing/palettes/name_buttons.h"
#include "editing/palettes/palette_codes.h"
#include "editing/palettes/palette_layouts.h"
#include "editing/palettes/palette_state.h"
#include "editing/palettes/palette_tables.h"

namespace calvora {

namespace {

constexpr int kClassCount = 5;

struct PagePlacer {
  PaletteGrid grid = NewPaletteGrid(kNamePageRows, kNamePageColumns);
  int column = 0;
  int placed = 0;

  // Two rows from the first free even row of the current column, moving right when the
  // column is full; false when no column is left.
  bool Place(std::int32_t code, int widthInCells) {
    for (; column < grid.columns; ++column)
      for (int row = 0; row + 1 < grid.rows; row += 2) {
        if (grid.at(row, column).code != 0) continue;
        for (int c = column; c < column + widthInCells && c < grid.columns; ++c) {
          grid.at(row, c).code = code;
          grid.at(row + 1, c).code = code;
        }
        ++placed;
        return true;
      }
    return false;
  }

  void PlaceClassButton(int declClass, bool large) {
    int at = grid.columns - 1;
    for (int c = 0; c < grid.columns; ++c)
      if (grid.at(4, c).code == 0) {
        at = c;
        break;
      }
    for (int row = 4; row <= 5; ++row) {
      grid.at(row, at).code = kCodeClassButton + declClass;
      grid.at(row, at).picture = ClassBitmap(declClass, large);
    }
    grid.anchorRow = 4;
    grid.anchorColumn = at;
  }
};

int ButtonWidthInCells(DisplayContext& measure, std::int32_t code, bool large, const PaletteMetrics& m) {
  std::string label = NameButtonLabel(code);
  int width = NameButtonLabelWidth(measure, label, large);
  int margin = NameButtonMargin(large);
  int extra = 2 * margin;
  return (width + m.cellWidth + margin + extra) / m.cellWidth;
}

}  // namespace

void RebuildNamePalettes(DisplayContext& measure) {
  const bool large = Palettes().large;
  const PaletteMetrics m = Palettes().metrics;
  std::array<PagePlacer, kClassCount> pages;
  ObjHandle root = Cur().curRoot;
  int number = 0;
  for (int i = root ? FirstProp(root) : 0; root && i < ChildCount(root) && number < kMaxNameNumbers; ++i) {
    ObjHandle item = GetChild(root, i);
    if (TypeOf(item) != 'V') continue;
    std::int32_t code = kCodeNameFirst + number++;
    int declClass = DeclClassOf(item);
    if (TypeOf(GetChild(item, 0)) != '\'' || declClass < 1 || declClass > kClassCount) continue;
    PagePlacer& page = pages[static_cast<std::size_t>(declClass - 1)];
    page.Place(code, ButtonWidthInCells(measure, code, large, m));
  }
  for (int cls = 1; cls <= kClassCount; ++cls) {
    PagePlacer& page = pages[static_cast<std::size_t>(cls - 1)];
    page.PlaceClassButton(cls, large);
    if (PaletteGrid* target = SubPaletteOfCode(kCodeSubPalette + 0x07 + cls, large)) *target = page.grid;
  }
  Palettes().namesStale = false;
}

}  // namespace calvora
