#include "graphs/tables/table_chart.h"

#include <algorithm>
#include <cmath>

#include "graphs/model/table_node.h"

namespace calvora {
namespace {

constexpr std::int32_t kGapBelow = 25;

struct ChartScale {
  double lo = -1;
  double hi = 1;
  double base = 0;
};

// The span the bars are drawn in: the values' range widened off a base that is not 0, and a
// range that is a single value (or almost) opened to reach 0.
ChartScale ScaleOf(const TableData& d) {
  ChartScale s;
  if (std::isnan(d.minimum) || std::isnan(d.maximum)) return s;
  s.lo = d.minimum;
  s.hi = d.maximum;
  const double span = s.hi - s.lo;
  if (s.lo > 0) s.lo -= span / 10;
  if (s.hi < 0) s.hi += span / 10;
  if (s.lo == s.hi || s.hi - s.lo < 1e-10 * (std::fabs(s.hi) + std::fabs(s.lo))) {
    if (s.hi < 0)
      s.hi = 0;
    else if (s.lo > 0)
      s.lo = 0;
    else
      s.lo = -1, s.hi = 1;
  }
  s.base = s.lo > 0 ? s.lo : s.hi < 0 ? s.hi : 0;
  return s;
}

int RowOf(const ChartScale& s, const Zone& box, double v) {
  v = std::clamp(v, s.lo, s.hi);
  const double h = box.bottom - box.top;
  return box.top + static_cast<int>(std::floor((s.hi - v) * h / (s.hi - s.lo) + 0.5));
}

}  // namespace

std::vector<ChartBar> TableChartBars(ObjHandle table, const Zone& box) {
  std::vector<ChartBar> bars;
  const TableData* d = TableDataOf(table);
  if (!d || d->count <= 0 || box.right <= box.left) return bars;
  const ChartScale s = ScaleOf(*d);
  const std::int64_t n = d->count, w = box.right - box.left;
  const bool gaps = n < kGapBelow;
  int column = box.left;
  std::int32_t first = 0;  // the group's first value
  double high = s.base, low = s.base;
  bool finite = false;
  for (std::int32_t i = 0; i < d->count; ++i) {
    const double v = TableValue(table, i);
    if (std::isfinite(v)) {
      high = std::max(high, v);
      low = std::min(low, v);
      finite = true;
    }
    const int end = box.left + static_cast<int>(((i + 1) * w + n / 2) / n);
    if (end <= column) continue;  // the column goes on with the next value
    if (finite) {
      ChartBar bar;
      bar.left = column;
      bar.right = gaps && end - column > 1 ? end - 1 : end;
      bar.top = RowOf(s, box, high);
      bar.bottom = RowOf(s, box, low);
      bar.middle = TableComplexValue(table, first + (i - first) / 2);
      bars.push_back(bar);
    }
    column = end;
    first = i + 1;
    high = low = s.base;
    finite = false;
  }
  return bars;
}

}  // namespace calvora
