#include "club/tour_table_clients.h"

namespace mt {
namespace {

// Three bytes a nick byte at most, within the 255 bytes of a file name.
constexpr std::size_t kLongestPictureNick = 64;

bool KeptInName(unsigned char b) {
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '_';
}

}  // namespace

int TourSeatAtLocal(int own, int local) { return (own + local - 1) % kTourSeats + 1; }

TableClients ReadTableClients(ClubPoster& poster, int table, int ownSeat) {
  TableClients clients;
  if (ownSeat < 1 || ownSeat > kTourSeats) return clients;
  for (int local = 1; local <= kTourSeats; ++local)
    clients[static_cast<std::size_t>(local - 1)] = ReadSeat(poster, table, TourSeatAtLocal(ownSeat, local));
  return clients;
}

std::optional<std::string> SeatPictureName(std::string_view nick) {
  if (nick.empty() || nick == "X" || nick.size() > kLongestPictureNick) return std::nullopt;
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string name;
  for (const char c : nick) {
    const auto b = static_cast<unsigned char>(c);
    if (KeptInName(b)) {
      name += c;
    } else {
      name += '%';
      name += kHex[b >> 4];
      name += kHex[b & 15];
    }
  }
  name += ".jpg";
  return name;
}

}  // namespace mt
