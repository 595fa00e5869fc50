#pragma once
// Cuts the byte stream of one connection into records. TCP delivers a
// stream, not messages: one read may end inside a record or hold several.
// Every record has a length known from its first bytes, so the splitter
// keeps what arrived and hands out each record once all of it is there.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mt::net {

enum class RecordKind : std::uint8_t {
  Move,
  Chat,
  Deal,
  Abort,        // local: the game was broken off; online: "abort" + the seat that left
  JoinRequest,  // local network handshake
  Acceptance,
  TableUpdate,
  Connect,     // online, program to server: the first record
  Results,     // online, seat 1 to server: "o" + the three results
  TimeOut,     // online, program to server: "TOut"
  LeaveTable,  // online, program to server: "disA"
  GameOver,    // online, server to program: "e"
  TimeUp,      // online, server to program: "T", the seat in byte 20
};

// Who sends what the connection carries; each sends its own set of records.
enum class Sender : std::uint8_t {
  Client,   // a client to the local network's host
  Host,     // the host to a client
  Server,   // an online table's game server to the program
  Program,  // the program to an online table's game server
};

struct Piece {
  enum class Status : std::uint8_t { Record, NeedMore, Fault };
  Status status = Status::NeedMore;
  RecordKind kind = RecordKind::Move;
  std::string_view bytes;  // the whole record; valid until the next Feed
  std::string error;       // with Fault
};

// Plenty for a person's play and chat; a peer that gets this far ahead of
// the reader is flooding it.
inline constexpr std::size_t kDefaultReceiveCapacity = 64 * 1024;

class RecordSplitter {
 public:
  explicit RecordSplitter(Sender sender, std::size_t capacity = kDefaultReceiveCapacity);

  // Keeps the bytes of one read. Refused, and the splitter faulted, when the
  // bytes held would pass the capacity: the caller drains the records
  // with Next after every read.
  bool Feed(std::string_view bytes);
  // The next whole record, NeedMore while the rest is incomplete, or Fault
  // when the bytes are no record this sender sends. A fault is final: the
  // stream cannot be brought back in step, and the caller drops the peer.
  Piece Next();

  bool Faulted() const { return !fault_.empty(); }
  const std::string& Fault() const { return fault_; }
  std::size_t Held() const { return buffer_.size() - start_; }

 private:
  Piece Failed(std::string why);

  Sender sender_;
  std::size_t capacity_;
  std::string buffer_;
  std::size_t start_ = 0;  // the first byte not handed out
  std::string fault_;
};

}  // namespace mt::net
