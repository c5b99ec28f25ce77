#include "ports/writers/png_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/errors.h"
#include "support/png_decode.h"
#include "support/core_doubles.h"

namespace calvora {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Be32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

struct Chunk {
  std::string type;
  Bytes data;
};

// The chunks of a PNG file, checking the signature and every CRC.
std::vector<Chunk> Chunks(const Bytes& png) {
  static const std::uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<Chunk> out;
  EXPECT_GE(png.size(), 8u);
  EXPECT_EQ(std::memcmp(png.data(), kSig, 8), 0);
  std::size_t at = 8;
  while (at + 12 <= png.size()) {
    const std::uint32_t length = Be32(&png[at]);
    if (at + 12 + length > png.size()) break;
    const std::uint8_t* p = &png[at + 4];
    EXPECT_EQ(crc32(crc32(0, nullptr, 0), p, length + 4), Be32(p + 4 + length));
    out.push_back({std::string(reinterpret_cast<const char*>(p), 4), Bytes(p + 4, p + 4 + length)});
    at += 12 + length;
  }
  EXPECT_EQ(at, png.size());
  return out;
}

// The text of the "ExprEncoding" entry, from a zTXt chunk (inflated) or a tEXt chunk; `kind`
// tells which; null text when there is none.
bool ExprText(const Bytes& png, std::string* text, std::string* kind) {
  for (const Chunk& c : Chunks(png)) {
    if (c.type != "zTXt" && c.type != "tEXt") continue;
    const std::string key(reinterpret_cast<const char*>(c.data.data()));
    if (key != kPngExprKey) continue;
    *kind = c.type;
    std::size_t at = key.size() + 1;
    if (c.type == "tEXt") {
      text->assign(c.data.begin() + at, c.data.end());
      return true;
    }
    EXPECT_EQ(c.data[at], 0);  // deflate
    ++at;
    std::vector<unsigned char> inflated(1 << 20);
    uLongf length = inflated.size();
    EXPECT_EQ(uncompress(inflated.data(), &length, &c.data[at], c.data.size() - at), Z_OK);
    text->assign(reinterpret_cast<const char*>(inflated.data()), length);
    return true;
  }
  return false;
}

// Pixels of the picture: filler (or red), then three more bytes, all from a pattern.
Bytes Pattern(int w, int h, std::uint32_t seed) {
  Bytes px(static_cast<std::size_t>(w) * h * 4);
  std::mt19937 gen(seed);
  for (auto& b : px) b = static_cast<std::uint8_t>(gen());
  return px;
}

TEST(PngWriter, RgbPictureReadsBackWithPixelsAndCompressedText) {
  const int w = 5, h = 3;
  const Bytes px = Pattern(w, h, 1);
  const std::string expr = "]|Expr|[ x+1 \xC7\xD1";
  const Bytes png = WritePngWithExpr(px.data(), w, h, w * 4, expr, false);
  int rw = 0, rh = 0;
  Bytes rgba;
  ASSERT_TRUE(test::DecodePng(png, &rw, &rh, &rgba));
  ASSERT_EQ(rw, w);
  ASSERT_EQ(rh, h);
  for (int i = 0; i < w * h; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rgba[i * 4 + 0], px[i * 4 + 1]);  // the first byte is the filler
    EXPECT_EQ(rgba[i * 4 + 1], px[i * 4 + 2]);
    EXPECT_EQ(rgba[i * 4 + 2], px[i * 4 + 3]);
    EXPECT_EQ(rgba[i * 4 + 3], 255);
  }
  std::string text, kind;
  ASSERT_TRUE(ExprText(png, &text, &kind));
  EXPECT_EQ(kind, "zTXt");
  EXPECT_EQ(text, expr);
  EXPECT_EQ(Chunks(png).front().type, "IHDR");
  EXPECT_EQ(Chunks(png).back().type, "IEND");
}

TEST(PngWriter, AlphaPictureKeepsAllFourBytes) {
  const int w = 4, h = 4;
  const Bytes px = Pattern(w, h, 2);
  const Bytes png = WritePngWithExpr(px.data(), w, h, w * 4, "a", true);
  int rw = 0, rh = 0;
  Bytes rgba;
  ASSERT_TRUE(test::DecodePng(png, &rw, &rh, &rgba));
  EXPECT_EQ(Chunks(png).front().data[9], PNG_COLOR_TYPE_RGB_ALPHA);
  // The simplified reader hands back straight (not premultiplied) RGBA for an 8-bit file.
  EXPECT_EQ(rgba, px);
}

