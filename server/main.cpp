// mervolina-club-server: the online club's web server.
//   --db FILE | postgresql://...   the club's database (default club.sqlite)
//   --port N        (default 25680; 0 takes any free port)
//   --address A     (default 0.0.0.0)
//   --files DIR     the served files: club/config.txt, downloads/, musik/
//                   (musik/_playlist.html's tracks are also the radio at /musik/stream)
//   --threads N     (default: the machine's cores)
//   --log-requests  a log line for every request
//   --certificate FILE --key FILE   HTTPS with this certificate chain and key (PEM)
//   --game-address A  the tournament's game server as the club publishes it
//                     (default: the host each request was addressed to)
//   --game-port P     its base port, table t at P + t (default 25690)
//   --tables A-B      the tables whose game this process serves (default 1-10),
//                     on --address; processes sharing one PostgreSQL database
//                     split the tables between them
// and the operator's commands:
//   mervolina-club-server admin --db DB list
//   mervolina-club-server admin --db DB add-zors NICK N
//   mervolina-club-server admin --db DB reset-password NICK PASSWORD
//   mervolina-club-server admin --db DB remove NICK
//   mervolina-club-server admin --db DB news TEXT
//   mervolina-club-server admin --db DB tournament on|off
//   mervolina-club-server admin --db DB tournament text TEXT

#include <cstdio>
#include <string>
#include <thread>

#include "server/admin.h"
#include "server/http_server.h"
#include "server/tour_game_server.h"
#include "tools/cli/command_line.h"

int main(int argc, char** argv) {
  using namespace mt::club;
  if (argc >= 2 && std::string(argv[1]) == "admin") return RunAdmin(argc - 1, argv + 1);

  ServerOptions options;
  options.threads = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
  std::string db = "club.sqlite", files;
  GameServerPlace game;
  GameServerOptions tables;
  mt::CommandLine args(argc, argv);
  while (const auto flag = args.NextFlag()) {
    if (*flag == "--db") {
      if (const auto v = args.Text()) db = *v;
    } else if (*flag == "--port") {
      if (const auto v = args.Number(0, 65535)) options.port = static_cast<unsigned short>(*v);
    } else if (*flag == "--address") {
      if (const auto v = args.Text()) options.address = *v;
    } else if (*flag == "--files") {
      if (const auto v = args.Text()) files = *v;
    } else if (*flag == "--threads") {
      if (const auto v = args.Number(1, 256)) options.threads = static_cast<int>(*v);
    } else if (*flag == "--certificate") {
      if (const auto v = args.Text()) options.certificateFile = *v;
    } else if (*flag == "--key") {
      if (const auto v = args.Text()) options.keyFile = *v;
    } else if (*flag == "--game-address") {
      if (const auto v = args.Text()) game.address = *v;
    } else if (*flag == "--game-port") {
      if (const auto v = args.Number(1, kHighestGamePort)) game.port = static_cast<unsigned short>(*v);
    } else if (*flag == "--tables") {
      if (const auto v = args.Text()) {
        if (const std::optional<TableRange> range = ParseTableRange(*v)) {
          tables.tables = *range;
        } else {
          std::string why("--tables needs two tables A-B with 1 <= A <= B <= 10, not \"");
          why += *v;
          why += '"';
          args.Refuse(why);
        }
      }
    } else if (*flag == "--log-requests") {
      options.logRequests = true;
    } else {
      args.Unknown();
    }
  }
  if (args.Failed()) {
    std::fprintf(stderr,
                 "mervolina-club-server: %s\nusage: mervolina-club-server [--db FILE|postgresql://...] [--port N] "
                 "[--address A] [--files DIR] [--threads N] [--log-requests] [--certificate FILE --key FILE]\n"
                 "       [--game-address A] [--game-port P] [--tables A-B]\n"
                 "       mervolina-club-server admin --db DB list|add-zors NICK N|reset-password NICK PW|remove NICK|\n"
                 "       news TEXT|tournament on|off|tournament text TEXT\n",
                 args.Error().c_str());
    return 2;
  }

  std::string error;
  // One connection for each thread, so that no request waits for another's,
  // and one for the game server's.
  const auto store = ClubStore::Open(db, options.threads + 1, &error);
  if (!store) {
    LogLine("event=start level=error db=" + db + " error=\"" + error + "\"");
    return 1;
  }
  LoginLimits limits;
  // The club's radio plays the tracks of musik/_playlist.html, when there are any.
  constexpr int kMostRadioListeners = 64;
  const std::unique_ptr<RadioStation> radio =
      files.empty() ? nullptr : RadioStation::FromPlaylist(files + "/musik", kMostRadioListeners);
  Site site{*store, limits, files, game, radio.get(), !options.certificateFile.empty()};
  HttpServer server(options, [&site](const Request& request) { return Route(request, site); });
  if (!server.Start(&error)) {
    LogLine("event=start level=error port=" + std::to_string(options.port) + " error=\"" + error + "\"");
    return 1;
  }
  tables.address = options.address;
  tables.basePort = game.port;
  TourGameServer games(*store, tables);
  if (!games.Start(&error)) {
    LogLine("event=start level=error game-port=" + std::to_string(game.port) + " error=\"" + error + "\"");
    return 1;
  }
  std::printf("listening on port %u\n", static_cast<unsigned>(server.Port()));
  std::fflush(stdout);
  LogLine("event=start level=info port=" + std::to_string(server.Port()) + " engine=" +
          (store->IsPostgres() ? "postgresql" : "sqlite") + " schema=" + std::to_string(store->SchemaVersion()) +
          " threads=" + std::to_string(options.threads) + " tls=" + (options.certificateFile.empty() ? "no" : "yes") +
          " tables=" + std::to_string(tables.tables.first) + "-" + std::to_string(tables.tables.last) +
          " game-port=" + std::to_string(game.port));
  server.Run();
  games.Stop();
  LogLine("event=stop level=info");
  return 0;
}
