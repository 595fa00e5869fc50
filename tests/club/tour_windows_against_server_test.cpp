// The tournament's lobby, its top ten and a table's pictures against the
// club's own server in-process: the seats one member takes show in the
// other's lobby, the table's connection gets the club's token, and what the
// game server wrote shows in the top ten.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>

#include "club/http_poster.h"
#include "club/tour_lobby_window.h"
#include "club/tour_seat_pictures.h"
#include "club/tour_top_ten_window.h"
#include "lang/apply_language.h"
#include "presentation/resource_library.h"
#include "presentation/table_painter.h"
#include "tests/club/club_server_fixture.h"
#include "tests/club/fake_table_link.h"
#include "tests/club/window_driving.h"
#include "tests/support/installed_clock.h"
#include "tests/support/modal_answers.h"
#include "util/balloon_hint.h"

namespace mt {
namespace {

using test::Click;
using test::Find;
using test::ModalAnswers;

// The game server's base port as the club's server publishes it by default.
constexpr int kBasePort = 25690;

class TourWindowsAgainstServer : public ::testing::Test {
 protected:
  TourWindowsAgainstServer() : poster(server.Address()) {
    InitProgramResources();
    SetCurrentLanguage(ENG);
    for (const char* nick : {"Boris", "Anna", "Vera"})
      EXPECT_EQ(CreateAccount(poster, test::NewMember(nick, nick == std::string("Anna") ? "Kiev" : "Moscow")),
                CreateAnswer::Created);
    EXPECT_EQ(LogInMember(boris, poster, "Boris", "secret1"), std::nullopt);
    EXPECT_EQ(LogInMember(anna, poster, "Anna", "secret1"), std::nullopt);
  }

  std::unique_ptr<TFTour3> Lobby(const ClubSession& member, test::FakeTableLink& table) {
    auto window = std::make_unique<TFTour3>(poster, kRecordsScriptPath, member, options, table, "",
                                            folder.path().toStdString() + "/");
    window->show();
    return window;
  }

  // A seat taken by a member without his lobby.
  void Seat(const char* nick, int table, int seat) {
    TZorClient client;
    client.nick = nick;
    EXPECT_EQ(WriteSeat(poster, table, seat, SeatCan::Take, client, nick, "secret1").result, SeatWrite::Done) << nick;
  }

  // The nicks at a table as the club keeps them; "" for a free seat.
  std::array<std::string, kTourSeats> ClubSeats(int table) {
    std::array<std::string, kTourSeats> nicks;
    const auto tables = server.Store().TourTables();
    EXPECT_TRUE(tables);
    for (const club::TourTable& t : tables.value_or(std::vector<club::TourTable>{}))
      if (t.number == table)
        for (std::size_t s = 0; s < nicks.size(); ++s) nicks[s] = t.seats[s] ? t.seats[s]->nick : "";
    return nicks;
  }

  static QString Caption(const QWidget& window, const char* button) {
    return Find<QAbstractButton>(window, button)->text();
  }
  static bool Enabled(const QWidget& window, const char* button) {
    return Find<QAbstractButton>(window, button)->isEnabled();
  }

