#include "ui/scroll_pane.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/errors.h"
#include "platform/windows/application.h"
#include "platform/surfaces/bitmap.h"
#include "platform/surfaces/painter_pool.h"
#include "ui/event_routing.h"
#include "ui/pane_fixture.h"
#include "ui/window.h"
#include "support/core_doubles.h"

namespace calvora {
namespace {

using platform::ScrollAction;
using testing::PanoramaPane;

struct StepCase {
  bool vertical;
  int position, visible, total, line, page;
  ScrollAction action;
  int track;
  int expect;
};

TEST(ScrollStep, EachActionMovesWithinTheRange) {
  const StepCase cases[] = {
      {true, 100, 300, 3000, 16, 300, ScrollAction::kLineUp, 0, -16},
      {true, 5, 300, 3000, 16, 300, ScrollAction::kLineUp, 0, -5},
      {true, 0, 300, 3000, 16, 300, ScrollAction::kLineDown, 0, 16},
      {true, 2690, 300, 3000, 16, 300, ScrollAction::kLineDown, 0, 10},
      {true, 100, 300, 3000, 16, 300, ScrollAction::kPageUp, 0, -100},
      {true, 100, 300, 3000, 16, 300, ScrollAction::kPageDown, 0, 300},
      {true, 100, 300, 3000, 16, 300, ScrollAction::kThumbTrack, 900, 800},
      {true, 100, 300, 3000, 16, 300, ScrollAction::kThumbTrack, 99999, 2600},
      {true, 100, 300, 3000, 16, 300, ScrollAction::kTop, 0, -100},
      {true, 100, 300, 3000, 16, 300, ScrollAction::kBottom, 0, 2600},
      {true, 100, 300, 3000, 16, 300, ScrollAction::kOther, 0, 0},
      // nothing to scroll
      {true, 0, 300, 200, 16, 0, ScrollAction::kLineDown, 0, 0},
      // horizontally a line never leaves the range, and a page is a line
      {false, 3, 300, 3000, 8, 300, ScrollAction::kLineUp, 0, -3},
      {false, 2695, 300, 3000, 8, 300, ScrollAction::kLineDown, 0, 5},
      {false, 100, 300, 3000, 8, 300, ScrollAction::kPageUp, 0, -8},
      {false, 100, 300, 3000, 8, 300, ScrollAction::kPageDown, 0, 8},
  };
  for (const StepCase& c : cases) {
    pScrollBar bar(nullptr, c.vertical);
    bar.position = c.position;
    bar.visible = c.visible;
    bar.total = c.total;
    bar.lineStep = c.line;
    bar.pageStep = c.page;
    EXPECT_EQ(ScrollStep(bar, c.action, c.track), c.expect)
        << "position " << c.position << " action " << static_cast<int>(c.action);
  }
}

TEST(ScrollStep, WholeWheelNotchesScrollByTheFactorTimesTheLine) {
  pScrollBar bar(nullptr, true);
  bar.position = 100;
  bar.visible = 300;
  bar.total = 3000;
  bar.lineStep = 10;
  bar.wheelFactor = 3;
  EXPECT_EQ(WheelStep(bar, 1), -30);
  EXPECT_EQ(WheelStep(bar, 5), -100) << "never above the top";
  EXPECT_EQ(WheelStep(bar, -2), 60);
  EXPECT_EQ(WheelStep(bar, 0), 0);
}

class ScrollWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    Windows() = WindowState{};
    Zone z{20, 20, 420, 320, 0, 0};
    pane = new PanoramaPane;
    pane->makeWindow("panorama", &z, kWindowDocument);
    window = pane->windowPane();
  }
  void TearDown() override {
    delete window;
    platform::ProcessPendingEvents();
  }
  int vpos() const { return pane->verticalBar->position; }
  int hpos() const { return pane->horizontalBar->position; }
  PanoramaPane* pane = nullptr;
  oWindow* window = nullptr;
};

TEST_F(ScrollWindow, APanoramaAsLargeAsThePaneShowsNoScrollBar) {
  pane->setPanorama(pane->width, pane->height, nullptr, false);
  EXPECT_FALSE(window->native()->scrollBarShown(false));
  EXPECT_FALSE(window->native()->scrollBarShown(true));
  EXPECT_EQ(pane->horizontalBar->total, pane->width - 1);
  EXPECT_EQ(pane->horizontalBar->visible, pane->width);
}

TEST_F(ScrollWindow, ALargePanoramaScrollsByLinesPagesTheWheelAndTheThumb) {
  pane->setPanorama(3000, 3000, nullptr, false);
  ASSERT_TRUE(window->native()->scrollBarShown(true));
  ASSERT_TRUE(window->native()->scrollBarShown(false));
  const int line = pane->verticalBar->lineStep;
  ASSERT_GT(line, 0);
  platform::SimulateScrollBar(*window->native(), true, ScrollAction::kLineDown);
  EXPECT_EQ(vpos(), line);
  EXPECT_EQ(pane->frame.top, line) << "the zone shown moves with the bar";
  EXPECT_EQ(window->native()->scrollBarPosition(true), line);
  platform::SimulateScrollBar(*window->native(), true, ScrollAction::kPageDown);
  EXPECT_EQ(vpos(), line + pane->verticalBar->pageStep);
  platform::SimulateScrollBar(*window->native(), true, ScrollAction::kThumbTrack, 1000);
  EXPECT_EQ(vpos(), 1000);
  EXPECT_EQ(pane->originY, -1000);
  platform::SimulateMouse(*window->native(), platform::SimulatedMouse::kWheel, 50, 50, 120);
  EXPECT_EQ(vpos(), 1000 - pane->verticalBar->wheelFactor * line);
  platform::SimulateScrollBar(*window->native(), false, ScrollAction::kLineDown);
  EXPECT_EQ(hpos(), pane->horizontalBar->lineStep);
  // A click reaches the pane at panorama coordinates.
  platform::SimulateMouse(*window->native(), platform::SimulatedMouse::kLeftDown, 10, 10);
  ASSERT_EQ(pane->clicks.size(), 1u);
  EXPECT_EQ(pane->clicks[0].x, 10 + hpos());
  EXPECT_EQ(pane->clicks[0].y, 10 + vpos());
}

