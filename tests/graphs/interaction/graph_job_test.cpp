// The graphs' part of a notebook's timer job: a queued graph comes first, then the running
// animation, then the turning graph; with none of them there is nothing to do.
#include "graphs/interaction/graph_job.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/nodes/constructors.h"
#include "graphs/animation/graph_animation.h"
#include "graphs/drawing/graph_image.h"
#include "graphs/drawing/redraw_queue.h"
#include "graphs/graph_animation_fixture.h"
#include "graphs/interaction/graph_turn_drag.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/motion/spin_state.h"

namespace calvora::graphs_test {
namespace {

constexpr std::uint32_t kPeriod = 10 * 1000 / 60;  // the default speed: 6 frames a second

class GraphJobTest : public AnimationTest {
 protected:
  void TearDown() override {
    StopSpinning();
    ClearGraphImages();
    AnimationTest::TearDown();
  }
  // Whether the graph's rotation changed since the last call.
  bool Turned(ObjHandle graph) {
    float now[9];
    GraphRotation(graph, now);
    bool turned = !std::equal(now, now + 9, rotation_);
    std::copy(now, now + 9, rotation_);
    return turned;
  }

 private:
  float rotation_[9] = {};
};

TEST_F(GraphJobTest, AQueuedGraphComesFirstThenTheAnimationThenTheTurningGraph) {
  ObjHandle animated = AnimatedGraph(0, 1, MakeReal(0.25));
  ObjHandle turning = Graph3D(-1, 1, -1, 1, -1, 1);
  SetGraphFlags(turning, kGraphQuickToRender, 0);
  PrepareGraph(turning);
  EXPECT_FALSE(GraphJob(*notebook_));  // nothing waits, runs or turns

  ResumeSpin(turning, 640, 0);
  AnimateGraph(animated);  // frame 0 is shown at once
  Turned(turning);
  ObjHandle waiting = Graph2D(0, 1, 0, 1);
  QueueGraph(waiting);
  now_ += kPeriod + 1;
  EXPECT_TRUE(GraphJob(*notebook_));
  EXPECT_NE(FindCachedPixmap(waiting), nullptr);
  EXPECT_EQ(Rendered().size(), 1u);
  EXPECT_FALSE(Turned(turning));

  EXPECT_TRUE(GraphJob(*notebook_));  // the queue is empty: frame 1 of the animation
  EXPECT_EQ(Rendered().size(), 2u);
  EXPECT_FALSE(Turned(turning));

  HaltAnimation();
  EXPECT_TRUE(GraphJob(*notebook_));  // nothing runs: the turning graph steps
  EXPECT_TRUE(Turned(turning));

  StopSpinning();
  EXPECT_FALSE(GraphJob(*notebook_));
}

}  // namespace
}  // namespace calvora::graphs_test
