// The colour table of a device-independent bitmap, from its header (little-endian bytes:
// a 12-byte core header or a 40-byte or longer info header).
#pragma once
#include <cstddef>

namespace calvora {

// 2, 16 or 256 for 1, 4 or 8 bits per pixel (an info header's non-zero colours-used field
// wins), else 0. `size` is the number of bytes readable at header.
unsigned DibColorCount(const unsigned char* header, std::size_t size);
// The colour table's bytes: 3 per colour for a core header, 4 otherwise.
unsigned DibColorTableSize(const unsigned char* header, std::size_t size);

}  // namespace calvora
