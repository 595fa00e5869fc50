#include "tests/support/test_http_server.h"

#include <QTcpSocket>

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
  socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\nContent-Length: " +
                QByteArray::number(promised) + "\r\nConnection: close\r\n\r\n" + answer.body);
  socket->flush();
  socket->disconnectFromHost();
}

}  // namespace mt::test
