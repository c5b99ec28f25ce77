// The drag state shared by the graph drags (one drag at a time), and the view they happen
// in: the active notebook view, its port, its invalidation and the graph's cached image. The
// mouse loop and the clock are the user service's; the feedback the window draws comes from
// the graphs services.
#pragma once
#include "core/handle.h"
#include "core/zone.h"

namespace calvora {

class FileView;
class oGraphPort;

struct GraphDragState {
  ObjHandle graph;
  Point start, last;
  bool moved = false;
  long long pressTime = 0;
};
GraphDragState& CurrentGraphDrag();

// The active view of the current notebook (null when none) and its drawing port.
FileView* ActiveGraphView();
oGraphPort* ActiveGraphPort();
// Invalidates a zone of the active view so that the next paint draws it.
void InvalidateActiveZone(const Zone& zone);
// The border of the graph drawn again into its cached image (nothing without one).
void RedrawBorderIntoImage(ObjHandle graph);

}  // namespace calvora
