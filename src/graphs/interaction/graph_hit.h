// Which part of a graph item lies under a point: the cursor the view shows there, the help
// text of the hover help and the zone both hold for. The frame has its control strip on the
// right (the resize corner, the four buttons), the statement icon and, in 3-D, the
// orientation icon on the left, and the plot area in between; below it lie the animation
// sentence and the details.
#pragma once
#include "core/handle.h"
#include "core/zone.h"

namespace calvora {

// Cursors of the plot area.
inline constexpr int kGraphCursorArrow = 0;
inline constexpr int kGraphCursorPlot = 6;          // drag to turn or pan
inline constexpr int kGraphCursorScalpel = 7;
inline constexpr int kGraphCursorScalpelSticky = 8;  // armed with its undo entry saved

// Help texts of the parts.
inline constexpr int kHelpStatementIcon = 391;
inline constexpr int kHelpZoomIn = 414;  // then 415 zoom out, 416 resolution, 417 details
inline constexpr int kHelpResize = 418;
inline constexpr int kHelpOrientation = 419;
inline constexpr int kHelpScalpel = 420;
inline constexpr int kHelpBounds = 421;
inline constexpr int kHelpSentence = 422;
inline constexpr int kHelpDetails = 423;

// The point and the zone in absolute port coordinates; `help` keeps its value where the
// part has no text of its own.
void WhereInGraph(ObjHandle graph, Point p, int* cursor, int* help, Zone* zone);

}  // namespace calvora
