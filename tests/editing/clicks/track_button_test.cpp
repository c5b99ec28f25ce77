#include "editing/clicks/track_button.h"

#include <gtest/gtest.h>

#include "editing/clicks/click_fixture.h"

namespace calvora::click_test {
namespace {

using TrackButtonTest = ClickTest;

TEST_F(TrackButtonTest, TheActionRunsOnlyWhenReleasedOnTheButton) {
  const Zone button{10, 10, 30, 20, 0, 0};
  struct Case {
    std::vector<Point> drag;
    bool cancel;
    bool runs;
  } cases[] = {
      {{{15, 15}}, false, true},
      {{{50, 15}, {15, 15}}, false, true},  // off and back on
      {{{15, 15}, {50, 15}}, false, false}, // released off the button
      {{{15, 15}}, true, false},            // the tracking was cancelled
  };
  for (const Case& c : cases) {
    services_.drag = c.drag;
    services_.cancel = c.cancel;
    int runs = 0;
    port_.calls.clear();
    EXPECT_EQ(TrackButtonPress(button, port_, [&] { ++runs; }), c.runs);
    EXPECT_EQ(runs, c.runs ? 1 : 0);
  }
}

}  // namespace
}  // namespace calvora::click_test
