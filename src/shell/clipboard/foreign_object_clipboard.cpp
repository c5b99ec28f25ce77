// A foreign picture's way to and from the clipboard: our own pictures go as their metafile
// (which keeps the expression they show) and as a PNG for other programs; a paste takes our
// metafile back, else the image another program offered.
#include <cstring>

#include "platform/windows/clipboard.h"
#include "ports/ports/packed_dib.h"
#include "ports/writers/png_writer.h"
#include "ports/metafiles/wmf_player.h"
#include "shell/clipboard/clipboard.h"
#include "shell/clipboard/foreign_object.h"

namespace calvora {
namespace {

constexpr char kEncodingMark[] = "]|Expr|[";

// The text of the metafile's first encoding comment ("" when it has none).
std::string EncodingCommentText(const EnhMetafile& emf) {
  const std::string bytes(emf.begin(), emf.end());
  const std::size_t at = bytes.find(kEncodingMark);
  if (at == std::string::npos) return {};
  const std::size_t end = bytes.find('\0', at);
  return bytes.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The bitmap's 0x00RRGGBB words as opaque red, green, blue, alpha bytes.
std::vector<std::uint8_t> RgbaRows(const platform::Bitmap& bitmap) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(bitmap.width()) * bitmap.height() * 4);
  std::size_t k = 0;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      const Rgba c = bitmap.pixel(x, y);
      out[k++] = c.r;
      out[k++] = c.g;
      out[k++] = c.b;
      out[k++] = 255;
    }
  }
  return out;
}

std::vector<std::uint8_t> Offered(const char* mimeType) {
  auto data = platform::Clipboard().data(mimeType);
  return data ? std::vector<std::uint8_t>(data->begin(), data->end()) : std::vector<std::uint8_t>{};
}

// A Windows metafile file as a metafile picture: anisotropic, no extents (the file's own box).
EnhMetafile FromWindowsMetafile(const std::vector<std::uint8_t>& wmf) {
  if (wmf.empty()) return {};
  std::vector<std::uint8_t> block{8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  block.insert(block.end(), wmf.begin(), wmf.end());
  return MetafilePictToEnhMetafile(block);
}

PackedDib OfferedDib() {
  PackedDib dib = BmpFileToPackedDib(Offered("image/bmp"));
  if (!dib.empty()) return dib;
  std::unique_ptr<platform::Bitmap> image = platform::Clipboard().image();
  return image ? BitmapToPackedDib(*image, 0) : PackedDib{};
}

}  // namespace

void ReadUfoFromClipboard(WinUfo& picture) {
  picture.clearPictures();
  EnhMetafile emf = CopyEnhMetafile(Offered(kMimeMetafile));
  if (emf.empty()) emf = CopyEnhMetafile(Offered("image/emf"));
  if (emf.empty()) emf = FromWindowsMetafile(Offered("image/x-wmf"));
  PackedDib dib;
  if (emf.empty()) dib = OfferedDib();
  picture.setPictures(&emf, &dib);
}

void PutUfoOnClipboard(WinUfo& picture, int copyKind) {
  const EnhMetafile& metafile = picture.metafile();
  if (copyKind != kCopyPicture || metafile.empty()) return;
  PutClipboardData(ClipKind::kMetafile, std::string(metafile.begin(), metafile.end()));
  std::unique_ptr<platform::Bitmap> bitmap = RenderUfoBitmap(picture, UfoReferenceDpi());
  if (!bitmap || !bitmap->isValid() || bitmap->width() <= 0 || bitmap->height() <= 0) return;
  const std::vector<std::uint8_t> rows = RgbaRows(*bitmap);
  const std::vector<std::uint8_t> png = WritePngWithExpr(rows.data(), bitmap->width(), bitmap->height(),
                                                         bitmap->width() * 4, EncodingCommentText(metafile), true);
  PutClipboardData(ClipKind::kPng, std::string(png.begin(), png.end()));
}

}  // namespace calvora
