// Reading a PNG back with libpng's simplified reader, for the picture writers' tests.
#pragma once
#include <cstdint>
#include <vector>

namespace calvora::test {

// Decodes the PNG into RGBA bytes and its size; false when libpng cannot read it.
bool DecodePng(const std::vector<std::uint8_t>& png, int* width, int* height,
               std::vector<std::uint8_t>* rgba);

}  // namespace calvora::test
