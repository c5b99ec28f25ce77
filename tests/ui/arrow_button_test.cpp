#include "ui/arrow_button.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "list_box_fixture.h"
#include "platform/dialog_host/arrow_control.h"
#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/painter_pool.h"

namespace calvora {
namespace {

using testing::kListDialog;

struct ArrowButtonTest : testing::GraphicsForLists {
  void SetUp() override {
    GraphicsForLists::SetUp();
    InstallArrowButtonClass();
  }
  void TearDown() override {
    RemoveArrowButtonClass();
    GraphicsForLists::TearDown();
  }
  static void Paint(platform::ArrowControl& b) {
    ASSERT_TRUE(b.grabToPng(::testing::TempDir() + "arrow_button.png"));
  }
};

TEST_F(ArrowButtonTest, OneFaceIsMadeAtTheFirstPaintAndFreedWithTheLastButton) {
  auto small = std::make_unique<platform::ArrowControl>(kListDialog, 1, 20, 16);
  auto large = std::make_unique<platform::ArrowControl>(kListDialog, 2, 34, 24);
  EXPECT_EQ(ArrowButtons().liveCount, 2);
  EXPECT_EQ(ArrowButtons().face, nullptr);
  int made = ArrowButtons().facesMade;
  Paint(*small);
  ASSERT_NE(ArrowButtons().face, nullptr);
  const platform::Bitmap* face = ArrowButtons().face;
  EXPECT_EQ(face->width(), 18);   // the client less two columns
  EXPECT_EQ(face->height(), 13);  // less one row at the top and two at the bottom
  Paint(*large);
  Paint(*small);
  EXPECT_EQ(ArrowButtons().face, face);
  EXPECT_EQ(ArrowButtons().facesMade, made + 1);
  small.reset();
  EXPECT_EQ(ArrowButtons().liveCount, 1);
  EXPECT_EQ(ArrowButtons().face, face);
  large.reset();
  EXPECT_EQ(ArrowButtons().liveCount, 0);
  EXPECT_EQ(ArrowButtons().face, nullptr);
  // The next button painted makes a new face at its own size.
  platform::ArrowControl next(kListDialog, 3, 34, 24);
  Paint(next);
  ASSERT_NE(ArrowButtons().face, nullptr);
  EXPECT_EQ(ArrowButtons().face->width(), 32);
  EXPECT_EQ(ArrowButtons().facesMade, made + 2);
}

TEST_F(ArrowButtonTest, APressIsSentAtOnceWithTheButtonsItemId) {
  struct Log {
    std::vector<int> items;
    platform::ArrowControl* from = nullptr;
  } log;
  platform::ArrowControl button(kListDialog, 41, 20, 16);
  button.setCommandTarget(
      [](void* l, int itemId, platform::ArrowControl* c) {
        static_cast<Log*>(l)->items.push_back(itemId);
        static_cast<Log*>(l)->from = c;
      },
      &log);
  button.pressMouse();
  EXPECT_EQ(log.items, std::vector<int>{41});  // before any release
  EXPECT_EQ(log.from, &button);
  EXPECT_EQ(ArrowButtons().lastPressed, &button);
  button.releaseMouse();
  EXPECT_EQ(log.items.size(), 1u);
}

TEST_F(ArrowButtonTest, ADestroyedButtonIsNoLongerTheLastPressed) {
  {
    platform::ArrowControl button(kListDialog, 5, 20, 16);
    button.pressMouse();
    EXPECT_EQ(ArrowButtons().lastPressed, &button);
  }
  EXPECT_EQ(ArrowButtons().lastPressed, nullptr);
}

TEST_F(ArrowButtonTest, TheFaceIsGreyWithABlackBorderARaisedBevelAndTheArrow) {
  platform::Bitmap face(30, 20, platform::BitmapFormat::kRgb32);
  platform::Surface* s = platform::AcquireBitmapSurface(face);
  DrawArrowFace(*s, 30, 20);
  platform::ReleaseSurface(s);
  const Rgba black{0, 0, 0, 255}, white{255, 255, 255, 255}, grey{128, 128, 128, 255},
      light{192, 192, 192, 255};
  int depth = (Display().screenScale + 5) / 12;
  ASSERT_EQ(depth, 2);
  EXPECT_EQ(face.pixel(0, 0), black);
  EXPECT_EQ(face.pixel(29, 19), black);
  for (int i = 1; i <= depth; ++i) {
    EXPECT_EQ(face.pixel(i, 10), white) << i;       // left edge lit
    EXPECT_EQ(face.pixel(15, i), white) << i;       // top edge lit
    EXPECT_EQ(face.pixel(29 - i, 10), grey) << i;   // right edge shaded
    EXPECT_EQ(face.pixel(15, 19 - i), grey) << i;   // bottom edge shaded
  }
  EXPECT_EQ(face.pixel(depth + 2, 10), light);
  // The arrow: 7 pixels wide at its top row, one at its tip, centred.
  int x0 = (30 - 7) / 2, y0 = (20 - 4) / 2;
  EXPECT_EQ(face.pixel(x0, y0), black);
  EXPECT_EQ(face.pixel(x0 + 6, y0), black);
  EXPECT_EQ(face.pixel(x0 - 1, y0), light);
  EXPECT_EQ(face.pixel(x0 + 3, y0 + 3), black);
  EXPECT_EQ(face.pixel(x0 + 2, y0 + 3), light);
}

}  // namespace
}  // namespace calvora
