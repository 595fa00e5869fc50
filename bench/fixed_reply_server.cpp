// The baseline of the club server's load figures: the same HTTP server
// answering every request with a fixed "$1$", without the database, so that
// the figures show what the club's commands cost above the plumbing.
//   club_fixed_reply [--port N] [--threads N]

#include <cstdio>
#include <string>
#include <thread>

#include "server/http_server.h"
#include "tools/cli/command_line.h"

int main(int argc, char** argv) {
  mt::club::ServerOptions options;
  options.port = 0;
  options.threads = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
  mt::CommandLine args(argc, argv);
  while (const auto flag = args.NextFlag()) {
    if (*flag == "--port") {
      if (const auto v = args.Number(0, 65535)) options.port = static_cast<unsigned short>(*v);
    } else if (*flag == "--threads") {
      if (const auto v = args.Number(1, 256)) options.threads = static_cast<int>(*v);
    } else {
      args.Unknown();
    }
  }
  if (args.Failed()) {
    std::fprintf(stderr, "club_fixed_reply: %s\n", args.Error().c_str());
    return 2;
  }
  mt::club::HttpServer server(options, [](const mt::club::Request&) {
    return mt::club::Reply{200, "text/plain; charset=windows-1251", "$1$"};
  });
  std::string error;
  if (!server.Start(&error)) {
    std::fprintf(stderr, "club_fixed_reply: %s\n", error.c_str());
    return 1;
  }
  std::printf("listening on port %u\n", static_cast<unsigned>(server.Port()));
  std::fflush(stdout);
  server.Run();
  return 0;
}
