// What the clipboard and the notebook records do with foreign objects (the pictures of
// display/objects/foreign_object.h): read them from the clipboard and put them on it, render
// them into bitmaps, and write their metafile records.
#pragma once
#include <memory>

#include "display/objects/foreign_object.h"
#include "message_numbers.h"

namespace calvora {

class oOStream;

// A new picture filled from the clipboard.
WinUfo* NewUfoFromClipboard();
// Clears the pictures and fills them from the clipboard.
void ReadUfoFromClipboard(WinUfo& picture);
// Adds the picture to the open clipboard write for a target kind (0 the picture as a
// metafile; 1 nothing).
void PutUfoOnClipboard(WinUfo& picture, int copyKind);
// The 'E' picture record, when the notebook stores metafiles and the picture draws from one.
void WriteUfoMetafileRecord(WinUfo& picture, oOStream& stream, const char* separator);
// The picture as a bitmap of the resolution (0: its own), on the window colour; null
// without a metafile, and null with a note (once) when it would be too large.
std::unique_ptr<platform::Bitmap> RenderUfoBitmap(WinUfo& picture, int dpi);
// RenderUfoBitmap as a 32-bit packed DIB at the resolution.
PackedDib RenderUfoDib(WinUfo& picture, int dpi);
// RenderUfoBitmap(0), kept as the picture's cached bitmap.
platform::Bitmap* CacheUfoBitmap(WinUfo& picture);

}  // namespace calvora
