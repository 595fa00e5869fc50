/*
 * Checks a stream address by hand before the media back-end sees it. A plain or TLS socket sends a
 * minimal HTTP/1.0 GET, StreamAnswerPlays judges the first answer line, and a single-shot timer
 * bounds the wait. Every outcome goes through Finish, which clears `done_` before calling it, so
 * later signals find nothing to do.
 */
#include "radio/station_probe.h"

namespace mt {

namespace {
// A status line is short; a server that sends this much without a line end
// is not a stream's server.
constexpr qsizetype kStatusLineLimit = 1024;
}  // namespace

bool StreamAnswerPlays(const QByteArray& statusLine) {
  const QList<QByteArray> words = statusLine.simplified().split(' ');
  // For example, "HTTP/1.1 302 Found" and "ICY 200 OK" pass while "HTTP/1.0 404" fails;
  // simplified() first collapses repeated spaces and strips the trailing carriage return.
  if (words.size() < 2 || !(words[0].startsWith("HTTP/") || words[0] == "ICY")) return false;
  bool number = false;
  const int status = words[1].toInt(&number);
  return number && status >= 200 && status < 400;
}

StationProbe::StationProbe(const QUrl& url, int timeoutMs, std::function<void(bool answered)> done)
    : done_(std::move(done)) {
  const bool secure = url.scheme() == "https";
  const quint16 port = static_cast<quint16>(url.port(secure ? 443 : 80));
  QByteArray request = "GET " + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
  if (url.path().isEmpty()) request += '/';
  // The Host value is the authority without user info: toEncoded then gives "//host:port", and
  // mid(2) drops the slashes.
  request += " HTTP/1.0\r\nHost: " + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveUserInfo | QUrl::RemovePath |
                                                     QUrl::RemoveQuery | QUrl::RemoveFragment)
                                         .mid(2);
  request += "\r\nIcy-MetaData: 0\r\n\r\n";

  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Finish(false); });
  // Queued, so that `done` never runs inside this constructor.
  connect(&socket_, &QAbstractSocket::errorOccurred, this, [this] { Finish(false); }, Qt::QueuedConnection);
  connect(&socket_, &QSslSocket::sslErrors, this, [this] { Finish(false); });
  connect(&socket_, &QIODevice::readyRead, this, [this] {
    // Reading at most the room left keeps `received_` within kStatusLineLimit bytes.
    received_ += socket_.read(kStatusLineLimit - received_.size());
    const qsizetype end = received_.indexOf('\n');
    if (end >= 0)
      Finish(StreamAnswerPlays(received_.left(end)));
    else if (received_.size() >= kStatusLineLimit)
      Finish(false);
  });
  const auto send = [this, request] { socket_.write(request); };
  if (secure) {
    connect(&socket_, &QSslSocket::encrypted, this, send);
    socket_.connectToHostEncrypted(url.host(), port);
  } else {
    connect(&socket_, &QAbstractSocket::connected, this, send);
    socket_.connectToHost(url.host(), port);
  }
  timer_.start(timeoutMs);
}

void StationProbe::Finish(bool answered) {
  if (!done_) return;
  timer_.stop();
  socket_.disconnect(this);
  socket_.abort();
  // The callback may destroy this probe; nothing of it is touched after.
  auto done = std::move(done_);
  done_ = nullptr;
  done(answered);
}

}  // namespace mt
