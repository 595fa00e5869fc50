#pragma once
// A test HTTP server answering from a thread of its own.

#include <QAudioDecoder>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <functional>

#include "tests/support/test_http_server.h"

namespace mt::test {

// The media back-end opens an address on the calling thread and waits for
// the answer there, so the server answers from a thread of its own.
class ServerThread {
 public:
  explicit ServerThread(const std::function<void(TestHttpServer&)>& routes) {
    routes(server_);
    server_.moveToThread(&thread_);
    thread_.start();
  }
  ~ServerThread() {
    QMetaObject::invokeMethod(&server_, [this] { server_.close(); server_.moveToThread(thread_.thread()); },
                              Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }
  QString Url(const QString& path) const { return server_.Url(path); }

 private:
  QThread thread_;
  TestHttpServer server_;
};

// Runs the event loop until `done` or the time is up; what `done` says then.
inline bool WaitFor(const std::function<bool()>& done, int ms = 8000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return done();
}

// The bytes the media back-end decodes from `url`, up to `enough`: a sink
// that counts what would be played, for machines without an audio device.
inline qint64 DecodedBytes(const QString& url, qint64 enough, bool* failed) {
  QAudioDecoder decoder;
  qint64 bytes = 0;
  bool finished = false;
  *failed = false;
  QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] { bytes += decoder.read().byteCount(); });
  QObject::connect(&decoder, &QAudioDecoder::finished, [&] { finished = true; });
  QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), [&](QAudioDecoder::Error) {
    *failed = true;
    finished = true;
  });
  decoder.setSource(QUrl(url));
  decoder.start();
  WaitFor([&] { return finished || bytes >= enough; });
  decoder.stop();
  return bytes;
}

}  // namespace mt::test
