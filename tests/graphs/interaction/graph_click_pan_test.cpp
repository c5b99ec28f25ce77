// A press and release on an animatable graph: a short, still click starts the animation, a
// press held past the drag threshold counts as a pan.
#include <gtest/gtest.h>

#include <vector>

#include "core/nodes/constructors.h"
#include "graphs/animation/graph_animation.h"
#include "graphs/graph_animation_fixture.h"
#include "graphs/graphs_services.h"
#include "graphs/interaction/graph_click.h"
#include "graphs/interaction/graph_click_ui.h"

namespace calvora {
namespace {

using graphs_test::AnimationTest;

// The drag releases at releaseTime after the press; the one clock of the graphs (the
// animation's too) moves with it.
class TimedClickUi : public graphs_test::AnimationServices {
 public:
  TimedClickUi() {
    ticks = [this] { return static_cast<std::uint32_t>(AnimationTest::Now() + now); };
  }
  void TrackMouse(const MoveFn& move, const EndFn& end) override {
    for (Point p : moves) move(p);
    now = releaseTime;
    if (!moves.empty()) end(moves.back(), true);
  }
  std::vector<Point> moves;
  long long now = 0, releaseTime = 0;
};

class GraphClickAnimate : public AnimationTest {
 protected:
  GraphClickAnimate() { recordingTag_ = false; }
  void TearDown() override {
    PauseAnimation();
    AnimationTest::TearDown();
  }
  TimedClickUi ui_;
  ScopedServices<GraphsServices> scopedUi_{ui_};
};

TEST_F(GraphClickAnimate, QuickStillClickStartsTheAnimation) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.1));
  ui_.releaseTime = 200;
  EXPECT_TRUE(ClickGraph(g, Point{100, 60}));
  EXPECT_EQ(Animation().running, g);
}

TEST_F(GraphClickAnimate, HeldClickCountsAsADrag) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.1));
  ui_.releaseTime = 300;
  EXPECT_TRUE(ClickGraph(g, Point{100, 60}));
  EXPECT_NE(Animation().running, g);
}

}  // namespace
}  // namespace calvora
