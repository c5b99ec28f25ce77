// A notebook whose views draw on recording ports, graphs services that hand those ports out
// and record invalidations, and a clock that advances by a set step per reading; graphs with
// a curve to render.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/user_services.h"
#include "core/zone.h"
#include "editing/highlight.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/graphs_services.h"
#include "core/file_view.h"
#include "support/test_ports.h"

namespace calvora::graphs_test {

// A recording port whose whole area is, or is not, visible on the screen; it notes whether
// the selection highlight was shown whenever an image was copied onto it.
class ScreenPort : public testing::RecordingPort {
 public:
  explicit ScreenPort(Zone frame) : RecordingPort(frame) {}
  bool isAreaVisible(int, int, int, int) override { return visible; }
  void restorePix(int x, int y, oPixMap* pixmap) override {
    hiliteAtCopy.push_back(HiliteShown());
    RecordingPort::restorePix(x, y, pixmap);
  }
  bool visible = false;
  std::vector<bool> hiliteAtCopy;
};

class RecordingView : public FileView {
 public:
  RecordingView() : port(Zone{0, 0, 400, 400, 0, 0}) {}
  void invalidate() override { ++invalidations; }
  void invalidateZone(const Zone& zone) override {
    if (invalidatedLog) invalidatedLog->push_back(zone);
    invalidate();
  }
  oGraphPort* drawPort() override { return &port; }
  ScreenPort port;
  int invalidations = 0;
  std::vector<Zone>* invalidatedLog = nullptr;  // where the zones invalidated are written
};

class FakeDrawEnv : public FixtureServices, public UserServices {
 public:
  std::uint32_t Ticks() override { return now += step; }
  bool InputPending() override { return inputPending; }
  std::vector<Zone> invalidated;  // by the fixture's views
  std::uint32_t now = 0;
  std::uint32_t step = 10;
  bool inputPending = false;
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

class GraphDrawTest : public GraphTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A 2-D graph on 0..1 both ways with the plot frame (0, 0, 200, 200) and no margins.
  ObjHandle SquareGraph();
  // A curve (t, t), t = 0...1, at the end of the container's items.
  ObjHandle AddDiagonal(ObjHandle container);
  // Attaches the views to the notebook (detached again by TearDown).
  void ShowViews(int count);
  // Recorded calls of the view whose name starts the line.
  std::vector<std::string> Calls(int view, const std::string& name) const;
  bool Drew(int view, const std::string& text) const;

  FakeDrawEnv env_;
  ScopedServices<GraphsServices> scopedEnv_{env_};
  RecordingView views_[2];
};

}  // namespace calvora::graphs_test
