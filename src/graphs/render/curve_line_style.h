// The pens of plot lines: every curve, axis, grid line and contour line starts its line here
// in the width and pattern of its line style; dotted rules are drawn here too.
#pragma once
#include "ports/ports/color.h"

namespace calvora {

struct GraphDrawContext;

// Starts a line on the context's port in the style's width (from the context's dot unit)
// and pattern, in copy mode. An unknown style reports an internal check and starts no line;
// false then.
bool gStartCurve(const GraphDrawContext& ctx, const Rgba& colour, int style);

// A horizontal dotted line on the context's port: dots 5 apart from x over length, in the
// port's foreground colour, 2U wide.
void DrawDottedLine(const GraphDrawContext& ctx, int y, int x, int length);

}  // namespace calvora
