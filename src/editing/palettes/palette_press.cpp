#include "editing/palettes/palette_press.h"

#include "editing/palettes/palette_codes.h"
#include "editing/palettes/palette_tables.h"

namespace calvora {

namespace {

bool Inside(const Zone& z, Point p) { return p.x >= z.left && p.x < z.right && p.y >= z.top && p.y < z.bottom; }

bool SameButton(const PaletteHitResult& a, const PaletteHitResult& b) {
  return a.zone.left == b.zone.left && a.zone.top == b.zone.top && a.zone.right == b.zone.right &&
         a.zone.bottom == b.zone.bottom;
}

Zone Offset(Zone z, Point by) {
  z.left += by.x;
  z.right += by.x;
  z.top += by.y;
  z.bottom += by.y;
  return z;
}

}  // namespace

std::int32_t SubPaletteOpenedBy(std::int32_t code) {
  if (KindOfCode(code) == PaletteKind::kSubPalette) return code;
  if ((code & 0xFFF0) == kCodeClassButton && (code & 0xF) >= 1 && (code & 0xF) <= 5)
    return kCodeSubPalette + 0x07 + (code & 0xF);
  return 0;
}

Point SubPaletteOrigin(const PaletteGrid& sub, const Zone& button, const PaletteMetrics& m) {
  // The pressed button's zone is inset by twice the border; so is the anchor's.
  return Point{button.left - (sub.anchorColumn * m.cellWidth + 2 * m.border),
               button.top - (sub.anchorRow * m.cellHeight + 2 * m.border)};
}

PalettePress::PalettePress(const PaletteGrid& grid, const PaletteMetrics& metrics, bool large,
                           PalettePressHooks hooks)
    : grid_(grid), m_(metrics), large_(large), hooks_(std::move(hooks)) {}

bool PalettePress::press(Point p) {
  if (!PaletteHit(p, grid_, m_, &pressed_)) return false;
  std::int32_t opens = SubPaletteOpenedBy(pressed_.code);
  if (opens != 0) {
    sub_ = SubPaletteOfCode(opens, large_);
    if (!sub_) return false;
    leftAnchor_ = false;
    subOrigin_ = SubPaletteOrigin(*sub_, pressed_.zone, m_);
    if (hooks_.showSubPalette) hooks_.showSubPalette(*sub_, subOrigin_);
  }
  if (hooks_.invert) hooks_.invert(pressed_.zone);
  inverted_ = true;
  return true;
}

bool PalettePress::HitSub(Point p, PaletteHitResult* hit) const {
  return PaletteHit(Point{p.x - subOrigin_.x, p.y - subOrigin_.y}, *sub_, m_, hit);
}

void PalettePress::move(Point p) {
  if (sub_) {
    PaletteHitResult hit;
    bool on = HitSub(p, &hit);
    if (!Inside(pressed_.zone, p)) leftAnchor_ = true;
    if (subHot_ && (!on || !SameButton(hit, subHit_))) {
      if (hooks_.invert) hooks_.invert(Offset(subHit_.zone, subOrigin_));
      subHot_ = false;
    }
    if (on && !subHot_) {
      subHit_ = hit;
      subHot_ = true;
      if (hooks_.invert) hooks_.invert(Offset(subHit_.zone, subOrigin_));
    }
    return;
  }
  bool inside = Inside(pressed_.zone, p);
  if (inside != inverted_) {
    if (hooks_.invert) hooks_.invert(pressed_.zone);
    inverted_ = inside;
  }
}

std::int32_t PalettePress::release(Point p) {
  if (sub_) {
    PaletteHitResult hit;
    bool on = HitSub(p, &hit);
    if (hooks_.hideSubPalette) hooks_.hideSubPalette();
    // A click on the button's face (the pointer never left it) sends the face's symbol; a
    // release back on the face after a trip through the sub-palette sends nothing.
    const std::int32_t face = sub_->CodeAt(sub_->anchorRow, sub_->anchorColumn);
    const bool clicked = !on && !leftAnchor_ && Inside(pressed_.zone, p);
    sub_ = nullptr;
    subHot_ = false;
    inverted_ = false;
    if (clicked) return face;
    return on ? hit.code : 0;
  }
  bool inside = Inside(pressed_.zone, p);
  if (inverted_ && hooks_.invert) hooks_.invert(pressed_.zone);
  inverted_ = false;
  return inside ? pressed_.code : 0;
}

}  // namespace calvora
