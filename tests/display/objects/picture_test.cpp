#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "display/objects/foreign_object.h"
#include "display/objects/leaf.h"
#include "objects_fixture.h"
#include "platform/surfaces/bitmap.h"
#include "ports/ports/pixmap.h"

namespace calvora::objects_test {
namespace {

void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A red picture of w x h pixels at 96 dots per inch, as a packed DIB.
WinUfo* RedPicture(int w, int h) {
  std::vector<std::uint8_t> d;
  const auto ppm = static_cast<std::uint32_t>(96 / 0.0254 + 0.5);
  Put32(d, 40);
  Put32(d, static_cast<std::uint32_t>(w));
  Put32(d, static_cast<std::uint32_t>(h));
  d.insert(d.end(), {1, 0, 32, 0});
  Put32(d, 0);
  Put32(d, static_cast<std::uint32_t>(w * h * 4));
  Put32(d, ppm);
  Put32(d, ppm);
  Put32(d, 0);
  Put32(d, 0);
  for (int i = 0; i < w * h; ++i) d.insert(d.end(), {0, 0, 255, 0});
  auto* p = new WinUfo();
  p->setPictures(nullptr, &d);
  return p;
}

class PictureTest : public ObjectsTest {
 protected:
  // The picture's resolution as a port scale.
  int PictureScale(WinUfo* p) {
    int scale = 0;
    GetUfoSize(p, nullptr, nullptr, nullptr, &scale, nullptr);
    return scale;
  }
};

TEST_F(PictureTest, APictureMeasuresAtThePortsResolution) {
  WinUfo* picture = RedPicture(8, 6);
  const int scale = PictureScale(picture);
  testing::FixedMetricsPort same({}, scale);
  ExprDisplayState at(same);
  auto row = WrapInSimpString(NewUFO(picture, nullptr, 0));
  MeasureExprTree(*row, at);
  eExpr& leaf = *row->child(0);
  const int fontSize = (12 * scale + 8) / 16;
  EXPECT_EQ(BoxText(leaf), "0,0,8,6/" + std::to_string(6 - fontSize / 4) + "/6");
  at.setFlags(false, true, false, false);  // double size
  InvalidateTree(*row);
  MeasureExprTree(*row, at);
  EXPECT_EQ(leaf.box.width(), 16);
  EXPECT_EQ(leaf.box.height(), 12);
}

TEST_F(PictureTest, CopiesHaveTheirOwnPictureAndDeletingDisposesIt) {
  const std::size_t before = LiveUfoCount();
  auto row = WrapInSimpString(NewUFO(RedPicture(4, 4), nullptr, 0));
  std::unique_ptr<eExpr> copy = row->copy();
  EXPECT_EQ(LiveUfoCount(), before + 2);
  auto* original = static_cast<eUFO*>(row->child(0));
  auto* copied = static_cast<eUFO*>(copy->child(0));
  EXPECT_NE(original->picture(), copied->picture());
  EXPECT_TRUE(copied->isUFO());
  EXPECT_FALSE(copied->isClosePunct());
  row.reset();
  copy.reset();
  EXPECT_EQ(LiveUfoCount(), before);
}

TEST_F(PictureTest, APictureIsDrawnThroughItsPlayerAtItsBox) {
  WinUfo* picture = RedPicture(8, 6);
  const int scale = PictureScale(picture);
  std::unique_ptr<oPixMap> target(NewPixMap(Zone{0, 0, 40, 20, 0, 0}, scale, 0));
  target->paintZone(Zone{0, 0, 40, 20, 0, 0}, kOpaqueWhite);
  ExprDisplayState at(*target, target.get());
  auto row = NewSimpString(2);
  row->setChild(0, NewWord("ab", 0, dobj::UnsetStyle(), 0));
  row->setChild(1, NewUFO(picture, nullptr, 0));
  MeasureExprTree(*row, at);
  const ExprBox box = row->child(1)->box;
  DrawExprTree(*row, at, 0, 0);
  const platform::Rgba inside = target->bitmap()->pixel(box.left + 3, box.top + 3);
  const platform::Rgba after = target->bitmap()->pixel(box.right + 2, box.top + 3);
  EXPECT_EQ(inside.r, 255);
  EXPECT_EQ(inside.g, 0);
  EXPECT_EQ(after.g, 255);  // nothing drawn past the picture's box
}

}  // namespace
}  // namespace calvora::objects_test
