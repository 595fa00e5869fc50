#include "netplay/tcp_wire.h"

#include <QPointer>
#include <QTcpSocket>

namespace mt::net {
namespace {

// Out at once rather than on the next turn of the event loop: the peer waits
// for the move, and a host that closes after its last record ends its loop.
void Write(QTcpSocket* socket, std::string_view bytes) {
  socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
  socket->flush();
}

// Stops reporting and closes once what was written has gone out.
void Retire(QTcpSocket* socket) {
  socket->disconnect();
  QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  socket->disconnectFromHost();
  if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
}

}  // namespace

TcpHostWire::TcpHostWire(WireListener& listener) : listener_(listener) {
  connect(&server_, &QTcpServer::newConnection, this, &TcpHostWire::Accept);
}

TcpHostWire::~TcpHostWire() {
  for (const auto& [connection, socket] : sockets_) {
    socket->disconnect();
    socket->abort();
    delete socket;
  }
}

bool TcpHostWire::Listen(quint16 port, std::string* error) {
  if (server_.listen(QHostAddress::Any, port)) return true;
  if (error) *error = server_.errorString().toStdString();
  return false;
}

void TcpHostWire::Accept() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    const int connection = next_++;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    sockets_[connection] = socket;
    connect(socket, &QTcpSocket::readyRead, this, [this, socket = QPointer<QTcpSocket>(socket), connection] {
      // A listener may wait in a local event loop, and what arrives meanwhile
      // is kept without another readyRead: it is read here.
      while (socket && socket->bytesAvailable() > 0) {
        const QByteArray bytes = socket->readAll();
        listener_.Received(connection, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
      }
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket, connection] {
      if (const QByteArray rest = socket->readAll(); !rest.isEmpty())
        listener_.Received(connection, std::string_view(rest.constData(), static_cast<std::size_t>(rest.size())));
      const auto found = sockets_.find(connection);
      if (found == sockets_.end()) return;
      found->second->deleteLater();
      sockets_.erase(found);
      listener_.Disconnected(connection);
    });
    listener_.Connected(connection);
  }
}

void TcpHostWire::Send(int connection, std::string_view bytes) {
  if (const auto found = sockets_.find(connection); found != sockets_.end()) Write(found->second, bytes);
}

void TcpHostWire::Close(int connection) {
  const auto found = sockets_.find(connection);
  if (found == sockets_.end()) return;
  QTcpSocket* socket = found->second;
  sockets_.erase(found);
  Retire(socket);
}

TcpClientWire::TcpClientWire(WireListener& listener) : listener_(listener) {
  connectTimer_.setSingleShot(true);
  connect(&connectTimer_, &QTimer::timeout, this, [this] {
    if (socket_ && socket_->state() != QAbstractSocket::ConnectedState) Ended();
  });
}

TcpClientWire::~TcpClientWire() {
  if (socket_) {
    socket_->disconnect();
    socket_->abort();
    delete socket_;
  }
}

void TcpClientWire::Connect(const QString& host, quint16 port, int timeoutMs) {
  socket_ = new QTcpSocket;
  connect(socket_, &QTcpSocket::connected, this, [this] {
    connectTimer_.stop();
    // Only a connected socket takes the option.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    listener_.Connected(0);
  });
  connect(socket_, &QTcpSocket::readyRead, this, [this] {
    // A listener may wait in a local event loop, and what arrives meanwhile
    // is kept without another readyRead: it is read here.
    while (socket_ && socket_->bytesAvailable() > 0) {
      const QByteArray bytes = socket_->readAll();
      listener_.Received(0, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
  });
  connect(socket_, &QTcpSocket::disconnected, this, &TcpClientWire::Ended);
  connect(socket_, &QTcpSocket::errorOccurred, this, [this] {
    if (socket_->state() != QAbstractSocket::ConnectedState) Ended();
  });
  connectTimer_.start(timeoutMs);
  socket_->connectToHost(host, port);
}

void TcpClientWire::Ended() {
  if (!socket_) return;
  connectTimer_.stop();
  // What the host sent before it closed still counts.
  if (const QByteArray rest = socket_->readAll(); !rest.isEmpty())
    listener_.Received(0, std::string_view(rest.constData(), static_cast<std::size_t>(rest.size())));
  QTcpSocket* socket = socket_;
  if (!socket) return;
  socket_ = nullptr;
  socket->disconnect();
  socket->abort();
  socket->deleteLater();
  listener_.Disconnected(0);
}

void TcpClientWire::Send(int, std::string_view bytes) {
  if (socket_ && socket_->state() == QAbstractSocket::ConnectedState) Write(socket_, bytes);
}

void TcpClientWire::Close(int) {
  if (!socket_) return;
  connectTimer_.stop();
  QTcpSocket* socket = socket_;
  socket_ = nullptr;
  Retire(socket);
}

}  // namespace mt::net
