#include "shell/clipboard/foreign_object.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "core/io/stream_memory.h"
#include "platform/surfaces/bitmap.h"
#include "ports/ports/dc_pool.h"
#include "ports/metafiles/emf_records.h"
#include "ports/ports/fonts.h"
#include "ports/metafiles/pict_port.h"
#include "ports/picture_samples.h"
#include "ports/ports/pixmap.h"
#include "shell/clipboard/clipboard.h"
#include "shell/clipboard/clipboard_fixture.h"
#include "shell/clipboard/foreign_object_records.h"

namespace calvora {
namespace {

using testing::Bytes;
using testing::kBlue;
using testing::kRed;
using testing::Put32;
using testing::RedRectangleWmf;
using testing::Same;

// A 32-bit DIB of w x h pixels of one colour at the resolution (0: none), with `extra` bytes
// after the pixels counted in its image size.
Bytes SolidDib(int w, int h, Rgba c, int dpi, const std::string& extra = {}) {
  Bytes d;
  const auto ppm = static_cast<std::uint32_t>(dpi / 0.0254 + 0.5);
  Put32(d, 40);
  Put32(d, static_cast<std::uint32_t>(w));
  Put32(d, static_cast<std::uint32_t>(h));
  d.insert(d.end(), {1, 0, 32, 0});
  Put32(d, 0);
  Put32(d, static_cast<std::uint32_t>(w * h * 4 + extra.size()));
  Put32(d, ppm);
  Put32(d, ppm);
  Put32(d, 0);
  Put32(d, 0);
  for (int i = 0; i < w * h; ++i) d.insert(d.end(), {c.b, c.g, c.r, 0});
  d.insert(d.end(), extra.begin(), extra.end());
  return d;
}

// A recorded picture of the zone: a red box inside a white one, with the descent given.
Bytes RecordedPicture(const Zone& zone, int descent, int dpi) {
  std::unique_ptr<oPictPort> port(NewPictPort(zone, 0x8000, 0, descent, dpi));
  port->eraseZone(zone);
  port->paintZone(Zone{zone.left + 2, zone.top + 2, zone.right - 2, zone.bottom - 2, 0, 0}, kRed);
  return port->closeRecording();
}

struct PixmapTarget {
  explicit PixmapTarget(int w, int h, int scale = 16)
      : pixmap(NewPixMap(Zone{0, 0, w, h, 0, 0}, scale, 0)) {
    pixmap->paintZone(Zone{0, 0, w, h, 0, 0}, kBlue);
  }
  Rgba at(int x, int y) { return pixmap->bitmap()->pixel(x, y); }
  std::unique_ptr<oPixMap> pixmap;
};

using ForeignObjects = ClipboardFixture;

TEST_F(ForeignObjects, ADibTakesItsResolutionOrTheScreens) {
  struct Case {
    int dpi, displayWidth, resolution;
  } cases[] = {{0, 8, 96}, {192, 4, 191}, {96, 8, 96}};
  for (const Case& c : cases) {
    WinUfo p;
    Bytes dib = SolidDib(8, 6, kRed, c.dpi);
    p.setPictures(nullptr, &dib);
    int w = 0, h = 0, ascent = 0, scale = 0;
    std::uint32_t format = 0;
    GetUfoSize(&p, &w, &h, &ascent, &scale, &format);
    EXPECT_EQ(p.resolution, c.resolution) << c.dpi;
    EXPECT_EQ(w, c.displayWidth) << c.dpi;
    EXPECT_EQ(ascent, h) << "no descent without a descriptor";
    EXPECT_EQ(format, 912u);
    EXPECT_EQ(scale, ScaleFromDpi(c.resolution));
    EXPECT_EQ(p.width, 8);
  }
}

TEST_F(ForeignObjects, ARecordedPictureReportsItsDescriptorAndAForeignOneNone) {
  WinUfo own;
  own.setMetafile(RecordedPicture(Zone{0, 0, 40, 20, 0, 0}, 5, 0));
  int w = 0, h = 0, ascent = 0, scale = 0;
  GetUfoSize(&own, &w, &h, &ascent, &scale, nullptr);
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 20);
  EXPECT_EQ(ascent, 15);
  EXPECT_EQ(own.descriptorResolution, 96);

