#include "graphs/axes/graph_axes_draw.h"

#include "calc/evaluator/calculator.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "display/display_services.h"
#include "display/display_settings.h"
#include "graphs/axes/axis_ticks_draw.h"
#include "graphs/axes/graph_axes.h"
#include "graphs/graph_draw_context.h"
#include "graphs/model/plot_menus.h"
#include "graphs/plots/curve_draw.h"
#include "graphs/sampling/plot_points.h"
#include "ports/ports/fonts.h"
#include "ports/ports/graphics_init.h"
#include "ports/metafiles/pict_port.h"

namespace calvora {

TickLabelFont AxisLabelFont(int graphFont) {
  StyleRecord style;
  GetFontStyle(graphFont, &style);
  const int small = CurrentDisplaySettings().levelPoints[1];
  if (style.size >= small) return TickLabelFont{graphFont, style.size};
  style.size = small;
  return TickLabelFont{FontForStyle(style), small};
}

AxisStyle AxesDrawStyle(const GraphDrawContext& ctx, ObjHandle item) {
  AxisStyle style;
  const AxesStyle* s = AxesStyleOf(item);
  bool colourOutput =
      Display().bitsPerPixel > 1 || dynamic_cast<const oPictPort*>(&ctx.port) != nullptr;
  style.colour = AxisColour(s ? s->colourBytes : kOpaqueBlack, colourOutput);
  style.otherSide = AxesOnOtherSide(item);
  style.lineWidth = ctx.hairlineWidth();
  style.font = AxisLabelFont(ctx.metrics.font);
  return style;
}

void AxisLineSpan(ObjHandle lineRange, double* start, double* end) {
  ObjHandle range = GetChild(lineRange, 1);
  *start = CalcReal(GetChild(range, 0));
  *end = CalcReal(GetChild(range, 1));
}

PointArray AxisSamplesOf(ObjHandle array, double start, double end) {
  PointArray samples;
  int n = array ? PointCount(array) : 0;
  samples.capacity = static_cast<std::size_t>(n);
  samples.records.reserve(samples.capacity);
  const PlotPoint* r = n ? PointRecords(array) : nullptr;
  for (int i = 0; i < n; ++i) {
    CurvePoint c;
    c.position = r[i].position;
    c.value = start + r[i].position * (end - start) / kLastPosition;
    c.point = r[i].point;
    samples.records.push_back(c);
  }
  return samples;
}

AxisLineRangeScope::AxisLineRangeScope(ObjHandle rangeEquation)
    : range_(AxisLineRange(rangeEquation, &built_)) {}

AxisLineRangeScope::~AxisLineRangeScope() {
  if (built_) DisposeObj(range_);
}

bool AxesUnfinished(ObjHandle item) {
  for (int slot : {kAxesLineSlot, kAxesRangeSlot, kAxesLabelSlot}) {
    ObjHandle e = GetChild(item, slot);
    if (!e || HasUndefinedLeaf(e)) return true;
  }
  return false;
}

void DrawAxes(const GraphDrawContext& ctx, ObjHandle item) {
  if (!AxesStyleOf(item) || AxesUnfinished(item)) return;
  InitCalculator();
  ObjHandle line = GetChild(item, kAxesLineSlot);
  ObjHandle rangeEquation = GetChild(item, kAxesRangeSlot);
  ObjHandle label = GetChild(item, kAxesLabelSlot);
  AxisStyle style = AxesDrawStyle(ctx, item);
  AxisLineRangeScope lineRange(rangeEquation);
  double start = 0, end = 0;
  {
    ItemPointArrayScope array(item);
    PlotCurve(ctx, &array.array, line, lineRange.get(), style.colour, kLineNormal);
  }
  AxisLineSpan(lineRange.get(), &start, &end);
  PointArray samples = AxisSamplesOf(ItemPointArray(item), start, end);
  Point at;
  int ax = 0, ay = 0;
  if (DrawAxisTicks(ctx, style, rangeEquation, label, samples, start, end, &at, &ax, &ay))
    DrawAxisName(ctx, label, at, ax, ay);
}

}  // namespace calvora
