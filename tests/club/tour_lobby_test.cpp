// The tournament lobby without its window: the seat buttons of a table,
// the server's text, where the game server is, and what refreshing, a
// click on a seat and a lost connection send to the club and do to the
// table's connection.

#include "club/tour_lobby.h"

#include <gtest/gtest.h>

#include "tests/club/fake_poster.h"
#include "tests/club/fake_table_link.h"

namespace mt {
namespace {

using test::FakePoster;
using test::SentRequest;

constexpr char kRunning[] = "$Y Spring_cup$";
constexpr char kPaused[] = "$N Back_soon$";
constexpr char kToken[] = "a1b2c3d4e5f";

// The occupants of a table's seats; "X" is free.
using Nicks = std::array<const char*, kTourSeats>;

struct Seated {
  int table;
  Nicks nicks;
};

// The club's tables answer, table 10 first, with the game server at
// `address` and table 1 at port `table1Port`; every occupant has 12 points.
std::string TablesAnswer(const std::vector<Seated>& seated = {}, const char* address = "10.0.0.5",
                         int table1Port = 5001) {
  std::string answer;
  for (int t = kTourTables; t >= 1; --t) {
    Nicks nicks = {"X", "X", "X"};
    for (const Seated& s : seated)
      if (s.table == t) nicks = s.nicks;
    answer += '$';
    answer += std::to_string(t);
    answer += ' ';
    answer += address;
    answer += ' ';
    answer += std::to_string(table1Port - 1 + t);
    answer += " 3 0 X";
    for (const char* nick : nicks) {
      answer += ' ';
      answer += nick;
      answer += std::string_view(nick) == "X" ? " 0 0 0 X X X X" : " 12 3 0.5 Russia Moscow M X";
    }
    answer += '*';
  }
  return answer;
}

TZorTable3 TableOf(Nicks nicks) {
  TZorTable3 table;
  for (std::size_t s = 0; s < nicks.size(); ++s) {
    table.seats[s].nick = nicks[s];
    if (!SeatIsFree(table.seats[s])) table.seats[s].score = 12;
  }
  return table;
}

// A request in short: its command, the table and the seat write's code.
std::string Summary(const SentRequest& request) {
  std::string summary = request.fields.empty() ? std::string() : request.fields.front().first;
  for (const auto& [name, value] : request.fields) {
    if (name != "num" && name != "can") continue;
    summary += ' ';
    summary += name;
    summary += '=';
    summary += value;
  }
  return summary;
}

std::vector<std::string> Summaries(const FakePoster& poster) {
  std::vector<std::string> summaries;
  for (const SentRequest& request : poster.sent) summaries.push_back(Summary(request));
  return summaries;
}

std::optional<std::string> FieldOf(const SentRequest& request, const std::string& name) {
  for (const auto& [field, value] : request.fields)
    if (field == name) return value;
  return std::nullopt;
}

const SeatButton kTake{SeatCaption::TakePlace, "", true};
const SeatButton kTakeLater{SeatCaption::TakePlace, "", false};
const SeatButton kFree{SeatCaption::Free, "", false};
const SeatButton kLogOff{SeatCaption::LogOff, "", true};
const SeatButton kOff{SeatCaption::ServerOff, "", false};
SeatButton Occupied(const char* nick) { return {SeatCaption::Occupant, std::string(nick).append(" : 12"), false}; }

TEST(TourSeatButtons, SeatsFillInOrderAndTheMembersOwnSeatLogsOff) {
  struct Case {
    const char* what;
    Nicks nicks;
    int heldSeat;
    bool holdsAny;
    SeatButtons buttons;
  };
  const Case cases[] = {
      {"an empty table", {"X", "X", "X"}, 0, false, {kTake, kFree, kFree}},
      {"the first seat taken", {"Anna", "X", "X"}, 0, false, {Occupied("Anna"), kTake, kFree}},
      {"two seats taken", {"Anna", "Vera", "X"}, 0, false, {Occupied("Anna"), Occupied("Vera"), kTake}},
      {"a full table", {"Anna", "Vera", "Olga"}, 0, false, {Occupied("Anna"), Occupied("Vera"), Occupied("Olga")}},
      {"the member at the first seat", {"Boris", "X", "X"}, 1, true, {kLogOff, kTakeLater, kFree}},
      {"the member at the second seat", {"Anna", "Boris", "X"}, 2, true, {Occupied("Anna"), kLogOff, kTakeLater}},
      {"the member at the third seat fills the table",
       {"Anna", "Vera", "Boris"},
       3,
       true,
       {Occupied("Anna"), Occupied("Vera"), Occupied("Boris")}},
      {"the member seated at another table", {"Anna", "X", "X"}, 0, true, {Occupied("Anna"), kTakeLater, kFree}},
      {"an empty table while seated elsewhere", {"X", "X", "X"}, 0, true, {kTakeLater, kFree, kFree}},
  };
  for (const Case& c : cases) EXPECT_EQ(SeatButtonsOf(TableOf(c.nicks), c.heldSeat, c.holdsAny), c.buttons) << c.what;
}

TEST(TourSeatButtons, CaptionsInTheLanguage) {
  SetCurrentLanguage(ENG);
  const std::pair<SeatButton, const char*> cases[] = {
      {kTake, "Take the place of"}, {kFree, "Free"},     {kLogOff, "Log off"},
      {kOff, "Server Off"},         {Occupied("Anna"), "Anna : 12"},
      {{SeatCaption::Occupant, "\xC2\xE5\xF0\xE0 : -3", false}, "Вера : -3"},
  };
  for (const auto& [button, text] : cases) EXPECT_EQ(SeatButtonText(button), text);
  SetCurrentLanguage(RUS);
  EXPECT_EQ(SeatButtonText(kTake), "Занять место");
  SetCurrentLanguage(ENG);
}

TEST(TourServerText, ALongerTextIsSmaller) {
  const std::pair<std::size_t, int> cases[] = {{0, 28}, {39, 28}, {40, 24}, {54, 24}, {55, 20}, {200, 20}};
  for (const auto& [length, size] : cases) EXPECT_EQ(ServerTextSize(std::string(length, 'w')), size) << length;
}

TEST(TourGameServerPlace, TableOneNamesTheServerAndEachTableItsPort) {
  TZorTable3 table1;
  table1.ip = "10.0.0.5";
  table1.port = 5001;
  const std::optional<TourGameServer> server = GameServerOf(table1);
  ASSERT_EQ(server, (TourGameServer{"10.0.0.5", 5000}));
  const std::pair<int, int> ports[] = {{1, 5001}, {4, 5004}, {10, 5010}};
  for (const auto& [table, port] : ports) {
    const std::optional<SeatTicket> ticket = TicketTo(*server, table, 2);
    ASSERT_TRUE(ticket) << table;
    EXPECT_EQ(ticket->address, "10.0.0.5");
    EXPECT_EQ(ticket->port, port);
    EXPECT_EQ(ticket->table, table);
    EXPECT_EQ(ticket->seat, 2);
    EXPECT_EQ(ticket->token, "");
  }
}

TEST(TourGameServerPlace, NoPlaceAConnectionCannotReach) {
  for (const char* address : {"0.0.0.0", "", "club server", "club/tables", "10.0.0.5\r\nHost: x", "\xC0\xE1"}) {
    TZorTable3 table1;
    table1.ip = address;
    table1.port = 5001;
    EXPECT_EQ(GameServerOf(table1), std::nullopt) << address;
  }
  TZorTable3 named;
  named.ip = "tour.club-server.org";
  for (const std::int64_t port : {0, -7, 65536}) {
    named.port = port;
    EXPECT_EQ(GameServerOf(named), std::nullopt) << port;
  }
  named.port = 25691;
  EXPECT_TRUE(GameServerOf(named));
  const std::pair<std::int64_t, int> outside[] = {{-1, 1}, {-4, 3}, {65535, 2}, {65526, 10}};
  for (const auto& [basePort, table] : outside)
    EXPECT_EQ(TicketTo({"10.0.0.5", basePort}, table, 1), std::nullopt) << basePort << " + " << table;
  EXPECT_TRUE(TicketTo({"10.0.0.5", 65525}, 10, 1));
}

class TourLobbyTest : public ::testing::Test {
 protected:
  TourLobbyTest() {
    SetCurrentLanguage(ENG);
    member.nick = "Boris";
    member.pw = "secret1";
    member.country1 = "Russia";
    member.city = "Moscow";
    member.sex = 'M';
    lobby.own = {"Boris", 14, 3, 0.5, "Russia", "Moscow", 'M', "93.1.2.3"};
    lobby.standingRead = true;
  }

