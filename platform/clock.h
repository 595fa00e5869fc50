#pragma once
// Time on the window's thread: the game tick, the computer's pause, card
// flights and animated cursors all wait and repeat through the program's
// clock. The program runs on the system's clock; tests and offscreen tools
// install a manual clock that moves only when told, so that nothing they do
// waits on the wall clock.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace mt {

// The clock's side of one timer.
class TimerBackend {
 public:
  virtual ~TimerBackend() = default;
  virtual void Start(int intervalMs) = 0;
  virtual void Stop() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Blocks the caller for `ms`: the window keeps painting and the timers keep
  // firing, but clicks and keys wait until it returns. 0 only lets the
  // window paint what is pending.
  virtual void Wait(int ms) = 0;
  virtual std::unique_ptr<TimerBackend> MakeTimer(std::function<void()> onTimeout, bool singleShot) = 0;
};

// The clock in use. Timers take it when they are made.
Clock& ProgramClock();
// Installs a clock (null: the system's again). The caller keeps it alive
// while it is installed and while timers made on it exist.
void SetProgramClock(Clock* clock);

// A timer on the program's clock.
class ClockTimer {
 public:
  explicit ClockTimer(std::function<void()> onTimeout, bool singleShot = false);
  ~ClockTimer();
  ClockTimer(const ClockTimer&) = delete;
  ClockTimer& operator=(const ClockTimer&) = delete;

  // (Re)starts it: the first time-out comes `intervalMs` from now.
  void Start(int intervalMs);
  void Stop();

 private:
  std::unique_ptr<TimerBackend> backend_;
};

// A clock that stands still until Advance moves it. Waits advance it at once.
class ManualClock : public Clock {
 public:
  ManualClock();
  ~ManualClock() override;

  void Wait(int ms) override;
  std::unique_ptr<TimerBackend> MakeTimer(std::function<void()> onTimeout, bool singleShot) override;

  // Milliseconds since the clock was made.
  std::int64_t NowMs() const { return now_; }
  // Moves time on by `ms`, firing every timer that falls due on the way, in
  // the order they fall due, and letting the window paint after each.
  void Advance(int ms);

 private:
  struct Entry;
  class Timer;
  std::vector<Entry*> entries_;
  std::int64_t now_ = 0;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace mt
