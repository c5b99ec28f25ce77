// The one graph transform: preparing a graph places its plot area on the measuring port,
// evaluates its axis ranges and fills the global record that every sampler, drawer and hit
// test of that graph then reads. Only one graph is prepared at a time.
#pragma once
#include <cstdint>

#include "core/handle.h"
#include "core/zone.h"
#include "message_numbers.h"

namespace calvora {

struct GraphTransform {
  ObjHandle graph;
  bool is3D = false;
  Zone frame;  // absolute plot frame in port units
  Zone inner;  // less the 2-D margins or the 3-D inset
  Zone plot;   // the zone the projection maps onto
  // 2-D ranges and world units per port unit.
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0, dx = 0, dy = 0, sx = 0, sy = 0;
  // 3-D centres, spans and scales (k = 2 / span), per axis x, y, z.
  double centre[3] = {0, 0, 0};
  double span[3] = {0, 0, 0};
  double k[3] = {0, 0, 0};
  double rotation[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};  // row by row
  int fixedRotation[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  int viewAxisCode = 0;  // 0/1 x, 2/3 y, 4/5 z; odd when the positive end faces the viewer
  int perspective = 0;   // P, the eye distance in normalised units; 0 infinitely far
  int perspectiveFixed = 0;
  double perspectiveReal = 0;
  int clipping = 0;  // C, the zoom factor
  double clippingReal = 0;
  int halfSize = 0;  // G
  ObjHandle narrowRange;
  // Scratch of the last projection: numerators, denominator, and the view coordinates of
  // up to four points kept by the caller's index.
  std::int64_t lastNx = 0, lastNy = 0, lastD = 0;
  std::int16_t view[4][3] = {};
};

GraphTransform& CurrentGraphTransform();

// The two tables of 3-D graphs by setting value (0 for values they do not cover), and the
// 2-D margin set of a cropping value: top, left, bottom, right in sixteenths of the scale.
int PerspectiveDistance(int perspectiveValue);
int ClippingFactor(int croppingValue);
struct GraphMargins {
  int top, left, bottom, right;
};
GraphMargins GraphMarginTable(int croppingValue);

// Makes the graph the current theory while its ranges are evaluated, sets the zones and the
// transform, then clears the current theory (also when a message is raised).
void PrepareGraph(ObjHandle graph);
// Frame and inner zone set; returns the absolute frame zone.
Zone GetGraphPlotZone(ObjHandle graph);
// The frame zone from the graph's slots and its item's absolute box; also sets the inner
// zone.
void SetGraphFrameZone(ObjHandle graph);
void SetGraphInnerZone(ObjHandle graph);
// Low and high bound of a range a...b (679 not a range, 684 a bound not finite). A range too
// narrow to plot is widened; then the result is true.
bool EvalGraphRange(ObjHandle range, double* low, double* high);
// The ranges, scales, rotation and perspective of the graph whose zones are set; raises 805
// with a widened range after everything is set.
void SetupGraphTransform();

}  // namespace calvora
