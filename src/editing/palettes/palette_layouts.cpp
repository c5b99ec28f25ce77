#include "editing/palettes/palette_layouts.h"

#include <initializer_list>

namespace calvora {

void FillColumn(PaletteGrid& grid, int row, int column, int rows, int code) {
  for (int r = row; r < row + rows; ++r)
    if (grid.Holds(r, column)) grid.at(r, column).code = code;
}

void FillRow(PaletteGrid& grid, int row, int from, int to, int code) {
  for (int c = from; c <= to; ++c)
    if (grid.Holds(row, c)) grid.at(row, c).code = code;
}

namespace {

// One button per column from `column` on, each `rows` rows high from `row`.
void PlaceButtons(PaletteGrid& grid, int row, int column, int rows, std::initializer_list<int> codes) {
  for (int code : codes) FillColumn(grid, row, column++, rows, code);
}

PaletteGrid FullGrid() {
  PaletteGrid g = NewPaletteGrid(14, 21);
  FillRow(g, 0, 0, 8, 0x6900);  // Graph
  FillRow(g, 0, 9, 15, 0x6901);  // Build
  FillRow(g, 0, 16, 20, 0x6902);  // Symbols
  PlaceButtons(g, 1, 0, 3, {0x7400, 0x7402, 0x740B, 0x7408, 0x740A, 0x740D, 0x7410, 0x7403, 0x7449});
  PlaceButtons(g, 1, 9, 3, {0x4202, 0x4203, 0x680F, 0x4001, 0x480C, 0x4004, 0x6804});
  PlaceButtons(g, 1, 16, 3, {0x6806, 0x6800, 0x6801, 0x6803, 0x6802});
  PlaceButtons(g, 4, 0, 3, {0x7401, 0x7407, 0x7406, 0x7409, 0x740E, 0x740F, 0x7447, 0x7448, 0x7461});
  PlaceButtons(g, 4, 9, 3, {0x6810, 0x6811, 0x6812, 0x4608, 0x700C, 0x4801, 0x7520});
  PlaceButtons(g, 4, 16, 2, {0x6808, 0x6809, 0x680A, 0x680B, 0x680C});
  FillRow(g, 6, 16, 20, 0x6904);  // Select
  FillRow(g, 7, 0, 8, 0x6903);    // Calculate
  PlaceButtons(g, 8, 0, 3, {0x7004, 0x7001, 0x7002, 0x7006, 0x7007, 0x7009, 0x700D, 0x7003, 0x7005});
  PlaceButtons(g, 7, 9, 3, {0x680D, 0x680E, 0x4806, 0x4805, 0x4808, 0x4810, 0x6807});
  PlaceButtons(g, 7, 16, 3, {0x6303, 0x6300, 0x6301, 0x6304, 0x6306});
  PlaceButtons(g, 10, 9, 3, {0x6643, 0x6645, 0x7505, 0x6644, 0x750E, 0x7507, 0x6805});
  FillRow(g, 10, 16, 20, 0x6905);  // Edit
  PlaceButtons(g, 11, 0, 3, {0x6208, 0x6209, 0x7502, 0x750D, 0x700E, 0x7010, 0x700A, 0x700B, 0x700F});
  PlaceButtons(g, 11, 16, 3, {0x6111, 0x6113, 0x6114, 0x6115, 0x6116});
  PlaceButtons(g, 13, 9, 1, {0x4900, 0x4902, 0x4904, 0x4906, 0x4908, 0x490A, 0x5330});
  return g;
}

PaletteGrid SkinnyGrid() {
  PaletteGrid g = NewPaletteGrid(8, 21);
  FillRow(g, 0, 0, 8, 0x6900);
  FillRow(g, 0, 9, 15, 0x6901);
  FillRow(g, 0, 16, 20, 0x6902);
  PlaceButtons(g, 1, 0, 3, {0x7400, 0x7401, 0x6824, 0x6825, 0x6826, 0x6827, 0x6828, 0x6829, 0x682A,
                            0x6817, 0x682F, 0x682B, 0x682C, 0x6820, 0x682E, 0x682D, 0x6819, 0x6813,
                            0x6814, 0x6816, 0x6815});
  FillRow(g, 4, 0, 8, 0x6903);
  FillRow(g, 4, 9, 15, 0x6906);  // CONTROL
  FillRow(g, 4, 16, 20, 0x6905);
  PlaceButtons(g, 5, 0, 3, {0x7004, 0x7001, 0x7002, 0x7006, 0x7007, 0x7009, 0x700D, 0x700E, 0x6830,
                            0x7502, 0x750D, 0x6208, 0x6209, 0x750E, 0x7507, 0x6832, 0x6833, 0x6111,
                            0x6114, 0x6115, 0x6831});
  return g;
}

}  // namespace

PaletteMetrics MetricsOfLayout(int layout) {
  if (IsLargeLayout(layout)) return PaletteMetrics{16, 48, 2};
  return PaletteMetrics{8, 24, 1};
}

PaletteGrid LayoutGrid(int layout) { return IsSkinnyLayout(layout) ? SkinnyGrid() : FullGrid(); }

}  // namespace calvora
