// Picture data inside the display-object encoding: a header block, a PNG of the picture's
// pixels and the picture's own enhanced metafile, each as printable text.
#include "notebook/encoding/encoding_picture.h"

#include <png.h>

#include <cstring>
#include <memory>

#include "core/errors.h"
#include "core/io/stream.h"
#include "core/io/stream_memory.h"
#include "display/objects/foreign_object.h"
#include "message_numbers.h"
#include "platform/surfaces/bitmap.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/packed_dib.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/pixmap.h"

namespace calvora {

namespace {

constexpr int kLineChars = 60;
constexpr int kWordsPerLine = 12;
// A picture's data may hold at most this many bytes (a generous screenful of pixels).
constexpr std::int32_t kMostPictureBytes = 64 << 20;

[[noreturn]] void Bad() { RaiseError(kMsgNotebookDataError); }

std::string IntText(std::initializer_list<std::int32_t> values) {
  std::string out;
  for (std::int32_t v : values) {
    auto sink = NewOMemoryStream(16);
    sink->writeInt(v);
    out += sink->detach();
  }
  return out;
}

void TextBlock(oOStream& out, char tag, const std::string& text, const std::string& sep) {
  out.writeString(sep.c_str());
  out.writeChar(tag);
  out.writeInt(static_cast<std::int32_t>(text.size()));
  out.writeInt(static_cast<std::int32_t>(text.size()));
  out.writeString(sep.c_str());
  for (std::size_t i = 0; i < text.size(); i += kLineChars) {
    if (i > 0) out.writeString(sep.c_str());
    out.write(text.data() + i, std::min<std::size_t>(kLineChars, text.size() - i));
  }
}

void Ascii85Block(oOStream& out, char tag, const std::vector<std::uint8_t>& bytes, bool bigEndian,
                  const std::string& sep) {
  const std::string body = Ascii85Encode(bytes, bigEndian, sep);
  const auto words = static_cast<std::int32_t>((bytes.size() + 3) / 4);
  out.writeString(sep.c_str());
  out.writeChar(tag);
  out.writeInt(5 * words);
  out.writeInt(static_cast<std::int32_t>(bytes.size()));
  out.writeString(sep.c_str());
  out.write(body.data(), body.size());
}

// The picture's pixels: its DIB, its cached bitmap, or its metafile drawn into a pixmap.
std::unique_ptr<platform::Bitmap> PicturePixels(WinUfo& picture, int width, int height) {
  if (!picture.dib().empty())
    if (auto b = PackedDibToBitmap(picture.dib())) return b;
  if (picture.bitmap()) return std::make_unique<platform::Bitmap>(*picture.bitmap());
  if (width < 1 || height < 1 || static_cast<std::int64_t>(width) * height > MaxPicturePixels()) return nullptr;
  std::unique_ptr<platform::Bitmap> result;
  RunGuarded([&] {
    const Zone frame{0, 0, width, height, 0, 0};
    std::unique_ptr<oPixMap> image(NewPixMap(frame, Display().screenScale, kFormatScreen));
    image->eraseZone(frame);
    picture.draw(*image, 0, 0);
    if (image->bitmap()) result = std::make_unique<platform::Bitmap>(*image->bitmap());
  });
  ClearErrorFlag();
  return result;
}

std::vector<std::uint8_t> RgbBytes(const platform::Bitmap& b) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(b.width()) * b.height() * 3);
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      const platform::Rgba p = b.pixel(x, y);
      rgb.insert(rgb.end(), {p.r, p.g, p.b});
    }
  return rgb;
}

// ---- Reading.

class PictureReader {
 public:
  explicit PictureReader(oIStream& in) : in_(in) {}
  WinUfo* read();

