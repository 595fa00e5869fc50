// mervolina-match: plays whole deals between three computer seats and
// prints what each seat won.
//   --deals N   deals to play (default 1000)
//   --seed S    seed of the shuffle; the same seed gives the same deals
//   --figures   play with "Figures has points"

#include <chrono>
#include <cstdio>
#include <limits>

#include "tools/cli/command_line.h"
#include "tools/match/match_play.h"

int main(int argc, char** argv) {
  mt::MatchPlayOptions options;
  mt::CommandLine args(argc, argv);
  while (const auto flag = args.NextFlag()) {
    if (*flag == "--figures") {
      options.figuresHavePoints = true;
    } else if (*flag == "--deals") {
      if (const auto deals = args.Number(0, 100000000)) options.deals = static_cast<int>(*deals);
    } else if (*flag == "--seed") {
      if (const auto seed = args.Number(0, std::numeric_limits<unsigned long long>::max())) options.seed = *seed;
    } else {
      args.Unknown();
    }
  }
  if (args.Failed()) {
    std::fprintf(stderr, "mervolina-match: %s\nusage: mervolina-match [--deals N] [--seed S] [--figures]\n",
                 args.Error().c_str());
    return 2;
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
