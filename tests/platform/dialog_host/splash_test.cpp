#include "platform/dialog_host/splash.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "platform/windows/application.h"
#include "platform/dialog_host/message_box_qt.h"

namespace calvora::platform {
namespace {

// Runs a nested loop until the splash reports input (or a second has passed).
int InputsWithinALoop(const int& inputs) {
  NestedLoop loop;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] { loop.quit(); });
  guard.start(1000);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (inputs) loop.quit();
  });
  poll.start(5);
  loop.run();
  return inputs;
}

TEST(SplashWindow, FramelessOnTopCentredPictureInABlackFrame) {
  SplashWindow splash(nullptr);
  splash.show();
  QWidget* w = LiveWidgetOf(splash.handle());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ((w->windowFlags() & Qt::WindowType_Mask), Qt::SplashScreen);
  EXPECT_EQ(w->size(), QSize(kSplashPictureWidth + 2, kSplashPictureHeight + 2));
  QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(std::abs(w->geometry().center().x() - area.center().x()), 1);
  EXPECT_LE(std::abs(w->geometry().center().y() - area.center().y()), 1);

  QImage shot = w->grab().toImage();
  const int r = shot.width() - 1, b = shot.height() - 1;
  for (QPoint p : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b), QPoint(r / 2, 0),
                   QPoint(r / 2, b), QPoint(0, b / 2), QPoint(r, b / 2)})
    EXPECT_EQ(shot.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
  EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::white));  // the picture's white ground
  int coloured = 0;
  for (int y = 1; y < b; y += 3)
    for (int x = 1; x < r; x += 3)
      if (shot.pixelColor(x, y) != QColor(Qt::white)) ++coloured;
  EXPECT_GT(coloured, 500);  // the picture is there
  splash.hide();
  EXPECT_FALSE(splash.isVisible());
  EXPECT_EQ(LiveWidgetOf(splash.handle()), nullptr);
}

TEST(SplashWindow, InputPostedBeforeTheLoopIsSeenAsTheLoopStarts) {
  for (bool key : {false, true}) {
    int inputs = 0;
    SplashWindow splash([&] { ++inputs; });
    splash.show();
    if (key) splash.postKey();
    else splash.postClick();
    EXPECT_EQ(inputs, 0);
    EXPECT_EQ(InputsWithinALoop(inputs), 1) << (key ? "key" : "click");
    EXPECT_TRUE(splash.isVisible());  // the owner closes it
  }
}

TEST(SplashWindow, HeldInputOfOtherWindowsIsNotDeliveredAndAKeyCounts) {
  int inputs = 0;
  SplashWindow splash([&] { ++inputs; });
  splash.show();
  struct Other : QWidget {
    int keys = 0;
    void keyPressEvent(QKeyEvent*) override { ++keys; }
  } other;
  other.show();
  splash.holdOtherInput(true);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(&other, &press);
  EXPECT_EQ(other.keys, 0);
  EXPECT_EQ(inputs, 1);
  splash.holdOtherInput(false);
  QApplication::sendEvent(&other, &press);
  EXPECT_EQ(other.keys, 1);
  EXPECT_EQ(inputs, 1);
}

TEST(SplashWindow, ClosingTheWindowCountsAsInputAndLeavesItUp) {
  int inputs = 0;
  SplashWindow splash([&] { ++inputs; });
  splash.show();
  LiveWidgetOf(splash.handle())->close();
  EXPECT_EQ(inputs, 1);
  EXPECT_TRUE(splash.isVisible());
}

}  // namespace
}  // namespace calvora::platform
