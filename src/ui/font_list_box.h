// The font list of the style dialogs: one entry per installed face, in face-name order, each
// showing its name in its own face.
#pragma once
#include "ports/ports/fonts.h"
#include "ui/list_box.h"

namespace calvora {

// A list box around the list control `itemId` of the current dialog with every face, the
// style's face selected (nothing when it is not installed). The caller owns the list box.
oListBox* AttachFontListBox(int itemId, const StyleRecord& style);
// Draws entry `index`: the face name two pixels in and one down, clipped to the entry, in the
// list's font with the entry's face; symbol faces are shown in the list's own font.
void FontListDrawItem(oListBox* list, int index);

}  // namespace calvora
