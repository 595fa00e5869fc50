// The tournament's game server on loopback, on a fresh SQLite database:
//  - the relay: every record of whole games sent alone by one seat, timed
//    until both other seats have it; beside the same records through a
//    plain TCP relay that checks nothing (the baseline), and the ratio;
//  - ten tables playing at once, as fast as the seats play (no pauses, only
//    the flood limit's pace): games per minute.
//   tour_game_bench [--records N] [--seconds S]

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <unistd.h>

#include "bench/plain_relay.h"
#include "netplay/online_records.h"
#include "server/tour_game_server.h"
#include "tests/server/tour_connection.h"
#include "tools/cli/command_line.h"

namespace mt::club {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// What one seat sent, in the order the game went.
struct Sent {
  int seat = 0;
  std::string record;
};

std::string Nick(int table, int seat) {
  std::string nick("t");
  nick += std::to_string(table);
  nick += 's';
  nick += std::to_string(seat);
  return nick;
}

// A fresh token for each seat taken, as the table script makes them.
std::string NextToken() {
  static long long taken = 0;
  const std::string number = std::to_string(++taken);
  std::string token(net::kSeatTokenLength - number.size(), 'a');
  token += number;
  return token;
}

class Bench {
 public:
  Bench(ClubStore& store, unsigned short basePort) : store_(store), basePort_(basePort) {}

  std::optional<std::array<std::string, 3>> TakeSeats(int table) {
    std::array<std::string, 3> tokens;
    for (int seat = 1; seat <= 3; ++seat) {
      std::string& token = tokens[static_cast<std::size_t>(seat - 1)];
      token = NextToken();
      if (store_.TakeSeat(table, seat, Nick(table, seat), "127.0.0.1", token, true) != SeatTake::Taken) return std::nullopt;
    }
    return tokens;
  }

  // One game at table 1, each record alone; the relay times in microseconds
  // and the records, for the baseline.
  bool TimeOneGame(std::vector<double>& micros, std::vector<Sent>& script) {
    const auto tokens = TakeSeats(1);
    if (!tokens) return false;
    std::array<std::unique_ptr<test::TourSeatPlayer>, 3> players;
    std::array<std::unique_ptr<test::TourConnection>, 3> connections;
    std::array<test::RecordPace, 3> pace;
    for (std::size_t i = 0; i < 3; ++i) {
      const int seat = static_cast<int>(i) + 1;
      players[i] = std::make_unique<test::TourSeatPlayer>(seat);
      connections[i] = std::make_unique<test::TourConnection>(static_cast<unsigned short>(basePort_ + 1));
      connections[i]->Send(*net::EncodeConnect({seat, (*tokens)[i]}));
      pace[i].Sent(Clock::now());
    }
    for (std::size_t i = 0; i < 3; ++i) {
      const auto deal = connections[i]->Next(5s);
      if (!deal) return false;
      players[i]->Take(deal->kind, deal->bytes);
    }
    std::array<std::deque<std::string>, 3> waiting;
    while (true) {
      for (std::size_t i = 0; i < 3; ++i)
        for (std::string& r : players[i]->Play()) waiting[i].push_back(std::move(r));
      const auto from = std::find_if(waiting.begin(), waiting.end(), [](const auto& w) { return !w.empty(); });
      // Nothing left to send: the deal is over, or the seats are stuck.
      if (from == waiting.end()) {
        if (players[0]->Scored()) break;
        return false;
      }
      const auto i = static_cast<std::size_t>(from - waiting.begin());
      const std::string record = std::move(from->front());
      from->pop_front();
      std::this_thread::sleep_until(pace[i].NextAllowed());
      const auto start = Clock::now();
      connections[i]->Send(record);
      pace[i].Sent(start);
      std::vector<std::pair<std::size_t, test::ServerRecord>> relayed;
      for (std::size_t other = 0; other < 3; ++other) {
        if (other == i) continue;
        std::optional<test::ServerRecord> r = connections[other]->Next(5s);
        if (!r || r->bytes != record) return false;
        relayed.emplace_back(other, std::move(*r));
      }
      micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
      script.push_back({static_cast<int>(i) + 1, record});
      for (const auto& [other, r] : relayed) players[other]->Take(r.kind, r.bytes);
    }
    std::this_thread::sleep_until(pace[0].NextAllowed());
    connections[0]->Send(*players[0]->ResultsRecord());
    for (const auto& c : connections) {
      const auto end = c->Next(5s);
      if (!end || end->kind != net::RecordKind::GameOver) return false;
    }
    return true;
  }

