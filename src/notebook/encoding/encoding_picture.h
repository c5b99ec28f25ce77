// The picture data of a foreign object inside the display-object encoding: blocks of text
// or ASCII85 between separator comments, ended by '9'.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace calvora {

class WinUfo;
class oIStream;
class oOStream;

struct PictureWriteOptions {
  std::string separator;  // '|', the line prefix, '|' ("||" without a prefix)
  bool includeBitmaps = true;
  bool includeObjectData = true;
};

// Writes the header block, the PNG block (when asked and the picture has pixels), the
// enhanced-metafile block (when asked and the picture has one) and the end tag.
void WritePictureData(oOStream& out, WinUfo& picture, const PictureWriteOptions& options);
// Reads the blocks up to the end tag into a new picture; a picture whose only data cannot
// be shown here (an old metafile) becomes a blank placeholder of the header's size. No
// picture data at all, or damaged data, raises 636.
WinUfo* ReadPictureData(oIStream& in);

// ASCII85 words of five characters from '!' upwards (no 'z' shortcut); `bigEndian` packs
// the bytes of each word highest first.
std::string Ascii85Encode(const std::vector<std::uint8_t>& bytes, bool bigEndian, const std::string& separator);

// PNG in memory: 8-bit RGB from red, green, blue bytes; and back to RGBA bytes. The reader
// refuses (false) anything but 8-bit RGB or RGBA of exactly the given size.
std::vector<std::uint8_t> EncodeRgbPng(const std::vector<std::uint8_t>& rgb, int width, int height);
bool DecodeRgbPng(const std::vector<std::uint8_t>& png, int width, int height, std::vector<std::uint8_t>* rgba);

}  // namespace calvora
