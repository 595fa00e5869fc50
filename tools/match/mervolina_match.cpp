// mervolina-match: plays whole deals between three computer seats and
// prints what each seat won.
//   --deals N   deals to play (default 1000)
//   --seed S    seed of the shuffle; the same seed gives the same deals
//   --figures   play with "Figures has points"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/match/match_play.h"

namespace {

bool ParseCount(const char* text, unsigned long long& out) {
  char* end = nullptr;
  errno = 0;
  out = std::strtoull(text, &end, 10);
  return errno == 0 && end != text && *end == '\0' && text[0] != '-';
}

int Usage() {
  std::fprintf(stderr, "usage: mervolina-match [--deals N] [--seed S] [--figures]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  mt::MatchPlayOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    unsigned long long value = 0;
    if (arg == "--figures") {
      options.figuresHavePoints = true;
    } else if (arg == "--deals" && i + 1 < argc && ParseCount(argv[i + 1], value) && value <= 100000000) {
      options.deals = static_cast<int>(value);
      ++i;
    } else if (arg == "--seed" && i + 1 < argc && ParseCount(argv[i + 1], value)) {
      options.seed = value;
      ++i;
    } else {
      return Usage();
    }
  }

  const auto start = std::chrono::steady_clock::now();
  const mt::MatchTally tally = mt::PlayDeals(options);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("rule: %s\n", options.figuresHavePoints ? "figures have points" : "classic");
  std::printf("%-6s %8s %8s %8s %8s\n", "seat", "points", "cards", "clubs", "special");
  for (int seat = 1; seat <= mt::kSeats; ++seat) {
    const mt::SeatTally& s = tally.seats[seat];
    std::printf("%-6d %8ld %8ld %8ld %8ld\n", seat, s.points, s.cards, s.clubs, s.specials);
  }
  std::printf("No move: %d of %d deals\n", tally.blocked, tally.deals);
  const double perSecond = seconds > 0 ? tally.deals / seconds : 0.0;
  std::printf("deals=%d points=%ld/%ld/%ld blocked=%d deals_per_s=%.0f\n", tally.deals,
              tally.seats[1].points, tally.seats[2].points, tally.seats[3].points, tally.blocked,
              perSecond);
  if (tally.deals != options.deals) {
    std::fprintf(stderr, "a deal did not end: stopped after %d deals\n", tally.deals);
    return 1;
  }
  return 0;
}
