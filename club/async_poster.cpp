#include "club/async_poster.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "club/http_poster.h"
#include "util/http_client.h"

namespace mt {
namespace {

// Runs `done` on the next turn of the event loop, as an answer would come.
void Later(QObject* context, ClubAnswer done) {
  QTimer::singleShot(0, context, [done = std::move(done)] { done(std::nullopt); });
}

}  // namespace

AsyncClubPoster::AsyncClubPoster(QString serverAddress, QObject* parent)
    : QObject(parent), serverAddress_(std::move(serverAddress)), network_(new QNetworkAccessManager(this)) {
  // The club is reached directly, as every copy of the program does.
  network_->setProxy(QNetworkProxy::NoProxy);
}

AsyncClubPoster::~AsyncClubPoster() {
  for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>()) {
    reply->disconnect();
    reply->abort();
  }
}

QNetworkRequest AsyncClubPoster::RequestFor(std::string_view path) const {
  QNetworkRequest request(QUrl(ClubUrl(serverAddress_, path)));
  // The silence allowed between two pieces of the answer.
  request.setTransferTimeout(kReadTimeoutMs);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  return request;
}

void AsyncClubPoster::Post(std::string_view path, const ClubFields& fields, ClubAnswer done) {
  if (serverAddress_.isEmpty()) return Later(this, std::move(done));
  QNetworkRequest request = RequestFor(path);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
  request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kClubUserAgent));
  Watch(network_->post(request, EncodeForm(FormOf(fields))), std::move(done));
}

void AsyncClubPoster::Get(std::string_view path, ClubAnswer done) {
  if (serverAddress_.isEmpty()) return Later(this, std::move(done));
  Watch(network_->get(RequestFor(path)), std::move(done));
}

void AsyncClubPoster::Watch(QNetworkReply* reply, ClubAnswer done) {
  ++running_;
  // However steadily bytes arrive, the whole exchange has a deadline, and
  // the answer a size limit.
  // The deadline's timer belongs to the reply and goes with it.
  auto* deadline = new QTimer(reply);
  deadline->setSingleShot(true);
  connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
  deadline->start(kClubAnswerLimits.deadlineMs);
  auto body = std::make_shared<QByteArray>();
  connect(reply, &QNetworkReply::readyRead, reply, [reply, body] {
    *body += reply->readAll();
    if (body->size() > kClubAnswerLimits.maxBodyBytes) reply->abort();
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply, body, done = std::move(done)] {
    --running_;
    reply->deleteLater();
    *body += reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool whole = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300 &&
                       body->size() <= kClubAnswerLimits.maxBodyBytes;
    done(whole ? std::optional<std::string>(body->toStdString()) : std::nullopt);
  });
}

}  // namespace mt
