#include "server/tour_game_server.h"

#include <utility>  // before Boost 1.74's asio, which uses std::exchange without it

#include <array>
#include <boost/asio.hpp>
#include <map>
#include <thread>
#include <vector>

#include "server/form_fields.h"

namespace mt::club {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr std::size_t kReadChunk = 4096;

// How long a connection the table is done with may take to close its end
// once it has everything the table sent it.
constexpr std::chrono::seconds kLinger{2};

struct Connection {
  Connection(tcp::socket s, std::size_t& open) : socket(std::move(s)), linger(socket.get_executor()), open(open) {
    ++open;
  }
  tcp::socket socket;
  asio::steady_timer linger;
  std::array<char, kReadChunk> buffer{};
  // What is on its way and what waits for it: records queued meanwhile go
  // out together in the next write.
  std::string writing, pending;
  bool closing = false;  // the table is done with it: hung up once everything is written
  bool closed = false;
  std::size_t& open;  // the table's sockets not closed yet
};

struct TableServer {
  TableServer(asio::io_context& io, int table, ClubStore& store, const TableTimes& times)
      : game(table, store, times), acceptor(io), timer(io) {}
  TourTableGame game;
  tcp::acceptor acceptor;
  asio::steady_timer timer;
  std::optional<GameClock::time_point> armed;
  std::map<ConnectionId, std::shared_ptr<Connection>> connections;
  std::size_t open = 0;
};

void Close(Connection& c) {
  if (c.closed) return;
  c.closed = true;
  --c.open;
  c.linger.cancel();
  ErrorCode ignored;
  c.socket.close(ignored);
}

// Ends the sending side and reads on until the peer closes its end, or for
// a short while: closed at once, a socket with unread bytes would reset the
// connection, and the peer could lose the last records before reading them.
void HangUp(const std::shared_ptr<Connection>& c) {
  if (c->closed) return;
  ErrorCode ignored;
  c->socket.shutdown(tcp::socket::shutdown_send, ignored);
  c->linger.expires_after(kLinger);
  c->linger.async_wait([c](ErrorCode ec) {
    if (!ec) Close(*c);
  });
}

}  // namespace

std::optional<TableRange> ParseTableRange(std::string_view text) {
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::optional<long long> first = WholeNumber(text.substr(0, dash), 1, kTourTables);
  const std::optional<long long> last = WholeNumber(text.substr(dash + 1), 1, kTourTables);
  if (!first || !last || *first > *last) return std::nullopt;
  return TableRange{static_cast<int>(*first), static_cast<int>(*last)};
}

struct TourGameServer::Impl {
  Impl(ClubStore& s, const GameServerOptions& o) : store(s), options(o) {}

  void Accept(TableServer& t) {
    t.acceptor.async_accept([this, &t](ErrorCode ec, tcp::socket socket) {
      if (ec == asio::error::operation_aborted) return;
      if (!ec) {
        ErrorCode ignored;
        if (t.open >= kMostConnectionsPerTable) {
          socket.close(ignored);
        } else {
          // A move must not wait for the peer's delayed acknowledgement.
          socket.set_option(tcp::no_delay(true), ignored);
          const ConnectionId id = nextId++;
          auto c = std::make_shared<Connection>(std::move(socket), t.open);
          t.connections.emplace(id, c);
          t.game.Opened(id, GameClock::now());
          Read(t, id, c);
          Perform(t);
        }
      }
      Accept(t);
    });
  }

  void Read(TableServer& t, ConnectionId id, const std::shared_ptr<Connection>& c) {
    c->socket.async_read_some(asio::buffer(c->buffer), [this, &t, id, c](ErrorCode ec, std::size_t n) {
      if (ec) {
        // Unless the table is done with it, the connection is lost.
        if (!c->closing) {
          t.game.Lost(id);
          Perform(t);
        }
        return Close(*c);
      }
      // What a connection sends after the table is done with it is read and dropped.
      if (!c->closing) {
        t.game.Received(id, std::string_view(c->buffer.data(), n), GameClock::now());
        Perform(t);
      }
      if (!c->closed) Read(t, id, c);
    });
  }

  // Carries out what the table decided and sets its clock for what comes next.
  void Perform(TableServer& t) {
    for (TableAction& action : t.game.TakeActions()) {
      const auto it = t.connections.find(action.connection);
      if (it == t.connections.end()) continue;
      const std::shared_ptr<Connection> c = it->second;
      if (action.kind == TableAction::Kind::Send) {
        c->pending += action.bytes;
        Write(c);
      } else {
        t.connections.erase(it);
        c->closing = true;
        if (c->writing.empty() && c->pending.empty()) HangUp(c);
      }
    }
    Arm(t);
  }

  void Write(const std::shared_ptr<Connection>& c) {
    if (c->closed || !c->writing.empty() || c->pending.empty()) return;
    std::swap(c->writing, c->pending);
    asio::async_write(c->socket, asio::buffer(c->writing), [this, c](ErrorCode ec, std::size_t) {
      c->writing.clear();
      // A failed write ends the connection; its read then tells the table.
      if (ec) return Close(*c);
      if (c->closing && c->pending.empty()) return HangUp(c);
      Write(c);
    });
  }

  // Every accepted move puts the clock later; a timer already set for an
  // earlier time is left to fire early, and the table's tick then finds
  // nothing due and sets it again, rather than set anew on every move.
  void Arm(TableServer& t) {
    const std::optional<GameClock::time_point> next = t.game.NextDeadline();
    if (!next || (t.armed && *t.armed <= *next)) return;
    t.armed = next;
    t.timer.expires_at(*next);
    t.timer.async_wait([this, &t](ErrorCode ec) {
      if (ec) return;
      t.armed.reset();
      t.game.Tick(GameClock::now());
      Perform(t);
    });
  }

  ClubStore& store;
  GameServerOptions options;
  asio::io_context io;
  std::vector<std::unique_ptr<TableServer>> tables;
  ConnectionId nextId = 1;
  std::thread thread;
};

TourGameServer::TourGameServer(ClubStore& store, const GameServerOptions& options)
    : impl_(std::make_unique<Impl>(store, options)) {}

TourGameServer::~TourGameServer() { Stop(); }

bool TourGameServer::Start(std::string* error) {
  Impl& s = *impl_;
  ErrorCode ec;
  const asio::ip::address address = asio::ip::make_address(s.options.address, ec);
  if (ec) {
    if (error) *error = "game address " + s.options.address + ": " + ec.message();
    return false;
  }
  for (int table = s.options.tables.first; table <= s.options.tables.last; ++table) {
    auto t = std::make_unique<TableServer>(s.io, table, s.store, s.options.times);
    const tcp::endpoint endpoint(address, static_cast<unsigned short>(s.options.basePort + table));
    t->acceptor.open(endpoint.protocol(), ec);
    if (!ec) t->acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) t->acceptor.bind(endpoint, ec);
    if (!ec) t->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
      if (error) *error = "table " + std::to_string(table) + " port " + std::to_string(endpoint.port()) + ": " + ec.message();
      s.tables.clear();
      return false;
    }
    s.tables.push_back(std::move(t));
  }
  for (const std::unique_ptr<TableServer>& t : s.tables) {
    t->game.Recover();
    s.Accept(*t);
  }
  s.thread = std::thread([&s] { s.io.run(); });
  return true;
}

void TourGameServer::Stop() {
  impl_->io.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

}  // namespace mt::club
