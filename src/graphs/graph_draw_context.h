// The context every graph drawer takes: the port it draws on, the display's dot unit there,
// the graph metrics of that port, the zone the paint in progress may change and whether the
// drawing is for output. The entries that draw a graph (an image of a view, a picture, an
// animation frame, a placeholder, the turning drag's wire box, the display drawing a graph
// item) make one for the port they draw on; everything below them draws on the context's
// port and takes its pens, sizes and modes from it, so that one drawing never mixes two
// ports and no drawing state is kept between drawings.
#pragma once
#include <vector>

#include "core/zone.h"
#include "graphs/graph_metrics.h"

namespace calvora {

class oGraphPort;
class DisplayContext;

struct GraphDrawContext {
  oGraphPort& port;
  // U: the width of a dot in device units; plot lines are W = max(1, U div 2) wide and
  // hairlines max(1, W div 2).
  int dotUnit = 1;
  // The frame pens, margins and the graph font on the port.
  GraphMetrics metrics;
  // The zone the paint in progress is clipped to (an empty zone: none is set).
  Zone update{};
  // A printout, a copied picture or an exported picture is drawn: graphs render straight
  // into the port (no image, no progress bar) and no icons are drawn.
  bool copyMode = false;
  // The boxes of the tick labels and axis names drawn so far in one graph's drawing: a
  // label that would touch one of them is left out (null: labels are not spaced).
  std::vector<Zone>* labelBoxes = nullptr;

  int lineWidth() const;
  int hairlineWidth() const;
  // The port's scale in sixteenths of a device pixel per point.
  int scale() const;
};

// The context of a port: its metrics from the port's scale, the same source the measure
// pass takes its metrics from, and the dot unit given (0: the port's whole-unit scale); no
// update zone, not for output.
GraphDrawContext MakeGraphDrawContext(oGraphPort& port, int dotUnit = 0);
// The context of a port with the update zone and the output flag given.
GraphDrawContext MakeGraphDrawContext(oGraphPort& port, const Zone& update, bool copyMode);
// The context in which the display draws a graph item: its draw port, its update zone and
// its output flag (the display context must be able to draw).
GraphDrawContext MakeGraphDrawContext(const DisplayContext& display);

}  // namespace calvora
