// The bitmap resources that dialogs paint: the pictures under resources/bitmaps/<id>.xpm,
// read once and kept for the rest of the run.
#pragma once
#include "platform/surfaces/bitmap.h"

namespace calvora {

// The picture of that id, or null when the program has none (or it does not read).
const platform::Bitmap* LoadDialogBitmap(int bitmapId);

// Makes LoadDialogBitmap the loader that DrawDlgBitmap paints from (start-up).
void InstallDialogBitmapLoader();

}  // namespace calvora
