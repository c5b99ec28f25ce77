// The pattern bitmaps of dotted and dashed lines, loaded on first use: index 0-15 stands for
// the bitmap resource 512 + index. Indexes 0-3 (solid lines) have no resource: all set.
#pragma once
#include "platform/surfaces/surface.h"

namespace calvora {

const platform::Pattern8& GetCachedBitmap(int index);
// The index of a line style's bitmap for a direction class 0-3: style 1 8 + direction,
// style 2 4 + direction, style 3 12 + direction, other styles the direction.
int PatternBitmap(int style, int direction);
void ClearBitmapCache();

}  // namespace calvora
