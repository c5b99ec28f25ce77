#include "shell/startup/app_timer.h"

#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "core/errors.h"
#include "core/nodes/memory.h"
#include "platform/windows/application.h"
#include "platform/system/clock.h"
#include "platform/dialog_host/message_box.h"
#include "platform/windows/timer.h"
#include "core/app_flags.h"
#include "shell/errors/error_env.h"
#include "shell/errors/message_boxes.h"
#include "shell/startup/window_set_fake.h"

namespace calvora {
namespace {

using testing::FakeWindow;

// Timers that fire only when the test says so; each start is noted with the clock's time.
class FakeTimers : public platform::TimerSeam {
 public:
  struct Armed {
    int id;
    std::uint32_t ms;
    std::uint32_t at;
    platform::TimerCallback callback;
  };
  int start(std::uint32_t ms, platform::TimerCallback callback) override {
    armed.push_back({++last, ms, platform::Ticks(), callback});
    ++starts;
    return last;
  }
  void kill(int id) override { std::erase_if(armed, [id](const Armed& a) { return a.id == id; }); }
  // Fires the armed timer (it is gone once fired, as a one-shot timer is).
  void fire() {
    ASSERT_EQ(armed.size(), 1u);
    Armed a = armed.front();
    armed.clear();
    a.callback();
  }
  std::vector<Armed> armed;
  int starts = 0;
  int last = 0;
};

class AppTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GetAppFlags() = AppFlags{};
    GetAppFlags().startingUp = false;
    GetModalState() = ModalState{};
    platform::SetTimerSeam(&timers_);
    platform::SetClockSeam(&clock_);
    platform::SetBoxAnswerer([this](const platform::BoxRequest& r) {
      boxes_.push_back(r.text);
      return platform::kIdOk;
    });
    AcquireAppTimer();
  }
  void TearDown() override {
    while (AppTimerUseCount() > 0) ReleaseAppTimer();
    platform::SetTimerSeam(nullptr);
    platform::SetClockSeam(nullptr);
    platform::SetBoxAnswerer(nullptr);
    ClearLowMemory();
    GetAppFlags() = AppFlags{};
    GetModalState() = ModalState{};
  }

  FakeTimers timers_;
  platform::FakeClock clock_;
  std::vector<std::string> boxes_;
};

TEST_F(AppTimerTest, NoVisitWhileADialogABoxOrAPaintIsUp) {
  FakeWindow doc;
  struct Guard {
    const char* name;
    void (*set)(bool);
  };
  const Guard guards[] = {
      {"dialog", [](bool on) { GetModalState().currentDialog = on ? 0x1234 : platform::kNoDialog; }},
      {"box", [](bool on) { GetModalState().currentDialog = on ? platform::kBoxIsUp : platform::kNoDialog; }},
      {"painting", [](bool on) { SetPainting(on); }},
      {"visit running", [](bool on) { GetAppFlags().tickRunning = on; }},
  };
  for (const auto& g : guards) {
    int before = doc.ticks;
    g.set(true);
    timers_.fire();
    EXPECT_EQ(doc.ticks, before) << g.name;
    EXPECT_EQ(timers_.armed.size(), 1u) << g.name << ": the timer goes on";
    g.set(false);
    timers_.fire();
    EXPECT_EQ(doc.ticks, before + 1) << g.name << ": the first tick after it runs";
  }
}

TEST_F(AppTimerTest, OnlyShownWindowsAreVisitedEachOnce) {
  FakeWindow shown, hidden(true, false), palette(false, true);
  timers_.fire();
  EXPECT_EQ(shown.ticks, 1);
  EXPECT_EQ(hidden.ticks, 0);
  EXPECT_EQ(palette.ticks, 1);
}

