// Copying a picture with one colour left out.
#pragma once
#include "core/zone.h"
#include "platform/surfaces/surface.h"

namespace calvora {

// Copies the source rectangle (sx, sy, sw, sh) onto the destination rectangle (x, y, w, h),
// stretched by taking the nearest source pixel, and leaves the destination as it is where
// the source has the transparent colour (its red, green and blue). Source and destination
// may be the same surface. The destination is left in the copy raster mode.
void TransparentStretchCopy(platform::Surface& destination, int x, int y, int w, int h,
                            platform::Surface& source, int sx, int sy, int sw, int sh,
                            platform::Rgba transparent);

}  // namespace calvora
