#include "server/http_server.h"

#include <utility>  // before Boost 1.74's asio, which uses std::exchange without it

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace mt::club {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// Headers of a form post are small; anything larger is no client of ours.
constexpr std::uint32_t kHeaderLimit = 8 * 1024;

using TlsStream = beast::ssl_stream<beast::tcp_stream>;

// How often a radio listener is topped up; well inside its lead.
constexpr std::chrono::milliseconds kRadioTick{250};

// One connection, plain (`beast::tcp_stream`) or over TLS (`TlsStream`).
template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
 public:
  template <class... StreamArgs>
  Session(const Handler& handler, const ServerOptions& options, std::atomic<int>& open, StreamArgs&&... args)
      : stream_(std::forward<StreamArgs>(args)...), timer_(stream_.get_executor()), handler_(handler), options_(options), open_(open) {}
  ~Session() { --open_; }

  void Start() {
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      Lowest().expires_after(options_.headerTimeout);
      stream_.async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code ec) {
        if (ec) return self->Close();
        self->ReadHeader();
      });
    } else {
      ReadHeader();
    }
  }

 private:
  beast::tcp_stream& Lowest() { return beast::get_lowest_layer(stream_); }

  void ReadHeader() {
    parser_.emplace();
    parser_->header_limit(kHeaderLimit);
    // The parser weighs a declared length as soon as the header is in, so
    // it gets the largest limit; each path's own is checked after.
    parser_->body_limit(kPhotoLimit);
    Lowest().expires_after(options_.headerTimeout);
    http::async_read_header(stream_, buffer_, *parser_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
      self->OnHeader(ec);
    });
  }

  void OnHeader(beast::error_code ec) {
    if (ec == http::error::body_limit) return Answer({413, "text/plain", "too large"}, false);
    if (ec) return Close();
    const auto target = parser_->get().target();
    limit_ = BodyLimitFor(std::string_view(target.data(), target.size()));
    if (parser_->content_length().value_or(0) > limit_) return Answer({413, "text/plain", "too large"}, false);
    Lowest().expires_after(options_.bodyTimeout);
    http::async_read(stream_, buffer_, *parser_,
                     [self = this->shared_from_this()](beast::error_code e, std::size_t) { self->OnBody(e); });
  }

  void OnBody(beast::error_code ec) {
    if (ec == http::error::body_limit) return Answer({413, "text/plain", "too large"}, false);
    if (ec) return Close();
    const auto& message = parser_->get();
    if (message.body().size() > limit_) return Answer({413, "text/plain", "too large"}, false);
    Request request;
    request.method = std::string(message.method_string());
    request.target = std::string(message.target());
    request.body = message.body();
    request.host = std::string(message[http::field::host]);
    beast::error_code endpointError;
    const tcp::endpoint peer = Lowest().socket().remote_endpoint(endpointError);
    if (!endpointError) {
      const asio::ip::address address = peer.address();
      request.peer = address.is_v6() && address.to_v6().is_v4_mapped()
                         ? asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string()
                         : address.to_string();
    }
    const auto start = std::chrono::steady_clock::now();
    Reply reply = handler_(request);
    if (options_.logRequests) {
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      LogLine("event=request method=" + request.method + " path=" + request.target.substr(0, request.target.find('?')) +
              " status=" + std::to_string(reply.status) + " ms=" + std::to_string(ms) + " peer=" + request.peer);
    }
    Answer(std::move(reply), message.keep_alive());
  }

  void Answer(Reply reply, bool keepAlive) {
    if (reply.listener) return Broadcast(std::move(reply.listener));
    auto response = std::make_shared<http::response<http::string_body>>(
        static_cast<http::status>(reply.status), 11);
    response->set(http::field::server, "mervolina-club-server");
    response->set(http::field::content_type, reply.contentType);
    response->keep_alive(keepAlive);
    response->body() = std::move(reply.body);
    response->prepare_payload();
    Lowest().expires_after(options_.bodyTimeout);
    http::async_write(stream_, *response,
                      [self = this->shared_from_this(), response, keepAlive](beast::error_code ec, std::size_t) {
                        if (ec || !keepAlive) return self->Close();
                        self->ReadHeader();
                      });
  }

  // The radio: a header without a length, then frames as they fall due,
  // paced by a timer so that no worker thread waits on a listener. A
  // listener that hangs up or stops reading fails a write and is closed,
  // which frees its place.
  void Broadcast(std::unique_ptr<RadioListener> listener) {
    listener_ = std::move(listener);
    radioHeader_.assign(
        "HTTP/1.0 200 OK\r\nServer: mervolina-club-server\r\nContent-Type: audio/mpeg\r\n"
        "Cache-Control: no-cache\r\nicy-name: Mervolina Club Radio\r\nConnection: close\r\n\r\n");
    Lowest().expires_after(options_.bodyTimeout);
    asio::async_write(stream_, asio::buffer(radioHeader_),
                      [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                        if (ec) return self->Close();
                        self->SendDue();
                      });
  }

  void SendDue() {
    const std::string& due = listener_->Due(RadioClock::now());
    if (due.empty()) return WaitForRadio();
    Lowest().expires_after(options_.bodyTimeout);
    asio::async_write(stream_, asio::buffer(due), [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->Close();
      self->WaitForRadio();
    });
  }

  void WaitForRadio() {
    timer_.expires_after(kRadioTick);
    timer_.async_wait([self = this->shared_from_this()](beast::error_code ec) {
      if (ec) return self->Close();
      self->SendDue();
    });
  }

  void Close() {
    beast::error_code ignored;
    Lowest().socket().shutdown(tcp::socket::shutdown_send, ignored);
    Lowest().socket().close(ignored);
  }

  Stream stream_;
  asio::steady_timer timer_;
  std::unique_ptr<RadioListener> listener_;
  std::string radioHeader_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::size_t limit_ = kFormLimit;
  const Handler& handler_;
  const ServerOptions& options_;
  std::atomic<int>& open_;
};

}  // namespace