 private:
  int next() {
    const int c = in_.getChar();
    if (c < 0) Bad();
    return c;
  }
  // The next character that is not inside a comment.
  int nextOutsideComments() {
    for (;;) {
      const int c = next();
      if (c != '|') return c;
      in_.skipTo('|');
    }
  }
  std::string textBlock(std::int32_t count);
  std::vector<std::uint8_t> ascii85Block(std::int32_t chars, std::int32_t bytes, bool bigEndian);
  void header(const std::string& text);
  void png(const std::vector<std::uint8_t>& bytes);
  void take(std::unique_ptr<WinUfo> p) {
    if (!picture_) picture_ = std::move(p);
  }

  oIStream& in_;
  int width_ = 0, height_ = 0;
  bool placeholder_ = false;
  std::unique_ptr<WinUfo> picture_;
};

std::string PictureReader::textBlock(std::int32_t count) {
  std::string text;
  for (std::int32_t i = 0; i < count; ++i) text.push_back(static_cast<char>(nextOutsideComments()));
  return text;
}

std::vector<std::uint8_t> PictureReader::ascii85Block(std::int32_t chars, std::int32_t bytes, bool bigEndian) {
  if (chars < 0 || chars % 5 != 0 || bytes < 0 || bytes > kMostPictureBytes || bytes > chars / 5 * 4 ||
      bytes <= chars / 5 * 4 - 4)
    Bad();
  std::vector<std::uint8_t> out;
  for (std::int32_t w = 0; w < chars / 5; ++w) {
    int c = nextOutsideComments();
    while (c < '!' || c > 'y') c = nextOutsideComments();
    std::uint64_t v = 0;
    for (int k = 0; k < 5; ++k) {
      if (k > 0) c = next();
      if (c < '!' || c > 'u') Bad();
      v = v * 85 + static_cast<std::uint64_t>(c - '!');
    }
    if (v > 0xFFFFFFFFu) Bad();
    for (int k = 0; k < 4; ++k) {
      const int shift = bigEndian ? 24 - 8 * k : 8 * k;
      out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
  }
  out.resize(static_cast<std::size_t>(bytes));
  return out;
}

void PictureReader::header(const std::string& text) {
  auto in = NewIMemoryStream(text.data(), text.size());
  width_ = in->readInt();
  height_ = in->readInt();
  if (width_ < 1 || height_ < 1 || width_ > 32767 || height_ > 32767 ||
      static_cast<std::int64_t>(width_) * height_ > MaxPicturePixels())
    Bad();
}

void PictureReader::png(const std::vector<std::uint8_t>& bytes) {
  if (width_ < 1) Bad();  // pixels before the header
  std::vector<std::uint8_t> rgba;
  if (!DecodeRgbPng(bytes, width_, height_, &rgba)) Bad();
  platform::Bitmap b(width_, height_, platform::BitmapFormat::kRgb32);
  if (!b.isValid()) RaiseError(kMsgTooMuchMemory);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width_ + x) * 4];
      // Transparent pixels over white, as the picture stands on the page.
      auto over = [&](int c) { return static_cast<std::uint8_t>((c * p[3] + 255 * (255 - p[3]) + 127) / 255); };
      b.setPixel(x, y, platform::Rgba{over(p[0]), over(p[1]), over(p[2]), 255});
    }
  const PackedDib dib = BitmapToPackedDib(b, UfoReferenceDpi());
  auto picture = std::make_unique<WinUfo>();
  picture->setPictures(nullptr, &dib);
  take(std::move(picture));
}

