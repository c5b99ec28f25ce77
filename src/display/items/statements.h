// Givens 'A' and conclusions 'C': the icon at the left, the expression, and for a
// conclusion either its error message in a column at its right or, when the notebook shows
// step details, the names of its steps.
#pragma once
#include "core/handle.h"
#include "display/display_context.h"
#include "ports/ports/color.h"
#include "message_numbers.h"

namespace calvora {

inline constexpr int kMsgDarkErrorColour = 779;   // the error shown in the darker colour
inline constexpr int kErrorColumnSizes = 30;      // level-1 sizes of the error column
inline constexpr Rgba kDarkErrorColour{112, 0, 32, 255};
inline constexpr Rgba kErrorColour{207, 0, 32, 255};

LayoutSize SizeStatement(DisplayContext& ctx, ObjHandle node);
void DrawStatement(DisplayContext& ctx, ObjHandle node);

// The error a conclusion shows (0 for none and for a given).
int StatementError(ObjHandle node);

}  // namespace calvora
