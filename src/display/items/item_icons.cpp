#include "display/items/item_icons.h"

#include <array>

#include "core/nodes/obj_types.h"
#include "ports/ports/port.h"

namespace calvora {

namespace {

// In the order of ItemIcon.
constexpr std::array<IconPictures, kItemIconCount> kPictures{{
    {8193, 8192, 17120, false},  // given
    {8195, 8194, 17136, false},  // conclusion
    {8197, 8196, 17152, false},  // animated given
    {8199, 8198, 17168, false},  // animated conclusion
    {8205, 8204, 17216, true},   // declaration
    {8207, 8206, 17232, true},   // independence
    {8209, 8208, 17248, true},   // case theory
    {8211, 8210, 17264, true},   // rule
    {8213, 8212, 17280, false},  // comment
    {8215, 8214, 17312, false},  // page break
    {8221, 8220, 17360, true},   // curve
    {8223, 8222, 17376, true},   // scatter plot
    {8225, 8224, 17392, true},   // vector field
    {8227, 8226, 17408, true},   // axes
    {8229, 8228, 17424, true},   // tag
    {8231, 8230, 17440, true},   // grid lines
    {8233, 8232, 17456, true},   // surface
    {8235, 8234, 17472, true},   // contours
    {8201, 8200, 17184, false},  // data table
    {8203, 8202, 17200, false},  // data table, alternative header
}};

}  // namespace

const IconPictures& PicturesOf(ItemIcon icon) { return kPictures[static_cast<int>(icon)]; }

int PictureForLevel(const IconPictures& p, int iconLevel) {
  return iconLevel <= 0 ? p.small : iconLevel == 1 ? p.medium : p.large;
}

bool PlotItemIcon(char type, ItemIcon* out) {
  switch (type) {
    case kObjCurve: *out = ItemIcon::kCurve; return true;
    case kObjScatter: *out = ItemIcon::kScatter; return true;
    case kObjVectorField: *out = ItemIcon::kVectorField; return true;
    case kObjAxes: *out = ItemIcon::kAxes; return true;
    case kObjTag: *out = ItemIcon::kTag; return true;
    case kObjGridLines: *out = ItemIcon::kGridLines; return true;
    case kObjSurface: *out = ItemIcon::kSurface; return true;
    case kObjContour: *out = ItemIcon::kContours; return true;
    default: return false;
  }
}

bool IconShown(const DisplayContext& ctx, ItemIcon icon) {
  return PicturesOf(icon).eitherSwitch ? EitherIconSwitch(ctx.settings())
                                       : FirstIconSwitch(ctx.settings());
}

Zone IconBox(const DisplayContext& ctx, int left, int top) {
  const TypesetMetrics& m = ctx.metrics();
  return Zone{left, top, left + m.iconSize, top + m.iconSize, m.iconBaseline, 0};
}

void DrawItemIcon(DisplayContext& ctx, ItemIcon icon, const Zone& box) {
  if (!IconShown(ctx, icon)) return;
  ctx.drawPort().strImage(PictureForLevel(PicturesOf(icon), ctx.metrics().iconLevel), box);
}

}  // namespace calvora
