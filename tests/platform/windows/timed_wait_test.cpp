// The wait that lets the windows paint: it lasts its time on the tick clock, and the first key
// or mouse press ends it early, taken so that no window gets it.
#include "platform/windows/timed_wait.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/system/clock.h"

namespace calvora::platform {
namespace {

// Counts the key and mouse events that reach it.
class Target : public QObject {
 public:
  int received = 0;
  bool event(QEvent* e) override {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress) ++received;
    return QObject::event(e);
  }
};

struct TimedWaitTest : ::testing::Test {
  void SetUp() override { SetClockSeam(&clock); }
  void TearDown() override { SetClockSeam(nullptr); }
  FakeClock clock;
};

TEST_F(TimedWaitTest, WithNothingPressedTheWaitLastsItsTime) {
  clock.setTicks(1000);
  EXPECT_EQ(WaitShowingChanges(2500), WaitEnd::kElapsed);
  EXPECT_GE(clock.ticks(), 3500u);
  EXPECT_LT(clock.ticks(), 3600u);
}

TEST_F(TimedWaitTest, APressEndsTheWaitAndReachesNoWindow) {
  struct Case {
    const char* name;
    QEvent* event;
    WaitEnd end;
  } cases[] = {
      {"a key", new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"), WaitEnd::kInput},
      {"escape", new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier), WaitEnd::kEscape},
      {"a click", new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                                  Qt::LeftButton, Qt::NoModifier), WaitEnd::kInput},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target target;
    clock.setTicks(0);
    QCoreApplication::postEvent(&target, c.event);
    EXPECT_EQ(WaitShowingChanges(2500), c.end);
    EXPECT_LT(clock.ticks(), 2500u);
    EXPECT_EQ(target.received, 0);
  }
}

TEST_F(TimedWaitTest, OtherEventsAreHandledDuringTheWait) {
  Target target;
  bool ran = false;
  QMetaObject::invokeMethod(&target, [&] { ran = true; }, Qt::QueuedConnection);
  EXPECT_EQ(WaitShowingChanges(100), WaitEnd::kElapsed);
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace calvora::platform
