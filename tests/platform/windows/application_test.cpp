#include "platform/windows/application.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

#include "platform/windows/timer.h"

namespace calvora::platform {
namespace {

int g_idle = 0;
int g_levelSeen = -1;

TEST(EventLoop, TheIdleHookRunsBeforeTheLoopWaitsAndQuitGivesTheCode) {
  g_idle = 0;
  SetIdleHook([] {
    if (g_idle++ == 0) {
      g_levelSeen = EventLoopLevel();
      PostTask([] { QuitEventLoop(7); });
    }
  });
  EXPECT_EQ(RunEventLoop(), 7);
  SetIdleHook(nullptr);
  EXPECT_GE(g_idle, 1);
  EXPECT_EQ(g_levelSeen, 1);
  EXPECT_EQ(EventLoopLevel(), 0);
}

TEST(EventLoop, ANestedLoopRunsUntilQuitAndAnEarlyQuitEndsItAtOnce) {
  NestedLoop loop;
  int level = -1;
  PostTask([&] {
    level = EventLoopLevel();
    loop.quit();
  });
  loop.run();
  EXPECT_EQ(level, 1);
  NestedLoop early;
  early.quit();
  early.run();  // returns at once
  EXPECT_FALSE(early.running());
}

int g_fired = 0;

TEST(OneShotTimer, FiresOnceAndNotAfterItWasKilled) {
  g_fired = 0;
  int killed = StartOneShotTimer(1, [] { g_fired += 100; });
  KillOneShotTimer(killed);
  StartOneShotTimer(5, [] {
    ++g_fired;
    PostTask([] { QuitEventLoop(0); });
  });
  EXPECT_EQ(RunEventLoop(), 0);
  EXPECT_EQ(g_fired, 1);
  KillOneShotTimer(killed);  // a dead id does nothing
}

TEST(ApplicationObject, NumbersAreWrittenInTheCLocale) {
  std::setlocale(LC_NUMERIC, "C.UTF-8");
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  ApplicationObject app(argc, argv);  // the test program's object exists: only the locale
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 1.5);
  EXPECT_STREQ(text, "1.5");
  EXPECT_TRUE(ApplicationObjectExists());
}

}  // namespace
}  // namespace calvora::platform
