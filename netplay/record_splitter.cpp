#include "netplay/record_splitter.h"

#include <algorithm>
#include <span>

#include "netplay/chat.h"
#include "netplay/deal_record.h"
#include "netplay/move_record.h"
#include "netplay/online_records.h"
#include "netplay/session_records.h"
#include "netplay/wire_fields.h"

namespace mt::net {
namespace {

// A record starts with `lead` and is `length` bytes long.
struct Shape {
  std::string_view lead;
  std::size_t length;
  RecordKind kind;
};

constexpr Shape kFromClient[] = {
    {"hbegin#", kMoveLength, RecordKind::Move},  {"htake##", kMoveLength, RecordKind::Move},
    {"hputs", kMoveLength, RecordKind::Move},    {"hsell", kMoveLength, RecordKind::Move},
    {"s", kChatLength, RecordKind::Chat},        {kJoinLead, kJoinLength, RecordKind::JoinRequest},
    {kAbort, kAbort.size(), RecordKind::Abort},
};

constexpr Shape kFromHost[] = {
    {"hbegin#", kMoveLength, RecordKind::Move},
    {"htake##", kMoveLength, RecordKind::Move},
    {"hputs", kMoveLength, RecordKind::Move},
    {"hsell", kMoveLength, RecordKind::Move},
    {"s", kChatLength, RecordKind::Chat},
    {"b", kDealLength, RecordKind::Deal},
    {kAbort, kAbort.size(), RecordKind::Abort},
    {kAcceptanceLead, kAcceptanceLength, RecordKind::Acceptance},
    {kTableUpdateLead, kTableUpdateLength, RecordKind::TableUpdate},
};

constexpr Shape kFromServer[] = {
    {"h", kOnlineLength, RecordKind::Move},          {"s", kOnlineLength, RecordKind::Chat},
    {"b", kOnlineDealLength, RecordKind::Deal},      {"e", kOnlineLength, RecordKind::GameOver},
    {kAbort, kOnlineLength, RecordKind::Abort},      {"T", kOnlineLength, RecordKind::TimeUp},
};

constexpr Shape kFromProgram[] = {
    {"h", kOnlineLength, RecordKind::Move},         {"s", kOnlineLength, RecordKind::Chat},
    {"connect", kOnlineLength, RecordKind::Connect}, {"o", kOnlineLength, RecordKind::Results},
    {"TOut", kOnlineLength, RecordKind::TimeOut},    {"disA", kOnlineLength, RecordKind::LeaveTable},
};

std::span<const Shape> ShapesOf(Sender sender) {
  switch (sender) {
    case Sender::Client: return kFromClient;
    case Sender::Host: return kFromHost;
    case Sender::Server: return kFromServer;
    case Sender::Program: return kFromProgram;
  }
  return {};
}

}  // namespace

RecordSplitter::RecordSplitter(Sender sender, std::size_t capacity) : sender_(sender), capacity_(capacity) {}

bool RecordSplitter::Feed(std::string_view bytes) {
  if (Faulted()) return false;
  if (Held() + bytes.size() > capacity_) {
    Failed("more than " + std::to_string(capacity_) + " bytes waiting to be read");
    return false;
  }
  if (start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  } else if (start_ > 0) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
  buffer_.append(bytes);
  return true;
}

Piece RecordSplitter::Next() {
  if (Faulted()) return Piece{Piece::Status::Fault, RecordKind::Move, {}, fault_};
  const std::string_view rest = std::string_view(buffer_).substr(start_);
  if (rest.empty()) return Piece{};
  bool mayComplete = false;
  for (const Shape& shape : ShapesOf(sender_)) {
    const std::size_t compared = std::min(rest.size(), shape.lead.size());
    if (rest.substr(0, compared) != shape.lead.substr(0, compared)) continue;
    if (compared == shape.lead.size() && rest.size() >= shape.length) {
      start_ += shape.length;
      return Piece{Piece::Status::Record, shape.kind, rest.substr(0, shape.length), {}};
    }
    mayComplete = true;
  }
  if (mayComplete) return Piece{};
  std::string why = "no record starts with ";
  why += ByteForLog(rest[0]);
  if (rest.size() > 1) why.append(" ").append(ByteForLog(rest[1]));
  return Failed(std::move(why));
}

Piece RecordSplitter::Failed(std::string why) {
  fault_ = std::move(why);
  buffer_.clear();
  start_ = 0;
  return Piece{Piece::Status::Fault, RecordKind::Move, {}, fault_};
}

}  // namespace mt::net
