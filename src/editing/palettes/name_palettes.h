// The declared-name pages of the palette, one per class (1 constants ... 5 functions): a
// button for every declaration of the root theory with a plain name, two rows high and as
// wide as its label, and the class's button.
#pragma once

namespace calvora {

class DisplayContext;

inline constexpr int kNamePageRows = 14;
inline constexpr int kNamePageColumns = 16;

// Rebuilds the five pages of the current size mode, measuring the labels in the context.
void RebuildNamePalettes(DisplayContext& measure);

}  // namespace calvora
