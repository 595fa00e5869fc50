#pragma once
// When the menu looks at the club again: on every tick of the 10-second
// timer, the news every third tick while the menu shows, the chat every
// ninetieth (fifteen minutes), and neither while its siren is already on.

namespace mt {

inline constexpr int kPollTickMs = 10'000;
inline constexpr int kNewsEveryTicks = 3;
inline constexpr int kChatEveryTicks = 90;

struct PollCounters {
  int news = 0;
  int chat = 0;
};

struct PollsDue {
  bool news = false;
  bool chat = false;
  bool operator==(const PollsDue&) const = default;
};

// One tick: which checks are due, and the counters moved on.
PollsDue PollTick(PollCounters& counters, bool newsWaiting, bool chatWaiting, bool menuShowing);

}  // namespace mt
