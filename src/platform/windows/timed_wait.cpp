#include "platform/windows/timed_wait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include "platform/system/clock.h"

namespace calvora::platform {
namespace {

// How long one turn of the wait sleeps between two passes of the event loop.
constexpr std::uint32_t kTurnMs = 10;

// Takes the user's presses while the wait runs, remembering the first.
class PressTaker : public QObject {
 public:
  WaitEnd seen = WaitEnd::kElapsed;

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::ShortcutOverride:
        if (event->type() == QEvent::KeyPress && seen == WaitEnd::kElapsed)
          seen = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape ? WaitEnd::kEscape : WaitEnd::kInput;
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (seen == WaitEnd::kElapsed) seen = WaitEnd::kInput;
        return true;
      case QEvent::KeyRelease:
      case QEvent::MouseButtonRelease:
      case QEvent::Wheel:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

WaitEnd WaitShowingChanges(std::uint32_t ms) {
  QCoreApplication* app = QCoreApplication::instance();
  const std::uint32_t deadline = Ticks() + ms;
  if (!app) {
    SleepTicks(ms);
    return WaitEnd::kElapsed;
  }
  PressTaker taker;
  app->installEventFilter(&taker);
  struct Remove {
    QCoreApplication* app;
    PressTaker* taker;
    ~Remove() { app->removeEventFilter(taker); }
  } remove{app, &taker};
  while (!TicksReached(Ticks(), deadline)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (taker.seen != WaitEnd::kElapsed) return taker.seen;
    SleepTicks(kTurnMs);
  }
  return WaitEnd::kElapsed;
}

}  // namespace calvora::platform
