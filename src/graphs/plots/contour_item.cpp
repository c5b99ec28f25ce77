#include "graphs/model/plot_menus.h"
#include "graphs/plots/contour_item.h"

#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "graphs/model/plot_item_colour.h"
#include "graphs/sampling/plot_grid.h"

namespace calvora {
namespace {

constexpr int kContourSlots = 5;

int DefaultColourItem(int k) {
  const int m = ((3 * k) % 7 + 7) % 7;
  return kColourItemRed + m;
}

}  // namespace

ObjHandle NewContourPlot(ObjHandle point, ObjHandle firstRange, ObjHandle secondRange,
                         ObjHandle function, int exponent, int k) {
  ObjHandle item = NewOperator(kObjContour, kContourSlots, sizeof(ContourSettings));
  if (exponent != kGridWhenDrawn) PutSlot(item, 0, NewPlotGridForExponent(exponent));
  SetChild(item, kContourPoint, point);
  SetChild(item, kContourFirstRange, firstRange);
  SetChild(item, kContourSecondRange, secondRange);
  SetChild(item, kContourFunction, function);
  ContourSettings* s = ContourSettingsOf(item);
  *s = ContourSettings{};
  s->spacing = MakeMenuButton(kMenuContourSpacing, 4, kSpacingNormal);
  s->lineStyle = MakeMenuButton(kMenuContourLineStyle, 1, 1);
  s->resolution = MakeMenuButton(kMenuPlotResolution, 1, kResolutionMatching);
  s->labels = MakeMenuButton(kMenuContourLabels, 1, kContourLabelsOn);
  SetContourColourItem(item, DefaultColourItem(k));
  return item;
}

ContourSettings* ContourSettingsOf(ObjHandle contour) {
  if (TypeOf(contour) != kObjContour) return nullptr;
  return TailRecord<ContourSettings>(contour);
}

void SetContourColourItem(ObjHandle contour, int item) {
  ContourSettings* s = ContourSettingsOf(contour);
  if (!s) return;
  const std::int32_t value = ColourItemValue(item);
  s->colour = MakeMenuButton(kMenuColour, item, value);
  s->colourBytes = UnpackColourValue(value);
}

void ContourFollowGraphResolution(ObjHandle contour, int delta) {
  const ContourSettings* s = ContourSettingsOf(contour);
  if (!s || s->resolution.value != kResolutionMatching || delta == 0) return;
  ResampleGrid(contour, delta);
}

}  // namespace calvora
