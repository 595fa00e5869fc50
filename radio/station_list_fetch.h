#pragma once
// The station list as the club's server publishes it, fetched into the
// player's folder ("ZorRadio.ser") for the radio to read from there.

#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>
#include <functional>

namespace mt {

// Fetches `url` into `file`. The file is replaced only by a whole answer
// that holds at least one station; anything else leaves an earlier file as
// it was. `done` gets whether the file now holds the fetched list; it is
// not called when `network` goes first.
void FetchStationList(QNetworkAccessManager& network, const QUrl& url, const QString& file,
                      std::function<void(bool kept)> done);

}  // namespace mt
