#pragma once
// A test HTTP server answering from a thread of its own.

#include <QThread>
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

}  // namespace mt::test
