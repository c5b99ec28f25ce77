// The plot items a dropped graph gives the graph it was dropped onto.
#pragma once
#include "core/handle.h"

namespace calvora {

// Copies the curve, surface, contour, scatter, vector-field and tag items of `from` to the
// end of `to`, a tag with the items of its subtree (text items copied by copyText). Between
// a 2-D and a 3-D graph the bound constants left, right, bottom, top and west, east, south,
// north trade places and each point gains a zero third coordinate or loses its third.
void CopyGraphItems(ObjHandle from, ObjHandle to, ObjHandle (*copyText)(ObjHandle));

}  // namespace calvora
