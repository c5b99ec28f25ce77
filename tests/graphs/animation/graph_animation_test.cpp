#include "graphs/animation/graph_animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/nodes/constructors.h"
#include "core/nodes/items.h"
#include "core/nodes/obj.h"
#include "core/nodes/obj_lifetime.h"
#include "core/nodes/obj_tree.h"
#include "graphs/animation/graph_animation_commands.h"
#include "graphs/graph_animation_fixture.h"
#include "graphs/model/graph_node.h"
#include "graphs/model/graph_settings.h"
#include "notebook/current_notebook.h"
#include "notebook/notebook.h"
#include "support/tree_builder.h"

namespace calvora::graphs_test {
namespace {

using Anim = AnimationTest;

constexpr std::uint32_t kPeriod = 10 * 1000 / 60;  // the default speed: 6 frames a second

// Runs the animation until `frames` frames were shown, one frame period per tick.
void RunFrames(Anim* t, int frames) {
  for (int i = 1; i < frames; ++i) t->TickAfter(kPeriod + 1);
}

struct RangeCase {
  const char* name;
  double a, b, step;
  bool oneWay;
  int frames;
};

class AnimRange : public Anim, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(AnimRange, EveryFrameIsRenderedOnceWithItsValue) {
  const RangeCase& c = GetParam();
  ObjHandle g = AnimatedGraph(c.a, c.b, MakeReal(c.step));
  if (c.oneWay) SetGraphButtonByCommand(g, kGraphRepeatSlot, kCommandRepeatOneWay);
  AnimateGraph(g);
  RunFrames(this, 2 * c.frames);  // two passes: the second only copies
  ASSERT_EQ(static_cast<int>(Rendered().size()), c.frames);
  for (int i = 0; i < c.frames; ++i) EXPECT_NEAR(Rendered()[i], c.a + i * c.step, 1e-9) << i;
  EXPECT_EQ(Animation().count, c.frames);
  for (auto& f : Animation().frames) EXPECT_NE(f, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, AnimRange,
    ::testing::Values(RangeCase{"Periodic", 0, 1, 0.25, false, 4},
                      RangeCase{"OneWay", 0, 1, 0.25, true, 5},
                      RangeCase{"PeriodicTwoPi", 0, 2 * std::numbers::pi, std::numbers::pi / 5,
                                false, 10},
                      RangeCase{"OneWayTwoPi", 0, 2 * std::numbers::pi, std::numbers::pi / 5,
                                true, 11}),
    [](const auto& info) { return info.param.name; });

TEST_F(Anim, DeadlinesFollowTheSpeedInWholeMilliseconds) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.1));
  AnimateGraph(g);
  EXPECT_EQ(Animation().t0, 1000u);
  EXPECT_EQ(Animation().deadline, 1000u + 10 * 1000 / 60);
  TickAfter(170);  // frame 1 is due at 166 ms
  EXPECT_EQ(Animation().range.index, 1);
  EXPECT_EQ(Animation().deadline, 1000u + 2 * 10 * 1000 / 60);
  TickAfter(10);  // not due yet: nothing happens
  EXPECT_EQ(Animation().range.index, 1);
  EXPECT_EQ(Rendered().size(), 2u);
}

TEST_F(Anim, WhileFramesAreBuiltEveryFrameIsShownInOrder) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.1));
  AnimateGraph(g);
  TickAfter(5 * kPeriod);  // late: frame 5 would be due, frame 1 is built next
  EXPECT_EQ(Animation().range.index, 1);
  EXPECT_EQ(Rendered().size(), 2u);
}

TEST_F(Anim, AClickOnThePlotPausesAndResumingContinuesAtThatFrame) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.25));
  AnimateGraph(g);
  RunFrames(this, 3);
  ASSERT_EQ(Animation().range.index, 2);
  Zone f = Animation().frame;
  EXPECT_TRUE(StopAnimationOnClick(Point{f.left + 5, f.top + 5}));
  EXPECT_FALSE(Animation().running);
  EXPECT_EQ(Animation().paused, g);
  // The click's own start request is ignored; the next click resumes.
  AnimateGraph(g);
  EXPECT_FALSE(Animation().running);
  now_ += 5000;
  AnimateGraph(g);
  EXPECT_EQ(Animation().running, g);
  EXPECT_EQ(Animation().range.index, 2);
  EXPECT_EQ(Rendered().size(), 3u);  // frame 2 was copied, not rendered again
  TickAfter(kPeriod + 1);
  EXPECT_EQ(Animation().range.index, 3);
  EXPECT_EQ(Rendered().size(), 4u);
}

TEST_F(Anim, AClickOutsideThePlotPausesButIsNotConsumed) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.25));
  AnimateGraph(g);
  Zone f = Animation().frame;
  EXPECT_FALSE(StopAnimationOnClick(Point{f.right + 50, f.bottom + 50}));
  EXPECT_FALSE(Animation().running);
  EXPECT_FALSE(Animation().ignoreOnce);
  EXPECT_FALSE(StopAnimationOnClick(Point{f.left + 5, f.top + 5}));  // nothing runs now
}

