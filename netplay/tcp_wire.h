#pragma once
// The sockets under a network game: the host's listening socket with its
// client connections, and a client's one connection to its host. Events come
// on the thread that made the wire; every connection sends without delay,
// since one record is a move and the others wait for it.

#include <QObject>
#include <QTcpServer>
#include <QTimer>
#include <map>
#include <string>

#include "netplay/net_session.h"

class QTcpSocket;

namespace mt::net {

class TcpHostWire : public QObject, public Wire {
 public:
  explicit TcpHostWire(WireListener& listener);
  ~TcpHostWire() override;

  // Listens on every address of the machine; the error when the port is taken.
  bool Listen(quint16 port, std::string* error);
  quint16 Port() const { return server_.serverPort(); }
  // Takes no more connections; the ones there stay.
  void StopListening() { server_.close(); }

  void Send(int connection, std::string_view bytes) override;
  void Close(int connection) override;

 private:
  void Accept();

  WireListener& listener_;
  QTcpServer server_;
  // Connections are numbered from 1 in the order they came.
  std::map<int, QTcpSocket*> sockets_;
  int next_ = 1;
};

class TcpClientWire : public QObject, public Wire {
 public:
  explicit TcpClientWire(WireListener& listener);
  ~TcpClientWire() override;

  // A connection not made within `timeoutMs` counts as failed.
  void Connect(const QString& host, quint16 port, int timeoutMs);

  void Send(int connection, std::string_view bytes) override;
  void Close(int connection) override;

 private:
  // Reports the end of the connection once, however it ended.
  void Ended();

  WireListener& listener_;
  QTcpSocket* socket_ = nullptr;
  QTimer connectTimer_;
};

}  // namespace mt::net
