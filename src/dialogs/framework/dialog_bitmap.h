// Pictures painted by dialogs: a bitmap resource at a point given in dialog units, scaled
// from 96 dots per inch to the screen's resolution.
#pragma once
#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/surface.h"

namespace calvora {

inline constexpr int kBitmapTransparent = 1;  // white pixels leave the background showing
inline constexpr int kBitmapFramed = 2;       // a black 1-pixel frame just outside it

// Paints bitmap `bitmapId` with its top-left corner at dialog units (x, y) of the surface
// (the dialog's client area). A bitmap the loader does not have is not painted.
void DrawDlgBitmap(platform::Surface& surface, int bitmapId, int x, int y, int flags);

// Where the bitmap resources come from (borrowed; null when there is none). Without a loader
// no bitmap is painted.
using DialogBitmapLoader = const platform::Bitmap* (*)(int bitmapId);
void SetDialogBitmapLoader(DialogBitmapLoader loader);

}  // namespace calvora
