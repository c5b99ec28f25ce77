#include "ports/writers/mng_writer.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/errors.h"
#include "ports/check_log.h"
#include "ports/ports/pixmap.h"
#include "support/png_decode.h"

namespace calvora {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::uint8_t kMngSignature[8] = {0x8A, 'M', 'N', 'G', '\r', '\n', 0x1A, '\n'};
const std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t Be32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

struct Chunk {
  std::string type;
  Bytes data;
  Bytes raw;  // length, type, data and CRC as they stand in the file
};

// Walks the chunks after the MNG signature, checking every length and CRC.
std::vector<Chunk> MngChunks(const Bytes& mng) {
  std::vector<Chunk> out;
  EXPECT_GE(mng.size(), 8u);
  if (mng.size() < 8) return out;
  EXPECT_EQ(std::memcmp(mng.data(), kMngSignature, 8), 0);
  std::size_t at = 8;
  while (at + 12 <= mng.size()) {
    const std::uint32_t length = Be32(&mng[at]);
    if (length > mng.size() - at - 12) break;
    const std::uint8_t* p = &mng[at + 4];
    EXPECT_EQ(crc32(crc32(0, nullptr, 0), p, length + 4), Be32(p + 4 + length));
    out.push_back({std::string(reinterpret_cast<const char*>(p), 4), Bytes(p + 4, p + 4 + length),
                   Bytes(&mng[at], p + 8 + length)});
    at += 12 + length;
  }
  EXPECT_EQ(at, mng.size()) << "the stream does not end on a chunk boundary";
  return out;
}

std::vector<std::string> Types(const std::vector<Chunk>& chunks) {
  std::vector<std::string> t;
  for (const Chunk& c : chunks) t.push_back(c.type);
  return t;
}

// The frames' pictures: each run IHDR..IEND with the PNG signature put in front.
std::vector<Bytes> FramePngs(const std::vector<Chunk>& chunks) {
  std::vector<Bytes> frames;
  Bytes* open = nullptr;
  for (const Chunk& c : chunks) {
    if (c.type == "IHDR") {
      frames.emplace_back(kPngSignature, kPngSignature + 8);
      open = &frames.back();
    }
    if (!open) continue;
    open->insert(open->end(), c.raw.begin(), c.raw.end());
    if (c.type == "IEND") open = nullptr;
  }
  return frames;
}

constexpr int kW = 6, kH = 4;

Rgba Background(int frame) { return Rgba{static_cast<std::uint8_t>(40 * frame + 10), 200, 30, 255}; }
const Rgba kMark{0, 0, 255, 255};

// Frame i: its own background with one blue pixel at (i, 1).
std::unique_ptr<oPixMap> Frame(int i) {
  std::unique_ptr<oPixMap> p(NewPixMap(Zone{0, 0, kW, kH, 0, 0}, 16, 912));
  p->paintZone(Zone{0, 0, kW, kH, 0, 0}, Background(i));
  p->paintZone(Zone{i, 1, i + 1, 2, 0, 0}, kMark);
  return p;
}

Bytes Animate(oMNGManager& mng, int frames) {
  mng.setSize(kW, kH);
  EXPECT_EQ(mng.begin(), 1);
  for (int i = 0; i < frames; ++i) EXPECT_EQ(mng.addFrame(*Frame(i)), 1);
  EXPECT_EQ(mng.finish(), 1);
  return mng.joinBlocks();
}

TEST(MngWriter, ThreeFramesInOrderAndEachFrameDecodes) {
  testing::CheckLog checks;
  oMNGManager mng;
  ASSERT_TRUE(mng.setFrameRate(10));
  const Bytes bytes = Animate(mng, 3);
  EXPECT_TRUE(checks.all().empty()) << checks.all().front();
  const auto chunks = MngChunks(bytes);
  ASSERT_GE(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].type, "MHDR");
  EXPECT_EQ(chunks[1].type, "TERM");
  EXPECT_EQ(chunks.back().type, "MEND");
  // Header: size, ticks per second = the frame rate, simplicity 1.
  const Bytes& mhdr = chunks[0].data;
  ASSERT_EQ(mhdr.size(), 28u);
  EXPECT_EQ(Be32(&mhdr[0]), std::uint32_t(kW));
  EXPECT_EQ(Be32(&mhdr[4]), std::uint32_t(kH));
  EXPECT_EQ(Be32(&mhdr[8]), 10u);
  EXPECT_EQ(Be32(&mhdr[24]), 1u);
  // Repeat: show the last frame, restart, at most 1000 times.
  const Bytes& term = chunks[1].data;
  ASSERT_EQ(term.size(), 10u);
  EXPECT_EQ(term[0], 3);
  EXPECT_EQ(term[1], 0);
  EXPECT_EQ(Be32(&term[2]), 0u);
  EXPECT_EQ(Be32(&term[6]), 1000u);
  // Between TERM and MEND only the frames' picture chunks, each run from IHDR to IEND.
  const auto types = Types(chunks);
  std::string previous = "TERM";
  for (std::size_t i = 2; i + 1 < types.size(); ++i) {
    if (types[i] == "IHDR") EXPECT_TRUE(previous == "TERM" || previous == "IEND");
    else EXPECT_NE(previous, "IEND") << "a chunk outside a frame: " << types[i];
    previous = types[i];
  }
  EXPECT_EQ(previous, "IEND");
  const auto frames = FramePngs(chunks);
  ASSERT_EQ(frames.size(), 3u);
  for (int f = 0; f < 3; ++f) {
    SCOPED_TRACE(f);
    int w = 0, h = 0;
    Bytes rgba;
    ASSERT_TRUE(test::DecodePng(frames[f], &w, &h, &rgba));
    ASSERT_EQ(w, kW);
    ASSERT_EQ(h, kH);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const Rgba want = (x == f && y == 1) ? kMark : Background(f);
        const std::uint8_t* p = &rgba[(y * kW + x) * 4];
        ASSERT_EQ(p[0], want.r) << x << "," << y;
        ASSERT_EQ(p[1], want.g) << x << "," << y;
        ASSERT_EQ(p[2], want.b) << x << "," << y;
      }
  }
  // Each frame still carries the (empty) expression entry of its picture.
  int entries = 0;
  for (const Chunk& c : chunks)
    if ((c.type == "tEXt" || c.type == "zTXt") &&
        std::string(reinterpret_cast<const char*>(c.data.data())) == "ExprEncoding")
      ++entries;
  EXPECT_EQ(entries, 3);
}