  // The same picture without its descriptor comment (as another program would write it).
  EmfHeaderInfo info;
  info.bounds = Zone{0, 0, 39, 19, 0, 0};
  info.deviceWidth = 1024;
  info.deviceHeight = 768;
  info.deviceWidthMm = 270;
  info.deviceHeightMm = 203;
  EmfBuilder b(info);
  b.finish();
  WinUfo foreign;
  foreign.setMetafile(b.bytes());
  GetUfoSize(&foreign, &w, &h, &ascent, nullptr, nullptr);
  EXPECT_EQ(ascent, h);
  EXPECT_EQ(foreign.descent, 0);
  EXPECT_EQ(foreign.descriptorResolution, foreign.resolution);
}

TEST_F(ForeignObjects, AHeaderWithoutAPhysicalSizeIsTakenAtTheScreensResolution) {
  EmfHeaderInfo info;
  info.bounds = Zone{0, 0, 9, 9, 0, 0};
  EmfBuilder b(info);  // no device millimetres
  b.finish();
  WinUfo p;
  p.setMetafile(b.bytes());
  p.computeSize();
  EXPECT_EQ(p.resolution, UfoReferenceDpi());
  EXPECT_EQ(p.displayWidth, 10);
}

TEST_F(ForeignObjects, APictureWithBothDrawsTheMetafileAndKeepsTheChoiceWhenDuplicated) {
  WinUfo p;
  Bytes dib = SolidDib(4, 4, kBlue, 96);
  Bytes emf = RecordedPicture(Zone{0, 0, 10, 10, 0, 0}, 0, 0);
  p.setPictures(&emf, &dib);
  EXPECT_TRUE(p.drawsFromMetafile());
  p.setPictures(nullptr, &dib);
  EXPECT_FALSE(p.drawsFromMetafile()) << "a later DIB is drawn";
  std::unique_ptr<WinUfo> copy(DupUfo(&p));
  EXPECT_EQ(copy->dib(), p.dib());
  EXPECT_EQ(copy->metafile(), p.metafile());
  EXPECT_FALSE(copy->drawsFromMetafile());
  EXPECT_EQ(DupUfo(nullptr), nullptr);
  EXPECT_FALSE(p.setMetafile({}));
  EXPECT_TRUE(p.dib().empty()) << "setMetafile clears the pictures first";
}

TEST_F(ForeignObjects, AMetafilePlaysScaledOntoThePort) {
  WinUfo p;
  p.setMetafile(RecordedPicture(Zone{0, 0, 20, 10, 0, 0}, 0, 0));
  PixmapTarget target(60, 40, 21);  // 95 dots per inch: the picture's own size, nearly
  DrawUfo(&p, *target.pixmap, 5, 5);
  EXPECT_TRUE(Same(target.at(4, 4), kBlue)) << "outside the picture";
  EXPECT_TRUE(Same(target.at(5, 5), kOpaqueWhite)) << "the erased frame";
  EXPECT_TRUE(Same(target.at(12, 10), kRed));
  EXPECT_TRUE(Same(target.at(22, 10), kRed));
  EXPECT_TRUE(Same(target.at(23, 10), kOpaqueWhite));
  EXPECT_TRUE(Same(target.at(25, 10), kBlue)) << "20 pixels wide at 95 dots per inch";

  PixmapTarget doubled(100, 60, 42);  // 189 dots per inch: twice the size
  DrawUfo(&p, *doubled.pixmap, 0, 0);
  EXPECT_TRUE(Same(doubled.at(30, 14), kRed));
  EXPECT_TRUE(Same(doubled.at(37, 17), kOpaqueWhite));
  EXPECT_TRUE(Same(doubled.at(40, 10), kBlue)) << "39 pixels wide at 189 dots per inch";
  EXPECT_TRUE(Same(doubled.at(10, 20), kBlue));
}

TEST_F(ForeignObjects, ADibOfResolution72DrawsAtItsDisplaySizeOnAPortOfScale16) {
  WinUfo p;
  Bytes dib = SolidDib(6, 3, kRed, 72);
  p.setPictures(nullptr, &dib);
  PixmapTarget target(20, 20, 16);
  DrawUfo(&p, *target.pixmap, 2, 2);
  // 6 pixels at 72 dpi are 8 pixels of the 96-dpi reference; drawn at 72 dpi they are 8.
  EXPECT_EQ(p.displayWidth, 8);
  EXPECT_TRUE(Same(target.at(2, 2), kRed));
  EXPECT_TRUE(Same(target.at(9, 5), kRed));
  EXPECT_TRUE(Same(target.at(10, 2), kBlue));
  EXPECT_TRUE(Same(target.at(2, 6), kBlue));
  WinUfo empty;
  DrawUfo(&empty, *target.pixmap, 0, 0);  // draws nothing
  EXPECT_TRUE(Same(target.at(0, 0), kBlue));
  EXPECT_EQ(RenderUfoBitmap(empty, 0), nullptr);
}

TEST_F(ForeignObjects, ExtraBytesAfterTheDibPixelsCarryTheExpression) {
  WinUfo with;
  Bytes dib = SolidDib(2, 2, kRed, 96, "]|Expr|[d]|[");
  with.setPictures(nullptr, &dib);
  eExpr* tree = ExprFromUfo(&with);
  EXPECT_EQ(AsFake(tree)->encoding, "]|Expr|[d]|[");
  WinUfo without;
  Bytes plain = SolidDib(2, 2, kRed, 96);
  without.setPictures(nullptr, &plain);
  EXPECT_EQ(AsFake(ExprFromUfo(&without))->encoding, "(empty)");
  EXPECT_EQ(CopyPackedDib(dib), dib) << "a copy keeps the extra bytes";
}



TEST_F(ForeignObjects, PictureRecordsFillTheSlotTheyFind) {
  WinUfo* slot = nullptr;
  Bytes dib = SolidDib(2, 2, kRed, 96);
  ASSERT_TRUE(ReadUfoDibRecord(&slot, dib.data(), dib.size()));
  ASSERT_NE(slot, nullptr);
  Bytes emf = RecordedPicture(Zone{0, 0, 8, 8, 0, 0}, 0, 0);
  WinUfo* same = slot;
  ASSERT_TRUE(ReadUfoEmfRecord(&slot, emf.data(), emf.size()));
  EXPECT_EQ(slot, same);
  EXPECT_EQ(slot->dib(), dib) << "the DIB stays";
  EXPECT_TRUE(slot->drawsFromMetafile());
  EXPECT_FALSE(ReadUfoEmfRecord(&slot, dib.data(), dib.size())) << "not a metafile";
  const Bytes shortDib(20, 0);
  WinUfo* none = nullptr;
  EXPECT_FALSE(ReadUfoDibRecord(&none, shortDib.data(), shortDib.size()));
  EXPECT_EQ(none, nullptr);
  DisposeUfo(slot);
}

TEST_F(ForeignObjects, TheMetafileBlockIsWrittenOnlyWhenTheNotebookStoresMetafiles) {
  oOMemoryStream out(64);
  WinUfo p;
  p.setMetafile({1, 2, 3, 4, 5});
  WriteUfoMetafileRecord(p, out, "|");
  EXPECT_EQ(out.count(), 0) << "no current notebook";
  oOMemoryStream block(64);
  WritePictureBlock(block, 'E', {0, 0, 0, 0, 1}, "|");
  std::string text = block.detach();
  EXPECT_EQ(text.substr(0, 2), "|E");
  EXPECT_EQ(text.substr(text.size() - 10), "!!!!!!!!!\"") << "little-endian words, 5 digits each";
}

TEST_F(ForeignObjects, APixmapSnapshotKeepsAMetafileAndABitmap) {
  PixmapTarget source(12, 8, 21);
  std::unique_ptr<WinUfo> p(NewUfoFromPixMap(*source.pixmap, 0x8000));
  ASSERT_FALSE(p->metafile().empty());
  ASSERT_NE(p->bitmap(), nullptr);
  EXPECT_TRUE(Same(p->bitmap()->pixel(3, 3), kBlue));
  auto rendered = RenderUfoBitmap(*p, 0);
  ASSERT_TRUE(rendered);
  EXPECT_TRUE(Same(rendered->pixel(5, 4), kBlue));
  Bytes dib = RenderUfoDib(*p, 0);
  EXPECT_FALSE(dib.empty());
}

TEST_F(ForeignObjects, TheLiveSetIsEmptiedAtShutdown) {
  const std::size_t before = LiveUfoCount();
  new WinUfo();
  WinUfo* b = new WinUfo();
  EXPECT_EQ(LiveUfoCount(), before + 2);
  DisposeUfo(b);
  EXPECT_EQ(LiveUfoCount(), before + 1);
  ClearForeignObjects();
  EXPECT_EQ(LiveUfoCount(), 0u);
}

TEST_F(ForeignObjects, PastingABitmapGivesADibPicture) {
  platform::Bitmap image(5, 4, platform::BitmapFormat::kRgb32);
  image.fill(kRed);
  memory.publish({}, &image);
  std::unique_ptr<WinUfo> p(NewUfoFromClipboard());
  EXPECT_FALSE(p->drawsFromMetafile());
  DibHeader h;
  ASSERT_TRUE(ReadDibHeader(p->dib(), &h));
  EXPECT_EQ(h.width, 5);
  EXPECT_EQ(h.height, 4);
  memory.publish({{platform::kMimeText, "just text"}}, nullptr);
  std::unique_ptr<WinUfo> none(NewUfoFromClipboard());
  EXPECT_TRUE(none->metafile().empty());
  EXPECT_TRUE(none->dib().empty());
}

TEST_F(ForeignObjects, WindowsMetafileBlocksBecomeEnhancedMetafiles) {
  for (bool placeable : {false, true}) {
    Bytes block{8, 0, 0, 0};  // anisotropic
    const int ext = placeable ? 0 : 200 * 2540 / 96;
    for (int v : {ext, placeable ? 0 : 100 * 2540 / 96})
      for (int k = 0; k < 4; ++k) block.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
    Bytes wmf = RedRectangleWmf(placeable);
    block.insert(block.end(), wmf.begin(), wmf.end());
    WinUfo* slot = nullptr;
    ASSERT_TRUE(ReadUfoMetafilePictRecord(&slot, block.data(), block.size())) << placeable;
    std::unique_ptr<WinUfo> picture(slot);
    picture->computeSize();
    const int scale = placeable ? 1 : 2;  // the extents ask for twice the window's size
    EXPECT_EQ(picture->displayWidth, 100 * scale) << placeable;
    EXPECT_EQ(picture->displayHeight, 50 * scale) << placeable;
    PixmapTarget target(220, 120, 21);
    DrawUfo(picture.get(), *target.pixmap, 0, 0);
    EXPECT_TRUE(Same(target.at(20 * scale, 20 * scale), kRed)) << placeable;
    EXPECT_TRUE(Same(target.at(5 * scale, 5 * scale), kBlue)) << placeable;
    EXPECT_TRUE(Same(target.at(55 * scale, 20 * scale), kBlue)) << placeable;
  }
  WinUfo* none = nullptr;
  const Bytes junk(40, 7);
  EXPECT_FALSE(ReadUfoMetafilePictRecord(&none, junk.data(), junk.size()));
  EXPECT_EQ(none, nullptr);
}

TEST_F(ForeignObjects, AWindowsMetafileFileOnTheClipboardPastesAsAPicture) {
  Bytes wmf = RedRectangleWmf(true);
  memory.publish({{"image/x-wmf", std::string(wmf.begin(), wmf.end())}}, nullptr);
  std::unique_ptr<WinUfo> p(NewUfoFromClipboard());
  ASSERT_FALSE(p->metafile().empty());
  p->computeSize();
  EXPECT_EQ(p->displayWidth, 100);
}

// Ink of a colour other than the background inside the zone of the pixmap.
int InkIn(PixmapTarget& t, const Zone& z) {
  int n = 0;
  for (int y = z.top; y < z.bottom; ++y)
    for (int x = z.left; x < z.right; ++x) n += !Same(t.at(x, y), kOpaqueWhite);
  return n;
}

TEST_F(ForeignObjects, TextLinesAndCurvesOfARecordingPlayBack) {
  StyleRecord style;
  std::snprintf(style.face, sizeof style.face, "%s", "Arial");
  style.size = 20;
  const int font = FontForStyle(style);
  std::unique_ptr<oPictPort> port(NewPictPort(Zone{0, 0, 120, 40, 0, 0}, 0x8000, 0, 0, 0));
  port->eraseZone(port->frame);
  port->drawString("Wx", font, 4, 28);
  port->startLine(2);
  port->moveTo(70, 5);
  port->lineTo(110, 35);
  port->endLine();
  WinUfo p;
  p.setMetafile(port->closeRecording());
  PixmapTarget target(120, 40, 21);
  target.pixmap->paintZone(Zone{0, 0, 120, 40, 0, 0}, kOpaqueWhite);
  DrawUfo(&p, *target.pixmap, 0, 0);
  EXPECT_GT(InkIn(target, Zone{0, 5, 60, 35, 0, 0}), 20) << "the text is drawn";
  EXPECT_GT(InkIn(target, Zone{70, 0, 120, 40, 0, 0}), 40) << "the line is drawn";
  EXPECT_EQ(InkIn(target, Zone{62, 0, 68, 40, 0, 0}), 0) << "nothing between them";
}

}  // namespace
}  // namespace calvora
