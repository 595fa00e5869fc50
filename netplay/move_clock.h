#pragma once
// The move clock of a tournament table: every seat has 26 seconds for each
// move, counted down once a second on the seat to move; the own seat hears
// it tick, faster in the last seconds, and loses the game at 0.

namespace mt::net {

inline constexpr int kMoveSeconds = 26;
inline constexpr int kClockTickMs = 1000;
// From here down to 1 the own seat hears the hurried tick.
inline constexpr int kHurrySeconds = 7;

enum class ClockSound { None, Tick, Hurry };

struct ClockStep {
  int seconds = 0;  // what the seat to move has left
  ClockSound sound = ClockSound::None;
  bool ownTimeUp = false;
};

class MoveClock {
 public:
  // A deal starts or a move was applied: the seat now to move gets its time.
  void Restart() {
    seconds_ = kMoveSeconds;
    running_ = true;
  }
  void Stop() { running_ = false; }
  bool Running() const { return running_; }
  int Seconds() const { return seconds_; }

  // One second passed; `ownTurn` when the own seat is to move.
  ClockStep Tick(bool ownTurn) {
    if (!running_) return {seconds_, ClockSound::None, false};
    if (seconds_ > 0) --seconds_;
    ClockStep step{seconds_, ClockSound::None, false};
    if (!ownTurn) return step;
    if (seconds_ == 0) {
      step.ownTimeUp = true;
      running_ = false;
    } else {
      step.sound = seconds_ > kHurrySeconds ? ClockSound::Tick : ClockSound::Hurry;
    }
    return step;
  }

 private:
  int seconds_ = kMoveSeconds;
  bool running_ = false;
};

}  // namespace mt::net