WinUfo* PictureReader::read() {
  for (;;) {
    const int tag = nextOutsideComments();
    if (tag == '9') break;
    const std::int32_t chars = in_.readInt();
    const std::int32_t bytes = in_.readInt();
    if (chars < 0 || chars > 2 * kMostPictureBytes) Bad();
    switch (tag) {
      case '1': header(textBlock(chars)); break;
      case '2': textBlock(chars); placeholder_ = true; break;
      case '3': png(ascii85Block(chars, bytes, true)); break;
      case 'E': {
        std::vector<std::uint8_t> emf = ascii85Block(chars, bytes, false);
        auto picture = std::make_unique<WinUfo>();
        if (picture->setMetafile(std::move(emf))) take(std::move(picture));
        else placeholder_ = true;
        break;
      }
      case 'D': {
        const PackedDib dib = ascii85Block(chars, bytes, false);
        DibHeader h;
        if (ReadDibHeader(dib, &h) && PackedDibToBitmap(dib)) {
          auto picture = std::make_unique<WinUfo>();
          picture->setPictures(nullptr, &dib);
          take(std::move(picture));
        } else {
          placeholder_ = true;
        }
        break;
      }
      case 'M': ascii85Block(chars, bytes, false); placeholder_ = true; break;
      default:
        for (std::int32_t n = 0; n < chars;) {
          const int c = nextOutsideComments();
          if (c >= '!' && c <= '~') ++n;
        }
        break;
    }
  }
  if (!picture_ && placeholder_ && width_ > 0) {
    // Data this program cannot show (an old metafile, a device bitmap): a blank picture of
    // the size the header gives keeps the place in the text.
    platform::Bitmap blank(width_, height_, platform::BitmapFormat::kRgb32);
    if (!blank.isValid()) RaiseError(kMsgTooMuchMemory);
    const PackedDib dib = BitmapToPackedDib(blank, UfoReferenceDpi());
    picture_ = std::make_unique<WinUfo>();
    picture_->setPictures(nullptr, &dib);
  }
  if (!picture_) Bad();
  return picture_.release();
}

}  // namespace

std::string Ascii85Encode(const std::vector<std::uint8_t>& bytes, bool bigEndian, const std::string& separator) {
  std::string out;
  const std::size_t words = (bytes.size() + 3) / 4;
  for (std::size_t w = 0; w < words; ++w) {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      const std::size_t i = 4 * w + static_cast<std::size_t>(k);
      const std::uint32_t b = i < bytes.size() ? bytes[i] : 0;
      v |= b << (bigEndian ? 24 - 8 * k : 8 * k);
    }
    char digits[5];
    for (int k = 4; k >= 0; --k) {
      digits[k] = static_cast<char>('!' + v % 85);
      v /= 85;
    }
    out.append(digits, 5);
    if ((w + 1) % kWordsPerLine == 0) out += separator;
  }
  return out;
}

std::vector<std::uint8_t> EncodeRgbPng(const std::vector<std::uint8_t>& rgb, int width, int height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) return {};
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

bool DecodeRgbPng(const std::vector<std::uint8_t>& png, int width, int height, std::vector<std::uint8_t>* rgba) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return false;
  const bool rgb8 = (image.format & PNG_FORMAT_FLAG_COLOR) != 0 &&
                    (image.format & (PNG_FORMAT_FLAG_LINEAR | PNG_FORMAT_FLAG_COLORMAP)) == 0;
  if (!rgb8 || image.width != static_cast<png_uint_32>(width) || image.height != static_cast<png_uint_32>(height)) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  rgba->assign(PNG_IMAGE_SIZE(image), 0);
  const bool ok = png_image_finish_read(&image, nullptr, rgba->data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

void WritePictureData(oOStream& out, WinUfo& picture, const PictureWriteOptions& options) {
  int width = 0, height = 0;
  GetUfoSize(&picture, &width, &height, nullptr, nullptr, nullptr);
  std::unique_ptr<platform::Bitmap> pixels;
  if (options.includeBitmaps) pixels = PicturePixels(picture, width, height);
  if (pixels) width = pixels->width(), height = pixels->height();
  TextBlock(out, '1', IntText({width, height, -1, -1, -1}), options.separator);
  if (pixels) {
    const std::vector<std::uint8_t> png = EncodeRgbPng(RgbBytes(*pixels), width, height);
    if (!png.empty()) Ascii85Block(out, '3', png, true, options.separator);
  }
  if (options.includeObjectData && !picture.metafile().empty())
    Ascii85Block(out, 'E', picture.metafile(), false, options.separator);
  out.writeString(options.separator.c_str());
  out.writeChar('9');
}

WinUfo* ReadPictureData(oIStream& in) { return PictureReader(in).read(); }

}  // namespace calvora