struct HttpServer::Impl {
  Impl(const ServerOptions& o, Handler h)
      : options(o), handler(std::move(h)), io(o.threads), acceptor(io), signals(io, SIGINT, SIGTERM) {}

  void Accept() {
    acceptor.async_accept(asio::make_strand(io), [this](beast::error_code ec, tcp::socket socket) {
      if (ec == asio::error::operation_aborted) return;
      if (!ec) {
        if (open.load() >= options.mostConnections) {
          // Over the bound: closed at once rather than queued without end.
          beast::error_code ignored;
          socket.close(ignored);
        } else {
          ++open;
          if (tls)
            std::make_shared<Session<TlsStream>>(handler, options, open, std::move(socket), *tls)->Start();
          else
            std::make_shared<Session<beast::tcp_stream>>(handler, options, open, std::move(socket))->Start();
        }
      }
      Accept();
    });
  }

  ServerOptions options;
  Handler handler;
  asio::io_context io;
  tcp::acceptor acceptor;
  // Ended by SIGINT or SIGTERM: the requests under way are cut off, and
  // every answered write is already in the database.
  asio::signal_set signals;
  std::optional<asio::ssl::context> tls;
  std::atomic<int> open{0};
  std::vector<std::thread> threads;
};

HttpServer::HttpServer(const ServerOptions& options, Handler handler)
    : impl_(std::make_unique<Impl>(options, std::move(handler))) {}

HttpServer::~HttpServer() {
  Stop();
  for (std::thread& t : impl_->threads)
    if (t.joinable()) t.join();
}

bool HttpServer::Start(std::string* error) {
  beast::error_code ec;
  if (!impl_->options.certificateFile.empty() || !impl_->options.keyFile.empty()) {
    impl_->tls.emplace(asio::ssl::context::tls_server);
    impl_->tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                            asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                            asio::ssl::context::no_tlsv1_1);
    impl_->tls->use_certificate_chain_file(impl_->options.certificateFile, ec);
    if (!ec) impl_->tls->use_private_key_file(impl_->options.keyFile, asio::ssl::context::pem, ec);
    if (ec) {
      if (error) *error = "certificate or key: " + ec.message();
      return false;
    }
  }
  const tcp::endpoint endpoint(asio::ip::make_address(impl_->options.address, ec), impl_->options.port);
  if (!ec) impl_->acceptor.open(endpoint.protocol(), ec);
  if (!ec) impl_->acceptor.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) impl_->acceptor.bind(endpoint, ec);
  if (!ec) impl_->acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    if (error) *error = ec.message();
    return false;
  }
  impl_->Accept();
  impl_->signals.async_wait([this](beast::error_code ec, int) {
    if (!ec) Stop();
  });
  return true;
}

unsigned short HttpServer::Port() const {
  beast::error_code ec;
  return impl_->acceptor.local_endpoint(ec).port();
}

void HttpServer::Run() {
  for (int i = 1; i < impl_->options.threads; ++i) impl_->threads.emplace_back([this] { impl_->io.run(); });
  impl_->io.run();
  for (std::thread& t : impl_->threads)
    if (t.joinable()) t.join();
  impl_->threads.clear();
}

void HttpServer::Stop() { impl_->io.stop(); }

void LogLine(const std::string& text) {
  static std::mutex mutex;
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&now));
  const std::lock_guard lock(mutex);
  std::fprintf(stderr, "ts=%s %s\n", stamp, text.c_str());
}

}  // namespace mt::club
