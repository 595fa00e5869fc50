#include "bench/plain_relay.h"

#include <utility>  // before Boost 1.74's asio, which uses std::exchange without it

#include <array>
#include <boost/asio.hpp>
#include <string>
#include <thread>
#include <vector>

namespace mt::club::bench {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

struct Peer {
  explicit Peer(tcp::socket s) : socket(std::move(s)) {}
  tcp::socket socket;
  std::array<char, 4096> buffer{};
  std::string writing, pending;
  std::vector<std::weak_ptr<Peer>> others;  // the other two of its three
};

void Write(const std::shared_ptr<Peer>& peer) {
  if (!peer->writing.empty() || peer->pending.empty()) return;
  std::swap(peer->writing, peer->pending);
  asio::async_write(peer->socket, asio::buffer(peer->writing), [peer](ErrorCode ec, std::size_t) {
    peer->writing.clear();
    if (!ec) Write(peer);
  });
}

void Read(const std::shared_ptr<Peer>& peer) {
  peer->socket.async_read_some(asio::buffer(peer->buffer), [peer](ErrorCode ec, std::size_t n) {
    if (ec) return;
    for (const std::weak_ptr<Peer>& weak : peer->others) {
      if (const std::shared_ptr<Peer> other = weak.lock()) {
        other->pending.append(peer->buffer.data(), n);
        Write(other);
      }
    }
    Read(peer);
  });
}

}  // namespace

struct PlainRelay::Impl {
  Impl() : acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {}

  void Accept() {
    acceptor.async_accept([this](ErrorCode ec, tcp::socket socket) {
      if (ec) return;
      ErrorCode ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      waiting.push_back(std::make_shared<Peer>(std::move(socket)));
      if (waiting.size() == 3) {
        for (const auto& peer : waiting)
          for (const auto& other : waiting)
            if (other != peer) peer->others.push_back(other);
        for (const auto& peer : waiting) Read(peer);
        waiting.clear();
      }
      Accept();
    });
  }

  asio::io_context io;
  tcp::acceptor acceptor;
  std::vector<std::shared_ptr<Peer>> waiting;
  std::thread thread;
};

PlainRelay::PlainRelay() : impl_(std::make_unique<Impl>()) {
  impl_->Accept();
  impl_->thread = std::thread([this] { impl_->io.run(); });
}

PlainRelay::~PlainRelay() {
  impl_->io.stop();
  impl_->thread.join();
}

unsigned short PlainRelay::Port() const { return impl_->acceptor.local_endpoint().port(); }

}  // namespace mt::club::bench