  test::InstalledClock clock;
  test::InProcessClubServer server;
  HttpClubPoster poster;
  ClubSession boris, anna;
  Options options;
  test::FakeTableLink link;
  QTemporaryDir folder;
};

TEST_F(TourWindowsAgainstServer, OpensOnTheTablesTheServersTextAndTheMembersResults) {
  ASSERT_TRUE(server.Store().WriteStanding("Anna", 50, 6, 1));
  ASSERT_TRUE(server.Store().WriteStanding("Boris", 30, 5, 2.5));
  ASSERT_TRUE(server.Store().SetTourText("Spring cup: one deal a game"));
  Seat("Anna", 2, 1);
  const auto window = Lobby(boris, link);
  EXPECT_EQ(window->windowTitle(), "WORLD ONLINE TOURNAMENT");
  EXPECT_EQ(Find<QLabel>(*window, "ButtonT02")->text(), "Table № 2");
  EXPECT_EQ(Find<QLabel>(*window, "ButtonT10")->text(), "Table № 10");
  EXPECT_EQ(Find<QLabel>(*window, "LabelWe")->text(), "Spring cup: one deal a game");
  EXPECT_EQ(Find<QLabel>(*window, "LabelPl")->text(), "My results");
  EXPECT_EQ(Find<QLabel>(*window, "Image3")->toolTip(), "Server On");
  EXPECT_EQ(Caption(*window, "ButtonT02a"), "Anna : 50");
  EXPECT_EQ(Caption(*window, "ButtonT02b"), "Take the place of");
  EXPECT_TRUE(Enabled(*window, "ButtonT02b"));
  EXPECT_EQ(Caption(*window, "ButtonT02c"), "Free");
  EXPECT_FALSE(Enabled(*window, "ButtonT02c"));
  EXPECT_EQ(Caption(*window, "ButtonT01a"), "Take the place of");
  EXPECT_EQ(Find<QWidget>(*window, "ButtonT01b")->toolTip(), "Figures has points: No");
  EXPECT_EQ(Find<QWidget>(*window, "ButtonUp")->toolTip(), "Number games: 1");
  const TourLobby& lobby = window->Lobby();
  EXPECT_EQ(lobby.own, (TZorClient{"Boris", 30, 5, 2.5, "Russia", "Moscow", 'M', "X"}));
  EXPECT_EQ(lobby.place, 2);
  EXPECT_EQ(lobby.gameServer, (TourGameServer{"127.0.0.1", kBasePort}));
}

TEST_F(TourWindowsAgainstServer, PointingAtASeatOrTheServersStateShowsABalloon) {
  const auto window = Lobby(boris, link);
  for (const char* control : {"ButtonT04b", "Image3"}) {
    QWidget* pointed = Find<QWidget>(*window, control);
    const QString hint = pointed->toolTip();
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
    QApplication::sendEvent(pointed, &enter);
    EXPECT_NE(CurrentBalloonHint(), nullptr) << control;
    EXPECT_TRUE(pointed->toolTip().isEmpty()) << "the balloon stands for the hint";
    CloseBalloonHint();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pointed->toolTip(), hint) << control;
  }
}

TEST_F(TourWindowsAgainstServer, ASeatTakenOpensTheConnectionWithTheClubsToken) {
  const auto window = Lobby(boris, link);
  Click(*window, "ButtonT03a");
  ASSERT_EQ(link.opened.size(), 1u);
  const SeatTicket& ticket = link.opened[0];
  EXPECT_EQ(ticket.address, "127.0.0.1");
  EXPECT_EQ(ticket.port, kBasePort + 3);
  EXPECT_EQ(ticket.table, 3);
  EXPECT_EQ(ticket.seat, 1);
  const std::optional<club::SeatHolder> holder = server.Store().SeatOfToken(ticket.token);
  ASSERT_TRUE(holder) << ticket.token;
  EXPECT_EQ((std::tuple{holder->table, holder->seat, holder->nick}), (std::tuple{3, 1, std::string("Boris")}));
  EXPECT_EQ(ClubSeats(3), (std::array<std::string, 3>{"Boris", "", ""}));

  EXPECT_EQ(Caption(*window, "ButtonT03a"), "Log off");
  EXPECT_TRUE(Enabled(*window, "ButtonT03a"));
  EXPECT_EQ(Caption(*window, "ButtonT03b"), "Take the place of");
  EXPECT_FALSE(Enabled(*window, "ButtonT03b")) << "one seat at a time";
  EXPECT_FALSE(Enabled(*window, "ButtonT04a"));
  for (const char* button : {"ButtonUp", "ButtonOk", "ButtonTop"}) EXPECT_FALSE(Enabled(*window, button)) << button;
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible()) << "not closed while a seat is held";
  window->close();
  EXPECT_TRUE(window->isVisible());

  Click(*window, "ButtonT03a");
  EXPECT_EQ(link.left, 1);
  EXPECT_EQ(ClubSeats(3), (std::array<std::string, 3>{"", "", ""}));
  EXPECT_EQ(Caption(*window, "ButtonT03a"), "Take the place of");
  EXPECT_TRUE(Enabled(*window, "ButtonOk"));
  Click(*window, "ButtonOk");
  EXPECT_FALSE(window->isVisible());
}

