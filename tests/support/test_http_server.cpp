/*
 * Serves canned HTTP answers on a loopback port. Each accepted socket gets its own buffer, which
 * readyRead appends to. Answer waits until the head and the announced body have arrived, records
 * the request, clears the buffer, looks up the route by path and writes the answer as the route's
 * mode says. Trickle and Endless bodies are paced by a timer that the socket owns. The buffer is
 * deleted when the socket disconnects.
 */
#include "tests/support/test_http_server.h"

#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

namespace mt::test {

TestHttpServer::TestHttpServer() {
  // Port 0 lets the system pick the port; Url reads it back through serverPort.
  listen(QHostAddress::LocalHost, 0);
  connect(this, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = nextPendingConnection()) {
      // The buffer is shared by both lambdas and freed only on disconnect.
      auto* pending = new QByteArray;
      connect(socket, &QTcpSocket::readyRead, socket, [this, socket, pending] {
        *pending += socket->readAll();
        Answer(socket, *pending);
      });
      connect(socket, &QTcpSocket::disconnected, socket, [socket, pending] {
        delete pending;
        socket->deleteLater();
      });
    }
  });
}

QString TestHttpServer::Url(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

namespace {

QByteArray Chunk(const QByteArray& piece) {
  // A 26-byte piece becomes "1a\r\n" + piece + "\r\n". An empty piece writes nothing, so the body
  // never ends early; only kLastChunk ends it.
  return piece.isEmpty() ? QByteArray() : QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
}

constexpr char kLastChunk[] = "0\r\n\r\n";

QByteArray HeadOf(const TestHttpServer::Route& route) {
  using Mode = TestHttpServer::Mode;
  QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\n";
  if (route.chunked)
    head += "Transfer-Encoding: chunked\r\n";
  else if (route.mode != Mode::Endless)
    head += "Content-Length: " + QByteArray::number(route.body.size() + (route.mode == Mode::CutShort ? 1000 : 0)) +
            "\r\n";
  return head + "Connection: close\r\n\r\n";
}

}  // namespace

void TestHttpServer::Answer(QTcpSocket* socket, QByteArray& pending) {
  const qsizetype headerEnd = pending.indexOf("\r\n\r\n");
  // The request is incomplete until the blank line after the head arrives.
  if (headerEnd < 0) return;
  const QList<QByteArray> lines = pending.left(headerEnd).split('\n');
  const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
  qsizetype length = 0;
  QByteArray agent;
  for (const QByteArray& line : lines) {
    const QByteArray lower = line.toLower();
    // "content-length:" is 15 characters. The header name is matched without regard to case, but
    // the value is read from the original line.
    if (lower.startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
    if (lower.startsWith("user-agent:")) agent = line.mid(11).trimmed();
  }
  // For example, with the head ending at 100 and a length of 20, the request is complete at 124
  // bytes.
  if (pending.size() < headerEnd + 4 + length) return;
  lastMethod = requestLine.value(0);
  lastPath = requestLine.value(1);
  lastUserAgent = agent;
  lastBody = pending.mid(headerEnd + 4, length);
  paths << lastPath;
  pending.clear();

  const auto route = routes_.constFind(QString::fromLatin1(lastPath));
  const Route answer = route == routes_.cend() ? Route{404, "not here", Mode::Answer} : *route;
  switch (answer.mode) {
    case Mode::Silent:
      // The connection is left open and never answered.
      return;
    case Mode::Raw:
      // Raw bytes are still flushed and followed by a disconnect below.
      socket->write(answer.body);
      break;
    case Mode::Answer:
    case Mode::CutShort:
      socket->write(HeadOf(answer) + (answer.chunked ? Chunk(answer.body) + kLastChunk : answer.body));
      break;
    case Mode::Trickle:
    case Mode::Endless: {
      socket->write(HeadOf(answer));
      socket->flush();
      // The timer belongs to the socket and goes with it when the client hangs up.
      auto* pace = new QTimer(socket);
      pace->setTimerType(Qt::PreciseTimer);
      const bool endless = answer.mode == Mode::Endless;
      // The piece size rounds up: a 10-byte body in 3 pieces is sent as 4, 4 and 2 bytes.
      const int pieces = std::max(answer.pieces, 1);
      const qsizetype pieceSize = endless ? answer.body.size() : (answer.body.size() + pieces - 1) / pieces;
      // `sent` lives in the mutable lambda, so it keeps its count from one tick to the next.
      auto sendNext = [socket, pace, answer, endless, pieceSize, sent = qsizetype{0}]() mutable {
        const QByteArray piece = endless ? answer.body : answer.body.mid(sent, pieceSize);
        sent += piece.size();
        socket->write(answer.chunked ? Chunk(piece) : piece);
        socket->flush();
        // Endless never reaches this point; it stops only when the socket goes away.
        if (!endless && sent >= answer.body.size()) {
          pace->stop();
          if (answer.chunked) socket->write(kLastChunk);
          socket->disconnectFromHost();
        }
      };
      connect(pace, &QTimer::timeout, socket, sendNext);
      pace->start(answer.gapMs);
      return;
    }
  }
  socket->flush();
  socket->disconnectFromHost();
}

}  // namespace mt::test
