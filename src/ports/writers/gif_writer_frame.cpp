// GIF writer: one frame, quantized to a colour table of its own.
#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/errors.h"
#include "ports/writers/gif_writer.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/pixmap.h"

namespace calvora {

namespace {

constexpr int kLargestSide = 65535;  // GIF sizes are 16 bits

struct MapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapDeleter>;

// giflib's tables hold a power of two of at least two entries.
int MapSizeFor(int colours) {
  int size = 2;
  while (size < colours) size *= 2;
  return size;
}

ColourMap MakeColourMap(const CQuantizer& quantizer, int colours) {
  std::vector<GifColorType> entries(static_cast<std::size_t>(MapSizeFor(colours)), GifColorType{0, 0, 0});
  std::vector<std::uint8_t> rgb(3 * CQuantizer::kMaxColours);
  const int n = quantizer.fillPalette(rgb.data());
  for (int i = 0; i < n; ++i) entries[i] = GifColorType{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
  return ColourMap(GifMakeMapObject(static_cast<int>(entries.size()), entries.data()));
}

}  // namespace

int oGifEncoder::addFrame(oPixMap& frame) {
  if (fileName_.empty()) CALVORA_INTERNAL_CHECK("strlen(mFileName.get_Cname()) != 0");
  if (width_ <= 0) CALVORA_INTERNAL_CHECK("mWidth");
  if (height_ <= 0) CALVORA_INTERNAL_CHECK("mHeight");
  if (!gif_) return -E_GIF_ERR_NOT_WRITEABLE;
  if (width_ <= 0 || height_ <= 0 || width_ > kLargestSide || height_ > kLargestSide)
    return -E_GIF_ERR_DATA_TOO_BIG;

  // The frame is copied into pixels of the writer's own size, so that a frame image of another
  // size is cut or filled with the background rather than read beyond its end.
  const Zone zone{frame.frame.left, frame.frame.top, frame.frame.left + width_,
                  frame.frame.top + height_, 0, 0};
  std::unique_ptr<oPixMap> pixels(NewPixMap(zone, frame.scale, kFormatXrgbBytes));
  pixels->eraseZone(zone);
  pixels->restorePix(zone.left, zone.top, &frame);
  int stride = 0;
  std::uint8_t* bits = pixels->getBits(&stride);
  if (!SameFormat(pixels->pixelFormat, kFormatXrgbBytes)) CALVORA_INTERNAL_CHECK("occIsSameFormat(colorCap, occGIF)");
  if (!bits || !SameFormat(pixels->pixelFormat, kFormatXrgbBytes) ||
      !quantizer_->quantize(width_, height_, 32, stride, bits))
    return -E_GIF_ERR_NOT_ENOUGH_MEM;

  ColourMap map = MakeColourMap(*quantizer_, colourCount_);
  if (!map) return -E_GIF_ERR_NOT_ENOUGH_MEM;
  int result = 1;
  if (!screenWritten_) result = writeScreen(map.get());
  // Every frame, the first included, carries the delay current before it: a first frame
  // without one would flash past while the others stay up for the animation's delay.
  if (result == 1 && delay_ != 0) {
    result = writeDelay();
    advanceDelay();
  }
  if (result == 1) result = writeImage(map.get());
  pixels->setBits(bits, false);
  return result;
}

int oGifEncoder::writeScreen(ColorMapObject* map) {
  EGifSetGifVersion(gif_, true);  // the control, comment and looping blocks are GIF89a
  if (EGifPutScreenDesc(gif_, width_, height_, GifBitSize(map->ColorCount), 0, map) == GIF_ERROR)
    return libraryError();
  if (loopCount_ > 1) {
    const int result = writeLoopBlock();
    if (result != 1) return result;
  }
  screenWritten_ = true;
  return 1;
}

// The application block "NETSCAPE2.0" with the loop count, low byte first.
int oGifEncoder::writeLoopBlock() {
  static const char kName[] = "NETSCAPE2.0";
  const unsigned char loops[3] = {1, static_cast<unsigned char>(loopCount_ & 0xFF),
                                  static_cast<unsigned char>(loopCount_ >> 8)};
  if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif_, 11, kName) == GIF_ERROR ||
      EGifPutExtensionBlock(gif_, 3, loops) == GIF_ERROR || EGifPutExtensionTrailer(gif_) == GIF_ERROR)
    return libraryError();
  return 1;
}

// The graphic control block: no flags, the delay low byte first, transparent index 0 (unused).
int oGifEncoder::writeDelay() {
  const unsigned char block[4] = {0, static_cast<unsigned char>(delay_ & 0xFF),
                                  static_cast<unsigned char>(delay_ >> 8), 0};
  if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, block) == GIF_ERROR) return libraryError();
  return 1;
}

int oGifEncoder::writeImage(ColorMapObject* map) {
  if (EGifPutImageDesc(gif_, 0, 0, width_, height_, false, map) == GIF_ERROR) return libraryError();
  const std::vector<std::uint8_t>& index = quantizer_->indexImage();
  std::vector<GifPixelType> line(static_cast<std::size_t>(width_));  // the library masks it in place
  for (int r = 0; r < height_; ++r) {
    const int y = rowsFromTop_ ? r : height_ - 1 - r;
    std::copy_n(index.begin() + static_cast<std::ptrdiff_t>(y) * width_, width_, line.begin());
    if (EGifPutLine(gif_, line.data(), width_) == GIF_ERROR) return libraryError();
  }
  return 1;
}

}  // namespace calvora
