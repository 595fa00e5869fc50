#include "tests/server/tour_connection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "netplay/online_records.h"
#include "server/tour_table_game.h"

namespace mt::club::test {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A record may wait longer than the next one before the server reads it, as
// when the server's thread writes to a busy database meanwhile.
constexpr std::chrono::milliseconds kFloodMargin{250};

int WaitMs(std::chrono::milliseconds wait) { return static_cast<int>(std::max<long long>(0, wait.count())); }

}  // namespace

TourConnection::TourConnection(unsigned short port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd_ < 0 || ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ended_ = true;
    return;
  }
  const int on = 1;
  ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
}

TourConnection::~TourConnection() { Kill(); }

void TourConnection::Send(std::string_view bytes) {
  while (!bytes.empty() && !ended_) {
    const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{fd_, POLLOUT, 0};
      ::poll(&p, 1, 100);
    } else {
      ended_ = true;
    }
  }
}

void TourConnection::Fill() {
  char buffer[4096];
  while (!ended_) {
    const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
    if (got > 0) {
      if (!splitter_.Feed(std::string_view(buffer, static_cast<std::size_t>(got)))) ended_ = true;
    } else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      break;
    } else {
      ended_ = true;
    }
  }
  while (true) {
    const net::Piece piece = splitter_.Next();
    if (piece.status != net::Piece::Status::Record) break;
    ready_.push_back({piece.kind, std::string(piece.bytes)});
  }
}

std::vector<ServerRecord> TourConnection::Take() {
  Fill();
  std::vector<ServerRecord> records(ready_.begin(), ready_.end());
  ready_.clear();
  return records;
}

std::optional<ServerRecord> TourConnection::Next(std::chrono::milliseconds wait) {
  const auto until = SteadyClock::now() + wait;
  while (true) {
    Fill();
    if (!ready_.empty()) {
      ServerRecord r = std::move(ready_.front());
      ready_.pop_front();
      return r;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - SteadyClock::now());
    if (ended_ || left.count() <= 0) return std::nullopt;
    WaitForAny({fd_}, left);
  }
}

void TourConnection::Kill() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  ended_ = true;
}

SteadyClock::time_point RecordPace::NextAllowed() const {
  if (sent_.size() < kMostRecordsPerSecond) return {};
  return sent_.front() + std::chrono::seconds(1) + kFloodMargin;
}

void RecordPace::Sent(SteadyClock::time_point at) {
  sent_.push_back(at);
  if (sent_.size() > kMostRecordsPerSecond) sent_.pop_front();
}

void WaitForAny(const std::vector<int>& descriptors, std::chrono::milliseconds wait) {
  std::vector<pollfd> polled;
  for (const int fd : descriptors)
    if (fd >= 0) polled.push_back({fd, POLLIN, 0});
  ::poll(polled.data(), polled.size(), WaitMs(wait));
}

TourTableClients::TourTableClients(unsigned short port, const std::array<std::string, 3>& tokens) {
  for (int seat = 1; seat <= 3; ++seat) {
    const auto i = static_cast<std::size_t>(seat - 1);
    players_[i] = std::make_unique<TourSeatPlayer>(seat);
    connections_[i] = std::make_unique<TourConnection>(port);
    connections_[i]->Send(*net::EncodeConnect({seat, tokens[i]}));
    pace_[i].Sent(SteadyClock::now());
  }
}

void TourTableClients::Say(int seat, const std::string& text) {
  waiting_[static_cast<std::size_t>(seat - 1)].push_back(*net::EncodeOnlineChat({seat, text}));
}

void TourTableClients::Step() {
  for (std::size_t i = 0; i < players_.size(); ++i) {
    TourSeatPlayer& player = *players_[i];
    TourConnection& connection = *connections_[i];
    for (const ServerRecord& r : connection.Take()) player.Take(r.kind, r.bytes);
    if (silent_[i] || connection.Ended()) continue;
    for (std::string& record : player.Play()) waiting_[i].push_back(std::move(record));
    if (const std::optional<std::string> results = player.ResultsRecord(); results && !resultsSent_) {
      waiting_[i].push_back(*results);
      resultsSent_ = true;
    }
    const auto now = SteadyClock::now();
    while (!waiting_[i].empty() && pace_[i].NextAllowed() <= now) {
      connection.Send(waiting_[i].front());
      waiting_[i].pop_front();
      pace_[i].Sent(now);
    }
  }
}

bool TourTableClients::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto until = SteadyClock::now() + limit;
  while (true) {
    Step();
    if (done()) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - SteadyClock::now());
    if (left.count() <= 0) return false;
    const bool held = std::any_of(waiting_.begin(), waiting_.end(), [](const auto& w) { return !w.empty(); });
    WaitForAny(Descriptors(), std::min(left, std::chrono::milliseconds(held ? 5 : 50)));
  }
}

bool TourTableClients::AllEnded() {
  for (int seat = 1; seat <= 3; ++seat)
    if (!Player(seat).Ended() && !Connection(seat).Ended()) return false;
  return true;
}

std::vector<int> TourTableClients::Descriptors() const {
  std::vector<int> descriptors;
  for (const auto& c : connections_) descriptors.push_back(c->Descriptor());
  return descriptors;
}

}  // namespace mt::club::test
