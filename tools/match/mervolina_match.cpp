// mervolina-match: plays whole deals between three computer seats and
// prints what each seat won.
//   --deals N   deals to play (default 1000; a network game's, 20)
//   --seed S    seed of the shuffle; the same seed gives the same deals
//   --figures   play with "Figures has points"
//   --strength SEAT:STRENGTH  seat 1-3 plays "classic" (the default) or
//               "expert"; repeatable
//   --compare SEAT  plays the deals twice, the seat classic and then expert,
//               and prints the expert's gain per deal and its time per move
// Or one machine of a network game, its own seat played by the computer:
//   --host PORT       deal and play as the host (0: any free port, printed)
//   --join HOST:PORT  play as a client of that host
//   --name NAME       the player's name (default "Mr.X")
//   --clients N       the host starts once 1 or 2 clients joined (default 2)
//   --pause MS        play one pass of the game's loop every MS milliseconds
//   --strength S:X    as above, for this machine's own seat
// Or one seat of a tournament table, played by the computer:
//   --tournament HOST:PORT  the club server whose table script gives the seat
//   --table T               the table, 1-10 (default 1)
//   --nick N --password P   the club member who sits down

#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "tools/cli/command_line.h"
#include "tools/match/match_play.h"
#include "tools/match/net_run.h"
#include "tools/match/strength_compare.h"
#include "tools/match/tour_run.h"

namespace {

// HOST:PORT with a port of 1-65535; the flag's fault otherwise.
std::optional<std::pair<std::string, int>> HostAndPort(mt::CommandLine& args, const char* flag) {
  const auto address = args.Text();
  if (!address) return std::nullopt;
  const std::size_t colon = address->rfind(':');
  const std::string port = colon == std::string::npos ? "" : address->substr(colon + 1);
  const bool digits =
      !port.empty() && port.size() <= 5 && port.find_first_not_of("0123456789") == std::string::npos;
  if (colon == 0 || !digits || std::stoi(port) < 1 || std::stoi(port) > 65535) {
    args.Refuse(std::string(flag) + " wants HOST:PORT with a port of 1-65535, not " + *address);
    return std::nullopt;
  }
  return std::pair{address->substr(0, colon), std::stoi(port)};
}

void PrintComparison(const mt::MatchPlayOptions& options, int seat) {
  const auto start = std::chrono::steady_clock::now();
  const mt::StrengthComparison c = mt::CompareStrength(options, seat);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("compare seat=%d rule=%s deals=%d classic=%.3f expert=%.3f gain=%+.3f ci95=[%+.3f,%+.3f] "
              "moves=%zu move_ms_median=%.2f move_ms_p90=%.2f seconds=%.0f\n",
              seat, options.figuresHavePoints ? "figures" : "classic", c.deals, c.classicMean, c.expertMean,
              c.gain, c.gain - c.halfWidth, c.gain + c.halfWidth, c.moves, c.medianMs, c.p90Ms, seconds);
}

}  // namespace

int main(int argc, char** argv) {
  mt::MatchPlayOptions options;
  mt::NetRunOptions net;
  mt::TourRunOptions tour;
  bool network = false, dealsGiven = false, tournament = false;
  int compareSeat = 0;
  mt::CommandLine args(argc, argv);
  while (const auto flag = args.NextFlag()) {
    if (*flag == "--figures") {
      options.figuresHavePoints = true;
    } else if (*flag == "--deals") {
      if (const auto deals = args.Number(0, 100000000)) options.deals = static_cast<int>(*deals);
      dealsGiven = true;
    } else if (*flag == "--seed") {
      if (const auto seed = args.Number(0, std::numeric_limits<unsigned long long>::max())) options.seed = *seed;
    } else if (*flag == "--strength") {
      const auto text = args.Text();
      const auto strength = text ? mt::ParseSeatStrength(*text) : std::nullopt;
      if (strength)
        options.strengths[strength->first] = strength->second;
      else if (text)
        args.Refuse("--strength wants SEAT:STRENGTH with a seat of 1-3 and classic or expert, not " + *text);
    } else if (*flag == "--compare") {
      if (const auto seat = args.Number(1, 3)) compareSeat = static_cast<int>(*seat);
    } else if (*flag == "--host") {
      network = net.host = true;
      if (const auto port = args.Number(0, 65535)) net.port = static_cast<int>(*port);
    } else if (*flag == "--join") {
      network = true;
      if (const auto address = HostAndPort(args, "--join")) std::tie(net.hostAddress, net.port) = *address;
#ifdef MT_MATCH_TOURNAMENT
    } else if (*flag == "--tournament") {
      tournament = true;
      if (const auto address = HostAndPort(args, "--tournament")) std::tie(tour.clubHost, tour.clubPort) = *address;
    } else if (*flag == "--table") {
      if (const auto table = args.Number(1, 10)) tour.table = static_cast<int>(*table);
    } else if (*flag == "--nick") {
      if (const auto nick = args.Text()) tour.nick = *nick;
    } else if (*flag == "--password") {
      if (const auto password = args.Text()) tour.password = *password;
#endif
    } else if (*flag == "--name") {
      if (const auto name = args.Text()) net.play.name = *name;
    } else if (*flag == "--clients") {
      if (const auto clients = args.Number(1, 2)) net.clients = static_cast<int>(*clients);
    } else if (*flag == "--pause") {
      if (const auto pause = args.Number(0, 10000)) net.pauseMs = tour.pauseMs = static_cast<int>(*pause);
    } else {
      args.Unknown();
    }
  }
  if (!args.Failed() && tournament && (tour.nick.empty() || tour.password.empty()))
    args.Refuse("--tournament wants --nick and --password of a club member");
  if (!args.Failed() && tournament && network) args.Refuse("--tournament plays neither --host nor --join");
  if (!args.Failed() && compareSeat != 0 && (network || tournament))
    args.Refuse("--compare plays on this machine alone, without --host, --join or --tournament");
  if (args.Failed()) {
    std::fprintf(stderr,
                 "mervolina-match: %s\nusage: mervolina-match [--deals N] [--seed S] [--figures] "
                 "[--strength SEAT:STRENGTH]... [--compare SEAT]\n"
                 "       mervolina-match --host PORT [--name NAME] [--deals N] [--seed S] [--figures] "
                 "[--clients N] [--pause MS] [--strength SEAT:STRENGTH]\n"
                 "       mervolina-match --join HOST:PORT [--name NAME] [--pause MS] [--strength SEAT:STRENGTH]\n"
                 "       mervolina-match --tournament HOST:PORT [--table T] --nick N --password P [--pause MS]\n",
                 args.Error().c_str());
    return 2;
  }
#ifdef MT_MATCH_TOURNAMENT
  if (tournament) return mt::RunTournamentGame(tour);
#endif
  if (network) {
    net.play.deals = dealsGiven ? options.deals : 20;
    net.play.seed = options.seed;
    net.play.figuresHavePoints = options.figuresHavePoints;
    net.play.strengths = options.strengths;
    return mt::RunNetGame(net);
  }

  if (compareSeat != 0) {
    PrintComparison(options, compareSeat);
    return 0;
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