TEST_F(TourWindowsAgainstServer, TheLobbyShowsWhatOthersTookAtItsNextRefresh) {
  const auto window = Lobby(boris, link);
  Seat("Anna", 2, 1);
  Seat("Vera", 2, 2);
  EXPECT_EQ(Caption(*window, "ButtonT02a"), "Take the place of") << "not before the refresh";
  clock.clock.Advance(kLobbyRefreshMs);
  EXPECT_EQ(Caption(*window, "ButtonT02a"), "Anna : 0");
  EXPECT_EQ(Caption(*window, "ButtonT02b"), "Vera : 0");
  EXPECT_EQ(Caption(*window, "ButtonT02c"), "Take the place of");
  EXPECT_TRUE(Enabled(*window, "ButtonT02c"));
  Click(*window, "ButtonT02c");
  ASSERT_EQ(link.opened.size(), 1u);
  EXPECT_EQ(link.opened[0].seat, 3);
  EXPECT_EQ(ClubSeats(2), (std::array<std::string, 3>{"Anna", "Vera", "Boris"}));
  EXPECT_EQ(Caption(*window, "ButtonT02c"), "Boris : 0");
  EXPECT_FALSE(Enabled(*window, "ButtonT02c")) << "the third seat fills the table";
}

TEST_F(TourWindowsAgainstServer, GivingUpTheFirstSeatCostsTheSecondItsSeat) {
  test::FakeTableLink annasLink;
  const auto borisLobby = Lobby(boris, link);
  const auto annasLobby = Lobby(anna, annasLink);
  Click(*borisLobby, "ButtonT05a");
  clock.clock.Advance(kLobbyRefreshMs);
  Click(*annasLobby, "ButtonT05b");
  ASSERT_EQ(annasLink.opened.size(), 1u);
  EXPECT_EQ(ClubSeats(5), (std::array<std::string, 3>{"Boris", "Anna", ""}));
  EXPECT_EQ(Caption(*annasLobby, "ButtonT05b"), "Log off");

  Click(*borisLobby, "ButtonT05a");
  EXPECT_EQ(ClubSeats(5), (std::array<std::string, 3>{"", "", ""}));
  clock.clock.Advance(kLobbyRefreshMs);
  EXPECT_FALSE(HoldsSeat(annasLobby->Lobby()));
  EXPECT_EQ(annasLink.left, 1);
  EXPECT_EQ(Caption(*annasLobby, "ButtonT05a"), "Take the place of");
  EXPECT_TRUE(Enabled(*annasLobby, "ButtonOk"));
}

TEST_F(TourWindowsAgainstServer, ALostConnectionClearsTheSeats) {
  const auto window = Lobby(boris, link);
  Click(*window, "ButtonT04a");
  Seat("Anna", 4, 2);
  window->ConnectionFailed();
  ModalAnswers answers(QMessageBox::Ok);
  clock.clock.Advance(kLobbyConnectionMs);
  EXPECT_EQ(answers.said, QStringList{"Server connection error!"});
  EXPECT_EQ(ClubSeats(4), (std::array<std::string, 3>{"", "", ""}));
  EXPECT_FALSE(HoldsSeat(window->Lobby()));
  EXPECT_EQ(link.left, 1);
  EXPECT_EQ(Caption(*window, "ButtonT04a"), "Take the place of");

  window->ConnectionFailed();
  clock.clock.Advance(kLobbyConnectionMs);
  EXPECT_EQ(answers.said.size(), 1) << "a connection already left";
}

TEST_F(TourWindowsAgainstServer, TheFirstDealClosesTheLobbyForTheGame) {
  const auto window = Lobby(boris, link);
  Click(*window, "ButtonT06b");
  EXPECT_TRUE(link.opened.empty()) << "the second seat waits for the first";
  Seat("Anna", 6, 1);
  clock.clock.Advance(kLobbyRefreshMs);
  Click(*window, "ButtonT06b");
  ASSERT_EQ(link.opened.size(), 1u);
  window->GameDealt();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), kTourGameStarted);
  EXPECT_EQ((std::pair{window->Lobby().tourTable, window->Lobby().tourSeat}), (std::pair{6, 2}));
  EXPECT_FALSE(HoldsSeat(window->Lobby()));
  EXPECT_EQ(link.left, 0) << "the game plays on the connection";
}

