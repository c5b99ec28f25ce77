#include "graphs/model/plot_menus.h"
#include "graphs/plots/surface_item.h"

#include "calc/evaluator/calculator.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "graphs/model/colour_ramps.h"
#include "graphs/model/face_shading.h"
#include "graphs/model/plot_item_colour.h"
#include "graphs/sampling/plot_grid.h"

namespace calvora {
namespace {

constexpr int kSurfaceSlots = 5;
constexpr int kItemApril = 3;
constexpr int kItemMesh = 2;
constexpr int kItemSolid = 1;

}  // namespace

ObjHandle NewSurfacePlot(ObjHandle point, ObjHandle firstRange, ObjHandle secondRange,
                         ObjHandle colour, int exponent) {
  ObjHandle item = NewOperator(kObjSurface, kSurfaceSlots, sizeof(SurfaceSettings));
  if (exponent != kGridWhenDrawn) PutSlot(item, 0, NewPlotGridForExponent(exponent));
  SetChild(item, kSurfacePoint, point);
  SetChild(item, kSurfaceFirstRange, firstRange);
  SetChild(item, kSurfaceSecondRange, secondRange);
  SetChild(item, kSurfaceColour, colour);
  SurfaceSettings* s = SurfaceSettingsOf(item);
  *s = SurfaceSettings{};
  s->optics = MakeMenuButton(kMenuSurfaceOptics, kItemApril, kOpticsApril);
  s->mesh = MakeMenuButton(kMenuSurfaceMesh, kItemMesh, kMeshShown);
  s->mapping = MakeMenuButton(kMenuColourMapping, kItemSolid, kMappingSolid);
  SetSurfaceColourItem(item, false, kColourItemWhite);
  SetSurfaceColourItem(item, true, kColourItemBlack);
  return item;
}

SurfaceSettings* SurfaceSettingsOf(ObjHandle surface) {
  if (TypeOf(surface) != kObjSurface) return nullptr;
  return TailRecord<SurfaceSettings>(surface);
}

SurfaceColourSettings SurfaceColourSettingsOf(ObjHandle surface) {
  const SurfaceSettings& s = *SurfaceSettingsOf(surface);
  SurfaceColourSettings c;
  c.mapping = s.mapping.value;
  c.option = s.first.value;
  c.first = s.firstColour;
  c.second = s.secondColour;
  return c;
}

void SetSurfaceColourItem(ObjHandle surface, bool second, int item) {
  SurfaceSettings* s = SurfaceSettingsOf(surface);
  if (!s) return;
  const std::int32_t value = ColourItemValue(item);
  (second ? s->second : s->first) = MakeMenuButton(kMenuColour, item, value);
  (second ? s->secondColour : s->firstColour) = UnpackColourValue(value);
}

SurfaceColourExpr SplitSurfaceColour(ObjHandle child) {
  if (TypeOf(child) == kObjEqual && TypeOf(GetChild(child, 1)) == kObjRange)
    return SurfaceColourExpr{GetChild(child, 0), GetChild(GetChild(child, 1), 0),
                             GetChild(GetChild(child, 1), 1)};
  return SurfaceColourExpr{child, kNoObj, kNoObj};
}

ColourRange EvalSurfaceColourRange(const SurfaceColourExpr& colour) {
  ColourRange range;
  if (!colour.low || !colour.high) return range;
  range.normalise = true;
  range.low = CalcReal(colour.low);
  range.high = CalcReal(colour.high);
  return range;
}

}  // namespace calvora
