#include "platform/system/clock.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <chrono>
#include <thread>

namespace calvora::platform {
namespace {

ClockSeam* g_clock = nullptr;

QElapsedTimer& Started() {
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return timer;
}

}  // namespace

std::uint32_t Ticks() {
  if (g_clock) return g_clock->ticks();
  return static_cast<std::uint32_t>(Started().elapsed());
}

std::time_t CurrentTime() {
  if (g_clock) return g_clock->now();
  return static_cast<std::time_t>(QDateTime::currentSecsSinceEpoch());
}

void SleepTicks(std::uint32_t ms) {
  if (g_clock) {
    g_clock->sleep(ms);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SetClockSeam(ClockSeam* clock) { g_clock = clock; }

std::uint32_t CaretBlinkTime() {
  static std::uint32_t blink = [] {
    int flash = QApplication::instance() ? QApplication::cursorFlashTime() : 1000;
    return static_cast<std::uint32_t>(flash > 0 ? flash / 2 : 500);
  }();
  return blink;
}

}  // namespace calvora::platform
