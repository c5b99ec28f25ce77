// The expression views of dialogs: the published expression drawn centred, and the
// pressed look and result of a button drawn in such a view.
#include <gtest/gtest.h>

#include "core/current_state.h"
#include "core/nodes/obj_lifetime.h"
#include "display/display_fixture.h"
#include "display/display_services.h"
#include "display/views/expression_view.h"

namespace calvora::display_test {
namespace {

class FakeDisplayServices : public DisplayServices {
 public:
  Point TrackMouse(oGraphPort&, const std::function<void(Point)>& move) override {
    for (Point p : path) move(p);
    return release;
  }
  void InvertZone(oGraphPort&, const Zone&) override { ++inversions; }

  std::vector<Point> path;
  Point release{-1, -1};
  int inversions = 0;
};

class ExpressionViewTest : public DisplayTest {
 protected:
  // Publishes the expression for the rest of the test.
  ObjHandle Publish(ObjHandle expr) {
    MutableCurrentState().publishedExpr = expr;
    return expr;
  }
  FakeDisplayServices services;
  ScopedServices<DisplayServices> scoped{services};
  ScopedCurrentState published_{Cur()};
};

TEST_F(ExpressionViewTest, PublishedExpressionIsDrawnCentredFromACopy) {
  ObjHandle published = Publish(Tree("x"));
  testing::RecordingPort port(Zone{0, 0, 200, 100, 0, 0});
  Zone box = DrawCenteredExpr(port);
  EXPECT_EQ(box.left, (200 - 13) / 2);
  EXPECT_EQ(box.top, (100 - 15) / 2);
  EXPECT_FALSE(port.calls.empty());
  EXPECT_FALSE(FlagsOf(published) & kFlagSizeCached);  // the original is untouched
}

TEST_F(ExpressionViewTest, ExpressionWiderThanThePortStartsAtItsLeft) {
  Publish(Tree("+(a, b)"));
  testing::RecordingPort port(Zone{0, 0, 10, 100, 0, 0});
  Zone box = DrawCenteredExpr(port);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, (100 - 15) / 2);
}

TEST_F(ExpressionViewTest, NothingPublishedDrawsNothing) {
  testing::RecordingPort port;
  DrawCenteredExpr(port);
  EXPECT_TRUE(port.calls.empty());
}

TEST_F(ExpressionViewTest, ButtonShowsPressedWhileThePointerIsInsideAndReleasesInside) {
  testing::RecordingPort port(Zone{0, 0, 50, 20, 0, 0});
  services.path = {{10, 10}, {60, 10}, {61, 12}, {20, 5}};
  services.release = {20, 5};
  // Pressed, out, in again, and back up after the release: the button's result.
  EXPECT_EQ(TrackDialogButton([](int) { return true; }, port, 3), 4);
  EXPECT_EQ(services.inversions, 4);
}

TEST_F(ExpressionViewTest, ButtonReleasedOutsideOrRefusedGivesNoResult) {
  testing::RecordingPort port(Zone{0, 0, 50, 20, 0, 0});
  services.path = {{60, 10}};
  services.release = {60, 10};
  EXPECT_EQ(TrackDialogButton([](int) { return true; }, port, 3), 0);
  EXPECT_EQ(services.inversions, 2);
  EXPECT_EQ(TrackDialogButton([](int) { return false; }, port, 3), 0);
  EXPECT_EQ(services.inversions, 2);
}

}  // namespace
}  // namespace calvora::display_test