TEST_F(AppTimerTest, TheIntervalCountsFromTheEndOfTheVisit) {
  FakeWindow doc;
  ASSERT_EQ(timers_.armed.size(), 1u);
  EXPECT_EQ(timers_.armed[0].ms, kAppTimerInterval);
  doc.onTick = [&] {
    clock_.advance(250);  // a slow job
    EXPECT_TRUE(timers_.armed.empty()) << "no timer is armed while the visit runs";
  };
  clock_.setTicks(1000);
  timers_.fire();
  ASSERT_EQ(timers_.armed.size(), 1u);
  EXPECT_EQ(timers_.armed[0].at, 1250u);
  EXPECT_EQ(timers_.armed[0].ms, kAppTimerInterval);
}

TEST_F(AppTimerTest, ANestedLoopInATickDoesNotStartASecondVisit) {
  FakeWindow doc;
  int visitsInside = 0;
  doc.onTick = [&] {
    if (doc.ticks > 1) {
      ++visitsInside;
      return;
    }
    platform::NestedLoop loop;
    platform::PostTask([&] {
      VisitWindowsOnTimer();  // the timer firing inside the tick's own loop
      loop.quit();
    });
    loop.run();
  };
  timers_.fire();
  EXPECT_EQ(doc.ticks, 1);
  EXPECT_EQ(visitsInside, 0);
  EXPECT_FALSE(GetAppFlags().tickRunning);
  timers_.fire();
  EXPECT_EQ(doc.ticks, 2);
}

TEST_F(AppTimerTest, TheTimerIsSharedAndStopsWithTheLastHolder) {
  AcquireAppTimer();
  EXPECT_EQ(timers_.starts, 1);
  ReleaseAppTimer();
  EXPECT_EQ(timers_.armed.size(), 1u);
  ReleaseAppTimer();
  EXPECT_TRUE(timers_.armed.empty());
  EXPECT_EQ(AppTimerUseCount(), 0);
}

TEST_F(AppTimerTest, TheNextTickAfterTheLastDocumentWindowEndsTheProgram) {
  FakeWindow palette(false, true);
  palette.floating = true;
  GetAppFlags().startingUp = true;
  timers_.fire();
  EXPECT_FALSE(GetAppFlags().quitRequested) << "never while starting up";
  GetAppFlags().startingUp = false;
  {
    FakeWindow doc;
    timers_.fire();
    EXPECT_FALSE(GetAppFlags().quitRequested);
  }
  int ticksBefore = palette.ticks;
  timers_.fire();
  EXPECT_TRUE(GetAppFlags().quitRequested);
  EXPECT_TRUE(palette.closed);
  EXPECT_EQ(palette.ticks, ticksBefore) << "the closing visit ticks nothing";
}

TEST_F(AppTimerTest, AnErrorInATickIsShownAndTheTimerGoesOn) {
  FakeWindow doc;
  doc.onTick = [] { RaiseError(kMsgUserCancelled); };
  timers_.fire();
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], ComposeErrorText(kMsgUserCancelled));
  EXPECT_EQ(PendingError(), 0);
  EXPECT_EQ(ErrorDepth(), 0);
  EXPECT_EQ(timers_.armed.size(), 1u);
}

TEST_F(AppTimerTest, RunningOutOfMemoryShowsTheMessageOnceAndClosesEverythingSaving) {
  FakeWindow first, second;
  first.onTick = [] { throw std::bad_alloc(); };
  first.refuseClose = 1;  // still refuses the emergency close: the next tick tries again
  timers_.fire();
  EXPECT_EQ(second.ticks, 0) << "no window after the emergency is visited";
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], ComposeErrorText(kMsgLowMemoryQuit));
  EXPECT_TRUE(first.closedInEmergency);
  EXPECT_FALSE(GetAppFlags().quitRequested);
  timers_.fire();
  EXPECT_EQ(boxes_.size(), 1u) << "the message is shown once";
  EXPECT_TRUE(first.closed);
  EXPECT_TRUE(second.closed && second.closedInEmergency);
  EXPECT_TRUE(GetAppFlags().quitRequested);
}

}  // namespace
}  // namespace calvora
