#include "platform/windows/timer.h"

#include <QCoreApplication>
#include <QTimer>
#include <map>
#include <memory>

namespace calvora::platform {
namespace {

TimerSeam* g_seam = nullptr;

// Timers of the event loop, by id; a timer leaves the map before its callback runs.
class QtTimers {
 public:
  int start(std::uint32_t ms, TimerCallback callback) {
    int id = ++last_;
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::CoarseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, [this, id, callback] {
      auto it = timers_.find(id);
      if (it == timers_.end()) return;
      it->second.release()->deleteLater();
      timers_.erase(it);
      callback();
    });
    timer->start(static_cast<int>(ms));
    timers_.emplace(id, std::move(timer));
    return id;
  }

  void kill(int id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second->stop();
    it->second.release()->deleteLater();
    timers_.erase(it);
  }

  void clear() { timers_.clear(); }

 private:
  int last_ = 0;
  std::map<int, std::unique_ptr<QTimer>> timers_;
};

QtTimers& Timers() {
  static QtTimers* timers = [] {
    auto* t = new QtTimers;
    // The timers are Qt objects: they go with the application object, not at exit.
    if (auto* app = QCoreApplication::instance())
      QObject::connect(app, &QObject::destroyed, [t] { t->clear(); });
    return t;
  }();
  return *timers;
}

}  // namespace

int StartOneShotTimer(std::uint32_t ms, TimerCallback callback) {
  if (g_seam) return g_seam->start(ms, callback);
  return Timers().start(ms, callback);
}

void KillOneShotTimer(int id) {
  if (g_seam) {
    g_seam->kill(id);
    return;
  }
  Timers().kill(id);
}

void SetTimerSeam(TimerSeam* timers) { g_seam = timers; }

}  // namespace calvora::platform
