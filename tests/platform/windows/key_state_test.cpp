#include "platform/windows/key_state.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/system/clock.h"

namespace calvora::platform {
namespace {

// Where the keyboard cannot be asked directly, the key events that reached the program tell.
TEST(KeyState, EscapeFollowsThePressAndTheReleaseThatReachedTheProgram) {
  if (QGuiApplication::platformName() == "xcb") {
    EXPECT_FALSE(IsEscapeDown()) << "the X server's keyboard is asked: no key is held";
    GTEST_SKIP() << "the keyboard of the X server is asked, not the events";
  }
  FakeClock clock;
  ScopedClock scoped(&clock);
  QWidget target;
  clock.advance(1000);
  EXPECT_FALSE(IsEscapeDown());
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&target, &press);
  clock.advance(20);  // the answer is asked again at most every 20 ms
  EXPECT_TRUE(IsEscapeDown());
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(), true);
  QCoreApplication::sendEvent(&target, &repeat);
  clock.advance(20);
  EXPECT_TRUE(IsEscapeDown()) << "an auto-repeat release is not a release";
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&target, &release);
  clock.advance(20);
  EXPECT_FALSE(IsEscapeDown());
  SetEscapeDownForTest(true);
  EXPECT_TRUE(IsEscapeDown());
  SetEscapeDownForTest(std::nullopt);
}

}  // namespace
}  // namespace calvora::platform
