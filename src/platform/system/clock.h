// The clock: a millisecond tick count, the date and time, and timed waits. Tests install a
// clock of their own so that anything timed can be driven without waiting.
#pragma once
#include <cstdint>
#include <ctime>

namespace calvora::platform {

// Milliseconds since the program started. The count wraps after about 49 days: compare
// tick counts only through TicksReached or a difference of unsigned values.
std::uint32_t Ticks();

// True when `now` has reached `target` (correct across the wrap of the count, for targets
// less than about 24 days away).
inline bool TicksReached(std::uint32_t now, std::uint32_t target) {
  return static_cast<std::int32_t>(now - target) >= 0;
}

// The current calendar time.
std::time_t CurrentTime();

// Waits ms milliseconds without handling any event.
void SleepTicks(std::uint32_t ms);

// The clock that the program reads. The real one is used while none is installed.
class ClockSeam {
 public:
  virtual ~ClockSeam() = default;
  virtual std::uint32_t ticks() = 0;
  virtual std::time_t now() = 0;
  virtual void sleep(std::uint32_t ms) = 0;
};

// Installs a clock (nullptr: the real one again).
void SetClockSeam(ClockSeam* clock);

// A clock for tests that moves only when told to; sleeping moves it.
class FakeClock : public ClockSeam {
 public:
  std::uint32_t ticks() override { return ticks_; }
  std::time_t now() override { return time_; }
  void sleep(std::uint32_t ms) override { ticks_ += ms; }
  void advance(std::uint32_t ms) { ticks_ += ms; }
  void setTicks(std::uint32_t t) { ticks_ = t; }
  void setTime(std::time_t t) { time_ = t; }

 private:
  std::uint32_t ticks_ = 0;
  std::time_t time_ = 0;
};

// Installs a clock for the life of the object.
class ScopedClock {
 public:
  explicit ScopedClock(ClockSeam* clock) { SetClockSeam(clock); }
  ~ScopedClock() { SetClockSeam(nullptr); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;
};

// The caret's blink interval in milliseconds (half the system's cursor flash period).
std::uint32_t CaretBlinkTime();

}  // namespace calvora::platform
