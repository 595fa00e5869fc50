#pragma once
// A small HTTP server on loopback for the tests of the club's requests. It
// runs on the test's own thread: the synchronous requests wait in a local
// event loop, which serves it.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTcpServer>

namespace mt::test {

class TestHttpServer : public QTcpServer {
 public:
  enum class Mode {
    Answer,     // the whole answer
    Silent,     // accept and never answer
    CutShort,   // promise more bytes than are sent, then close
    Trickle,    // the head at once, then the body in `pieces` parts, one every `gapMs`
    Endless,    // the head without a length, then the body again every `gapMs`, never ending
    Raw,        // the body is the whole answer, head and all, sent as it is
  };
  struct Route {
    int status = 200;
    QByteArray body;
    Mode mode = Mode::Answer;
    int pieces = 1;        // Trickle only
    int gapMs = 0;         // Trickle and Endless
    bool chunked = false;  // Answer and Trickle: the body in chunks, one per piece, its length unstated
  };

  TestHttpServer();
  void Serve(const QString& path, Route route) { routes_[path] = std::move(route); }
  QString Url(const QString& path) const;

  // The last request as it arrived, and the paths of all of them in order.
  QByteArray lastMethod, lastPath, lastUserAgent, lastBody;
  QList<QByteArray> paths;

 private:
  void Answer(QTcpSocket* socket, QByteArray& pending);
  QHash<QString, Route> routes_;
};

}  // namespace mt::test
