#include "club/tour_lobby.h"

#include <algorithm>
#include <utility>

#include "util/cp1251.h"
#include "util/dotted_address.h"

namespace mt {
namespace {

constexpr std::int64_t kHighestPort = 65535;
// A game server on this machine: every seat comes from the same address.
constexpr std::string_view kLoopback = "127.0.0.1";

std::string Shown(std::string_view text) { return std::string(text); }

// A host name or an address as a connection can dial it; the placeholder
// of a table the answer did not reach is none.
bool Dialable(std::string_view host) {
  return !host.empty() && host.size() <= 253 && host != "0.0.0.0" &&
         std::all_of(host.begin(), host.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                  c == '-' || c == ':';
         });
}

// Two seats from one address; a placeholder or a hidden address matches
// nothing.
bool SameAddress(std::string_view seat, std::string_view own) {
  const std::optional<std::string> a = DottedIPv4(seat);
  return a && a == DottedIPv4(own);
}

SeatButton Occupant(const TZorClient& seat) {
  std::string text = seat.nick;
  text += " : ";
  text += std::to_string(seat.score);
  return {SeatCaption::Occupant, std::move(text), false};
}

SeatWriteAnswer Write(ClubPoster& poster, const TZorUser& member, int table, int seat, SeatCan can,
                      const TZorClient& client) {
  return WriteSeat(poster, table, seat, can, client, member.nick, member.pw);
}

// The seat is no longer the member's: the table's connection goes too.
void ForgetSeat(TourLobby& lobby, TourTableLink& link) {
  lobby.lobbyTable = lobby.lobbySeat = 0;
  link.Leave();
}

std::string ValueIf(bool known, std::string value) { return known ? std::move(value) : Shown(Text(msg::NoConnect)); }

}  // namespace

std::optional<TourGameServer> GameServerOf(const TZorTable3& table1) {
  if (!Dialable(table1.ip) || table1.port < 1 || table1.port > kHighestPort) return std::nullopt;
  return TourGameServer{table1.ip, table1.port - 1};
}

std::optional<SeatTicket> TicketTo(const TourGameServer& server, int table, int seat) {
  const std::int64_t port = server.basePort + table;
  if (port < 1 || port > kHighestPort) return std::nullopt;
  return SeatTicket{server.address, static_cast<int>(port), table, seat, {}};
}

SeatButtons SeatButtonsOf(const TZorTable3& table, int heldSeat, bool holdsAny) {
  SeatButtons buttons;
  for (int s = 1; s <= kTourSeats; ++s) {
    const TZorClient& seat = table.seats[static_cast<std::size_t>(s - 1)];
    SeatButton& button = buttons[static_cast<std::size_t>(s - 1)];
    const bool firstFree = s == 1 || !SeatIsFree(table.seats[static_cast<std::size_t>(s - 2)]);
    if (!SeatIsFree(seat))
      button = heldSeat == s && s < kTourSeats ? SeatButton{SeatCaption::LogOff, {}, true} : Occupant(seat);
    else
      button = {firstFree ? SeatCaption::TakePlace : SeatCaption::Free, {}, firstFree && !holdsAny};
  }
  return buttons;
}

std::string SeatButtonText(const SeatButton& button) {
  switch (button.caption) {
    case SeatCaption::Occupant: return Cp1251ToUtf8(button.occupant);
    case SeatCaption::LogOff: return Shown(Text(msg::LogOff));
    case SeatCaption::TakePlace: return Shown(Text(msg::TakeThePlaceOf));
    case SeatCaption::Free: return Shown(Text(msg::Free));
    case SeatCaption::ServerOff: break;
  }
  return Shown(Text(msg::ServerOff));
}

int ServerTextSize(std::string_view text) {
  if (text.size() >= 55) return 20;
  if (text.size() >= 40) return 24;
  return 28;
}

bool TournamentRunning(const TourLobby& lobby) {
  return lobby.tablesRead && lobby.info && lobby.info->status == 'Y';
}

SeatButtons TableButtons(const TourLobby& lobby, int table) {
  if (!TournamentRunning(lobby)) return {};
  return SeatButtonsOf(lobby.tables[static_cast<std::size_t>(table - 1)],
                       lobby.lobbyTable == table ? lobby.lobbySeat : 0, HoldsSeat(lobby));
}

void RefreshLobby(TourLobby& lobby, ClubPoster& poster, TourTableLink& link, const TZorUser& member) {
  const std::optional<TourTables> tables = ReadTourTables(poster);
  lobby.tables = tables.value_or(TourTables{});
  lobby.tablesRead = tables.has_value();
  lobby.info = ReadServerInfo(poster);
  lobby.gameServer = GameServerOf(lobby.tables[0]);
  if (!HoldsSeat(lobby)) return;
  if (!TournamentRunning(lobby)) {
    Write(poster, member, lobby.lobbyTable, lobby.lobbySeat, SeatCan::Clear, ClearedClient());
    ForgetSeat(lobby, link);
  } else if (SeatIsFree(lobby.tables[static_cast<std::size_t>(lobby.lobbyTable - 1)].seats[0])) {
    // The table was given up or cleared under the member.
    ForgetSeat(lobby, link);
  }
}

