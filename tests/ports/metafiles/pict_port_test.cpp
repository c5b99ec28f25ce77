#include "ports/metafiles/pict_port.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "platform/surfaces/bitmap.h"
#include "ports/metafiles/emf_records.h"
#include "ports/ports/dc_pool.h"
#include "ports/metafiles/emf_surface.h"
#include "ports/ports/fonts.h"
#include "ports/ports/graphics_init.h"
#include "ports/ports/native_port.h"
#include "ports/ports/pixmap.h"
#include "ports/ports/postscript_port.h"

namespace calvora {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct PictFixture : ::testing::Test {
  void SetUp() override {
    saved = Display();
    Display().physDpiAvg = 96;
    MakeFontTable();
    InitFontCache();
  }
  void TearDown() override { Display() = saved; }
  DisplayMetrics saved;
};

std::vector<EmfRecord> OfType(const Bytes& emf, std::uint32_t type) {
  std::vector<EmfRecord> out;
  for (const EmfRecord& r : WalkEmfRecords(emf))
    if (r.type == type) out.push_back(r);
  return out;
}

// Object slots: every selection names a live object or a stock one, every deletion a live
// one, and the header's handle count covers every slot made.
void ExpectObjectsConsistent(const Bytes& emf) {
  std::set<std::uint32_t> live;
  std::uint32_t highest = 0;
  for (const EmfRecord& r : WalkEmfRecords(emf)) {
    const std::uint32_t slot = EmfU32(emf, r.offset + 8);
    switch (r.type) {
      case kEmrCreatePen:
      case kEmrExtCreatePen:
      case kEmrCreateBrushIndirect:
      case kEmrCreateDibPatternBrushPt:
      case kEmrExtCreateFontIndirectW:
        EXPECT_TRUE(live.insert(slot).second) << "slot made twice: " << slot;
        EXPECT_GT(slot, 0u);
        highest = std::max(highest, slot);
        break;
      case kEmrSelectObject:
        EXPECT_TRUE((slot & kEmfStockObject) || live.count(slot)) << slot;
        break;
      case kEmrDeleteObject: EXPECT_EQ(live.erase(slot), 1u) << slot; break;
      default: break;
    }
  }
  EXPECT_TRUE(live.empty()) << "objects left undeleted at the end";
  EXPECT_EQ(emf[56] | emf[57] << 8, static_cast<int>(highest + 1));
}

int Font(const char* face, int size) {
  StyleRecord s;
  std::snprintf(s.face, sizeof s.face, "%s", face);
  s.size = size;
  return FontForStyle(s);
}

TEST_F(PictFixture, ALineAndAFilledZoneWalkAsAValidPicture) {
  std::unique_ptr<oPictPort> port(NewPictPort(Zone{0, 0, 200, 100, 0, 0}, 0x8000, 0, 20, 0));
  ASSERT_TRUE(port);
  port->startLine(2);
  port->moveTo(10, 10);
  port->lineTo(150, 80);
  port->endLine();
  port->startDeluxeLine(1, Rgba{0, 0, 255, 255}, kLineDotted, 1);
  port->moveTo(0, 50);
  port->lineTo(190, 50);
  port->endLine();
  port->paintZone(Zone{20, 20, 60, 40, 0, 0}, Rgba{255, 0, 0, 255});
  const Bytes& emf = port->closeRecording();

  std::vector<EmfRecord> records = WalkEmfRecords(emf);
  ASSERT_GE(records.size(), 4u);
  EXPECT_EQ(records.front().type, kEmrHeader);
  EXPECT_EQ(records.back().type, kEmrEof);
  std::size_t total = 0;
  for (const EmfRecord& r : records) total += r.size;
  EXPECT_EQ(total, EmfU32(emf, 48));
  EXPECT_EQ(records.size(), EmfU32(emf, 52));
  ExpectObjectsConsistent(emf);

  // The solid line is a filled hexagon, the dotted one two patterned passes, the zone one
  // rectangle in a red brush covering its right column and bottom row.
  EXPECT_EQ(OfType(emf, kEmrPolygon16).size(), 3u);
  EXPECT_EQ(OfType(emf, kEmrCreateDibPatternBrushPt).size(), 2u);
  std::vector<EmfRecord> rects = OfType(emf, kEmrRectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(EmfI32(emf, rects[0].offset + 8), 20);
  EXPECT_EQ(EmfI32(emf, rects[0].offset + 20), 41);
  std::vector<EmfRecord> brushes = OfType(emf, kEmrCreateBrushIndirect);
  ASSERT_FALSE(brushes.empty());
  EXPECT_EQ(EmfU32(emf, brushes.back().offset + 16), 0x0000FFu);
}

TEST_F(PictFixture, TheDescriptorCommentComesFirstAndTheResolutionFollowsTheDisplay) {
  struct Case {
    int asked, recorded;
  } cases[] = {{0, 96}, {99, 96}, {93, 96}, {150, 150}, {24, 24}};
  for (const Case& c : cases) {
    std::unique_ptr<oPictPort> port(NewPictPort(Zone{0, 0, 40, 30, 0, 0}, 0x8000, 0, 7, c.asked));
    ASSERT_TRUE(port);
    EXPECT_EQ(port->dpi, c.recorded) << c.asked;
    EXPECT_EQ(port->scale, ScaleFromDpi(c.recorded));
    EXPECT_EQ(port->frame.extra, 23);
    const Bytes& emf = port->closeRecording();
    std::vector<EmfRecord> records = WalkEmfRecords(emf);
    ASSERT_GE(records.size(), 3u);
    ASSERT_EQ(records[1].type, kEmrGdiComment);
    ASSERT_EQ(EmfU32(emf, records[1].offset + 8), 12u);
    EXPECT_EQ(std::memcmp(emf.data() + records[1].offset + 12, "DEzV", 4), 0);
    std::optional<PictDescriptor> d = ReadPictDescriptor(emf);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->dpi, c.recorded);
    EXPECT_EQ(d->descent, 7);
  }
}

TEST_F(PictFixture, BoundsFrameAndMappingOfAKnownZone) {
  struct Case {
    int dpi;
    int frameRight, frameBottom;  // HIMETRIC
    int viewportX, viewportY;
  } cases[] = {
      {150, 5080, 2540, 300, 150},    // under a factor of 2: no viewport scaling
      {24, 31750, 15875, 1200, 600},  // a quarter of the display's: 4 times the extent
      {384, 1984, 992, 75, 37},       // 4 times: a quarter (truncated)
  };
  for (const Case& c : cases) {
    std::unique_ptr<oPictPort> port(NewPictPort(Zone{0, 0, 300, 150, 0, 0}, 0x8000, 0, 0, c.dpi));
    const Bytes& emf = port->closeRecording();
    ASSERT_FALSE(WalkEmfRecords(emf).empty());
    EXPECT_EQ(EmfI32(emf, 24), 0);  // frame
    EXPECT_EQ(EmfI32(emf, 32), c.frameRight) << c.dpi;
    EXPECT_EQ(EmfI32(emf, 36), c.frameBottom) << c.dpi;
    EXPECT_EQ(EmfI32(emf, 16), c.viewportX - 1) << c.dpi;  // inclusive bounds
    EXPECT_EQ(EmfI32(emf, 20), c.viewportY - 1) << c.dpi;
    std::vector<EmfRecord> map = OfType(emf, kEmrSetMapMode);
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(EmfU32(emf, map[0].offset + 8), 8u);
    std::vector<EmfRecord> win = OfType(emf, kEmrSetWindowExtEx);
    std::vector<EmfRecord> view = OfType(emf, kEmrSetViewportExtEx);
    ASSERT_EQ(win.size(), 1u);
    ASSERT_EQ(view.size(), 1u);
    EXPECT_EQ(EmfI32(emf, win[0].offset + 8), 300);
    EXPECT_EQ(EmfI32(emf, win[0].offset + 12), 150);
    EXPECT_EQ(EmfI32(emf, view[0].offset + 8), c.viewportX);
    EXPECT_EQ(EmfI32(emf, view[0].offset + 12), c.viewportY);
  }
}

TEST_F(PictFixture, AnExpressionCommentRoundTrips) {
  std::unique_ptr<oPictPort> port(NewPictPort(Zone{0, 0, 50, 20, 0, 0}, 0x8000, 0, 4, 96));
  const std::string text = "]|Expr|[a+b^2";  // an odd length: the record is padded
  port->gdiComment(static_cast<std::uint32_t>(text.size()), text.data());
  port->paintCircle(Zone{0, 0, 10, 10, 0, 0});
  const Bytes& emf = port->closeRecording();
  std::vector<std::string> comments = EmfComments(emf);
  ASSERT_EQ(comments.size(), 2u);
  EXPECT_EQ(comments[1], text);
  EXPECT_EQ(OfType(emf, kEmrEllipse).size(), 1u);
}

std::u16string TextOf(const Bytes& emf, const EmfRecord& r) {
  const std::uint32_t n = EmfU32(emf, r.offset + 44);
  const std::uint32_t off = EmfU32(emf, r.offset + 48);
  std::u16string s;
  for (std::uint32_t i = 0; i < n; ++i)
    s.push_back(static_cast<char16_t>(emf[r.offset + off + 2 * i] |
                                      emf[r.offset + off + 2 * i + 1] << 8));
  return s;
}

TEST_F(PictFixture, TextRecordsHoldUtf16OfKoreanAndPrivateCodesOfSymbols) {
  std::unique_ptr<oPictPort> port(NewPictPort(Zone{0, 0, 120, 60, 0, 0}, 0x8000, 0, 10, 96));
  port->drawString("\xC7\xD1\xB1\xDB", Font("\xB1\xBC\xB8\xB2", 20), 4, 30);  // 한글 in 굴림
  port->drawString("\x61\xA5", Font("Symbol", 20), 4, 54);
  const Bytes& emf = port->closeRecording();
  ExpectObjectsConsistent(emf);
  std::vector<EmfRecord> texts = OfType(emf, kEmrExtTextOutW);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(TextOf(emf, texts[0]), std::u16string(u"\uD55C\uAE00"));
  EXPECT_EQ(EmfI32(emf, texts[0].offset + 36), 4);  // reference point
  EXPECT_EQ(EmfI32(emf, texts[0].offset + 40), 30);
  EXPECT_EQ(TextOf(emf, texts[1]), std::u16string(u"\uF061\uF0A5"));
  // Each character's advance follows the string.
  const std::uint32_t offDx = EmfU32(emf, texts[0].offset + 72);
  EXPECT_GT(EmfI32(emf, texts[0].offset + offDx), 0);
  std::vector<EmfRecord> fonts = OfType(emf, kEmrExtCreateFontIndirectW);
  ASSERT_EQ(fonts.size(), 2u);
  EXPECT_EQ(emf[fonts[1].offset + 12 + 23], 2);  // symbol character set
  EXPECT_EQ(emf[fonts[0].offset + 12 + 28], 0x74);  // face "굴림": U+AD74 ...
  EXPECT_EQ(emf[fonts[0].offset + 12 + 29], 0xAD);
}

TEST(EmfTextUnits, CodePageConversion) {
  EXPECT_EQ(EmfTextUnits("x\xC7\xD1", false), std::u16string(u"x\uD55C"));
  EXPECT_EQ(EmfTextUnits("\x80", false), std::u16string(u"\u20AC"));  // a lone byte: Windows-1252
  EXPECT_EQ(EmfTextUnits("\xC7\xD1", true), std::u16string(u"\uF0C7\uF0D1"));
}

TEST_F(PictFixture, APixmapBecomesAStretchedBitmapRecord) {
  std::unique_ptr<oPixMap> pix(NewPixMap(Zone{0, 0, 3, 2, 0, 0}, 21, 912));
  ASSERT_TRUE(pix);
  pix->bitmap()->fill(Rgba{255, 255, 255, 255});
  pix->bitmap()->setPixel(0, 0, Rgba{10, 20, 30, 255});
  std::unique_ptr<oPictPort> port(NewPictPort(Zone{0, 0, 40, 40, 0, 0}, 0x8000, 0, 0, 96));
  port->restorePix(5, 6, pix.get());
  const Bytes& emf = port->closeRecording();
  std::vector<EmfRecord> bits = OfType(emf, kEmrStretchDiBits);
  ASSERT_EQ(bits.size(), 1u);
  const std::size_t at = bits[0].offset;
  EXPECT_EQ(EmfI32(emf, at + 24), 5);
  EXPECT_EQ(EmfI32(emf, at + 28), 6);
  EXPECT_EQ(EmfI32(emf, at + 40), 3);
  EXPECT_EQ(EmfI32(emf, at + 44), 2);
  EXPECT_EQ(EmfI32(emf, at + 88), 2);  // bottom-up rows
  // The top-left pixel is the first of the last row, blue, green, red.
  const std::size_t px = at + EmfU32(emf, at + 56) + 3 * 4;
  EXPECT_EQ(emf[px], 30);
  EXPECT_EQ(emf[px + 1], 20);
  EXPECT_EQ(emf[px + 2], 10);
}

TEST_F(PictFixture, DrawingAfterTheRecordingClosedChangesNothing) {
  std::unique_ptr<oPictPort> port(NewPictPort(Zone{0, 0, 40, 40, 0, 0}, 0x8000, 0, 0, 96));
  port->paintZone(Zone{0, 0, 5, 5, 0, 0}, kOpaqueBlack);
  const Bytes first = port->closeRecording();
  port->paintZone(Zone{0, 0, 9, 9, 0, 0}, kOpaqueBlack);
  port->gdiComment(3, "abc");
  EXPECT_EQ(port->closeRecording(), first);
  EXPECT_EQ(port->makeUfo(), nullptr);  // no maker installed
}

// Without endLine or closeRecording, and with the device still held, the port's end gives
// the device back and closes its line (the leak checker sees the rest).
TEST_F(PictFixture, AnOpenRecordingIsDroppedWithItsPort) {
  auto uses = [] {
    int n = 0;
    for (int kind = kPortWindow; kind < kPortOwnKind; ++kind) n += PoolUses(kind);
    return n;
  };
  const int usesBefore = uses();
  std::unique_ptr<oPictPort> port(NewPictPort(Zone{0, 0, 40, 40, 0, 0}, 0x8000, 0, 0, 96));
  port->setPort();
  port->startLine(1);
  port->moveTo(0, 0);
  port->lineTo(10, 10);
  ASSERT_GT(uses(), usesBefore);
  ASSERT_TRUE(CurrentLine().open);
  port.reset();
  EXPECT_EQ(uses(), usesBefore);
  EXPECT_FALSE(CurrentLine().open);
}

TEST_F(PictFixture, CurvedShapesAreFilledPaths) {
  std::unique_ptr<oPictPort> port(NewPictPort(Zone{0, 0, 60, 60, 0, 0}, 0x8000, 0, 0, 96));
  port->paintHorn(Zone{10, 10, 20, 30, 0, 0}, 2, 1, true);
  const Bytes& emf = port->closeRecording();
  std::vector<std::uint32_t> types;
  for (const EmfRecord& r : WalkEmfRecords(emf)) types.push_back(r.type);
  const std::vector<std::uint32_t> path = {kEmrBeginPath, kEmrMoveToEx, kEmrPolyBezierTo16,
                                           kEmrCloseFigure, kEmrEndPath, kEmrFillPath};
  EXPECT_NE(std::search(types.begin(), types.end(), path.begin(), path.end()), types.end());
  std::vector<EmfRecord> curves = OfType(emf, kEmrPolyBezierTo16);
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_EQ(EmfU32(emf, curves[0].offset + 24) % 3, 0u);  // whole cubic segments
  EXPECT_TRUE(OfType(emf, kEmrCreatePen).empty());  // filled without a pen
}

TEST_F(PictFixture, WideStrokesUseSquareEndedGeometricPens) {
  std::unique_ptr<oPictPort> port(NewPictPort(Zone{0, 0, 60, 60, 0, 0}, 0x8000, 0, 0, 96));
  ASSERT_TRUE(port);
  Point start{40, 20}, end{20, 20};
  DcScope scope(port.get());
  platform::Surface* s = scope.surface();
  ASSERT_NE(s, nullptr);
  s->arc(Zone{10, 10, 50, 30, 0, 0}, start, end, 3, Rgba{0, 128, 0, 255});
  s->arc(Zone{10, 10, 50, 30, 0, 0}, start, end, 1, Rgba{0, 128, 0, 255});
  const Bytes& emf = port->closeRecording();
  ExpectObjectsConsistent(emf);
  std::vector<EmfRecord> ext = OfType(emf, kEmrExtCreatePen);
  ASSERT_EQ(ext.size(), 1u);
  EXPECT_EQ(EmfU32(emf, ext[0].offset + 28), 0x12100u);  // geometric, square ends, mitred
  EXPECT_EQ(EmfI32(emf, ext[0].offset + 32), 3);
  EXPECT_EQ(EmfU32(emf, ext[0].offset + 40), 0x008000u);
  EXPECT_EQ(OfType(emf, kEmrCreatePen).size(), 1u);
  EXPECT_EQ(OfType(emf, kEmrArc).size(), 2u);
}

TEST_F(PictFixture, AnOutputPortSwitchesToEmbeddedPostScript) {
  std::unique_ptr<oPictPort> port(NewPictPort(Zone{0, 0, 100, 50, 0, 0}, 0x8000, 0, 0, 96));
  EXPECT_TRUE(port->embeddedPostScript().empty());
  oPostScriptPort* ps = port->beginPostScript(Zone{0, 0, 100, 50, 0, 0}, nullptr, 16, 0);
  ASSERT_NE(ps, nullptr);
  EXPECT_EQ(port->embeddedPort(), ps);
  EXPECT_EQ(port->embeddedPostScript().rfind("%!PS", 0), 0u);
}

TEST(WalkEmfRecords, RejectsDamagedPictures) {
  EmfBuilder b(EmfHeaderInfo{});
  b.begin(kEmrSetBkMode);
  b.putU32(1);
  b.end();
  b.finish();
  const Bytes good = b.bytes();
  ASSERT_EQ(WalkEmfRecords(good).size(), 3u);
  Bytes truncated(good.begin(), good.end() - 4);
  EXPECT_TRUE(WalkEmfRecords(truncated).empty());
  Bytes oddSize = good;
  oddSize[108 + 4] = 13;  // the second record's size no longer a multiple of 4
  EXPECT_TRUE(WalkEmfRecords(oddSize).empty());
  Bytes noEof = good;
  noEof[good.size() - 20] = kEmrSetBkMode;
  EXPECT_TRUE(WalkEmfRecords(noEof).empty());
}

}  // namespace
}  // namespace calvora
