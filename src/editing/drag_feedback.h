// The outline a drag shows while the mouse moves (the dragged selection, the zone an item
// would be dropped into): a region whose border is inverted on the active view. Drawing it
// twice erases it, so it never needs a repaint.
#pragma once
#include <vector>

#include "core/zone.h"

namespace calvora {

// Erases the outline shown and empties the region.
void ClearDragFeedback();
// Exclusive-ors a rectangle into the region and shows the new outline.
void XorDragFeedback(const Zone& zone);
// The rectangles exclusive-ored in since the last clear (what the outline is made of).
const std::vector<Zone>& DragFeedbackZones();

}  // namespace calvora
