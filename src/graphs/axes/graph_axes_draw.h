// What drawing an axis needs in 2-D and in the 3-D depth sort: the pen and label style of
// the item on a port, the span its line is sampled over, and its samples as axis records
// (position, parameter value, projected point) for placing the ticks.
#pragma once
#include "core/handle.h"
#include "graphs/scales/axis_samples.h"
#include "graphs/scales/axis_tick.h"

namespace calvora {

struct GraphDrawContext;

// The font of tick numbers: the graph font, made as large as the notebook's small text
// (its scripts) where it is smaller.
TickLabelFont AxisLabelFont(int graphFont);
// The item's colour where the context's port shows colour (a screen of more than one bit
// per pixel, or a recorded picture), its side, the hairline width and the label font.
AxisStyle AxesDrawStyle(const GraphDrawContext& ctx, ObjHandle item);
// The parameter values of the two ends of the line's range "v = a...b".
void AxisLineSpan(ObjHandle lineRange, double* start, double* end);
// The records of a sampled point array with their parameter values over start...end.
PointArray AxisSamplesOf(ObjHandle array, double start, double end);

// The line range of an item (AxisLineRange), freed with the object when it was built.
class AxisLineRangeScope {
 public:
  explicit AxisLineRangeScope(ObjHandle rangeEquation);
  ~AxisLineRangeScope();
  AxisLineRangeScope(const AxisLineRangeScope&) = delete;
  AxisLineRangeScope& operator=(const AxisLineRangeScope&) = delete;
  ObjHandle get() const { return range_; }

 private:
  ObjHandle range_;
  bool built_ = false;
};

// Whether any expression of the item holds '?' (the axis is then not drawn).
bool AxesUnfinished(ObjHandle item);

}  // namespace calvora
