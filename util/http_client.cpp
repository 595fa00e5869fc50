#include "util/http_client.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

namespace mt {
namespace {

QNetworkAccessManager& Manager() {
  static QNetworkAccessManager* manager = [] {
    auto* m = new QNetworkAccessManager();
    // The club is reached directly, as every copy of the program does.
    m->setProxy(QNetworkProxy::NoProxy);
    return m;
  }();
  return *manager;
}

QNetworkRequest Request(const QString& url, const QByteArray& userAgent) {
  QNetworkRequest request{QUrl(url)};
  if (!userAgent.isEmpty()) request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  return request;
}

// Waits for the reply, giving up after kReadTimeoutMs without data. Each
// arriving piece goes to `consume` (when given) as it comes. The silence is
// timed here rather than with QNetworkRequest::setTransferTimeout, whose
// coarse timer may give up as much as 5% (150 ms) before the time is out.
HttpResponse Await(QNetworkReply* reply, const std::function<bool(const QByteArray&)>& consume,
                   const DownloadProgress& progress) {
  HttpResponse response;
  QEventLoop loop;
  QTimer silence;
  silence.setSingleShot(true);
  silence.setTimerType(Qt::PreciseTimer);
  silence.setInterval(kReadTimeoutMs);
  bool timedOut = false;
  bool consumeFailed = false;
  QObject::connect(&silence, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
    silence.start();
    if (consume && !consume(reply->readAll())) {
      consumeFailed = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
    silence.start();
    if (progress) progress(received, total);
  });
  QObject::connect(reply, &QNetworkReply::uploadProgress, &loop, [&] { silence.start(); });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  silence.start();
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

  response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->isOpen()) {  // an aborted reply has nothing more to read
    if (!consume)
      response.body = reply->readAll();
    else if (reply->bytesAvailable() > 0 && !consume(reply->readAll()))
      consumeFailed = true;
  }
  response.ok = !timedOut && !consumeFailed && reply->error() == QNetworkReply::NoError &&
                response.status >= 200 && response.status < 300;
  reply->deleteLater();
  return response;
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

HttpResponse HttpGet(const QString& url, const QByteArray& userAgent) {
  return Await(Manager().get(Request(url, userAgent)), {}, {});
}

HttpResponse HttpPostForm(const QString& url, const std::vector<FormField>& fields, const QByteArray& userAgent) {
  QNetworkRequest request = Request(url, userAgent);
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  return Await(Manager().post(request, EncodeForm(fields)), {}, {});
}

bool HttpGetToFile(const QString& url, const QString& path, const DownloadProgress& progress,
                   const QByteArray& userAgent) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const HttpResponse response = Await(
      Manager().get(Request(url, userAgent)),
      [&](const QByteArray& piece) { return file.write(piece) == piece.size(); }, progress);
  if (!response.ok) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace mt
