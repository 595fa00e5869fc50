/*
 * Supplies the program's clock: a system clock built on Qt timers and local event loops, and a
 * manual clock whose time moves only in Advance. A ClockTimer asks the clock installed at its
 * making for a backend and forwards Start and Stop to it. The manual clock keeps the addresses of
 * its live timers' entries. It fires the earliest due entry one at a time and rescans after each
 * firing, so timers that start, stop or vanish during a time-out are seen on the next pass.
 */
#include "platform/clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace mt {
namespace {

// Runs pending events other than clicks and keys, so paints and timers go on while input waits.
void PaintPending() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

class SystemTimer : public TimerBackend {
 public:
  SystemTimer(std::function<void()> onTimeout, bool singleShot) {
    timer_.setSingleShot(singleShot);
    // A coarse timer may fire 5% early; a flight's steps and a cursor's
    // frames would show it.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, std::move(onTimeout));
  }
  void Start(int intervalMs) override { timer_.start(intervalMs); }
  void Stop() override { timer_.stop(); }

 private:
  QTimer timer_;
};

class SystemClock : public Clock {
 public:
  void Wait(int ms) override {
    if (ms <= 0) {
      PaintPending();
      return;
    }
    // The local loop blocks the caller until the single-shot timer quits it. Timers and paints run
    // inside the loop; user input is held back.
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  std::unique_ptr<TimerBackend> MakeTimer(std::function<void()> onTimeout, bool singleShot) override {
    return std::make_unique<SystemTimer>(std::move(onTimeout), singleShot);
  }
};

SystemClock systemClock;
// A null install puts this system clock back.
Clock* programClock = &systemClock;

}  // namespace

Clock& ProgramClock() { return *programClock; }

void SetProgramClock(Clock* clock) { programClock = clock ? clock : &systemClock; }

// The backend is fixed here, so a clock installed later does not move this timer.
ClockTimer::ClockTimer(std::function<void()> onTimeout, bool singleShot)
    : backend_(ProgramClock().MakeTimer(std::move(onTimeout), singleShot)) {}

ClockTimer::~ClockTimer() = default;

void ClockTimer::Start(int intervalMs) { backend_->Start(intervalMs); }

void ClockTimer::Stop() { backend_->Stop(); }

struct ManualClock::Entry {
  std::function<void()> onTimeout;
  bool singleShot = false;
  bool active = false;
  int interval = 0;
  std::int64_t due = 0;
  std::uint64_t order = 0;  // among timers due at once, the one started first fires first
};

class ManualClock::Timer : public TimerBackend {
 public:
  Timer(ManualClock& clock, std::function<void()> onTimeout, bool singleShot) : clock_(clock) {
    entry_.onTimeout = std::move(onTimeout);
    entry_.singleShot = singleShot;
    // The entry lives inside the timer, and the clock holds its address until the destructor
    // erases it.
    clock_.entries_.push_back(&entry_);
  }
  ~Timer() override { std::erase(clock_.entries_, &entry_); }
  void Start(int intervalMs) override {
    entry_.active = true;
    // A negative interval counts as 0, so the timer is due at once.
    entry_.interval = std::max(0, intervalMs);
    entry_.due = clock_.now_ + entry_.interval;
    // A fresh order on every start puts a restarted timer behind others due at the same moment.
    entry_.order = clock_.nextOrder_++;
  }
  void Stop() override { entry_.active = false; }

 private:
  ManualClock& clock_;
  Entry entry_;
};

ManualClock::ManualClock() = default;
ManualClock::~ManualClock() = default;

std::unique_ptr<TimerBackend> ManualClock::MakeTimer(std::function<void()> onTimeout, bool singleShot) {
  return std::make_unique<Timer>(*this, std::move(onTimeout), singleShot);
}

void ManualClock::Wait(int ms) { Advance(ms); }

void ManualClock::Advance(int ms) {
  // A negative ms moves no time, but timers already due still fire.
  const std::int64_t target = now_ + std::max(0, ms);
  for (;;) {
    Entry* next = nullptr;
    // Picks the active entry due earliest within the target, with the lower order winning a tie.
    // For example, with two entries due at 30 (orders 4 and 2) and a target of 50, order 2 fires
    // first.
    for (Entry* entry : entries_)
      if (entry->active && entry->due <= target &&
          (!next || entry->due < next->due || (entry->due == next->due && entry->order < next->order)))
        next = entry;
    if (!next) break;
    // Time jumps to the firing moment, so a callback reading NowMs sees the time its timer fell
    // due.
    now_ = std::max(now_, next->due);
    if (next->singleShot) {
      next->active = false;
    } else {
      // A repeating timer of no interval still lets time pass between firings.
      next->due = now_ + std::max(1, next->interval);
      next->order = nextOrder_++;
    }
    // The timer may be stopped or destroyed by its own time-out.
    const std::function<void()> onTimeout = next->onTimeout;
    // After this call `next` may point at a freed entry, so the loop rescans instead of touching
    // it.
    onTimeout();
    PaintPending();
  }
  // Time always ends at the target, even when no timer fell due there.
  now_ = std::max(now_, target);
  PaintPending();
}

}  // namespace mt
