// Pictures of the selection: the box the selected items cover, and the current notebook
// drawn into a picture port (an enhanced metafile) or a PostScript port over that box, with
// the selection highlight and the selection itself put aside while it draws.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/zone.h"

namespace calvora {

// The union of the boxes of the selected parts in notebook coordinates: a parenthesis node
// counts as its operand, with several entries a part counts as its item, and an item that
// is not collapsed brings the shown items of its outline subtree.
Zone SelectionBounds();
// The recorded picture of the selection's box widened by two scale units on every side;
// empty without a selection. Raises 855 for a locked notebook, 624 when no port can be made.
std::vector<std::uint8_t> RecordSelectionPicture();
// The selection as an EPS document whose header names the notebook's fonts; empty without
// a selection. Raises 855 when locked.
std::string SelectionPostScript();
// The PostScript output's font list made the current notebook's: the fonts of its display
// settings, then the fonts of every measured text item under its root.
void CollectNotebookPSFonts();

}  // namespace calvora