TEST_F(ScrollWindow, WheelTurnsOfLessThanANotchAddUpToOne) {
  Point at{0, 600};
  pane->setPanorama(3000, 3000, &at, false);
  ASSERT_EQ(vpos(), 600);
  const int notch = pane->verticalBar->wheelFactor * pane->verticalBar->lineStep;
  for (int i = 0; i < 2; ++i) platform::SimulateMouse(*window->native(), platform::SimulatedMouse::kWheel, 5, 5, 50);
  EXPECT_EQ(vpos(), 600) << "less than a notch does not scroll";
  platform::SimulateMouse(*window->native(), platform::SimulatedMouse::kWheel, 5, 5, 50);
  EXPECT_EQ(vpos(), 600 - notch) << "three parts make one notch";
  platform::SimulateMouse(*window->native(), platform::SimulatedMouse::kWheel, 5, 5, -150);
  EXPECT_EQ(vpos(), 600) << "the rest of 30 and -150 make one notch back";
}

TEST_F(ScrollWindow, AnOriginBeyondTheEndScrollsToTheLastPosition) {
  Point beyond{99999, 99999};
  pane->setPanorama(3000, 3000, &beyond, false);
  EXPECT_EQ(vpos(), 3000 - pane->height + 1);
  EXPECT_EQ(hpos(), 3000 - pane->width + 1);
  EXPECT_EQ(pane->frame.top, vpos());
  EXPECT_EQ(pane->frame.bottom - pane->frame.top, pane->height);
}

TEST_F(ScrollWindow, ScrollingMovesThePixelsAndRedrawsOnlyTheUncoveredStrip) {
  pane->setPanorama(3000, 3000, nullptr, false);
  window->native()->updateNow();
  platform::Bitmap* image = platform::WindowImage(window->id());
  ASSERT_NE(image, nullptr);
  const Rgba mark{255, 0, 255, 255};
  image->setPixel(5, 50, mark);
  const int bottom = pane->height - 1;
  image->setPixel(5, bottom, mark);
  platform::SimulateScrollBar(*window->native(), true, ScrollAction::kLineDown);
  const int line = pane->verticalBar->lineStep;
  EXPECT_EQ(image->pixel(5, 50 - line), mark) << "moved, not drawn again";
  EXPECT_NE(image->pixel(5, bottom), mark) << "the strip that came into view is drawn";
  const bool dark = ((vpos() + bottom) / 100) % 2 == 0;
  const Rgba board = dark ? Rgba{40, 90, 160, 255} : Rgba{230, 230, 200, 255};
  EXPECT_EQ(image->pixel(5, bottom), board);
}

TEST_F(ScrollWindow, ACentredSmallPanoramaIsDrawnInTheMiddleAndItsMarginsAreErased) {
  platform::Bitmap* image = platform::WindowImage(window->id());
  ASSERT_NE(image, nullptr);
  image->fill(Rgba{0, 255, 0, 255});  // stale pixels the margins must cover
  pane->setPanorama(100, 100, nullptr, true);
  window->native()->updateNow();
  const int left = (pane->width - 100) / 2, top = (pane->height - 100) / 2;
  const Rgba back = pane->backColor;
  ASSERT_NE(back, (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(pane->frame.left, -left);
  EXPECT_EQ(image->pixel(left + 50, top + 50), (Rgba{40, 90, 160, 255}));
  EXPECT_EQ(image->pixel(left - 5, top + 50), back) << "left margin";
  EXPECT_EQ(image->pixel(left + 50, 2), back) << "above";
  EXPECT_EQ(image->pixel(left + 105, top + 50), back) << "right margin";
  EXPECT_EQ(image->pixel(left + 50, pane->height - 2), back) << "below";
}

TEST_F(ScrollWindow, DraggingBelowThePaneScrollsOneLinePerPassWhileTheButtonIsHeld) {
  pane->setPanorama(3000, 3000, nullptr, false);
  const int line = pane->verticalBar->lineStep;
  platform::Window* native = window->native();
  int below = pane->height + 20;
  platform::PostTask([native, below] { platform::SimulateMouse(*native, platform::SimulatedMouse::kMove, 30, below); });
  platform::PostTask([native, below] { platform::SimulateMouse(*native, platform::SimulatedMouse::kMove, 31, below); });
  platform::PostTask([native, below] { platform::SimulateMouse(*native, platform::SimulatedMouse::kLeftUp, 31, below); });
  int scrolls = 0;
  pane->trackMouse([](Point) {}, [](Point) { return 0; }, [&](Point) { ++scrolls; });
  EXPECT_EQ(vpos(), 2 * line);
  EXPECT_EQ(scrolls, 4) << "feedback off and on again around each line";
}

TEST_F(ScrollWindow, DrawingBeforeThePanoramaIsSetReportsAndStillDraws) {
  test::CheckRecorder checks;
  pane->drawn.clear();
  DispatchPaint(window, platform::Region(Zone{0, 0, 10, 10, 0, 0}));
  EXPECT_EQ(checks.messages, std::vector<std::string>{"setPanorama() never called"});
  EXPECT_EQ(pane->drawn.size(), 0u) << "an empty panorama: the pane is only erased";
}

}  // namespace
}  // namespace calvora
