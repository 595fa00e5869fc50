#pragma once
// What a wire brings, handed to the session under it; after each piece of
// news the machine plays on.

#include "netplay/net_session.h"

namespace mt {

class NewsForwarder : public net::WireListener {
 public:
  void Connected(int connection) override {
    Under().Connected(connection);
    After();
  }
  void Received(int connection, std::string_view bytes) override {
    Under().Received(connection, bytes);
    After();
  }
  void Disconnected(int connection) override {
    Under().Disconnected(connection);
    After();
  }

 protected:
  virtual net::WireListener& Under() = 0;
  virtual void After() = 0;
};

}  // namespace mt
