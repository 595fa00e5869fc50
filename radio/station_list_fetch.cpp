/*
 * Downloads the station list and writes it to a file only when it parses to at least one station.
 * A size cap aborts oversized answers. The finished reply must carry no network error and status
 * 200 before Keep parses and saves it.
 */
#include "radio/station_list_fetch.h"

#include <QNetworkReply>
#include <QSaveFile>

#include "radio/stations.h"

namespace mt {

namespace {
constexpr int kFetchTimeoutMs = 15000;

bool Keep(const QByteArray& text, const QString& file) {
  if (ParseStationList(std::string_view(text.constData(), static_cast<size_t>(text.size()))).empty()) return false;
  QSaveFile out(file);
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves the earlier list in place.
  return out.open(QIODevice::WriteOnly) && out.write(text) == text.size() && out.commit();
}
}  // namespace

void FetchStationList(QNetworkAccessManager& network, const QUrl& url, const QString& file,
                      std::function<void(bool kept)> done) {
  QNetworkRequest request(url);
  request.setTransferTimeout(kFetchTimeoutMs);
  QNetworkReply* reply = network.get(request);
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
    if (received > kStationListLimit) reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, file, done = std::move(done)] {
    reply->deleteLater();
    const bool whole = reply->error() == QNetworkReply::NoError &&
                       reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    done(whole && Keep(reply->readAll(), file));
  });
}

}  // namespace mt
