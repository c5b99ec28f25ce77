#include "ports/writers/gif_writer.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ports/check_log.h"
#include "ports/ports/pixel_format.h"
#include "ports/ports/pixmap.h"

namespace calvora {
namespace {

const Rgba kRed{255, 0, 0, 255};
const Rgba kBlue{0, 0, 255, 255};
const Rgba kOdd{133, 77, 9, 255};

std::string TempGif(const char* name) { return std::string(::testing::TempDir()) + "/" + name + ".gif"; }

// A frame image whose pixel (x, y) has colour paint(x, y).
template <typename Paint>
std::unique_ptr<oPixMap> Frame(int w, int h, Paint paint) {
  std::unique_ptr<oPixMap> p(NewPixMap(Zone{0, 0, w, h, 0, 0}, 16, kFormatXrgb32));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p->bitmap()->setPixel(x, y, paint(x, y));
  return p;
}

Rgba Stripes(int x, int y) { return x == 0 ? kRed : (y == 0 ? kBlue : kOdd); }

struct GifDeleter {
  void operator()(GifFileType* g) const {
    int error = 0;
    DGifCloseFile(g, &error);
  }
};
using ReadGif = std::unique_ptr<GifFileType, GifDeleter>;

ReadGif Slurp(const std::string& path) {
  int error = 0;
  ReadGif gif(DGifOpenFileName(path.c_str(), &error));
  if (gif && DGifSlurp(gif.get()) != GIF_OK) gif.reset();
  return gif;
}

Rgba PixelOf(const GifFileType* gif, int image, int x, int y) {
  const SavedImage& s = gif->SavedImages[image];
  const ColorMapObject* map = s.ImageDesc.ColorMap ? s.ImageDesc.ColorMap : gif->SColorMap;
  const GifColorType c = map->Colors[s.RasterBits[y * s.ImageDesc.Width + x]];
  return Rgba{c.Red, c.Green, c.Blue, 255};
}

// The delay of a frame in hundredths, or -1 when it carries no control block.
int DelayOf(GifFileType* gif, int image) {
  GraphicsControlBlock gcb;
  if (DGifSavedExtensionToGCB(gif, image, &gcb) != GIF_OK) return -1;
  return gcb.DelayTime;
}

// The loop count of the looping block before the first frame, or -1 when there is none.
int LoopsOf(const GifFileType* gif) {
  const SavedImage& first = gif->SavedImages[0];
  for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
    const ExtensionBlock& b = first.ExtensionBlocks[i];
    if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
        std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0) {
      const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
      if (data.ByteCount != 3 || data.Bytes[0] != 1) return -2;
      return data.Bytes[1] | (data.Bytes[2] << 8);
    }
  }
  return -1;
}

struct Writer {
  oGifEncoder gif;
  Writer(const std::string& path, int w, int h, float rate) {
    EXPECT_TRUE(gif.setFileName(path));
    EXPECT_TRUE(gif.setSize(w, h));
    gif.setFrameRate(rate);
    gif.setColourCount(256);
  }
  void frames(int count, int w, int h) {
    auto image = Frame(w, h, Stripes);
    for (int i = 0; i < count; ++i) ASSERT_EQ(gif.addFrame(*image), 1) << i;
  }
};

