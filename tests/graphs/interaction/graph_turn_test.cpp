// Turning 3-D graphs with the mouse: the free turn, the turntable turn of the default view,
// the wire box of slow graphs, the jitter, and the spin of quick graphs on timer ticks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/nodes/constructors.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_tree.h"
#include "core/user_services.h"
#include "graphs/animation/graph_animation.h"
#include "graphs/axes/graph_axes.h"
#include "graphs/graphs_services.h"
#include "graphs/interaction/graph_job.h"
#include "graphs/interaction/graph_turn.h"
#include "graphs/interaction/graph_turn_drag.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_transform.h"
#include "graphs/plot_test_fixture.h"
#include "core/file_view.h"
#include "notebook/notebook.h"
#include "support/test_ports.h"

namespace calvora {
namespace {

using graphs_test::PlotTest;

// Scripted mouse moves and the modifier; the notebook's one view draws on its own recording
// port, so that every rendering of a quick graph shows there as the copy of its image.
class FakeTurnHost : public graphs_test::FixtureServices, public UserServices {
 public:
  void TrackMouse(const MoveFn& move, const EndFn& end) override {
    for (Point p : moves) move(p);
    if (!moves.empty()) end(moves.back(), true);
  }
  HeldKeys HeldModifiers() override { return HeldKeys{forcing, false, false}; }
  // A clock that moves by renderMs between readings: the time a rendering takes.
  std::uint32_t Ticks() override { return now += renderMs; }
  std::vector<Point> moves;
  bool forcing = false;
  std::uint32_t now = 0, renderMs = 0;
  testing::RecordingPort viewPort;
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

// A view that draws on the host's recording port.
class FakeView : public FileView {
 public:
  explicit FakeView(oGraphPort* port) : port_(port) {}
  oGraphPort* drawPort() override { return port_; }

