// The small bar chart in a table's header: the values grouped by pixel column, one bar per
// column from the largest to the smallest finite value of its group, measured from a base
// line (0, or the nearer end of a range that does not hold 0).
#pragma once
#include <complex>
#include <cstdint>
#include <vector>

#include "core/handle.h"
#include "core/zone.h"

namespace calvora {

struct ChartBar {
  int left = 0;   // the bar's columns [left, right)
  int right = 0;
  int top = 0;    // its rows [top, bottom]
  int bottom = 0;
  std::complex<double> middle;  // the middle value of its group (for the phase colour)
};

// The bars of the table's values in a chart box (the table's minimum and maximum must be
// up to date). With fewer than 25 values a pixel is left between bars.
std::vector<ChartBar> TableChartBars(ObjHandle table, const Zone& box);

}  // namespace calvora
