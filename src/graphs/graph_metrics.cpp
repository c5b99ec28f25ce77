#include "graphs/graph_metrics.h"

#include <algorithm>

#include "ports/ports/port.h"

namespace calvora {
namespace {

// The size step of a whole-unit scale: 0 for one pixel a point, one more per doubling.
int SizeStepOf(int unit) {
  int step = 0;
  while (step < 5 && (2 << step) <= unit) ++step;
  return step;
}

}  // namespace

GraphMetrics MetricsForScale(int scale) {
  GraphMetrics m;
  m.unit = std::max(1, (scale + 8) / 16);
  m.pad = m.unit;
  m.margin = 3 * m.unit;
  m.lineGap = 2 * m.unit;
  m.thinPen = std::max(1, m.unit / 2);
  m.sizeStep = SizeStepOf(m.unit);
  m.cornerSize = 8 << m.sizeStep;
  m.iconLevel = std::min(m.sizeStep, 2);
  m.font = Ports().defaultFont;
  m.lineHeight = 13 * m.unit;
  return m;
}

}  // namespace calvora
