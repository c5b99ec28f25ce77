// A notebook with one view and one 2-D graph animated over the declared variable t, a clock
// that moves only when told, and a recording port as the view. The animated graph holds a
// tag, whose text item holds a probe that the display draws once in every rendering of the
// graph: the probe records there the value of t the frame was drawn with.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/handle.h"
#include "core/user_services.h"
#include "editing/keys/key_state.h"
#include "graphs/graph_test_fixture.h"
#include "graphs/graphs_services.h"
#include "core/file_view.h"
#include "support/test_ports.h"

namespace calvora::graphs_test {

class AnimationServices;

// A view that draws on the port the services name for it.
class FakeView : public FileView {
 public:
  oGraphPort* drawPort() override;
  AnimationServices* services = nullptr;
};

// The animation tests' services: by default the drawn tag text records the value of t, every
// view is the fixture's recording port and the clock is the fixture's; each can be replaced.
class AnimationServices : public FixtureServices, public UserServices {
 public:
  AnimationServices();
  std::uint32_t Ticks() override { return ticks(); }
  bool InputPending() override { return inputPending && inputPending(); }
  bool AskSavePath(const char* title, std::string& path) override {
    return askSavePath && askSavePath(title, path);
  }
  void ShowError(int message) override { shown.push_back(message); }
  bool AskReplaceFile(const std::string& path) override {
    return askReplaceFile && askReplaceFile(path);
  }

  std::function<void()> tagTextDrawn;  // called when the tag's probe is drawn
  std::function<oGraphPort*(FileView*)> viewPort;
  std::function<std::uint32_t()> ticks;
  std::function<bool()> inputPending;
  std::function<bool(const char*, std::string&)> askSavePath;
  std::function<bool(const std::string&)> askReplaceFile;  // none: answers no
  std::vector<int> shown;  // the messages shown
  ObjHandle& edited = Keys().editedNode;  // the key state's, put back when the double goes
  ~AnimationServices() override { edited = kNoObj; }
  ScopedServices<UserServices> userScope_{*this};  // the user's side, while the double lives
};

class AnimationTest : public GraphTest {
 public:
  // Advances the clock by ms and runs the notebook's animation step.
  void TickAfter(std::uint32_t ms);
  // The fixture's clock.
  static std::uint32_t Now() { return now_; }

 protected:
  void SetUp() override;
  void TearDown() override;

  // The graph's sentence t = a...b (reals), step and count, and the recording tag at the
  // origin (unless recordingTag_ is off); quick to render.
  ObjHandle AnimatedGraph(double a, double b, ObjHandle step, int count = 10);
  ObjHandle VarT() const;
  // The values of t the frames rendered so far were drawn with.
  static std::vector<double>& Rendered();

  // The render number n (from 0) raises 613 (-1: none does).
  static void FailAtRender(int n);

  static std::uint32_t now_;
  // Tests whose graphs are copied for undo turn the tag off: its text item cannot be copied
  // without the typeset display's copy handler.
  bool recordingTag_ = true;
  ObjHandle tDecl_;
  FakeView view_;
  testing::RecordingPort port_{Zone{0, 0, 800, 600, 0, 0}};
  AnimationServices services_;
  ScopedServices<GraphsServices> scopedServices_{services_};
};

}  // namespace calvora::graphs_test
