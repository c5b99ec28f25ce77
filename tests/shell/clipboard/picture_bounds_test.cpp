// Pictures whose headers name sizes, resolutions or extents beyond any screen: their sizes
// stay in range, a bitmap of them is refused once with a message, and they show as an empty
// frame.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/text/resstrings.h"
#include "platform/dialog_host/message_box.h"
#include "platform/surfaces/surface_limits.h"
#include "ports/metafiles/emf_records.h"
#include "ports/picture_samples.h"
#include "ports/metafiles/pict_port.h"
#include "ports/ports/pixmap.h"
#include "shell/clipboard/clipboard_fixture.h"
#include "shell/clipboard/foreign_object.h"
#include "shell/clipboard/foreign_object_records.h"

namespace calvora {
namespace {

using testing::Bytes;
using testing::kBlue;
using testing::Put32;
using testing::Same;

struct PictureBounds : ClipboardFixture {
  void SetUp() override {
    ClipboardFixture::SetUp();
    platform::SetBoxAnswerer([this](const platform::BoxRequest& r) {
      boxes.push_back(r.text);
      return 1;
    });
  }
  void TearDown() override {
    platform::SetBoxAnswerer(nullptr);
    ClipboardFixture::TearDown();
  }
  std::vector<std::string> boxes;
};

// A picture of no records but its header (108 bytes) and the end record: 128 bytes.
Bytes HeaderOnly(const Zone& bounds, int deviceWidth = 1024, int deviceMm = 270,
                 int descriptorDpi = 0) {
  EmfHeaderInfo info;
  info.bounds = bounds;
  info.deviceWidth = deviceWidth;
  info.deviceHeight = deviceWidth;
  info.deviceWidthMm = deviceMm;
  info.deviceHeightMm = deviceMm;
  EmfBuilder b(info);
  if (descriptorDpi) {
    b.begin(kEmrGdiComment);
    b.putU32(12);
    b.putU32(kPictDescriptorSignature);
    b.putI32(descriptorDpi);
    b.putU32(3);
    b.end();
  }
  b.finish();
  return b.takeBytes();
}

TEST_F(PictureBounds, AHugePictureIsRefusedOnceAndShowsAsAnEmptyFrame) {
  const Bytes emf = HeaderOnly(Zone{0, 0, 39999, 39999, 0, 0});
  ASSERT_EQ(emf.size(), 128u);
  WinUfo p;
  p.setMetafile(emf);
  int w = 0, h = 0;
  GetUfoSize(&p, &w, &h, nullptr, nullptr, nullptr);
  EXPECT_EQ(w, 40000) << "its size stays what it names";
  EXPECT_TRUE(p.tooLarge());
  EXPECT_EQ(RenderUfoBitmap(p, 0), nullptr);
  EXPECT_TRUE(RenderUfoDib(p, 0).empty());
  ASSERT_EQ(boxes.size(), 1u) << "told once";
  EXPECT_EQ(boxes[0], GetResString(kMsgPictureTooLarge));

  std::unique_ptr<oPixMap> target(NewPixMap(Zone{0, 0, 60, 40, 0, 0}, 21, 0));
  target->paintZone(Zone{0, 0, 60, 40, 0, 0}, kBlue);
  DrawUfo(&p, *target, 5, 5);
  auto at = [&](int x, int y) { return target->bitmap()->pixel(x, y); };
  EXPECT_TRUE(Same(at(5, 5), Rgba{0, 0, 0, 255})) << "the frame's corner";
  EXPECT_TRUE(Same(at(30, 5), Rgba{0, 0, 0, 255}));
  EXPECT_TRUE(Same(at(5, 30), Rgba{0, 0, 0, 255}));
  EXPECT_TRUE(Same(at(30, 30), kBlue)) << "nothing inside";
}

TEST_F(PictureBounds, AMetafileBlockOfHugeExtentsGivesAPictureTooLargeToRender) {
  // 12 bytes of mapping and extents (a million HIMETRIC: 37795 pixels a side), then a
  // metafile of one record besides the end.
  Bytes block;
  Put32(block, 8);
  Put32(block, 1000000);
  Put32(block, 1000000);
  const std::vector<int> words = {1, 9, 0x300, 22, 0, 1, 0, 0, 0,  // the header
                                  5, 0, 0x020B, 0, 0,              // the window origin
                                  5, 0, 0x020C, 100, 100,          // its extent
                                  3, 0, 0};                        // the end
  for (int v : words) block.insert(block.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
  block.resize(50);
  WinUfo* slot = nullptr;
  ASSERT_TRUE(ReadUfoMetafilePictRecord(&slot, block.data(), block.size()));
  std::unique_ptr<WinUfo> p(slot);
  EXPECT_TRUE(p->tooLarge());
  EXPECT_EQ(RenderUfoBitmap(*p, 0), nullptr);
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(PictureBounds, HeaderFieldsBeyondAnyDeviceStayInRange) {
  const int ref = UfoReferenceDpi();
  struct Case {
    Zone bounds;
    int deviceWidth, deviceMm, descriptorDpi;
    int resolution, displayWidth, descriptorResolution;
  } cases[] = {
      {{0, 0, 99, 49, 0, 0}, 1024, 270, 0, 96, 100, 96},
      {{INT_MIN, 0, INT_MAX, 49, 0, 0}, 1024, 270, 0, 96, platform::kMaxSurfaceCoordinate, 96},
      {{0, 0, 99, 49, 0, 0}, INT_MAX, 1, 0, ref, 100, ref},
      {{0, 0, 99, 49, 0, 0}, -5, 270, 0, ref, 100, ref},
      {{0, 0, 99, 49, 0, 0}, 1024, 270, INT_MAX, 96, 100, 96},
      {{0, 0, 99, 49, 0, 0}, 1024, 270, 300, 96, 100, 300},
  };
  for (const Case& c : cases) {
    WinUfo p;
    p.setMetafile(HeaderOnly(c.bounds, c.deviceWidth, c.deviceMm, c.descriptorDpi));
    int scale = 0;
    GetUfoSize(&p, nullptr, nullptr, nullptr, &scale, nullptr);
    EXPECT_EQ(p.resolution, c.resolution) << c.deviceWidth << " " << c.descriptorDpi;
    EXPECT_EQ(p.displayWidth, c.displayWidth) << c.bounds.left;
    EXPECT_EQ(p.descriptorResolution, c.descriptorResolution) << c.descriptorDpi;
    EXPECT_EQ(scale, ScaleFromDpi(c.descriptorResolution));
  }
}

TEST_F(PictureBounds, ADibOfTheLeastHeightIsSizedInRangeAndNotDrawn) {
  Bytes dib;
  for (std::uint32_t v : {40u, 4u, 0x80000000u, 0x00200001u, 0u, 0u, 3780u, 3780u, 0u, 0u}) Put32(dib, v);
  dib.resize(dib.size() + 64, 0x55);
  WinUfo p;
  p.setPictures(nullptr, &dib);
  int h = 0;
  GetUfoSize(&p, nullptr, &h, nullptr, nullptr, nullptr);
  EXPECT_EQ(h, platform::kMaxSurfaceCoordinate);
  EXPECT_EQ(PackedDibToBitmap(dib), nullptr);
  EXPECT_TRUE(DibTrailingBytes(dib).empty());
  std::unique_ptr<WinUfo> copy(DupUfo(&p));
  EXPECT_EQ(copy->dib().size(), dib.size()) << "copied as far as the bytes reach";
  std::unique_ptr<oPixMap> target(NewPixMap(Zone{0, 0, 20, 20, 0, 0}, 16, 0));
  DrawUfo(&p, *target, 0, 0);  // an empty frame
}

}  // namespace
}  // namespace calvora
