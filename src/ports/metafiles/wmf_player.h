// Windows metafiles (16-bit records) of older pictures, turned into enhanced metafiles by
// playing them onto the enhanced-metafile recorder. The common records are played: mapping,
// pens, solid brushes, fonts, lines, rectangles, ellipses, polygons, text and bitmaps.
#pragma once
#include <cstdint>
#include <vector>

namespace calvora {

// Mapping modes of a metafile picture.
inline constexpr int kMmText = 1;
inline constexpr int kMmIsotropic = 7;
inline constexpr int kMmAnisotropic = 8;

// The metafile's bits (a placeable header in front is allowed) played at a size in pixels
// derived from the extents (HIMETRIC when positive, else the metafile's window); empty when
// the bits are no metafile.
std::vector<std::uint8_t> WindowsMetafileToEnhMetafile(const std::vector<std::uint8_t>& bits,
                                                       int mappingMode, int xExt, int yExt);

// A metafile picture block (a 12-byte header of mapping mode, x extent and y extent, then
// the metafile's bits) as an enhanced metafile; empty when it can't be converted.
std::vector<std::uint8_t> MetafilePictToEnhMetafile(const std::vector<std::uint8_t>& block);

}  // namespace calvora
