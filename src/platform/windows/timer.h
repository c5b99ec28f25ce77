// One-shot timers whose callback runs from the event loop (also from nested loops).
// Tests install a timer of their own and fire it by hand.
#pragma once
#include <cstdint>

namespace calvora::platform {

using TimerCallback = void (*)();

// Starts a timer that calls `callback` once after `ms` milliseconds; returns its id (> 0).
int StartOneShotTimer(std::uint32_t ms, TimerCallback callback);
// Stops a timer that has not fired yet; an unknown or fired id does nothing.
void KillOneShotTimer(int id);

class TimerSeam {
 public:
  virtual ~TimerSeam() = default;
  virtual int start(std::uint32_t ms, TimerCallback callback) = 0;
  virtual void kill(int id) = 0;
};

// Installs the timers used from now on (nullptr: the event loop's own again).
void SetTimerSeam(TimerSeam* timers);

}  // namespace calvora::platform
