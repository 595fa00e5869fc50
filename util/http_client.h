#pragma once
// Synchronous HTTP for the club: the call returns when the answer is in, when
// the server stays silent for kReadTimeoutMs, or when the request's deadline
// passes. While it waits, the window keeps painting but takes no input. Every
// failure comes back as a flag.

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace mt {

inline constexpr int kReadTimeoutMs = 3000;
// The User-Agent of every form posted to the club.
inline constexpr char kClubUserAgent[] = "ZorSpecAccess";

// What a request may take: the most its body may hold, and how long the
// whole exchange may last, however steadily bytes arrive (a byte every two
// seconds never trips the silence timer).
struct HttpLimits {
  qint64 maxBodyBytes;
  int deadlineMs;
};
// A club answer or the configuration document is a few kilobytes.
inline constexpr HttpLimits kClubAnswerLimits{256 * 1024, 20'000};

struct HttpResponse {
  bool ok = false;  // a 2xx answer arrived whole, within the limits
  int status = 0;
  QByteArray body;  // empty unless ok
};

// A form field: name and value as bytes (code page 1251 on the club's forms).
using FormField = std::pair<QByteArray, QByteArray>;

HttpResponse HttpGet(const QString& url, const HttpLimits& limits = kClubAnswerLimits, const QByteArray& userAgent = {});
HttpResponse HttpPostForm(const QString& url, const std::vector<FormField>& fields,
                          const HttpLimits& limits = kClubAnswerLimits, const QByteArray& userAgent = kClubUserAgent);

// The Cancel of a download's window. A download given one lets input through
// while it waits, so that the button can be pressed: the window that offers
// it must be modal, which keeps the input from every other window.
class DownloadCancel {
 public:
  // Ends the running download at once as a failure; before it starts, makes
  // it fail at once.
  void Cancel() {
    cancelled_ = true;
    if (abort_) abort_();
  }
  bool Cancelled() const { return cancelled_; }
  // What Cancel does while a download runs; the download sets and clears it.
  void SetAbort(std::function<void()> abort) { abort_ = std::move(abort); }

 private:
  bool cancelled_ = false;
  std::function<void()> abort_;
};

// Bytes received so far and the total (-1 while unknown).
using DownloadProgress = std::function<void(qint64 received, qint64 total)>;
// Fetches into a file as the bytes arrive. The file appears, whole, only when
// the download succeeded; a failed, cut-off, oversized, late or cancelled
// download leaves nothing behind and an earlier file of that name untouched.
bool HttpGetToFile(const QString& url, const QString& path, const HttpLimits& limits,
                   const DownloadProgress& progress = {}, DownloadCancel* cancel = nullptr);

// "name=value&..." with every byte outside [A-Za-z0-9*-._] percent-encoded.
QByteArray EncodeForm(const std::vector<FormField>& fields);

}  // namespace mt