TEST(PngWriter, NegativeStrideWritesRowsFromTheBaseUpwards) {
  const int w = 3, h = 4, row = w * 4 + 4;  // rows padded by 4 bytes
  Bytes buffer(static_cast<std::size_t>(row) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &buffer[y * row + x * 4];
      p[0] = 0;
      p[1] = static_cast<std::uint8_t>(10 * y);
      p[2] = static_cast<std::uint8_t>(x);
      p[3] = 7;
    }
  const Bytes png = WritePngWithExpr(&buffer[(h - 1) * row], w, h, -row, "", false);
  int rw = 0, rh = 0;
  Bytes rgba;
  ASSERT_TRUE(test::DecodePng(png, &rw, &rh, &rgba));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      EXPECT_EQ(rgba[(y * w + x) * 4 + 0], 10 * (h - 1 - y));
      EXPECT_EQ(rgba[(y * w + x) * 4 + 1], x);
    }
}

TEST(PngWriter, EmptyTextStillGivesTheEntry) {
  const Bytes px = Pattern(2, 2, 3);
  const Bytes png = WritePngWithExpr(px.data(), 2, 2, 8, "", false);
  std::string text = "x", kind;
  ASSERT_TRUE(ExprText(png, &text, &kind));
  EXPECT_EQ(text, "");
}

TEST(PngWriter, LargePictureComesBackInOneBlock) {
  // Noise does not compress: the file runs over many output buffers.
  const int w = 120, h = 90;
  const Bytes px = Pattern(w, h, 4);
  std::string expr(5000, 'e');
  const Bytes png = WritePngWithExpr(px.data(), w, h, w * 4, expr, false);
  EXPECT_GT(png.size(), 3u * w * h);
  int rw = 0, rh = 0;
  Bytes rgba;
  ASSERT_TRUE(test::DecodePng(png, &rw, &rh, &rgba));
  for (int i = 0; i < w * h; ++i) ASSERT_EQ(rgba[i * 4 + 2], px[i * 4 + 3]) << i;
  std::string text, kind;
  ASSERT_TRUE(ExprText(png, &text, &kind));
  EXPECT_EQ(text, expr);
}

TEST(PngWriter, FailuresRaise655WithTheReason) {
  const Bytes px = Pattern(2, 2, 5);
  struct Case {
    const std::uint8_t* base;
    int w, h;
  } cases[] = {{nullptr, 2, 2}, {px.data(), 0, 2}, {px.data(), 2, -1}};
  for (const Case& c : cases) {
    SetErrorFileName(nullptr);
    EXPECT_EQ(RunGuarded([&] { WritePngWithExpr(c.base, c.w, c.h, 8, "t", false); }), kMsgPngError);
    EXPECT_STRNE(ErrorFileNameText(), "");
  }
}

TEST(PngWriter, LibraryErrorRaises655WithItsMessage) {
  // Wider than libpng's default limit of a million pixels: the library itself refuses.
  const int w = 1000001;
  const Bytes px(static_cast<std::size_t>(w) * 4, 0x55);
  SetErrorFileName(nullptr);
  EXPECT_EQ(RunGuarded([&] { WritePngWithExpr(px.data(), w, 1, w * 4, "t", false); }), kMsgPngError);
  EXPECT_NE(std::string(ErrorFileNameText()).find("IHDR"), std::string::npos) << ErrorFileNameText();
  // The writer is usable again afterwards.
  const Bytes small = Pattern(2, 2, 6);
  EXPECT_FALSE(WritePngWithExpr(small.data(), 2, 2, 8, "", false).empty());
}

int g_polls = 0;
void AbortOnThirdRow() {
  if (++g_polls == 3) RaiseError(kMsgUserCancelled);
}

TEST(PngWriter, EscapeDuringTheRowsRaises613) {
  const Bytes px = Pattern(4, 10, 7);
  g_polls = 0;
  auto escape = std::make_unique<test::AbortPoll>(AbortOnThirdRow);
  const int raised = RunGuarded([&] { WritePngWithExpr(px.data(), 4, 10, 16, "t", false); });
  escape.reset();
  EXPECT_EQ(raised, kMsgUserCancelled);
  EXPECT_EQ(g_polls, 3);
}

}  // namespace
}  // namespace calvora
