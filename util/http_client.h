#pragma once
// Synchronous HTTP for the club: the call returns when the answer is in, or
// when the server stays silent for kReadTimeoutMs. While it waits, the window
// keeps painting but takes no input. Every failure comes back as a flag.

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace mt {

inline constexpr int kReadTimeoutMs = 3000;
// The User-Agent of every form posted to the club.
inline constexpr char kClubUserAgent[] = "ZorSpecAccess";

struct HttpResponse {
  bool ok = false;  // a 2xx answer arrived whole
  int status = 0;
  QByteArray body;
};

// A form field: name and value as bytes (code page 1251 on the club's forms).
using FormField = std::pair<QByteArray, QByteArray>;

HttpResponse HttpGet(const QString& url, const QByteArray& userAgent = {});
HttpResponse HttpPostForm(const QString& url, const std::vector<FormField>& fields,
                          const QByteArray& userAgent = kClubUserAgent);

// Bytes received so far and the total (-1 while unknown).
using DownloadProgress = std::function<void(qint64 received, qint64 total)>;
// Fetches into a file. The file appears, whole, only when the download
// succeeded; a failed or cut-off download leaves nothing behind and an
// earlier file of that name untouched.
bool HttpGetToFile(const QString& url, const QString& path, const DownloadProgress& progress = {},
                   const QByteArray& userAgent = {});

// "name=value&..." with every byte outside [A-Za-z0-9*-._] percent-encoded.
QByteArray EncodeForm(const std::vector<FormField>& fields);

}  // namespace mt
