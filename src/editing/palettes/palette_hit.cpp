#include "editing/palettes/palette_hit.h"

#include "editing/palettes/palette_codes.h"

namespace calvora {

namespace {

constexpr std::int32_t kTypedDigitZero = 0x0F30;
constexpr std::int32_t kDigitsInfinity = 0x490A;
constexpr std::int32_t kSymbolInfinity = 0x12A5;
constexpr std::int32_t kTypedPoint = 0x0F2E;

bool CoversAnchor(const PaletteGrid& grid, int row, int column) {
  if (!grid.Holds(grid.anchorRow, grid.anchorColumn)) return false;
  ButtonBlock b = ButtonSpan(grid, row, column);
  return grid.anchorRow >= b.firstRow && grid.anchorRow < b.firstRow + b.rows &&
         grid.anchorColumn >= b.firstColumn && grid.anchorColumn < b.firstColumn + b.columns;
}

}  // namespace

std::int32_t DigitHalfCode(std::int32_t code, bool rightHalf) {
  if (code == kDigitsInfinity) return rightHalf ? kTypedPoint : kSymbolInfinity;
  return kTypedDigitZero + LowByte(code) + (rightHalf ? 1 : 0);
}

bool PaletteHitTest(Point p, const PaletteGrid& grid, const PaletteMetrics& m, PaletteHitResult* out) {
  PaletteHitResult r;
  if (p.x < 0 || p.y < 0 || m.cellHeight <= 0 || m.cellWidth <= 0) {
    *out = r;
    return false;
  }
  r.row = p.y / m.cellHeight;
  r.column = p.x / m.cellWidth;
  r.zone = Zone{r.column * m.cellWidth, r.row * m.cellHeight, (r.column + 1) * m.cellWidth,
                (r.row + 1) * m.cellHeight, 0, 0};
  r.inGrid = grid.Holds(r.row, r.column);
  if (!r.inGrid) {
    *out = r;
    return false;
  }
  std::int32_t code = grid.at(r.row, r.column).code;
  PaletteKind kind = KindOfCode(code);
  if (kind == PaletteKind::kEmpty || kind == PaletteKind::kHeader || grid.at(r.row, r.column).picture < 0 ||
      CoversAnchor(grid, r.row, r.column)) {
    *out = r;
    return false;
  }
  r.zone = ButtonZone(grid, r.row, r.column, m);
  r.code = code;
  if (kind == PaletteKind::kDigits) {
    int middle = r.column * m.cellWidth + m.cellWidth / 2;
    bool right = p.x >= middle;
    r.code = DigitHalfCode(code, right);
    if (right) r.zone.left = middle;
    else r.zone.right = middle;
  }
  *out = r;
  return true;
}

bool PaletteHit(Point p, const PaletteGrid& grid, const PaletteMetrics& m, PaletteHitResult* out) {
  if (!PaletteHitTest(p, grid, m, out)) return false;
  int inset = 2 * m.border;
  out->zone.left += inset;
  out->zone.top += inset;
  out->zone.right -= inset;
  out->zone.bottom -= inset;
  return true;
}

}  // namespace calvora
