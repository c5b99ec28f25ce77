// Reading the pixmap text format the program's bitmap resources are kept in: a C array of
// strings, the first "width height colours characters-per-pixel", then one string per
// colour ("<key> c #RRGGBB", or "None" for a transparent pixel), then one string per row.
#pragma once
#include <memory>
#include <string_view>

#include "platform/surfaces/bitmap.h"

namespace calvora {

// The picture the text holds (transparent pixels white), or null when the text is not a
// well-formed picture: a bad header, an unknown colour key, a short row or too few rows.
std::unique_ptr<platform::Bitmap> ParseXpm(std::string_view text);

}  // namespace calvora
