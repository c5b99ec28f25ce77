// The markers of scatter points on the context's port: filled discs and squares, and
// outlined octagons, crosses, x's, triangles, squares and diamonds, centred on the point.
#pragma once
#include "core/handle.h"
#include "core/zone.h"
#include "ports/ports/color.h"

namespace calvora {

struct GraphDrawContext;

// Draws the marker of record k of a scatter item at its screen position (nothing for a
// size of 0 or a point that cannot be shown; a single dot up to 1 pixel).
void DrawScatterPoint(const GraphDrawContext& ctx, ObjHandle item, int k);
// Draws a marker of the style and size (pixels) centred at the point; the highlight of
// filled discs is drawn on 3-D graphs.
void DrawMarker(const GraphDrawContext& ctx, int style, int size, Point at, const Rgba& colour,
                bool threeD);

}  // namespace calvora
