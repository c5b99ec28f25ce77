#include "editing/palettes/palette_state.h"

#include <algorithm>

#include "editing/palettes/palette_layouts.h"
#include "editing/palettes/palette_tables.h"

namespace calvora {

PaletteState& Palettes() {
  static PaletteState state;
  return state;
}

int PaletteWidth() { return Palettes().main.columns * Palettes().metrics.cellWidth; }
int PaletteHeight() { return Palettes().main.rows * Palettes().metrics.cellHeight; }

namespace {

void FitWindowZoneToGrid() {
  Zone& z = Palettes().windowZone;
  z.right = z.left + PaletteWidth();
  z.bottom = z.top + PaletteHeight();
}

}  // namespace

void InitPaletteBitmaps() {
  PaletteState& s = Palettes();
  s.metrics = MetricsOfLayout(kLayoutFull);
  s.large = false;
  s.main = LayoutGrid(kLayoutFull);
  SetPaletteBitmaps(s.main, false);
  const Zone& z = s.windowZone;
  if (z.left == 0 && z.top == 0 && z.right == 0 && z.bottom == 0) FitWindowZoneToGrid();
  InitSubPalettes();
}

void PreparePaletteLayout(int layout) {
  PaletteState& s = Palettes();
  s.large = IsLargeLayout(layout);
  s.metrics = MetricsOfLayout(layout);
  PaletteGrid grid = LayoutGrid(layout);
  SetPaletteBitmaps(grid, s.large);
  s.main = CopyPalette(grid, grid.rows, grid.columns);
  FitWindowZoneToGrid();
}

void NotePaletteLayout(int layout) {
  PaletteState& s = Palettes();
  s.layout = layout;
  s.large = IsLargeLayout(layout);
  s.changePending = true;
}

PaletteDrawEnv CurrentPaletteEnv(int bitsPerPixel, char languageClass) {
  PaletteDrawEnv env;
  env.metrics = Palettes().metrics;
  env.large = Palettes().large;
  env.fonts = MakePaletteFonts(env.large, languageClass);
  env.colours = ChoosePaletteColours(bitsPerPixel, false);
  return env;
}

Zone ClampZoneToScreen(const Zone& zone, const Zone& screen) {
  int width = zone.right - zone.left;
  int height = zone.bottom - zone.top;
  Zone z = zone;
  z.left = std::max(screen.left, std::min(zone.left, screen.right - width));
  z.top = std::max(screen.top, std::min(zone.top, screen.bottom - height));
  z.right = z.left + width;
  z.bottom = z.top + height;
  return z;
}

}  // namespace calvora