TEST(GifWriter, SinglePictureReadsBackWithItsSizePaletteAndPixels) {
  const std::string path = TempGif("single");
  Writer w(path, 5, 3, 0);
  w.gif.setComment("Calvora Zeziv");
  ASSERT_EQ(w.gif.begin(), 1);
  w.frames(1, 5, 3);
  ASSERT_EQ(w.gif.finish(), 1);

  ReadGif gif = Slurp(path);
  ASSERT_TRUE(gif);
  EXPECT_EQ(gif->SWidth, 5);
  EXPECT_EQ(gif->SHeight, 3);
  EXPECT_EQ(gif->SColorResolution, 8);
  ASSERT_EQ(gif->ImageCount, 1);
  ASSERT_NE(gif->SavedImages[0].ImageDesc.ColorMap, nullptr);
  EXPECT_EQ(gif->SavedImages[0].ImageDesc.ColorMap->ColorCount, 256);
  EXPECT_EQ(gif->SavedImages[0].ImageDesc.Width, 5);
  // The palette holds the frame's three colours exactly, the first three entries in the order
  // of their 15-bit cells; the rest is black.
  const GifColorType* c = gif->SavedImages[0].ImageDesc.ColorMap->Colors;
  EXPECT_EQ(c[0].Blue, 255);
  EXPECT_EQ(c[1].Red, 133);
  EXPECT_EQ(c[1].Green, 77);
  EXPECT_EQ(c[2].Red, 255);
  EXPECT_EQ(c[3].Red + c[3].Green + c[3].Blue, 0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(PixelOf(gif.get(), 0, x, y), Stripes(x, y)) << x << "," << y;
  EXPECT_EQ(DelayOf(gif.get(), 0), -1);
  ASSERT_EQ(gif->ExtensionBlockCount, 1);  // the comment after the last frame
  EXPECT_EQ(gif->ExtensionBlocks[0].Function, COMMENT_EXT_FUNC_CODE);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(gif->ExtensionBlocks[0].Bytes), gif->ExtensionBlocks[0].ByteCount),
            "Calvora Zeziv");
  std::remove(path.c_str());
}

TEST(GifWriter, AnimationDelaysCarryTheFractionOfAHundredth) {
  struct Case {
    float rate;
    std::vector<int> delays;  // per frame; -1: no control block
  } cases[] = {
      // The first frame has the animation's delay like every other frame.
      {10, {10, 10, 10, 10}},
      {3, {33, 33, 33, 34, 33, 33, 34, 33, 33}},
      {0, {-1, -1, -1}},
  };
  for (const Case& c : cases) {
    const std::string path = TempGif("delays");
    Writer w(path, 4, 2, c.rate);
    ASSERT_EQ(w.gif.begin(), 1);
    w.frames(static_cast<int>(c.delays.size()), 4, 2);
    ASSERT_EQ(w.gif.finish(), 1);
    ReadGif gif = Slurp(path);
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->ImageCount, static_cast<int>(c.delays.size()));
    std::vector<int> got;
    for (int i = 0; i < gif->ImageCount; ++i) got.push_back(DelayOf(gif.get(), i));
    EXPECT_EQ(got, c.delays) << "rate " << c.rate;
    EXPECT_EQ(LoopsOf(gif.get()), 65535);
    for (int i = 0; i < gif->ImageCount; ++i) EXPECT_EQ(PixelOf(gif.get(), i, 0, 1), kRed);
    std::remove(path.c_str());
  }
}

TEST(GifWriter, LoopBlockOnlyForMoreThanOneLoop) {
  for (int loops : {1, 2, 65535}) {
    const std::string path = TempGif("loops");
    Writer w(path, 2, 2, 10);
    w.gif.setLoopCount(loops);
    ASSERT_EQ(w.gif.begin(), 1);
    w.frames(2, 2, 2);
    ASSERT_EQ(w.gif.finish(), 1);
    ReadGif gif = Slurp(path);
    ASSERT_TRUE(gif);
    EXPECT_EQ(LoopsOf(gif.get()), loops == 1 ? -1 : loops);
    std::remove(path.c_str());
  }
}

