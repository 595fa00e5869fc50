#include "netplay/host_table.h"

namespace mt::net {

HostTable::HostTable(std::string_view hostName) : hostName_(NetName(hostName)) {}

JoinAnswer HostTable::Join(int connection, std::string_view name) {
  const std::string netName = NetName(name);
  if (started_) {
    for (int seat = 2; seat <= 3; ++seat) {
      ClientSeat& s = seats_[Index(seat)];
      if (s.hold == SeatHold::Away && s.name == netName) {
        s = {SeatHold::Taken, connection, netName};
        return {JoinAnswer::Kind::Rejoined, seat, {}};
      }
    }
    return {JoinAnswer::Kind::Refused, 0, "the game has begun and no seat waits for " + netName};
  }
  for (int seat = 2; seat <= 3; ++seat) {
    ClientSeat& s = seats_[Index(seat)];
    if (s.hold == SeatHold::Free) {
      s = {SeatHold::Taken, connection, netName};
      return {JoinAnswer::Kind::Seated, seat, {}};
    }
  }
  return {JoinAnswer::Kind::Refused, 0, "the table is full"};
}

int HostTable::Leave(int connection) {
  const int seat = SeatOf(connection);
  if (seat == 0) return 0;
  ClientSeat& s = seats_[Index(seat)];
  s.connection = -1;
  if (started_) {
    s.hold = SeatHold::Away;
  } else {
    s = {};
  }
  return seat;
}

void HostTable::Free(int seat) {
  if (seat == 2 || seat == 3) seats_[Index(seat)] = {};
}

void HostTable::StartGame() { started_ = true; }

int HostTable::SeatOf(int connection) const {
  for (int seat = 2; seat <= 3; ++seat)
    if (seats_[Index(seat)].hold == SeatHold::Taken && seats_[Index(seat)].connection == connection) return seat;
  return 0;
}

int HostTable::ConnectionOf(int seat) const {
  if (seat != 2 && seat != 3) return -1;
  const ClientSeat& s = seats_[Index(seat)];
  return s.hold == SeatHold::Taken ? s.connection : -1;
}

int HostTable::TakenSeats() const {
  return (Hold(2) == SeatHold::Taken) + (Hold(3) == SeatHold::Taken);
}

int HostTable::LastClientIndex() const {
  if (Hold(3) != SeatHold::Free) return 1;
  return Hold(2) != SeatHold::Free ? 0 : -1;
}

SeatNameList HostTable::Names() const {
  SeatNameList names{hostName_, std::string(kComputerName), std::string(kComputerName)};
  for (int seat = 2; seat <= 3; ++seat)
    if (seats_[Index(seat)].hold != SeatHold::Free) names[static_cast<std::size_t>(seat - 1)] = seats_[Index(seat)].name;
  return names;
}

}  // namespace mt::net
