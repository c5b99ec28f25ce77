#include "shell/startup/splash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/windows/application.h"
#include "platform/system/clock.h"
#include "platform/windows/status_bar.h"
#include "platform/windows/timer.h"
#include "core/app_flags.h"
#include "shell/errors/message_boxes.h"
#include "shell/startup/app.h"

namespace calvora {
namespace {

// One-shot timers driven by a fake clock: a timer fires when the clock has reached its time.
class ClockTimers : public platform::TimerSeam {
 public:
  explicit ClockTimers(platform::FakeClock& clock) : clock_(clock) {}
  int start(std::uint32_t ms, platform::TimerCallback callback) override {
    armed.push_back({++last_, ms, clock_.ticks() + ms, callback});
    return last_;
  }
  void kill(int id) override {
    std::erase_if(armed, [id](const Armed& a) { return a.id == id; });
  }
  // Moves the clock on and fires what has come due.
  void advance(std::uint32_t ms) {
    clock_.advance(ms);
    std::vector<Armed> due;
    std::erase_if(armed, [&](const Armed& a) {
      if (!platform::TicksReached(clock_.ticks(), a.due)) return false;
      due.push_back(a);
      return true;
    });
    for (const Armed& a : due) a.callback();
  }
  struct Armed {
    int id;
    std::uint32_t ms;
    std::uint32_t due;
    platform::TimerCallback callback;
  };
  std::vector<Armed> armed;

 private:
  platform::FakeClock& clock_;
  int last_ = 0;
};

class SplashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GetAppFlags() = AppFlags{};
    GetModalState() = ModalState{};
    platform::SetClockSeam(&clock_);
    platform::SetTimerSeam(&timers_);
  }
  void TearDown() override {
    if (SplashShown()) {
      PostSplashInputForTest(false);
      WaitForSplash();
    }
    platform::SetTimerSeam(nullptr);
    platform::SetClockSeam(nullptr);
    GetAppFlags() = AppFlags{};
    GetModalState() = ModalState{};
  }

  platform::FakeClock clock_;
  ClockTimers timers_{clock_};
};

TEST_F(SplashTest, NoSplashShowsNothingAndDoesNotWait) {
  CVzApp app;
  app.parseCommandLine({"/NoSplash"});
  ShowSplash();
  EXPECT_FALSE(SplashShown());
  EXPECT_TRUE(timers_.armed.empty());
  WaitForSplash();  // returns at once: nothing would end a wait
  EXPECT_EQ(GetModalState().currentDialog, platform::kNoDialog);
}

TEST_F(SplashTest, EmbeddingShowsNothing) {
  CVzApp app;
  app.parseCommandLine({"-EMBEDDING"});
  SetApp(&app);
  ShowSplash();
  SetApp(nullptr);
  EXPECT_FALSE(SplashShown());
  EXPECT_FALSE(GetAppFlags().showSplash);
  EXPECT_TRUE(timers_.armed.empty());
}

TEST_F(SplashTest, ShownAsTheModalDialogWithItsTimer) {
  ShowSplash();
  ASSERT_TRUE(SplashShown());
  EXPECT_NE(GetModalState().currentDialog, platform::kNoDialog);
  ASSERT_EQ(timers_.armed.size(), 1u);
  EXPECT_EQ(timers_.armed[0].ms, kSplashTimeoutMs);
}

TEST_F(SplashTest, ClickBeforeTheWaitEndsItAsTheWaitStarts) {
  ShowSplash();
  ASSERT_TRUE(PostSplashInputForTest(false));  // during start-up's work, before the wait
  WaitForSplash();
  EXPECT_EQ(LastSplashEnd(), kSplashByUser);
  EXPECT_FALSE(SplashShown());
  EXPECT_FALSE(GetAppFlags().showSplash);
  EXPECT_EQ(GetModalState().currentDialog, platform::kNoDialog);
  EXPECT_TRUE(timers_.armed.empty());  // the timer went with the window
}

TEST_F(SplashTest, KeyDuringTheWaitEndsIt) {
  ShowSplash();
  platform::PostTask([] { PostSplashInputForTest(true); });
  WaitForSplash();
  EXPECT_EQ(LastSplashEnd(), kSplashByUser);
}

TEST_F(SplashTest, ClosesSixSecondsAfterItWasShownDuringTheWait) {
  ShowSplash();
  timers_.advance(2500);  // start-up's own work
  EXPECT_TRUE(SplashShown());
  platform::PostTask([this] {
    timers_.advance(kSplashTimeoutMs - 2500 - 1);
    EXPECT_TRUE(SplashShown());
    timers_.advance(1);
  });
  WaitForSplash();
  EXPECT_EQ(LastSplashEnd(), kSplashTimedOut);
  EXPECT_FALSE(SplashShown());
}

TEST_F(SplashTest, StartUpLongerThanSixSecondsDoesNotWaitAtAll) {
  ShowSplash();
  timers_.advance(kSplashTimeoutMs + 900);
  WaitForSplash();
  EXPECT_EQ(LastSplashEnd(), kSplashTimedOut);
  EXPECT_FALSE(SplashShown());
}

TEST_F(SplashTest, ShowsOnceARun) {
  ShowSplash();
  PostSplashInputForTest(false);
  WaitForSplash();
  ShowSplash();
  EXPECT_FALSE(SplashShown());
}

}  // namespace
}  // namespace calvora