TEST(GifWriter, SetDelayRoundsToHundredthsAndDelaysTheNextFrame) {
  oGifEncoder gif;
  EXPECT_EQ(gif.setDelay(44), 1);
  EXPECT_EQ(gif.delay(), 4);
  gif.setDelay(45);
  EXPECT_EQ(gif.delay(), 5);

  const std::string path = TempGif("setdelay");
  Writer w(path, 2, 2, 0);
  ASSERT_EQ(w.gif.begin(), 1);
  w.frames(1, 2, 2);
  w.gif.setDelay(250);
  w.frames(2, 2, 2);  // the second frame takes 25; with no rate the third has none
  ASSERT_EQ(w.gif.finish(), 1);
  ReadGif read = Slurp(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(DelayOf(read.get(), 1), 25);
  EXPECT_EQ(DelayOf(read.get(), 2), -1);
  std::remove(path.c_str());
}

TEST(GifWriter, FewerColoursGiveASmallerTable) {
  const std::string path = TempGif("colours");
  Writer w(path, 16, 4, 0);
  w.gif.setColourCount(3);  // tables hold a power of two: 4 entries, 3 used
  EXPECT_EQ(w.gif.colourCount(), 3);
  ASSERT_EQ(w.gif.begin(), 1);
  auto image = Frame(16, 4, [](int x, int y) {
    return Rgba{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 60), 90, 255};
  });
  ASSERT_EQ(w.gif.addFrame(*image), 1);
  ASSERT_EQ(w.gif.finish(), 1);
  ReadGif gif = Slurp(path);
  ASSERT_TRUE(gif);
  const SavedImage& s = gif->SavedImages[0];
  EXPECT_EQ(s.ImageDesc.ColorMap->ColorCount, 4);
  for (int i = 0; i < 16 * 4; ++i) EXPECT_LT(s.RasterBits[i], 3);
  std::remove(path.c_str());
}

TEST(GifWriter, FrameOfAnotherSizeIsCutOrFilledWithWhite) {
  const std::string path = TempGif("sizes");
  Writer w(path, 4, 3, 10);
  ASSERT_EQ(w.gif.begin(), 1);
  auto small = Frame(2, 2, [](int, int) { return kRed; });
  auto large = Frame(9, 9, [](int, int) { return kBlue; });
  ASSERT_EQ(w.gif.addFrame(*small), 1);
  ASSERT_EQ(w.gif.addFrame(*large), 1);
  auto placed = Frame(4, 3, Stripes);  // an image whose frame does not start at the origin
  placed->placeAt(100, 50);
  ASSERT_EQ(w.gif.addFrame(*placed), 1);
  ASSERT_EQ(w.gif.finish(), 1);
  ReadGif gif = Slurp(path);
  ASSERT_TRUE(gif);
  EXPECT_EQ(PixelOf(gif.get(), 0, 1, 1), kRed);
  EXPECT_EQ(PixelOf(gif.get(), 0, 3, 2), kOpaqueWhite);
  EXPECT_EQ(PixelOf(gif.get(), 1, 3, 2), kBlue);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelOf(gif.get(), 2, x, y), Stripes(x, y)) << x << "," << y;
  std::remove(path.c_str());
}

TEST(GifWriter, LibraryFailuresComeBackNegated) {
  auto image = Frame(2, 2, Stripes);
  {
    oGifEncoder gif;
    gif.setFileName("/nonexistent-folder/x.gif");
    gif.setSize(2, 2);
    EXPECT_EQ(gif.begin(), -E_GIF_ERR_OPEN_FAILED);
    EXPECT_EQ(gif.addFrame(*image), -E_GIF_ERR_NOT_WRITEABLE);  // no file is open
    EXPECT_EQ(gif.finish(), 1);
  }
  {  // a device that takes no bytes: the close reports the failure
    oGifEncoder gif;
    gif.setFileName("/dev/full");
    gif.setSize(2, 2);
    ASSERT_EQ(gif.begin(), 1);
    EXPECT_EQ(gif.addFrame(*image), 1);  // the bytes wait in the stream's buffer
    EXPECT_EQ(gif.finish(), -E_GIF_ERR_CLOSE_FAILED);
  }
}

TEST(GifWriter, MissingSettingsReportChecks) {
  testing::CheckLog log;
  oGifEncoder gif;
  EXPECT_FALSE(gif.setSize(0, 5));
  EXPECT_FALSE(gif.setSize(3, -1));
  EXPECT_FALSE(gif.setFileName(""));
  EXPECT_EQ(log.all(), (std::vector<std::string>{"width > 0", "height > 0", "fn"}));
  const std::string path = TempGif("nosize");
  gif.setFileName(path);
  ASSERT_EQ(gif.begin(), 1);
  auto image = Frame(2, 2, Stripes);
  EXPECT_EQ(gif.addFrame(*image), -E_GIF_ERR_DATA_TOO_BIG);  // height not set: nothing written
  EXPECT_EQ(log.all().back(), "mHeight");
  gif.finish();
  std::remove(path.c_str());
}

}  // namespace
}  // namespace calvora