 private:
  oGraphPort* port_;
};

class Turning : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    notebook_->addView(&view_);
  }
  void TearDown() override {
    StopSpinning();
    Animation().ignoreOnce = kNoObj;
    notebook_->views[0] = nullptr;
    notebook_->viewCount = 0;
    PlotTest::TearDown();
  }
  // The renderings of graphs so far: each copies its new image onto the view.
  int Renders() const {
    int n = 0;
    for (const std::string& call : host_.viewPort.calls) n += call.rfind("restorePix", 0) == 0;
    return n;
  }
  // The notebook's changes so far.
  int Changes() const { return notebook_->editCount; }
  ObjHandle Graph(const float rotation[9], bool quick) {
    ObjHandle g = Plot3D(-1, 1, -1, 1, -1, 1);
    SetGraphRotation(g, rotation);
    SetGraphFlags(g, quick ? kGraphQuickToRender : 0, quick ? 0 : kGraphQuickToRender);
    PrepareGraph(g);
    return g;
  }
  static void ExpectRotation(ObjHandle g, const double want[9]) {
    float m[9];
    GraphRotation(g, m);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(m[i], want[i], 1e-5) << "entry " << i;
  }
  FakeTurnHost host_;
  ScopedServices<GraphsServices> scopedHost_{host_};
  FakeView view_{&host_.viewPort};
};

constexpr float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

TEST_F(Turning, ADragOfTheInnerWidthTurnsAFreeViewByOneRadian) {
  ObjHandle g = Graph(kIdentity, false);
  host_.forcing = true;  // the free turn although the z axis is upright
  Zone inner = CurrentGraphTransform().inner;
  int y = (inner.top + inner.bottom) / 2;
  host_.moves = {Point{inner.right, y}};
  StartTurnGraph(ctx_, g, Point{inner.left, y});
  double c = std::cos(1.0), s = std::sin(1.0);
  const double want[9] = {c, 0, -s, 0, 1, 0, s, 0, c};
  ExpectRotation(g, want);
  // A slow graph shows the box only and is rendered once afterwards.
  EXPECT_EQ(Renders(), 0);
  EXPECT_TRUE(GraphFlags(g) & kGraphRenderRequested);
  EXPECT_FALSE(IsSpinning());
}

TEST_F(Turning, TheDefaultViewTurnsAboutTheWorldZAxis) {
  ObjHandle g = Graph(kDefaultViewRotation, false);
  Zone inner = CurrentGraphTransform().inner;
  int w = inner.right - inner.left;
  int cx = (inner.left + inner.right) / 2, cy = (inner.top + inner.bottom) / 2;
  host_.moves = {Point{cx + w / 4, cy}};
  StartTurnGraph(ctx_, g, Point{cx - w / 4, cy});
  const float* r = kDefaultViewRotation;
  double turn = (2.0 * (w / 4)) / w * r[5] - std::pow(r[8], 15) * 1.0;
  double c = std::cos(turn), s = std::sin(turn);
  double want[9];
  for (int row = 0; row < 3; ++row) {
    want[row * 3] = c * r[row * 3] - s * r[row * 3 + 1];
    want[row * 3 + 1] = s * r[row * 3] + c * r[row * 3 + 1];
    want[row * 3 + 2] = r[row * 3 + 2];  // the z components stay
  }
  ExpectRotation(g, want);
}

TEST_F(Turning, TheWireBoxIsDrawnInExclusiveOrAndErasedAgain) {
  ObjHandle g = Graph(kDefaultViewRotation, false);
  port_.calls.clear();
  Zone inner = CurrentGraphTransform().inner;
  host_.moves = {Point{inner.left + 40, inner.top + 20}};
  StartTurnGraph(ctx_, g, Point{inner.left + 10, inner.top + 20});
  // Drawn, erased and drawn turned on the move, erased at release: 4 boxes of two paths.
  int xorLines = 0;
  for (const std::string& call : port_.calls)
    if (call.rfind("startDeluxeLine", 0) == 0 && call.substr(call.size() - 2) == " 2") ++xorLines;
  EXPECT_EQ(xorLines, 8);
  EXPECT_EQ(Calls("lineTo").size(), 4u * (7 + 2));
}

TEST_F(Turning, TheWireBoxLeavesOutTheHiddenCornerAndThickensNearFifteenDegrees) {
  struct Case {
    float rotation[9];
    int hidden;  // the corner facing away: (r3x < 0) + 2 (r3y < 0) + 4 (r3z < 0)
    int penWidth;
  } cases[] = {
      {{1, 0, 0, 0, 1, 0, 0, 0, 1}, 0, 4},  // upright, on whole multiples of 15 degrees
      {{0.9073061f, 0.4204796f, 0, 0.0428826f, -0.09253023f, -0.9947823f, -0.4182852f,
        0.9025714f, -0.1019805f},
       5, 1},
      {{0.8660254f, 0, 0.5f, 0, 1, 0, -0.5f, 0, 0.8660254f}, 1, 1},  // z axis not upright
  };
  for (const Case& c : cases) {
    ObjHandle g = Graph(c.rotation, false);
    WireBox box = ComputeWireBox(CurrentGraphTransform());
    std::vector<int> seen(8, 0);
    for (int k : box.firstPath) ++seen[static_cast<std::size_t>(k)];
    for (int k : box.secondPath) ++seen[static_cast<std::size_t>(k)];
    for (int k = 0; k < 8; ++k) EXPECT_EQ(seen[static_cast<std::size_t>(k)] == 0, k == c.hidden) << k;
    EXPECT_EQ(box.penWidth, c.penWidth);
    (void)g;
  }
}

TEST_F(Turning, AJitterDoesNotTurnAndStartsTheAnimation) {
  ObjHandle g = Graph(kDefaultViewRotation, true);
  SetGraphFlags(g, kGraphShowSentence, 0);
  // A start of the graph that is ignored once shows that the release started it.
  Animation().ignoreOnce = g;
  int changes = Changes();
  host_.moves = {Point{103, 100}};
  StartTurnGraph(ctx_, g, Point{100, 100});
  double want[9];
  for (int i = 0; i < 9; ++i) want[i] = kDefaultViewRotation[i];
  ExpectRotation(g, want);
  EXPECT_EQ(Animation().ignoreOnce, kNoObj);
  EXPECT_EQ(Changes(), changes);
  EXPECT_FALSE(IsSpinning());
}

TEST_F(Turning, AFastReleaseSpinsOnTicksUntilStopped) {
  ObjHandle g = Graph(kDefaultViewRotation, true);
  int changes = Changes();
  host_.moves = {Point{110, 100}, Point{260, 100}};
  StartTurnGraph(ctx_, g, Point{100, 100});
  ASSERT_TRUE(IsSpinning());
  EXPECT_EQ(SpinningGraph(), g);
  EXPECT_EQ(SpinVelocity().x, 100);  // 150 limited to 100
  EXPECT_EQ(SpinVelocity().y, 0);
  EXPECT_EQ(Changes(), changes + 1);
  EXPECT_EQ(Renders(), 3);  // live: each of the two moves and the release
  ASSERT_TRUE(SpinningIn(notebook_));
  int renders = Renders();
  float before[9], after[9];
  for (int tick = 0; tick < 3; ++tick) {
    GraphRotation(g, before);
    SpinGraphStep(notebook_);
    GraphRotation(g, after);
    EXPECT_NE(before[0], after[0]) << "tick " << tick;
  }
  EXPECT_EQ(Renders(), renders + 3);
  int vx64 = 0, vy64 = 0;
  ASSERT_TRUE(SpinForFile(g, &vx64, &vy64));
  EXPECT_EQ(vx64, 6400);
  StopSpinning();
  EXPECT_FALSE(SpinningIn(notebook_));
  SpinGraphStep(notebook_);
  EXPECT_EQ(Renders(), renders + 3);
  // Read back from a file, the spin resumes; a graph no longer quick (its rendering takes
  // 1.5 s) stops after a step.
  ResumeSpin(g, vx64, vy64);
  EXPECT_EQ(SpinVelocity().x, 100);
  SetGraphFlags(g, 0, kGraphQuickToRender);
  host_.renderMs = 1500;
  SpinGraphStep(notebook_);
  EXPECT_FALSE(IsSpinning());
}

TEST_F(Turning, ASpinWhoseGraphCannotBePreparedStops) {
  ObjHandle g = Graph(kDefaultViewRotation, true);
  ResumeSpin(g, 640, 0);
  ASSERT_TRUE(IsSpinning());
  SetChild(g, kGraph3DXSlot, MakeUndefined());
  EXPECT_NE(Raised([&] { SpinGraphStep(notebook_); }), 0);
  EXPECT_FALSE(IsSpinning());
}

TEST_F(Turning, TheDrawingReachesTheSpinAndAPauseStopsIt) {
  ObjHandle g = Graph(kDefaultViewRotation, true);
  EXPECT_FALSE(GraphJob(*notebook_));
  ResumeSpin(g, 640, 0);
  int renders = Renders();
  EXPECT_TRUE(GraphJob(*notebook_));  // the empty queue's step turns the graph
  EXPECT_EQ(Renders(), renders + 1);
  PauseAnimation();
  EXPECT_FALSE(IsSpinning());
  EXPECT_FALSE(GraphJob(*notebook_));
}

}  // namespace
}  // namespace calvora
