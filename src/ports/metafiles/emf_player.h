// Plays an enhanced metafile onto a drawing surface: the picture's bounds are stretched onto
// a rectangle of the surface. The records the program's own recorder writes are played
// (mapping, pens, brushes and pattern brushes, rectangles, ellipses, arcs, polygons,
// polylines, Bezier paths, clips, bitmaps, wide text); other records are skipped.
#pragma once
#include <cstdint>
#include <vector>

#include "core/zone.h"

namespace calvora {

namespace platform {
class Surface;
}

// False when the bytes are no enhanced metafile (nothing is drawn then).
bool PlayEnhMetafile(platform::Surface& surface, const std::vector<std::uint8_t>& emf,
                     const Zone& target);

}  // namespace calvora