  // Ten tables at once for `seconds`; the games played out to their end.
  int GamesAtTenTables(std::chrono::seconds seconds) {
    std::array<std::unique_ptr<test::TourTableClients>, kTourTables> tables;
    int games = 0;
    const auto until = Clock::now() + seconds;
    while (Clock::now() < until) {
      std::vector<int> descriptors;
      for (int t = 1; t <= kTourTables; ++t) {
        auto& table = tables[static_cast<std::size_t>(t - 1)];
        if (table && table->AllEnded()) {
          bool played = true;
          for (int seat = 1; seat <= 3; ++seat) played = played && table->Player(seat).GameOver();
          games += played;
          table.reset();
        }
        if (!table) {
          const auto tokens = TakeSeats(t);
          if (!tokens) return -1;
          table = std::make_unique<test::TourTableClients>(static_cast<unsigned short>(basePort_ + t), *tokens);
        }
        table->Step();
        const std::vector<int> more = table->Descriptors();
        descriptors.insert(descriptors.end(), more.begin(), more.end());
      }
      test::WaitForAny(descriptors, 2ms);
    }
    return games;
  }

 private:
  ClubStore& store_;
  unsigned short basePort_;
};

// The same records through the plain relay: each seat's record alone, timed
// until the other two have it.
bool TimeBaseline(const std::vector<Sent>& script, std::vector<double>& micros) {
  bench::PlainRelay relay;
  std::array<std::unique_ptr<test::TourConnection>, 3> connections;
  for (auto& c : connections) c = std::make_unique<test::TourConnection>(relay.Port());
  for (const Sent& s : script) {
    const auto i = static_cast<std::size_t>(s.seat - 1);
    const auto start = Clock::now();
    connections[i]->Send(s.record);
    for (std::size_t other = 0; other < 3; ++other) {
      if (other == i) continue;
      const auto relayed = connections[other]->Next(5s);
      if (!relayed || relayed->bytes != s.record) return false;
    }
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  return true;
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
  return values[at];
}

}  // namespace
}  // namespace mt::club

int main(int argc, char** argv) {
  using namespace mt::club;
  std::size_t records = 3000;
  long long seconds = 20;
  mt::CommandLine args(argc, argv);
  while (const auto flag = args.NextFlag()) {
    if (*flag == "--records") {
      if (const auto v = args.Number(100, 1000000)) records = *v;
    } else if (*flag == "--seconds") {
      if (const auto v = args.Number(1, 3600)) seconds = static_cast<long long>(*v);
    } else {
      args.Unknown();
    }
  }
  if (args.Failed()) {
    std::fprintf(stderr, "tour_game_bench: %s\n", args.Error().c_str());
    return 2;
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tour-game-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::string error;
  const auto store = ClubStore::Open((folder / "club.sqlite").string(), 4, &error);
  if (!store) {
    std::fprintf(stderr, "tour_game_bench: %s\n", error.c_str());
    return 1;
  }
  for (int t = 1; t <= kTourTables; ++t)
    for (int seat = 1; seat <= 3; ++seat) {
      const MemberRecord member{Nick(t, seat), "Moscow", "Russia", "1-001", "M", "a@b.ru", "13.12.2026",
                                "xxx", "xxx", "xxx", 0, 0, 0};
      if (store->CreateMember(member, "unused") != Created::Ok) {
        std::fprintf(stderr, "tour_game_bench: cannot add the members\n");
        return 1;
      }
    }
  // The first base port whose ten tables are all free.
  std::optional<TourGameServer> server;
  unsigned short base = 0;
  for (unsigned short tried = 40000; tried < 41000 && !server; tried += 20) {
    server.emplace(*store, GameServerOptions{"127.0.0.1", tried, {1, kTourTables}, {}});
    if (server->Start(&error))
      base = tried;
    else
      server.reset();
  }
  if (!server) {
    std::fprintf(stderr, "tour_game_bench: no free ports: %s\n", error.c_str());
    return 1;
  }

  Bench bench(*store, base);
  std::vector<double> ours, plain;
  std::vector<Sent> script;
  int games = 0;
  while (ours.size() < records) {
    if (!bench.TimeOneGame(ours, script)) {
      std::fprintf(stderr, "tour_game_bench: a timed game broke off\n");
      return 1;
    }
    ++games;
  }
  if (!TimeBaseline(script, plain)) {
    std::fprintf(stderr, "tour_game_bench: the plain relay lost a record\n");
    return 1;
  }
  const double p50 = Percentile(ours, 0.5) / 1000, base50 = Percentile(plain, 0.5) / 1000;
  const double p99 = Percentile(ours, 0.99) / 1000, base99 = Percentile(plain, 0.99) / 1000;
  std::printf("%-22s p50 %7.3f ms p99 %7.3f ms   plain relay p50 %7.3f ms p99 %7.3f ms   ours/baseline p50 %5.2f "
              "p99 %5.2f   (%zu records, %d games, target p99 2 ms)\n",
              "TourGame/relay", p50, p99, base50, base99, p50 / base50, p99 / base99, ours.size(), games);

  const int played = bench.GamesAtTenTables(std::chrono::seconds(seconds));
  if (played < 0) {
    std::fprintf(stderr, "tour_game_bench: a table could not be seated\n");
    return 1;
  }
  std::printf("%-22s %9.0f games/min over %lld s   (%d games, target 100 games/min)\n", "TourGame/10 tables",
              played * 60.0 / static_cast<double>(seconds), seconds, played);
  server->Stop();
  std::filesystem::remove_all(folder);
  return 0;
}