void OpenLobby(TourLobby& lobby, ClubPoster& poster, TourTableLink& link, const TZorUser& member,
               std::string publicAddress) {
  lobby = TourLobby{};
  RefreshLobby(lobby, poster, link, member);
  lobby.own.nick = member.nick;
  lobby.own.country = member.country1;
  lobby.own.city = member.city;
  lobby.own.sex = member.sex;
  lobby.own.ip = publicAddress.empty() ? ClearedClient().ip : std::move(publicAddress);
  ReadOwnPanel(lobby, poster);
}

void ReadOwnPanel(TourLobby& lobby, ClubPoster& poster) {
  if (!lobby.standingRead) {
    if (const std::optional<TourStanding> standing = ReadOwnStanding(poster, lobby.own.nick)) {
      lobby.own.score = standing->score;
      lobby.own.kon = standing->kon;
      lobby.own.rating = standing->rating;
      lobby.standingRead = true;
    }
  }
  // The place of a score the club did not give would be anybody's.
  lobby.place = lobby.standingRead ? ReadTourPlace(poster, TournamentKind::Score, static_cast<double>(lobby.own.score))
                                   : std::nullopt;
}

std::array<ResultRow, 6> OwnPanelRows(const TourLobby& lobby) {
  const bool read = lobby.standingRead;
  return {{{msg::NickClub, Cp1251ToUtf8(lobby.own.nick)},
           {msg::YourScore, ValueIf(read, std::to_string(lobby.own.score))},
           {msg::YourPlace, ValueIf(lobby.place.has_value(), std::to_string(lobby.place.value_or(0)))},
           {msg::RatingClub, ValueIf(read, ClubRatingText(lobby.own.rating))},
           {msg::GameClub, ValueIf(read, std::to_string(lobby.own.kon))},
           {msg::CityClub, Cp1251ToUtf8(lobby.own.city)}}};
}

SeatClick ClickSeat(TourLobby& lobby, ClubPoster& poster, TourTableLink& link, const TZorUser& member, int table,
                    int seat) {
  if (table < 1 || table > kTourTables || seat < 1 || seat > kTourSeats) return {};
  if (lobby.lobbyTable == table && lobby.lobbySeat == seat && seat < kTourSeats) {
    if (Write(poster, member, table, seat, SeatCan::GiveUp, ClearedClient()).result != SeatWrite::Done)
      return {true, std::nullopt};
    // The second seat waited for the first: it goes with it.
    if (seat == 1) Write(poster, member, table, 2, SeatCan::Clear, ClearedClient());
    ForgetSeat(lobby, link);
    RefreshLobby(lobby, poster, link, member);
    return {};
  }
  if (HoldsSeat(lobby)) return {};
  // Without a game server to sit down at, a seat would only be in the way.
  std::optional<SeatTicket> ticket = lobby.gameServer ? TicketTo(*lobby.gameServer, table, seat) : std::nullopt;
  if (!ticket) return {true, std::nullopt};
  if (ticket->address != kLoopback) {
    for (int before = 1; before < seat; ++before) {
      const std::optional<TZorClient> occupant = ReadSeat(poster, table, before);
      if (occupant && SameAddress(occupant->ip, lobby.own.ip)) return {false, msg::ThisTableIsAlreadyOccupiedBy};
    }
  }
  const SeatWriteAnswer taken = Write(poster, member, table, seat, SeatCan::Take, lobby.own);
  SeatClick click;
  if (taken.result == SeatWrite::SameAddress) {
    click.notice = msg::ThisTableIsAlreadyOccupiedBy;
  } else if (taken.result != SeatWrite::Done) {
    click.wrongs = true;
  } else {
    lobby.lobbyTable = lobby.tourTable = table;
    lobby.lobbySeat = lobby.tourSeat = seat;
    ticket->token = taken.token;
    link.Open(*ticket);
  }
  RefreshLobby(lobby, poster, link, member);
  return click;
}

void NoteConnectionFailed(TourLobby& lobby) {
  if (HoldsSeat(lobby)) lobby.connectionError = true;
}

void ClearSeatsAfterConnectionError(TourLobby& lobby, ClubPoster& poster, TourTableLink& link,
                                   const TZorUser& member) {
  if (HoldsSeat(lobby)) {
    // The seats after the member's waited for his.
    for (int seat = lobby.lobbySeat; seat <= kTourSeats; ++seat)
      Write(poster, member, lobby.lobbyTable, seat, SeatCan::Clear, ClearedClient('M'));
    ForgetSeat(lobby, link);
  }
  RefreshLobby(lobby, poster, link, member);
}

void HandSeatToGame(TourLobby& lobby) { lobby.lobbyTable = lobby.lobbySeat = 0; }

}  // namespace mt
