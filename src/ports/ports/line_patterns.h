// The 8 x 8 patterns of dotted, dashed and third-style lines, one per style and direction.
#pragma once
#include "platform/surfaces/surface.h"

namespace calvora {

// Direction class of a segment: 3 steep, 1 diagonal going up, 0 diagonal going down, 2 flat.
int SegmentDirection(int dx, int dy);
// The pattern for line style 1-3 and a direction class; resource 512 + base + direction with
// base 8 for style 1, 4 for style 2 and 12 for style 3.
int LinePatternId(int style, int direction);
const platform::Pattern8& LinePattern(int style, int direction);
// A pattern resource parsed from its text (8 rows of '#' set and '.' clear); all clear when
// it is missing.
platform::Pattern8 LoadPattern(int id);

}  // namespace calvora