TEST(MngWriter, NoFramesGivesHeaderTerminationAndEnd) {
  oMNGManager mng;
  EXPECT_EQ(Types(MngChunks(Animate(mng, 0))), (std::vector<std::string>{"MHDR", "TERM", "MEND"}));
}

TEST(MngWriter, FrameRatesAndTheirTiming) {
  struct Case {
    float rate;
    bool accepted;
    std::uint32_t ticksPerSecond;
    std::uint32_t ticksPerFrame;  // 0: no frame chunk (one tick a frame)
  } cases[] = {
      {10.0f, true, 10, 0}, {1.0f, true, 1, 0},    {0.5f, true, 500, 1000},
      {2.5f, true, 2500, 1000}, {0.0f, false, 3, 0}, {-2.0f, false, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    oMNGManager mng;
    mng.setFrameRate(3);
    EXPECT_EQ(mng.setFrameRate(c.rate), c.accepted);
    const auto chunks = MngChunks(Animate(mng, 1));
    ASSERT_FALSE(chunks.empty());
    EXPECT_EQ(Be32(&chunks[0].data[8]), c.ticksPerSecond);
    const Chunk* fram = nullptr;
    for (const Chunk& k : chunks)
      if (k.type == "FRAM") fram = &k;
    if (!c.ticksPerFrame) {
      EXPECT_EQ(fram, nullptr);
      continue;
    }
    ASSERT_NE(fram, nullptr);
    EXPECT_EQ(chunks[2].type, "FRAM");  // right after TERM, before the first picture
    // Mode 1, empty name, delay changed for all later frames.
    ASSERT_GE(fram->data.size(), 10u);
    EXPECT_EQ(fram->data[0], 1);
    EXPECT_EQ(fram->data[1], 0);
    EXPECT_EQ(fram->data[2], 2);
    EXPECT_EQ(Be32(&fram->data[6]), c.ticksPerFrame);
  }
}

TEST(MngWriter, FrameAwayFromTheOriginIsCopiedWhole) {
  std::unique_ptr<oPixMap> frame(NewPixMap(Zone{10, 20, 13, 22, 0, 0}, 16, 912));
  frame->paintZone(Zone{10, 20, 13, 22, 0, 0}, Background(1));
  frame->paintZone(Zone{12, 21, 13, 22, 0, 0}, kMark);  // the bottom-right pixel
  oMNGManager mng;
  mng.setSize(3, 2);
  mng.begin();
  mng.addFrame(*frame);
  mng.finish();
  const auto frames = FramePngs(MngChunks(mng.joinBlocks()));
  ASSERT_EQ(frames.size(), 1u);
  int w = 0, h = 0;
  Bytes rgba;
  ASSERT_TRUE(test::DecodePng(frames[0], &w, &h, &rgba));
  ASSERT_EQ(w * h, 6);
  EXPECT_EQ(rgba[0], Background(1).r);
  EXPECT_EQ(rgba[5 * 4 + 2], kMark.b);
  EXPECT_EQ(rgba[5 * 4 + 0], kMark.r);
}

TEST(MngWriter, SizeBelowOnePixelIsRefused) {
  oMNGManager mng;
  EXPECT_TRUE(mng.setSize(7, 5));
  EXPECT_FALSE(mng.setSize(0, 5));
  EXPECT_FALSE(mng.setSize(7, -1));
  EXPECT_EQ(mng.width(), 7);
  EXPECT_EQ(mng.height(), 5);
}

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(MngWriter, FileIsReplacedOnlyByAFinishedAnimation) {
  const std::string path = std::string(::testing::TempDir()) + "/mng_writer_test.mng";
  { std::ofstream(path, std::ios::binary) << "old"; }
  {
    oMNGManager abandoned;
    abandoned.setFileName(path);
    EXPECT_EQ(abandoned.fileName(), path);
    abandoned.setSize(kW, kH);
    abandoned.begin();
    abandoned.addFrame(*Frame(0));
  }
  EXPECT_EQ(ReadFile(path), (Bytes{'o', 'l', 'd'}));
  oMNGManager mng;
  mng.setFileName(path);
  const Bytes bytes = Animate(mng, 2);
  EXPECT_EQ(ReadFile(path), bytes);
  EXPECT_EQ(mng.errorMessage, 0);
  std::remove(path.c_str());
}

TEST(MngWriter, UnwritableFileIsReportedNotSwallowed) {
  oMNGManager mng;
  mng.setFileName(std::string(::testing::TempDir()) + "/no such folder/a.mng");
  mng.setSize(kW, kH);
  mng.begin();
  mng.addFrame(*Frame(0));
  SetErrorFileName(nullptr);
  EXPECT_EQ(mng.finish(), 0);
  EXPECT_EQ(mng.errorMessage, kMsgNoSuchFile);
  EXPECT_NE(std::string(ErrorFileNameText()).find("a.mng"), std::string::npos);
}

TEST(MngWriter, FailedLibraryCallsAreInternalChecks) {
  testing::CheckLog checks;
  oMNGManager mng;
  mng.addFrame(*Frame(0));  // before begin: libmng refuses every chunk
  ASSERT_FALSE(checks.all().empty());
  for (const std::string& m : checks.all()) EXPECT_EQ(m, "iRC == 0");
  EXPECT_NE(mng.lastResult(), 0);
}

}  // namespace
}  // namespace calvora
