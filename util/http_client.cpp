#include "util/http_client.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QSaveFile>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <string_view>

#include "util/http_answer_reader.h"

namespace mt {
namespace {

constexpr int kMaxRedirects = 10;
// What the platform's web client sends when the caller names no agent.
constexpr char kDefaultUserAgent[] = "Mozilla/5.0";

struct Request {
  QByteArray method;
  QUrl url;
  QByteArray userAgent;
  QByteArray contentType;
  QByteArray body;
};

using BodySink = std::function<bool(std::string_view)>;

// What one connection brought.
struct Attempt {
  bool whole = false;  // the answer arrived whole, or a redirect's head did
  int status = 0;
  QUrl redirect;       // where a redirect points
};

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool IsSuccess(int status) { return status >= 200 && status < 300; }

bool Secure(const QUrl& url) { return url.scheme() == "https"; }

int DefaultPort(const QUrl& url) { return Secure(url) ? 443 : 80; }

QByteArray RequestBytes(const Request& request) {
  const QUrl& url = request.url;
  QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
  if (target.isEmpty()) target = "/";
  if (url.hasQuery()) target += "?" + url.query(QUrl::FullyEncoded).toLatin1();
  QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
  if (host.contains(':')) host = "[" + host + "]";
  if (url.port() != -1 && url.port() != DefaultPort(url)) host += ":" + QByteArray::number(url.port());
  QByteArray bytes = request.method + " " + target + " HTTP/1.1\r\nHost: " + host + "\r\nUser-Agent: " +
                     (request.userAgent.isEmpty() ? QByteArray(kDefaultUserAgent) : request.userAgent) +
                     "\r\nAccept-Encoding: identity\r\nConnection: close\r\n";
  if (request.method == "POST")
    bytes += "Content-Type: " + request.contentType + "\r\nContent-Length: " +
             QByteArray::number(request.body.size()) + "\r\n";
  return bytes + "\r\n" + request.body;
}

void Connect(QTcpSocket& socket, const QUrl& url) {
  const auto port = static_cast<quint16>(url.port(DefaultPort(url)));
  if (auto* secure = qobject_cast<QSslSocket*>(&socket))
    secure->connectToHostEncrypted(url.host(), port);
  else
    socket.connectToHost(url.host(), port);
}

// Sends the request on a connection of its own and reads the answer. Gives
// up after kReadTimeoutMs without a byte either way, at the deadline, when
// the body outgrows the limit or the sink refuses a piece, and on cancel.
Attempt Send(const Request& request, const QDeadlineTimer& deadline, const HttpLimits& limits, const BodySink& sink,
             const DownloadProgress& progress, DownloadCancel* cancel) {
  Attempt attempt;
  QEventLoop loop;
  bool finished = false, failed = false;
  auto finish = [&](bool failure) {
    failed = failed || failure;
    finished = true;
    loop.quit();
  };

  qint64 received = 0;
  qint64 total = -1;
  HttpAnswerReader reader(
      [&](const HttpAnswerHead& head) {
        attempt.status = head.status;
        if (IsRedirect(head.status)) {
          attempt.redirect = request.url.resolved(QUrl::fromEncoded(QByteArray::fromStdString(head.location)));
          return false;
        }
        total = head.contentLength;
        return IsSuccess(head.status) && total <= limits.maxBodyBytes;
      },
      [&](std::string_view piece) {
        received += static_cast<qint64>(piece.size());
        if (failed || received > limits.maxBodyBytes || !sink(piece)) return false;
        if (progress) progress(received, total);
        return true;
      });

  const std::unique_ptr<QTcpSocket> socket(Secure(request.url) ? new QSslSocket : new QTcpSocket);
  // The club is reached directly, as every copy of the program does.
  socket->setProxy(QNetworkProxy::NoProxy);
  // A modal progress window runs the event loop inside a piece, and the
  // connection may bring more bytes or end meanwhile: the outer call reads
  // them, so that the reader never runs inside itself.
  bool reading = false, closed = false;
  auto read = [&] {
    if (reading) return;
    reading = true;
    while (reader.state() == HttpAnswerReader::State::Reading && socket->bytesAvailable() > 0) {
      const QByteArray bytes = socket->readAll();
      reader.Feed(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
    if (closed) reader.Close();
    reading = false;
    if (reader.state() != HttpAnswerReader::State::Reading) finish(false);
  };

  QTimer silence;
  silence.setSingleShot(true);
  // Qt's own transfer time-out runs on a coarse timer that gives up as much
  // as 150 ms early; this one is precise.
  silence.setTimerType(Qt::PreciseTimer);
  silence.setInterval(kReadTimeoutMs);
  QObject::connect(&silence, &QTimer::timeout, &loop, [&] { finish(true); });
  QTimer late;
  late.setSingleShot(true);
  late.setTimerType(Qt::PreciseTimer);
  QObject::connect(&late, &QTimer::timeout, &loop, [&] { finish(true); });

  auto sendRequest = [&] { socket->write(RequestBytes(request)); };
  if (auto* secure = qobject_cast<QSslSocket*>(socket.get()))
    QObject::connect(secure, &QSslSocket::encrypted, &loop, sendRequest);
  else
    QObject::connect(socket.get(), &QTcpSocket::connected, &loop, sendRequest);
  QObject::connect(socket.get(), &QTcpSocket::bytesWritten, &loop, [&] { silence.start(); });
  QObject::connect(socket.get(), &QTcpSocket::readyRead, &loop, [&] {
    silence.start();
    read();
  });
  QObject::connect(socket.get(), &QTcpSocket::disconnected, &loop, [&] {
    closed = true;
    read();
  });
  QObject::connect(socket.get(), &QTcpSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
    // The server closing is how most answers end: `disconnected` follows.
    if (error != QAbstractSocket::RemoteHostClosedError) finish(true);
  });
  if (cancel) cancel->SetAbort([&] { finish(true); });

  if ((cancel && cancel->Cancelled()) || deadline.hasExpired()) finish(true);
  if (!finished) {
    silence.start();
    late.start(static_cast<int>(deadline.remainingTime()));
    Connect(*socket, request.url);
    if (!finished) loop.exec(cancel ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  }
  if (cancel) cancel->SetAbort({});
  socket->disconnect();
  socket->abort();

  const HttpAnswerReader::State state = reader.state();
  attempt.whole = !failed && (state == HttpAnswerReader::State::Done ||
                              (state == HttpAnswerReader::State::Stopped && !attempt.redirect.isEmpty()));
  return attempt;
}

bool Fetchable(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

struct Outcome {
  bool ok = false;  // a 2xx answer arrived whole
  int status = 0;
};

// Sends the request and follows its redirects (never from https to http),
// all within one deadline. The body of the final 2xx answer goes to `sink`.
Outcome Exchange(Request request, const HttpLimits& limits, const BodySink& sink,
                              const DownloadProgress& progress = {}, DownloadCancel* cancel = nullptr) {
  const QDeadlineTimer deadline(limits.deadlineMs, Qt::PreciseTimer);
  for (int redirects = 0; Fetchable(request.url); ++redirects) {
    const Attempt attempt = Send(request, deadline, limits, sink, progress, cancel);
    if (!attempt.whole) return {false, attempt.status};
    if (attempt.redirect.isEmpty()) return {IsSuccess(attempt.status), attempt.status};
    if (redirects == kMaxRedirects || (Secure(request.url) && !Secure(attempt.redirect)))
      return {false, attempt.status};
    // As browsers do: a 303, and a 301 or 302 after a form, fetch the new place.
    if (attempt.status == 303 || (attempt.status != 307 && attempt.status != 308 && request.method == "POST"))
      request = Request{"GET", attempt.redirect, request.userAgent, {}, {}};
    else
      request.url = attempt.redirect;
  }
  return {false, 0};
}

HttpResponse Collect(const Request& request, const HttpLimits& limits) {
  QByteArray body;
  const Outcome outcome = Exchange(request, limits, [&](std::string_view piece) {
    body.append(piece.data(), static_cast<qsizetype>(piece.size()));
    return true;
  });
  return {outcome.ok, outcome.status, outcome.ok ? body : QByteArray()};
}

}  // namespace

QByteArray EncodeForm(const std::vector<FormField>& fields) {
  QByteArray body;
  for (const auto& [name, value] : fields) {
    if (!body.isEmpty()) body += '&';
    body += name.toPercentEncoding() + '=' + value.toPercentEncoding();
  }
  return body;
}

HttpResponse HttpGet(const QString& url, const HttpLimits& limits, const QByteArray& userAgent) {
  return Collect({"GET", QUrl(url), userAgent, {}, {}}, limits);
}

HttpResponse HttpPostForm(const QString& url, const std::vector<FormField>& fields, const HttpLimits& limits,
                          const QByteArray& userAgent) {
  return Collect({"POST", QUrl(url), userAgent, "application/x-www-form-urlencoded", EncodeForm(fields)}, limits);
}

bool HttpGetToFile(const QString& url, const QString& path, const HttpLimits& limits,
                   const DownloadProgress& progress, DownloadCancel* cancel) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  auto write = [&](std::string_view piece) {
    const auto size = static_cast<qint64>(piece.size());
    return file.write(piece.data(), size) == size;
  };
  const bool ok = Exchange({"GET", QUrl(url), {}, {}, {}}, limits, write, progress, cancel).ok;
  if (!ok) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace mt
