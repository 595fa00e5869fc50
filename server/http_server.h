#pragma once
// The club's HTTP server: Boost.Beast on a pool of threads, each request
// answered by the handler (`Route` on the club's site). A stalled client cannot hold a worker (header and
// body time-outs), bodies are capped by path, connections are bounded. A
// reply that carries a radio listener becomes an endless paced stream.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/routes.h"

namespace mt::club {

struct ServerOptions {
  std::string address = "0.0.0.0";
  unsigned short port = 25680;  // 0: any free port
  int threads = 4;
  int mostConnections = 1024;
  std::chrono::milliseconds headerTimeout{10000};
  std::chrono::milliseconds bodyTimeout{20000};
  bool logRequests = false;
  // Both set: HTTPS with this certificate chain and private key (PEM files).
  std::string certificateFile;
  std::string keyFile;
};

// Called on the pool's threads, several at once.
using Handler = std::function<Reply(const Request&)>;

class HttpServer {
 public:
  HttpServer(const ServerOptions& options, Handler handler);
  ~HttpServer();

  // Listens; false with the reason when the address cannot be had or the
  // certificate and key cannot be loaded.
  bool Start(std::string* error);
  unsigned short Port() const;
  // Serves on the pool's threads until Stop.
  void Run();
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// One line of the server's log on standard error: "key=value ...".
void LogLine(const std::string& text);

}  // namespace mt::club