TEST_F(Anim, ForgettingThePausedGraphDropsItsFramesAndItsPlace) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.25));
  AnimateGraph(g);
  RunFrames(this, 3);
  PauseAnimation();
  ForgetAnimation(g);
  EXPECT_TRUE(Animation().frames.empty());
  EXPECT_FALSE(Animation().paused);
  AnimateGraph(g);
  EXPECT_EQ(Animation().range.index, 0);
  EXPECT_EQ(Rendered().size(), 4u);  // frame 0 rendered again
}

TEST_F(Anim, TheHiddenGivenCarriesTheValueAndKeepsTheLastOne) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.25));
  AnimateGraph(g);
  RunFrames(this, 2);
  PauseAnimation();
  ObjHandle given = FindAnimationGiven(g);
  ASSERT_TRUE(given);
  EXPECT_TRUE(StatementDataOf(given)->flags & kStatementExecutable);
  EXPECT_EQ(test::TreeText(GetChild(GetChild(given, 0), 1)), "0.25");
  // Only one given, however many frames were shown.
  int givens = 0;
  for (int i = FirstProp(g); i < ChildCount(g); ++i) givens += TypeOf(GetChild(g, i)) == kObjGiven;
  EXPECT_EQ(givens, 1);
}

struct ErrorCase {
  const char* name;
  double a, b;
  ObjHandle (*step)();
  int message;
};

class AnimErrors : public Anim, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(AnimErrors, ARangeWithoutFramesIsRefusedAndNothingRuns) {
  const ErrorCase& c = GetParam();
  ObjHandle g = AnimatedGraph(c.a, c.b, c.step());
  EXPECT_EQ(Raised([&] { AnimateGraph(g); }), c.message);
  EXPECT_FALSE(Animation().running);
  EXPECT_TRUE(Rendered().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, AnimErrors,
    ::testing::Values(ErrorCase{"EndsEqual", 1, 1, [] { return MakeReal(0.1); }, 806},
                      ErrorCase{"StepNotFinite", 0, 1, [] { return MakeUndefined(); }, 684},
                      ErrorCase{"StepTooLarge", 0, 1, [] { return MakeReal(2); }, 807},
                      ErrorCase{"StepAgainstTheRange", 0, 1, [] { return MakeReal(-0.1); }, 807},
                      // A typed step can ask for any number of frames: far too many are
                      // refused before the frame array is made.
                      ErrorCase{"TooManyFrames", 0, 1, [] { return MakeReal(1e-5); }, kMsgTooManyFrames},
                      ErrorCase{"FramesBeyondAnyCount", 0, 1, [] { return MakeReal(1e-300); },
                                kMsgTooManyFrames}),
    [](const auto& info) { return info.param.name; });

TEST_F(Anim, TheFrameCapCountsTheLastFrameOfAOneWayAnimation) {
  for (double end : {kMaxAnimationFrames - 1.0, double{kMaxAnimationFrames}}) {
    ObjHandle g = AnimatedGraph(0, end, MakeReal(1));
    SetGraphButtonByCommand(g, kGraphRepeatSlot, kCommandRepeatOneWay);
    const bool fits = end < kMaxAnimationFrames;
    EXPECT_EQ(Raised([&] { SetUpAnimation(g); }), fits ? 0 : kMsgTooManyFrames) << end;
    EXPECT_EQ(Animation().frames.size(), fits ? std::size_t{kMaxAnimationFrames} : 0u) << end;
    Animation().running = kNoObj;
    ForgetAnimation(g);
  }
}

// Frames that would not fit the budget are not probed for: the warning comes at once, and a
// frame larger than the whole budget is never asked for.
TEST_F(Anim, FramesBeyondTheByteBudgetAreWarnedOfWithoutTakingTheMemory) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.5));
  SetGraphFrame(g, Zone{0, 0, 12000, 12000, 0, 0});  // 576 MB a frame
  EXPECT_EQ(Raised([&] { AnimateGraph(g); }), 0);
  EXPECT_EQ(services_.shown, std::vector<int>{kMsgNotAllFramesFit});
  EXPECT_TRUE(Rendered().empty());
  for (const auto& f : Animation().frames) EXPECT_EQ(f, nullptr);
}

TEST(AnimationBudget, FramesKeptFollowTheFrameSize) {
  EXPECT_EQ(AnimationFrameBytes(Zone{10, 20, 110, 70, 0, 0}), 100 * 50 * 4);
  EXPECT_EQ(AnimationFramesKept(Zone{0, 0, 1024, 1024, 0, 0}), 128);
  EXPECT_EQ(AnimationFramesKept(Zone{0, 0, 12000, 12000, 0, 0}), 0);
  EXPECT_EQ(AnimationFrameBytes(Zone{5, 5, 0, 0, 0, 0}), 0);
}

TEST_F(Anim, ASentenceWithoutVariableIsNoRange) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.25));
  SetChild(GraphAnimation(g, kAnimSentence), 0, MakeUndefined());
  EXPECT_EQ(Raised([&] { AnimateGraph(g); }), 677);
  EXPECT_FALSE(Animation().running);
}

