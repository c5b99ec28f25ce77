// Which part of a graph item lies under the pointer, for hover help: the control strip's
// buttons and the resize corner, the orientation corner of 3-D graphs, the item's icon, the
// plot area (where a drag pans, turns or, with the scalpel armed, cuts) and the sections
// below the frame (the animation sentence, the boundaries, the plot items).
#pragma once
#include "core/handle.h"
#include "core/zone.h"

namespace calvora {

// Cursor kinds over a graph.
inline constexpr int kGraphCursorPlot = 6;
inline constexpr int kGraphCursorScalpel = 7;
inline constexpr int kGraphCursorScalpelSticky = 8;

// Help texts of a graph's parts.
inline constexpr int kHelpGraphZoomIn = 414;  // then 415 zoom out, 416 resolution, 417 details
inline constexpr int kHelpGraphResize = 418;
inline constexpr int kHelpGraphOrientation = 419;
inline constexpr int kHelpGraphScalpel = 420;
inline constexpr int kHelpGraphBounds = 421;
inline constexpr int kHelpGraphAnimation = 422;
inline constexpr int kHelpGraphPlots = 423;
inline constexpr int kHelpGraphIcon = 391;

// The point and the zone in view coordinates. The kind, help and zone are replaced where a
// part of the graph says more than the item's own help; help is left as it is over the
// plot area (unless the scalpel is armed) and over the strip between its buttons.
void WhereInGraph(ObjHandle graph, Point p, int* kind, int* help, Zone* zone);

}  // namespace calvora