  // The lobby read from these answers; nothing sent on the way counts.
  void Refreshed(const std::string& tables, const char* info = kRunning) {
    FakePoster reading({tables, info});
    RefreshLobby(lobby, reading, link, member);
  }

  void Holding(int table, int seat) {
    lobby.lobbyTable = lobby.tourTable = table;
    lobby.lobbySeat = lobby.tourSeat = seat;
  }

  TourLobby lobby;
  test::FakeTableLink link;
  TZorUser member;
};

TEST_F(TourLobbyTest, ARefreshReadsTheTablesAndTheServer) {
  FakePoster poster({TablesAnswer({{4, {"Anna", "X", "X"}}}), kRunning});
  RefreshLobby(lobby, poster, link, member);
  EXPECT_EQ(Summaries(poster), (std::vector<std::string>{"readtable310", "serverinforead"}));
  EXPECT_TRUE(TournamentRunning(lobby));
  EXPECT_EQ(lobby.info, (TourServerInfo{'Y', "Spring cup"}));
  EXPECT_EQ(lobby.gameServer, (TourGameServer{"10.0.0.5", 5000}));
  EXPECT_EQ(TableButtons(lobby, 4), (SeatButtons{Occupied("Anna"), kTake, kFree}));
  EXPECT_EQ(TableButtons(lobby, 5), (SeatButtons{kTake, kFree, kFree}));
  EXPECT_TRUE(LobbyButtonsEnabled(lobby));
}

TEST_F(TourLobbyTest, AServerThatIsOffOrOutOfReachShowsOffOnEverySeat) {
  struct Case {
    const char* what;
    std::optional<std::string> tables;
    std::optional<std::string> info;
  };
  const Case cases[] = {
      {"paused", TablesAnswer(), kPaused},
      {"no tables", std::nullopt, kRunning},
      {"no server info", TablesAnswer(), std::nullopt},
      {"a refusal", std::string("fail"), std::string("fail")},
  };
  for (const Case& c : cases) {
    FakePoster poster({c.tables, c.info});
    RefreshLobby(lobby, poster, link, member);
    EXPECT_FALSE(TournamentRunning(lobby)) << c.what;
    for (int t = 1; t <= kTourTables; ++t) EXPECT_EQ(TableButtons(lobby, t), (SeatButtons{kOff, kOff, kOff})) << c.what;
  }
}

TEST_F(TourLobbyTest, AHeldSeatIsClearedWhenTheServerIsOffOrOutOfReach) {
  const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
      {TablesAnswer({{4, {"Anna", "Boris", "X"}}}), kPaused},
      {std::nullopt, std::nullopt},
  };
  for (const auto& [tables, info] : cases) {
    Holding(4, 2);
    link.left = 0;
    FakePoster poster({tables, info, "ok"});
    RefreshLobby(lobby, poster, link, member);
    EXPECT_EQ(Summaries(poster),
              (std::vector<std::string>{"readtable310", "serverinforead", "client3on2 num=4 can=0"}));
    EXPECT_EQ(FieldOf(poster.sent[2], "nick2"), "X");
    EXPECT_FALSE(HoldsSeat(lobby));
    EXPECT_EQ(link.left, 1);
    EXPECT_TRUE(LobbyButtonsEnabled(lobby));
  }
}

TEST_F(TourLobbyTest, AHeldSeatIsLostOnceTheTablesFirstSeatShowsFree) {
  Holding(4, 2);
  Refreshed(TablesAnswer({{4, {"Anna", "Boris", "X"}}}));
  EXPECT_TRUE(HoldsSeat(lobby));
  EXPECT_FALSE(LobbyButtonsEnabled(lobby));
  EXPECT_EQ(TableButtons(lobby, 4), (SeatButtons{Occupied("Anna"), kLogOff, kTakeLater}));
  EXPECT_EQ(TableButtons(lobby, 5), (SeatButtons{kTakeLater, kFree, kFree})) << "one seat at a time";
  EXPECT_EQ(link.left, 0);

  FakePoster poster({TablesAnswer(), kRunning});
  RefreshLobby(lobby, poster, link, member);
  EXPECT_EQ(poster.sent.size(), 2u) << "nothing to clear";
  EXPECT_FALSE(HoldsSeat(lobby));
  EXPECT_EQ(link.left, 1);
  EXPECT_EQ(TableButtons(lobby, 4), (SeatButtons{kTake, kFree, kFree}));
  EXPECT_EQ(lobby.tourTable, 4) << "kept for a game";
}

TEST_F(TourLobbyTest, TakingAFreeSeatOpensTheTablesConnection) {
  Refreshed(TablesAnswer());
  FakePoster poster({"$ok a1b2c3d4e5f$", TablesAnswer({{4, {"Boris", "X", "X"}}}), kRunning});
  EXPECT_EQ(ClickSeat(lobby, poster, link, member, 4, 1), SeatClick{});
  EXPECT_EQ(Summaries(poster),
            (std::vector<std::string>{"client3on1 num=4 can=1", "readtable310", "serverinforead"}));
  EXPECT_EQ(FieldOf(poster.sent[0], "nick1"), "Boris");
  EXPECT_EQ(FieldOf(poster.sent[0], "ip1"), "93.1.2.3");
  EXPECT_EQ(FieldOf(poster.sent[0], "pw"), "secret1");
  ASSERT_EQ(link.opened.size(), 1u);
  const SeatTicket& ticket = link.opened[0];
  EXPECT_EQ(ticket.address, "10.0.0.5");
  EXPECT_EQ(ticket.port, 5004);
  EXPECT_EQ(ticket.table, 4);
  EXPECT_EQ(ticket.seat, 1);
  EXPECT_EQ(ticket.token, kToken);
  EXPECT_EQ((std::array{lobby.lobbyTable, lobby.lobbySeat, lobby.tourTable, lobby.tourSeat}),
            (std::array{4, 1, 4, 1}));
  EXPECT_EQ(TableButtons(lobby, 4), (SeatButtons{kLogOff, kTakeLater, kFree}));
  EXPECT_FALSE(LobbyButtonsEnabled(lobby));
}

TEST_F(TourLobbyTest, ALaterSeatReadsTheSeatsBeforeIt) {
  Refreshed(TablesAnswer({{4, {"Anna", "Vera", "X"}}}));
  FakePoster poster({"$Anna 12 3 0.5 Ukraine Kiev W 81.2.3.4$", "$Vera 12 3 0.5 Russia Tula W X$",
                     "$ok a1b2c3d4e5f$", TablesAnswer({{4, {"Anna", "Vera", "Boris"}}}), kRunning});
  EXPECT_EQ(ClickSeat(lobby, poster, link, member, 4, 3), SeatClick{});
  EXPECT_EQ(Summaries(poster), (std::vector<std::string>{"readclient1 num=4", "readclient2 num=4",
                                                         "client3on3 num=4 can=1", "readtable310", "serverinforead"}));
  ASSERT_EQ(link.opened.size(), 1u);
  EXPECT_EQ(link.opened[0].seat, 3);
  EXPECT_EQ(TableButtons(lobby, 4), (SeatButtons{Occupied("Anna"), Occupied("Vera"), Occupied("Boris")}));
}

TEST_F(TourLobbyTest, ASeatFromTheSameAddressKeepsTheMemberAway) {
  Refreshed(TablesAnswer({{4, {"Anna", "X", "X"}}}));
  FakePoster poster({"$Anna 12 3 0.5 Ukraine Kiev W 93.1.2.3$"});
  EXPECT_EQ(ClickSeat(lobby, poster, link, member, 4, 2), (SeatClick{false, msg::ThisTableIsAlreadyOccupiedBy}));
  EXPECT_EQ(Summaries(poster), (std::vector<std::string>{"readclient1 num=4"}));
  EXPECT_TRUE(link.opened.empty());
  EXPECT_FALSE(HoldsSeat(lobby));
}

TEST_F(TourLobbyTest, AddressesThatAreNoneMatchNothing) {
  Refreshed(TablesAnswer({{4, {"Anna", "X", "X"}}}));
  lobby.own.ip = "X";
  FakePoster poster({"$Anna 12 3 0.5 Ukraine Kiev W X$", "$ok a1b2c3d4e5f$", TablesAnswer(), kRunning});
  EXPECT_EQ(ClickSeat(lobby, poster, link, member, 4, 2), SeatClick{});
  EXPECT_EQ(link.opened.size(), 1u);
}

TEST_F(TourLobbyTest, AtAGameServerOnThisMachineOneAddressMaySitTwice) {
  Refreshed(TablesAnswer({{4, {"Anna", "X", "X"}}}, "127.0.0.1"));
  FakePoster poster({"$ok a1b2c3d4e5f$", TablesAnswer({{4, {"Anna", "Boris", "X"}}}, "127.0.0.1"), kRunning});
  EXPECT_EQ(ClickSeat(lobby, poster, link, member, 4, 2), SeatClick{});
  EXPECT_EQ(Summary(poster.sent[0]), "client3on2 num=4 can=1");
  ASSERT_EQ(link.opened.size(), 1u);
  EXPECT_EQ(link.opened[0].address, "127.0.0.1");
}

TEST_F(TourLobbyTest, ASeatTheClubDoesNotGiveIsNotTaken) {
  struct Case {
    std::optional<std::string> answer;
    SeatClick click;
  };
  const Case cases[] = {
      {std::string("is"), {true, std::nullopt}},
      {std::string("ip"), {false, msg::ThisTableIsAlreadyOccupiedBy}},
      {std::string("no"), {true, std::nullopt}},
      {std::string("$ok$"), {true, std::nullopt}},
      {std::nullopt, {true, std::nullopt}},
  };
  for (const Case& c : cases) {
    Refreshed(TablesAnswer());
    FakePoster poster({c.answer, TablesAnswer(), kRunning});
    EXPECT_EQ(ClickSeat(lobby, poster, link, member, 6, 1), c.click) << c.answer.value_or("(none)");
    EXPECT_EQ(Summaries(poster),
              (std::vector<std::string>{"client3on1 num=6 can=1", "readtable310", "serverinforead"}));
    EXPECT_TRUE(link.opened.empty());
    EXPECT_FALSE(HoldsSeat(lobby));
  }
}

TEST_F(TourLobbyTest, NoSeatIsTakenWithoutAGameServerToPlayAt) {
  const std::pair<const char*, int> places[] = {{"0.0.0.0", 5001}, {"10.0.0.5", 0}, {"10.0.0.5", 65530}};
  for (const auto& [address, port] : places) {
    Refreshed(TablesAnswer({}, address, port));
    FakePoster poster;
    EXPECT_EQ(ClickSeat(lobby, poster, link, member, 10, 1), (SeatClick{true, std::nullopt})) << address << port;
    EXPECT_TRUE(poster.sent.empty());
  }
}

TEST_F(TourLobbyTest, OneSeatAtATime) {
  Refreshed(TablesAnswer({{4, {"Boris", "X", "X"}}}));
  Holding(4, 1);
  FakePoster poster;
  for (const auto& [table, seat] : {std::pair{5, 1}, std::pair{4, 2}, std::pair{0, 1}, std::pair{4, 4}})
    EXPECT_EQ(ClickSeat(lobby, poster, link, member, table, seat), SeatClick{}) << table << seat;
  EXPECT_TRUE(poster.sent.empty());
  EXPECT_TRUE(link.opened.empty());
}

TEST_F(TourLobbyTest, GivingUpTheFirstSeatClearsTheSecond) {
  Refreshed(TablesAnswer({{4, {"Boris", "Anna", "X"}}}));
  Holding(4, 1);
  FakePoster poster({"ok", "no", TablesAnswer(), kRunning});
  EXPECT_EQ(ClickSeat(lobby, poster, link, member, 4, 1), SeatClick{});
  EXPECT_EQ(Summaries(poster), (std::vector<std::string>{"client3on1 num=4 can=2", "client3on2 num=4 can=0",
                                                         "readtable310", "serverinforead"}));
  for (std::size_t k = 0; k < 2; ++k) EXPECT_EQ(FieldOf(poster.sent[k], k == 0 ? "sex1" : "sex2"), "X");
  EXPECT_FALSE(HoldsSeat(lobby));
  EXPECT_EQ(link.left, 1);
  EXPECT_EQ(TableButtons(lobby, 4), (SeatButtons{kTake, kFree, kFree}));
}

TEST_F(TourLobbyTest, GivingUpTheSecondSeatLeavesTheOthers) {
  Refreshed(TablesAnswer({{4, {"Anna", "Boris", "X"}}}));
  Holding(4, 2);
  FakePoster poster({"ok", TablesAnswer({{4, {"Anna", "X", "X"}}}), kRunning});
  EXPECT_EQ(ClickSeat(lobby, poster, link, member, 4, 2), SeatClick{});
  EXPECT_EQ(Summaries(poster),
            (std::vector<std::string>{"client3on2 num=4 can=2", "readtable310", "serverinforead"}));
  EXPECT_FALSE(HoldsSeat(lobby));
  EXPECT_EQ(link.left, 1);
}

TEST_F(TourLobbyTest, ASeatTheClubDoesNotTakeBackIsKept) {
  for (const std::optional<std::string>& answer : {std::optional<std::string>("no"), std::optional<std::string>()}) {
    Refreshed(TablesAnswer({{4, {"Boris", "X", "X"}}}));
    Holding(4, 1);
    FakePoster poster({answer});
    EXPECT_EQ(ClickSeat(lobby, poster, link, member, 4, 1), (SeatClick{true, std::nullopt}));
    EXPECT_EQ(Summaries(poster), (std::vector<std::string>{"client3on1 num=4 can=2"}));
    EXPECT_TRUE(HoldsSeat(lobby));
    EXPECT_EQ(link.left, 0);
  }
}

TEST_F(TourLobbyTest, ALostConnectionClearsTheSeatAndTheSeatsAfterIt) {
  NoteConnectionFailed(lobby);
  EXPECT_FALSE(lobby.connectionError) << "a connection the lobby left is none of its concern";
  const std::pair<int, std::vector<std::string>> cases[] = {
      {1, {"client3on1 num=7 can=0", "client3on2 num=7 can=0", "client3on3 num=7 can=0"}},
      {2, {"client3on2 num=7 can=0", "client3on3 num=7 can=0"}},
      {3, {"client3on3 num=7 can=0"}},
  };
  for (const auto& [seat, writes] : cases) {
    Holding(7, seat);
    link.left = 0;
    NoteConnectionFailed(lobby);
    EXPECT_TRUE(lobby.connectionError);
    lobby.connectionError = false;
    FakePoster poster(std::deque<std::optional<std::string>>(writes.size(), "ok"));
    ClearSeatsAfterConnectionError(lobby, poster, link, member);
    std::vector<std::string> expected = writes;
    expected.insert(expected.end(), {"readtable310", "serverinforead"});
    EXPECT_EQ(Summaries(poster), expected) << seat;
    for (std::size_t k = 0; k < writes.size(); ++k)
      EXPECT_EQ(FieldOf(poster.sent[k], std::string("sex").append(std::to_string(seat + static_cast<int>(k)))), "M");
    EXPECT_FALSE(HoldsSeat(lobby));
    EXPECT_EQ(link.left, 1);
  }
}

TEST_F(TourLobbyTest, TheGameTakesTheSeatOver) {
  Holding(4, 3);
  HandSeatToGame(lobby);
  EXPECT_FALSE(HoldsSeat(lobby));
  EXPECT_EQ(lobby.tourTable, 4);
  EXPECT_EQ(lobby.tourSeat, 3);
  EXPECT_EQ(link.left, 0) << "the game plays on the connection";
}

TEST_F(TourLobbyTest, OpeningFillsTheMembersOwnRecord) {
  FakePoster poster({TablesAnswer(), kRunning, "$-1 0 0$", "$7$"});
  OpenLobby(lobby, poster, link, member, "93.1.2.3");
  EXPECT_EQ(Summaries(poster), (std::vector<std::string>{"readtable310", "serverinforead", "readrating67", "places67"}));
  EXPECT_EQ(FieldOf(poster.sent[3], "score1"), "0");
  EXPECT_EQ(lobby.own, (TZorClient{"Boris", 0, 0, 0, "Russia", "Moscow", 'M', "93.1.2.3"}));
  EXPECT_FALSE(HoldsSeat(lobby));
  std::vector<std::pair<std::string, std::string>> rows;
  for (const ResultRow& row : OwnPanelRows(lobby)) rows.emplace_back(Text(row.label), row.value);
  EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{{"Nick", "Boris"},
                                                                   {"Your score", "0"},
                                                                   {"Your place", "7"},
                                                                   {"Rating", "0,000"},
                                                                   {"Game", "0"},
                                                                   {"City", "Moscow"}}));
}

