#include "graphs/axes/graph_axes.h"
#include "graphs/model/plot_menus.h"

#include <algorithm>

#include "core/nodes/constructors.h"
#include "core/errors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "core/nodes/unique_tree.h"
#include "display/display_context.h"
#include "display/display_services.h"
#include "display/layout/obj_layout.h"
#include "graphs/axes/graph_grid.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/plot_item_colour.h"
#include "graphs/scales/tick_label.h"
#include "graphs/sampling/plot_points.h"
#include "ports/ports/port.h"

namespace calvora {
namespace {

bool IsLogSide(ObjHandle side) { return TypeOf(side) == kObjApply && ChildCount(side) == 2; }

}  // namespace

ObjHandle NewGraphAxes(ObjHandle line, ObjHandle rangeEquation, ObjHandle label, int exponent) {
  ObjHandle item = NewOperator(kObjAxes, 4, sizeof(AxesStyle));
  PutSlot(item, 0, NewPointArray(3 << std::clamp(exponent, 0, kMaxSamplingExponent)));
  SetChild(item, kAxesLineSlot, line);
  SetChild(item, kAxesRangeSlot, rangeEquation);
  SetChild(item, kAxesLabelSlot, label);
  AxesStyle* style = AxesStyleOf(item);
  Rgba c = NewItemColour();
  style->sides = AxisSidesButton(kAxisThisSide);
  style->colour = ColourButtonOfValue(c.r << 16 | c.g << 8 | c.b);
  style->colourBytes = c;
  return item;
}

AxesStyle* AxesStyleOf(ObjHandle item) {
  AxesStyle* style = TypeOf(item) == kObjAxes ? TailRecord<AxesStyle>(item) : nullptr;
  if (!style) CALVORA_INTERNAL_CHECK("AxesStyleOf");
  return style;
}

MenuButton AxisSidesButton(int side) {
  int item = side == kAxisOtherSide ? kAxisOtherSide : kAxisThisSide;
  return MakeMenuButton(kMenuAxisSides, item, item);
}

void SetAxesSides(ObjHandle item, const MenuButton& sides) {
  if (AxesStyle* style = AxesStyleOf(item)) style->sides = sides;
}

void SetAxesColour(ObjHandle item, const MenuButton& colour) {
  if (AxesStyle* style = AxesStyleOf(item)) {
    style->colour = colour;
    style->colourBytes = UnpackColourValue(colour.value);
  }
}

bool AxesOnOtherSide(ObjHandle item) {
  const AxesStyle* style = AxesStyleOf(item);
  return style && style->sides.value == kAxisOtherSide;
}

ObjHandle AxisLineRange(ObjHandle rangeEquation, bool* built) {
  *built = false;
  if (TypeOf(rangeEquation) != kObjEqual || ChildCount(rangeEquation) != 2) return rangeEquation;
  ObjHandle side = GetChild(rangeEquation, 0);
  ObjHandle range = GetChild(rangeEquation, 1);
  if (!IsLogSide(side) || TypeOf(range) != kObjRange || ChildCount(range) != 2) return rangeEquation;
  *built = true;
  ObjHandle low = MakePower(MakeInteger(10), DupObj(GetChild(range, 0)));
  ObjHandle high = MakePower(MakeInteger(10), DupObj(GetChild(range, 1)));
  return MakeEquation(DupObj(GetChild(side, 1)), MakeRange(low, high));
}

// The axis name is typeset at level 0 in the current notebook's settings, measured and drawn
// on the graph's port; a copy is laid out, so the boxes of the graph's own nodes stay.
void DrawAxisName(const GraphDrawContext& ctx, ObjHandle label, Point at, int ax, int ay) {
  UniqueTree copy(DupObj(label));
  DisplayContext display(ctx.port, CurrentDisplaySettings());
  display.cachePictures = false;
  display.forOutput = ctx.copyMode;
  const LayoutSize size = SizeObjAt(display, copy.get(), 0);
  const int left = at.x - size.width * (ax + 1) / 2;
  const int top = at.y - size.height * (ay + 1) / 2;
  const Zone zone{left, top, left + size.width, top + size.height, 0, 0};
  ReserveTickLabelBox(ctx, zone);
  ctx.port.eraseZone(zone);
  const Zone& box = ObjPtr(copy.get())->box;
  OffsetObjBox(copy.get(), left - box.left, top - box.top);
  display.update = zone;
  DrawObjHere(display, copy.get());
}

}  // namespace calvora
