#pragma once
// Asks a stream's server for the stream and waits for the first line of its
// answer, without blocking. The media back-end opens an address on the
// calling thread and waits there for the answer for as long as the server
// keeps silent; a station that is down or never answers would freeze the
// window. The stream is handed to the back-end only once its server has
// answered this probe.

#include <QObject>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace mt {

// What a server's first answer line says about the stream behind it: an
// HTTP or ICY success, or a redirect the back-end follows, plays; any other
// answer does not. Empty or unknown lines do not.
bool StreamAnswerPlays(const QByteArray& statusLine);

class StationProbe : public QObject {
 public:
  // Calls `done` once, later, from the event loop: whether the server at
  // `url` (http or https) answered with a playing status within `timeoutMs`.
  // Destroying the probe first cancels it without a call.
  StationProbe(const QUrl& url, int timeoutMs, std::function<void(bool answered)> done);

 private:
  void Finish(bool answered);
  QSslSocket socket_;
  QTimer timer_;
  QByteArray received_;
  std::function<void(bool)> done_;
};

}  // namespace mt