TEST_F(TourLobbyTest, WhatTheClubDidNotGiveSaysNoConnect) {
  FakePoster poster({TablesAnswer(), kRunning, std::nullopt});
  OpenLobby(lobby, poster, link, member, "");
  EXPECT_EQ(poster.sent.size(), 3u) << "no place for a score nobody knows";
  EXPECT_EQ(lobby.own.ip, "X");
  const std::array<ResultRow, 6> rows = OwnPanelRows(lobby);
  for (std::size_t k = 1; k <= 4; ++k) EXPECT_EQ(rows[k].value, "No Connect") << k;

  FakePoster later({"$15 4 3.75$", "fail"});
  ReadOwnPanel(lobby, later);
  EXPECT_EQ(Summaries(later), (std::vector<std::string>{"readrating67", "places67"}));
  const std::array<ResultRow, 6> known = OwnPanelRows(lobby);
  EXPECT_EQ(known[1].value, "15");
  EXPECT_EQ(known[2].value, "No Connect");
  EXPECT_EQ(known[3].value, "3,750");
  EXPECT_EQ(known[4].value, "4");

  FakePoster again({"$2$"});
  ReadOwnPanel(lobby, again);
  EXPECT_EQ(Summaries(again), (std::vector<std::string>{"places67"})) << "the standing is read once";
  EXPECT_EQ(OwnPanelRows(lobby)[2].value, "2");
}

}  // namespace
}  // namespace mt
