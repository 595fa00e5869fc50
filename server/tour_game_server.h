#pragma once
// The tournament's game server: table t of the tables served listens at the
// base port + t, and each table's connections, clock and game run on one
// thread of their own, beside the club's HTTP server.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/club_store.h"
#include "server/table_script.h"
#include "server/tour_table_game.h"

namespace mt::club {

// The tables one server process serves; processes that share one database
// split the tables between them.
struct TableRange {
  int first = 1, last = kTourTables;
  bool operator==(const TableRange&) const = default;
};
// "A-B" with 1 <= A <= B <= 10; nothing for anything else.
std::optional<TableRange> ParseTableRange(std::string_view text);

// A table's sockets at most, counting those still closing: three seats and
// a few latecomers. Strangers beyond this are closed at once.
inline constexpr std::size_t kMostConnectionsPerTable = 32;

struct GameServerOptions {
  std::string address = "0.0.0.0";
  unsigned short basePort = kGamePort;
  TableRange tables;
  TableTimes times;
};

class TourGameServer {
 public:
  TourGameServer(ClubStore& store, const GameServerOptions& options);
  ~TourGameServer();
  TourGameServer(const TourGameServer&) = delete;
  TourGameServer& operator=(const TourGameServer&) = delete;

  // Listens at every table's port, frees the tables a stopped server left
  // in play, and serves on its own thread. False with the reason when a
  // port cannot be had; then nothing is served.
  bool Start(std::string* error);
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace mt::club
