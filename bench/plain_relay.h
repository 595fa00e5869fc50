#pragma once
// The baseline of the game server's relay figure: a TCP server on loopback
// that takes connections in threes and passes whatever one of a three sends
// to the other two at once, unread and unchecked, on a thread of its own
// with the same socket options. What the game server costs above it is the
// records' cutting, the replay's check and the clock.

#include <memory>

namespace mt::club::bench {

class PlainRelay {
 public:
  PlainRelay();
  ~PlainRelay();
  PlainRelay(const PlainRelay&) = delete;
  PlainRelay& operator=(const PlainRelay&) = delete;
  unsigned short Port() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace mt::club::bench