TEST_F(Anim, StartTakesTheSelectedVariableAndShowsTheSentence) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.25));
  SetChild(GraphAnimation(g, kAnimSentence), 0, MakeUndefined());
  SetGraphFlags(g, 0, kGraphShowSentence);
  ObjHandle statement = AddItem(NewProp(DupObj(VarT())));
  SelectItems({statement});
  StartAnimation();
  EXPECT_EQ(Animation().running, g);
  EXPECT_TRUE(GraphFlags(g) & kGraphShowSentence);
  EXPECT_TRUE(IsVariable(GetChild(GraphAnimation(g, kAnimSentence), 0)));
  StopAnimation();
  EXPECT_FALSE(Animation().running);
  EXPECT_FALSE(GraphFlags(g) & kGraphShowSentence);
  EXPECT_FALSE(FindAnimationGiven(g));
}

TEST_F(Anim, StartWithoutGraphOrVariableExplainsHowToAnimate) {
  EXPECT_EQ(Raised([] { StartAnimation(); }), kMsgHowToAnimate);
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.25));
  SetChild(GraphAnimation(g, kAnimSentence), 0, MakeUndefined());
  EXPECT_EQ(Raised([] { StartAnimation(); }), kMsgHowToAnimate);
  EXPECT_FALSE(Animation().running);
}

TEST_F(Anim, ANewSpeedKeepsTheFrameShown) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.1));
  AnimateGraph(g);
  RunFrames(this, 3);
  ASSERT_TRUE(SetAnimationSpeed(g, kMenuSpeed << 8 | 1));  // 30 frames a second
  EXPECT_EQ(AnimationSpeed(g), 2);
  // The next frame is due within one period of the new speed.
  EXPECT_GT(Animation().deadline, now_);
  EXPECT_LE(Animation().deadline - now_, 2u * 1000 / 60);
  TickAfter(40);
  EXPECT_EQ(Animation().range.index, 3);
  EXPECT_FALSE(SetAnimationSpeed(g, kMenuSpeed << 8 | 9));
}

int gInputChecks = 0;

TEST_F(Anim, FramesFasterThanTheTimerAreDrawnUntilInputIsWaiting) {
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.01));
  ASSERT_TRUE(SetAnimationSpeed(g, kMenuSpeed << 8 | 1));  // 30 frames a second
  SetCurrentNotebook(notebook_, &view_);
  services_.ticks = [] { return now_ += 5; };  // the clock moves while the loop waits
  services_.inputPending = [] { return ++gInputChecks > 20; };
  gInputChecks = 0;
  AnimateGraph(g);
  std::size_t before = Rendered().size();
  TickAfter(100);
  EXPECT_GT(Rendered().size(), before + 2);  // several frames in one tick
  EXPECT_EQ(Animation().running, g);         // input does not stop the animation
  EXPECT_EQ(Animation().ignoreOnce, g);
}

// A view that shows the whole frame, so that a slow graph is drawn on it directly.
class VisiblePort : public testing::RecordingPort {
 public:
  VisiblePort() : RecordingPort(Zone{0, 0, 800, 600, 0, 0}) {}
  bool isAreaVisible(int, int, int, int) override { return true; }
};
VisiblePort* gVisible = nullptr;

bool Recorded(const std::vector<std::string>& calls, const std::string& start) {
  for (const std::string& c : calls)
    if (c.rfind(start, 0) == 0) return true;
  return false;
}

TEST_F(Anim, ASlowFrameIsDrawnOnTheViewWithItsLabelsAndKept) {
  VisiblePort view;
  gVisible = &view;
  services_.viewPort = [](FileView*) -> oGraphPort* { return gVisible; };
  ObjHandle g = AnimatedGraph(0, 1, MakeReal(0.25));
  SetGraphFlags(g, 0, kGraphQuickToRender);
  AnimateGraph(g);
  Zone f = Animation().frame;
  // Value "%#1.*g" with DigitsForSpan(0.25, 1, 0) + 3 = 4 digits, at the top right; frame
  // number 1 at the top left; then the border, and the view's pixels go into the image.
  EXPECT_TRUE(Recorded(view.calls, "drawDeluxeString \"0.000\""));
  EXPECT_TRUE(Recorded(view.calls, "drawDeluxeString \"1\" 0 " + std::to_string(f.left + 2) +
                                       " " + std::to_string(f.top + 10)));
  EXPECT_TRUE(Recorded(view.calls, "frameZone " + testing::ZoneText(f)));
  EXPECT_EQ(view.calls.back(), "savePix " + std::to_string(f.left) + " " + std::to_string(f.top));
  ASSERT_NE(Animation().frames[0], nullptr);
  // Turning the labels off leaves only the plot.
  view.calls.clear();
  notebook_->settings.animShowValue = notebook_->settings.animShowFrames = 0;
  notebook_->settings.animShowBounds = 0;
  TickAfter(kPeriod + 1);
  EXPECT_FALSE(Recorded(view.calls, "frameZone " + testing::ZoneText(f)));
  EXPECT_FALSE(Recorded(view.calls, "drawDeluxeString \"2\""));
  gVisible = nullptr;
}

}  // namespace
}  // namespace calvora::graphs_test
