// Projection through the current graph transform: a world point is normalised into 4.12
// fixed point, the fixed-point point is rotated and projected to integer screen
// coordinates, and its depth is read for sorting. The per-point path is integer-only.
#pragma once
#include <cstdint>

#include "calc/evaluator/calc_compiled.h"
#include "core/handle.h"
#include "core/zone.h"
#include "graphs/model/graph_fixed.h"

namespace calvora {

enum ProjectedState : std::uint8_t {
  kPointProjected = 0x01,
  kPointOutside = 0x08,
};

// One projected sample: the state byte and the three normalised coordinates.
struct ProjectedPoint {
  std::uint8_t state = 0;
  Fixed x = 0;
  Fixed y = 0;
  Fixed z = 0;
};

// World point into the point (z ignored in 2-D); marks it projected, and outside when any
// coordinate cannot be represented.
void ProjectToFixed(double x, double y, double z, ProjectedPoint* point);
// Evaluates a 2- or 3-vector and projects it, unless the point is projected already; polls
// for Escape.
void SamplePoint(ObjHandle expression, ProjectedPoint* point);
// A vector expression of one variable sampled many times (the points of a curve): each
// component is compiled once, while the variable is bound, and the points the programs
// cannot answer take SamplePoint's general path. Other variables keep the values they had
// when it was made: make a new one when a binding changes (an animation frame).
class CompiledPoint {
 public:
  CompiledPoint(ObjHandle expression, ObjHandle variable);
  // The point at x, the variable bound to x by the caller (for the general path), unless
  // it is projected already; polls for Escape as SamplePoint does.
  void Sample(double x, ProjectedPoint* point) const;
  ObjHandle expression() const { return expression_; }
  // Whether every component compiled.
  bool compiled() const { return count_ > 0; }

 private:
  ObjHandle expression_;
  int count_ = 0;
  CompiledProgram components_[3];
};

// Screen point of a projected point; false for an outside point or one at or behind the eye.
// In 3-D the view coordinates are kept at the index (0-3).
bool FixedToScreen(const ProjectedPoint& point, int index, Point* screen);
// The same in 1/kSubpixels of a pixel, for measuring how a sampled curve bends.
inline constexpr int kSubpixels = 16;
bool FixedToSubpixel(const ProjectedPoint& point, int index, Point* screen);
// Depth in 4.12 units, larger farther from the viewer; 0 in 2-D and for an outside point.
int PointDepth(const ProjectedPoint& point);
// Depth of a 3-D point expression (normalised, no fixed point) in 4.12 units.
int ExprDepth(ObjHandle expression);
// Real screen coordinates of a normalised (NormalToScreen) or world (WorldToScreen) 3-D
// point; NaN when the point is at or behind the eye.
void NormalToScreen(double x, double y, double z, double* sx, double* sy);
void WorldToScreen(double x, double y, double z, double* sx, double* sy);

}  // namespace calvora
