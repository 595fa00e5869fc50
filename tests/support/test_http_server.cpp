#include "tests/support/test_http_server.h"

#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

namespace mt::test {

TestHttpServer::TestHttpServer() {
  listen(QHostAddress::LocalHost, 0);
  connect(this, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = nextPendingConnection()) {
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

void TestHttpServer::Answer(QTcpSocket* socket, QByteArray& pending) {
  const qsizetype headerEnd = pending.indexOf("\r\n\r\n");
  if (headerEnd < 0) return;
  const QList<QByteArray> lines = pending.left(headerEnd).split('\n');
  const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
  qsizetype length = 0;
  QByteArray agent;
  for (const QByteArray& line : lines) {
    const QByteArray lower = line.toLower();
    if (lower.startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
    if (lower.startsWith("user-agent:")) agent = line.mid(11).trimmed();
  }
  if (pending.size() < headerEnd + 4 + length) return;
  lastMethod = requestLine.value(0);
  lastPath = requestLine.value(1);
  lastUserAgent = agent;
  lastBody = pending.mid(headerEnd + 4, length);
  pending.clear();

  const auto route = routes_.constFind(QString::fromLatin1(lastPath));
  const Route answer = route == routes_.cend() ? Route{404, "not here", Mode::Answer} : *route;
  if (answer.mode == Mode::Silent) return;
  const qsizetype promised = answer.body.size() + (answer.mode == Mode::CutShort ? 1000 : 0);
  const QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\nContent-Length: " +
                          QByteArray::number(promised) + "\r\nConnection: close\r\n\r\n";
  if (answer.mode != Mode::Trickle) {
    socket->write(head + answer.body);
    socket->flush();
    socket->disconnectFromHost();
    return;
  }
  socket->write(head);
  socket->flush();
  // The timer belongs to the socket and goes with it when the client hangs up.
  auto* pace = new QTimer(socket);
  pace->setTimerType(Qt::PreciseTimer);
  const int pieces = std::max(answer.pieces, 1);
  const qsizetype pieceSize = (answer.body.size() + pieces - 1) / pieces;
  auto sendNext = [socket, pace, body = answer.body, pieceSize, sent = qsizetype{0}]() mutable {
    const QByteArray piece = body.mid(sent, pieceSize);
    sent += piece.size();
    socket->write(piece);
    socket->flush();
    if (sent >= body.size()) {
      pace->stop();
      socket->disconnectFromHost();
    }
  };
  connect(pace, &QTimer::timeout, socket, sendNext);
  pace->start(answer.gapMs);
}

}  // namespace mt::test
