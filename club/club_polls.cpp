#include "club/club_polls.h"

namespace mt {

PollsDue PollTick(PollCounters& counters, bool newsWaiting, bool chatWaiting, bool menuShowing) {
  PollsDue due;
  if (!newsWaiting && menuShowing && counters.news >= kNewsEveryTicks) {
    due.news = true;
    counters.news = 0;
  }
  ++counters.news;
  if (!chatWaiting && counters.chat >= kChatEveryTicks) {
    due.chat = true;
    counters.chat = 0;
  }
  ++counters.chat;
  return due;
}

}  // namespace mt
