#include "shell/startup/message_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "platform/windows/application.h"
#include "platform/system/clock.h"
#include "platform/windows/cursor.h"
#include "platform/dialog_host/message_box.h"
#include "core/app_flags.h"
#include "shell/errors/error_env.h"
#include "shell/errors/message_boxes.h"
#include "shell/services/abort_poll.h"
#include "shell/startup/window_set_fake.h"

namespace calvora {
namespace {

using testing::FakeWindow;

class IdleWork : public ::testing::Test {
 protected:
  void SetUp() override {
    GetModalState() = ModalState{};
    platform::SetClockSeam(&clock_);
    platform::SetBoxAnswerer([this](const platform::BoxRequest& r) {
      boxes_.push_back(r.text);
      return platform::kIdOk;
    });
    ResetBlinkTime();
    clock_.setTicks(10000);
    // Every computation before counts calls of the abort poll; the counts seen here start
    // from none.
    ResetAbortPoll();
  }
  void TearDown() override {
    SetFocusWindow(nullptr);
    platform::SetClockSeam(nullptr);
    platform::SetBoxAnswerer(nullptr);
  }

  platform::FakeClock clock_;
  std::vector<std::string> boxes_;
};

TEST_F(IdleWork, NothingWithoutAFocusWindow) {
  FakeWindow window;
  InstallUserAbortPoll();
  ShellCheckUserAbort();
  ShellCheckUserAbort();
  platform::SetAppCursor(platform::AppCursor::kBusy);
  DoIdleWork();
  EXPECT_EQ(window.idles, 0);
  EXPECT_EQ(AbortPollCount(), 2u) << "the poll counter is not reset either";
  EXPECT_EQ(platform::CurrentAppCursor(), platform::AppCursor::kNormal) << "but the busy cursor goes";
}

TEST_F(IdleWork, TheFirstPassBlinksAtOnceThenOncePerBlinkTime) {
  FakeWindow window;
  SetFocusWindow(&window);
  ShellCheckUserAbort();
  DoIdleWork();
  EXPECT_EQ(window.idles, 1);
  EXPECT_EQ(AbortPollCount(), 0u) << "an idle pass starts the poll's count again";
  clock_.advance(platform::CaretBlinkTime() - 1);
  DoIdleWork();
  EXPECT_EQ(window.idles, 1);
  clock_.advance(1);
  DoIdleWork();
  EXPECT_EQ(window.idles, 2);
}

TEST_F(IdleWork, AnErrorIsShownFromTheLoopAndTheLoopGoesOn) {
  class Failing : public FakeWindow {
   public:
    void idle() override { RaiseError(kMsgUserCancelled); }
  } window;
  SetFocusWindow(&window);
  DoIdleWork();
  EXPECT_EQ(ErrorDepth(), 0);
  EXPECT_TRUE(boxes_.empty()) << "not from inside the loop's going to wait";
  platform::ProcessPendingEvents();
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], ComposeErrorText(kMsgUserCancelled));
  EXPECT_EQ(PendingError(), 0);
}

}  // namespace
}  // namespace calvora