TEST_F(TourWindowsAgainstServer, AServerTurnedOffTakesTheSeat) {
  const auto window = Lobby(boris, link);
  Click(*window, "ButtonT07a");
  ASSERT_TRUE(server.Store().SetTourRunning(false));
  clock.clock.Advance(kLobbyRefreshMs);
  for (const char* seat : {"ButtonT07a", "ButtonT07b", "ButtonT01c", "ButtonT10a"}) {
    EXPECT_EQ(Caption(*window, seat), "Server Off") << seat;
    EXPECT_FALSE(Enabled(*window, seat)) << seat;
  }
  EXPECT_EQ(Find<QLabel>(*window, "Image3")->toolTip(), "Server Off");
  EXPECT_EQ(ClubSeats(7), (std::array<std::string, 3>{"", "", ""}));
  EXPECT_EQ(link.left, 1);
  EXPECT_TRUE(Enabled(*window, "ButtonOk"));
}

TEST_F(TourWindowsAgainstServer, TopTenOpensTheTournamentsOwnWindowOrTheWorldsInTheDarkDesign) {
  const auto window = Lobby(boris, link);
  for (const bool dark : {false, true}) {
    options.design.darkDesign = dark;
    ModalAnswers answers;
    Click(*window, "ButtonTop");
    EXPECT_EQ(answers.said, QStringList{dark ? "FormServerRead" : "FormTourTop10"});
  }
}

TEST_F(TourWindowsAgainstServer, TheTopTenShowsTheStandingsTheGameServerWrote) {
  ASSERT_TRUE(server.Store().WriteStanding("Anna", 50, 6, 1));
  ASSERT_TRUE(server.Store().WriteStanding("Vera", 40, 4, 2.5));
  ASSERT_TRUE(server.Store().WriteStanding("Boris", 30, 5, -0.5));
  const TZorClient own{"Boris", 30, 5, -0.5, "Russia", "Moscow", 'M', "X"};
  TFormTourTop10 window(poster, own, options.design);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Tournament Top Ten");
  struct Case {
    const char* button;
    std::vector<std::pair<std::string, std::string>> lines;
    std::int64_t place;
  };
  const Case cases[] = {
      {"ButtonKindS", {{"Anna", "50"}, {"Vera", "40"}, {"Boris", "30"}}, 3},
      {"ButtonKindR", {{"Vera", "2,500"}, {"Anna", "1,000"}, {"Boris", "-0,500"}}, 3},
      {"ButtonKindK", {{"Anna", "6"}, {"Boris", "5"}, {"Vera", "4"}}, 2},
  };
  for (const Case& c : cases) {
    Click(window, c.button);
    const TourTopView& view = window.View();
    ASSERT_TRUE(view.connected) << c.button;
    std::vector<std::pair<std::string, std::string>> lines;
    for (const TourTopLine& line : view.lines) lines.emplace_back(line.nick, TourValueText(window.Kind(), line.value));
    EXPECT_EQ(lines, c.lines) << c.button;
    EXPECT_EQ(view.place, c.place) << c.button;
  }
  const TourTopLine& anna = window.View().lines[0];
  EXPECT_EQ((std::tuple{anna.place, anna.city, anna.country, anna.sex}),
            (std::tuple{std::int64_t{1}, std::string("Kiev"), std::string("1-001"), 'M'}));
}

TEST_F(TourWindowsAgainstServer, TheTablesMembersInLocalOrderWithTheirPictures) {
  ASSERT_EQ(UploadPhoto(poster, "Boris", "secret1", test::JpegOfSize(200, 250)), PhotoAnswer::Done);
  Seat("Anna", 8, 1);
  Seat("Boris", 8, 2);
  Seat("Vera", 8, 3);
  const QString history = folder.filePath("History");
  const PreparedTourTable table = PrepareTourTable(poster, 8, 2, history);
  std::array<std::string, kTourSeats> nicks;
  for (std::size_t k = 0; k < nicks.size(); ++k) nicks[k] = table.clients[k] ? table.clients[k]->nick : "";
  EXPECT_EQ(nicks, (std::array<std::string, 3>{"Vera", "Anna", "Boris"}));

  EXPECT_EQ(table.pictures[2], history + "/Boris.jpg");
  const QImage photo(table.pictures[2], "JPG");
  EXPECT_EQ(photo.size(), QSize(200, 250));
  // Without a photo a member's seat shows the stand-in of the program's pictures.
  const bool standIn = !ProgramPicture("GAcNoM").isNull();
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(table.pictures[k].isEmpty(), !standIn) << nicks[k];
    if (standIn) {
      EXPECT_EQ(QImage(table.pictures[k], "JPG").size(), QSize(200, 250)) << nicks[k];
    }
  }
}

}  // namespace
}  // namespace mt
