// Following a press on the palette until the mouse button comes up: a button is inverted
// while the pointer is over it and sends its code when released there; a sub-palette button
// opens its sub-palette over the palette, whose buttons follow the pointer, and a release
// on one of them sends its code; a click on its face (released without leaving it) sends the
// face's own symbol, a release back on the face after leaving it nothing.
#pragma once
#include <cstdint>
#include <functional>

#include "core/zone.h"
#include "editing/palettes/palette_grid.h"
#include "editing/palettes/palette_hit.h"

namespace calvora {

struct PalettePressHooks {
  // Inverts a zone of the palette (a second call restores it).
  std::function<void(const Zone&)> invert;
  // Draws the sub-palette over the palette at the origin (with its frame and shadow).
  std::function<void(const PaletteGrid&, Point origin)> showSubPalette;
  // The palette is to be drawn again without the sub-palette.
  std::function<void()> hideSubPalette;
};

class PalettePress {
 public:
  PalettePress(const PaletteGrid& grid, const PaletteMetrics& metrics, bool large, PalettePressHooks hooks);
  // False when the point is on no button (or on a sub-palette button whose sub-palette does
  // not exist): nothing is tracked then.
  bool press(Point p);
  void move(Point p);
  // The code to send (0: none); the palette is left as it was.
  std::int32_t release(Point p);
  bool inSubPalette() const { return sub_ != nullptr; }
  Point subOrigin() const { return subOrigin_; }

 private:
  bool HitSub(Point p, PaletteHitResult* hit) const;

  const PaletteGrid& grid_;
  PaletteMetrics m_;
  bool large_;
  PalettePressHooks hooks_;
  PaletteHitResult pressed_;
  bool inverted_ = false;
  const PaletteGrid* sub_ = nullptr;
  Point subOrigin_;
  bool subHot_ = false;
  bool leftAnchor_ = false;  // the pointer left the pressed button while its sub-palette was open
  PaletteHitResult subHit_;
};

// The sub-palette code a button opens: its own for 0x68nn; a class button 0x6A10 + class
// opens the page of that class's declared names. 0 for any other button.
std::int32_t SubPaletteOpenedBy(std::int32_t code);
// Where a sub-palette opens: its anchor cell over the pressed button.
Point SubPaletteOrigin(const PaletteGrid& sub, const Zone& button, const PaletteMetrics& m);

}  // namespace calvora
