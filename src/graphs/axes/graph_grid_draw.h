// Drawing grid lines: the ticks of the stepped range give one line each; every line is
// traced over the traced range like a curve, major lines (on the tens of the tick step, or
// whole decades) in the item's pen and minor lines lighter or thinner. The graph must be
// prepared (PrepareGraph) first. The 3-D depth sort uses the same ticks and line preparation.
#pragma once
#include "core/handle.h"
#include "graphs/scales/tick_range.h"
#include "ports/ports/color.h"

namespace calvora {

struct GraphDrawContext;
struct GridLinesStyle;

// Whether the line at tick value t is minor, for the tick step and the tick kind of the
// range: linear ticks are major on every tenth step, decade ticks on every tenth decade
// step, other logarithmic ticks on whole powers of ten.
bool IsMinorGridLine(double t, double step, int kind);

struct GridLinePen {
  Rgba colour;
  int style = 1;
};
// The pen of a major or minor line. On a one-bit screen (unless a picture or PostScript copy
// is being drawn) the default foreground in the grid styles; otherwise the item's colour and
// line style, a minor normal line lightened on a one-pixel pen (the context's line width)
// and drawn as a hairline on a wider one.
GridLinePen GridPenFor(const GraphDrawContext& ctx, const GridLinesStyle& style, bool minor);

// The ticks of a grid-lines item for one drawing: computed from the stepped range with the
// spacing, released when the object ends (also when a message is raised). An item whose
// ranges or spacing still hold '?', or whose traced range is not an equation, has no ticks
// and raises nothing.
class GridTicks {
 public:
  explicit GridTicks(ObjHandle item);
  ~GridTicks();
  GridTicks(const GridTicks&) = delete;
  GridTicks& operator=(const GridTicks&) = delete;

  bool Drawable() const { return drawable_; }
  // Whether tick i exists (i from 0 up).
  bool Has(int i);
  // Binds the stepped variable to tick i's value and returns it.
  double Bind(int i);
  // The number of ticks.
  int Count() const;
  const AxisRange& Range() const { return ticks_; }

 private:
  AxisRange ticks_;
  bool drawable_ = false;
};

// Prepares line i of the item for the ticks (tick i bound): 809 past 500 ticks, the table
// grown to the tick count + 1 when i is outside it, a new array of 30 samples for an empty
// entry. Returns the line's pen.
GridLinePen PrepareGridLine(const GraphDrawContext& ctx, ObjHandle item, GridTicks& ticks, int i);

// Line i's array taken out of the table for sampling and put back when the scope ends, also
// when a message is raised (the sampler replaces the handle).
class GridLineScope {
 public:
  GridLineScope(ObjHandle item, int line);
  ~GridLineScope();
  GridLineScope(const GridLineScope&) = delete;
  GridLineScope& operator=(const GridLineScope&) = delete;

  ObjHandle array;

 private:
  ObjHandle item_;
  int line_;
};

// Samples and draws every line of a grid-lines item on a 2-D graph; afterwards the arrays
// past the last line are freed.
void DrawGridLines(const GraphDrawContext& ctx, ObjHandle item);

}  // namespace calvora
