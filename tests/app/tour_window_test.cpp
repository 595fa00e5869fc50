// A tournament game on the real window: the club's server with its game
// server in-process, two computer seats without a window on real sockets,
// and the window's member taking the third seat from the lobby, playing,
// running out of time, and finding his standing changed by the club.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/main_window.h"
#include "app/startup_records.h"
#include "club/account_requests.h"
#include "club/account_file.h"
#include "club/http_poster.h"
#include "club/tour_lobby.h"
#include "core/turn.h"
#include "lang/apply_language.h"
#include "netplay/tcp_wire.h"
#include "presentation/resource_library.h"
#include "records/history.h"
#include "tests/club/club_server_fixture.h"
#include "tests/support/installed_clock.h"
#include "tests/support/modal_answers.h"
#include "tests/support/own_program_folder.h"
#include "tools/match/tour_participant.h"

namespace mt {
namespace {

// A base port whose table 1 port nobody listens on just now.
unsigned short FreeBasePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return static_cast<unsigned short>(probe.serverPort() - 1);
}

// A seat played by the computer, in this process, on a real socket.
struct ComputerSeat : net::WireListener {
  ComputerSeat(const SeatTicket& ticket, const std::string& nick)
      : wire(*this), seat(wire, ticket.seat, ticket.token, nick) {
    wire.Connect(QString::fromStdString(ticket.address), static_cast<quint16>(ticket.port), 5000);
  }
  void Connected(int c) override { Pass([&] { seat.Listener().Connected(c); }); }
  void Received(int c, std::string_view bytes) override { Pass([&] { seat.Listener().Received(c, bytes); }); }
  void Disconnected(int c) override { Pass([&] { seat.Listener().Disconnected(c); }); }
  template <typename F>
  void Pass(F f) {
    f();
    seat.Step();
  }
  net::TcpClientWire wire;
  TourParticipant seat;
};

class TourWindowTest : public ::testing::Test {
 protected:
  TourWindowTest() : window(1, 7), accountFile((server.Folder() / kAccountFileName).string()) {
    InitProgramResources();
    window.SetSoundOn(false);
    window.UseOptions(options);
    window.SetClubPlaces(server.Address(), accountFile);
    window.ShowStartScreen();
    window.show();
    server.ServeTableOne(FreeBasePort());
    for (const char* nick : {"Alla", "Boris", "Vera"})
      EXPECT_EQ(CreateAccount(poster, test::NewMember(nick)), CreateAnswer::Created);
  }
  ~TourWindowTest() override { SetLanguage(ENG); }

  // Boris and Vera sit down at table 1, seats 1 and 2.
  void SeatTheComputers() {
    const std::optional<TourTables> tables = ReadTourTables(poster);
    ASSERT_TRUE(tables);
    const std::optional<TourGameServer> game = GameServerOf((*tables)[0]);
    ASSERT_TRUE(game);
    int seat = 0;
    for (const char* nick : {"Boris", "Vera"}) {
      TZorClient own;
      own.nick = nick;
      const SeatWriteAnswer answer = WriteSeat(poster, 1, ++seat, SeatCan::Take, own, nick, "secret1");
      ASSERT_EQ(answer.result, SeatWrite::Done) << nick;
      std::optional<SeatTicket> ticket = TicketTo(*game, 1, seat);
      ASSERT_TRUE(ticket);
      ticket->token = answer.token;
      computers.push_back(std::make_unique<ComputerSeat>(*ticket, nick));
    }
  }

  // Alla logs in, opens the lobby from the menu and takes seat 3 of table 1;
  // the game server deals and the lobby closes.
  void TakeTheThirdSeat() {
    ASSERT_TRUE(SaveAccountFile(accountFile, {"Alla", EncipherPassword("secret1")}));
    window.LogInSavedAccount();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.Club().accountFileExists; }, 10'000));
    QTest::keyClick(&window, Qt::Key_Space);
    // The lobby asks the club before it shows: its seat is clicked once it is there.
    auto* watch = new QTimer;
    watch->setInterval(1);
    QObject::connect(watch, &QTimer::timeout, [watch] {
      QWidget* lobby = QApplication::activeModalWidget();
      auto* seat3 =
          lobby && lobby->objectName() == "FTour3" ? lobby->findChild<QAbstractButton*>("ButtonT01c") : nullptr;
      if (!seat3 || !seat3->isEnabled()) return;
      watch->stop();
      watch->deleteLater();
      QTest::mouseClick(seat3, Qt::LeftButton);
    });
    watch->start();
    QTest::mouseClick(window.Menu().Icon(MenuIcon::Tournament), Qt::LeftButton);
  }

  // Ticks the window and the computer seats until `done`.
  template <typename Done>
  void PlayUntil(Done done) {
    Match& m = window.Game();
    for (int guard = 0; guard < 20000 && !done(); ++guard) {
      if (m.deal.SeatToMove == kPlayerSeat && m.deal.Phase == DealPhase::Playing) PlayerTurn(m);
      time.clock.Advance(kDealTickMs);
      QTest::qWait(1);
      for (auto& computer : computers) computer->seat.Step();
    }
    ASSERT_TRUE(done());
  }

  std::optional<TourStanding> StandingOf(const char* nick) { return ReadOwnStanding(poster, nick); }
  // The game server writes the standings on its own thread after it has told
  // the seats how the game ended: the member's standing once a game counts.
  std::optional<TourStanding> SettledStandingOf(const char* nick) {
    std::optional<TourStanding> standing;
    const bool settled = QTest::qWaitFor(
        [&] {
          standing = StandingOf(nick);
          return standing && standing->kon > 0;
        },
        10'000);
    EXPECT_TRUE(settled) << nick << "'s game never counted";
    return standing;
  }

  test::OwnProgramFolder files;
  test::InstalledClock time;
  test::InProcessClubServer server;
  HttpClubPoster poster{server.Address()};
  Options options;
  TForm1 window;
  std::string accountFile;
  std::vector<std::unique_ptr<ComputerSeat>> computers;
};

TEST_F(TourWindowTest, TheMemberPlaysAWholeGameAtATableAndSeesTheClubsResult) {
  SeatTheComputers();
  TakeTheThirdSeat();
  ASSERT_EQ(window.Showing(), Scene::Table);
  Match& m = window.Game();
  window.SetFlyCards(false);
  EXPECT_TRUE(m.kind.TourGame);
  EXPECT_EQ(m.kind.TourSeat, 3);
  // Seen from seat 3: the next seat (1) on the left, the one after it (2).
  EXPECT_EQ(m.SeatNames[1], "Boris");
  EXPECT_EQ(m.SeatNames[2], "Vera");
  EXPECT_EQ(m.SeatNames[kPlayerSeat], "Alla");
  for (int seat = 1; seat <= kSeats; ++seat)
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("ImTimer%1").arg(seat))->isVisible()) << seat;
  EXPECT_TRUE(window.Memo()->isVisible());

  PlayUntil([&] { return m.deal.DealOver && m.buttons.scoreEnabled; });
  for (auto& computer : computers) EXPECT_EQ(computer->seat.Failure(), "");
  const std::string closing = computers[0]->seat.ClosingLine();
  EXPECT_EQ(closing, computers[1]->seat.ClosingLine());

  // The game server settles the standings on its tick after the last move
  // has gone out, so a moment after the table saw it.
  const std::optional<TourStanding> alla = SettledStandingOf("Alla");
  ASSERT_TRUE(alla);
  EXPECT_EQ(alla->kon, 1);

  // "Exit to menu": the lobby opens again, with the club's result.
  test::ModalAnswers answers;
  QTest::mouseClick(window.Button8(), Qt::LeftButton);
  int results[3] = {};
  ASSERT_EQ(std::sscanf(closing.c_str() + closing.find("results="), "results=%d/%d/%d", &results[0], &results[1],
                        &results[2]),
            3);
  EXPECT_EQ(alla->score, results[2]);
  const std::optional<std::vector<HistoryRow>> history =
      ReadHistoryRows(HistoryFilePath(HistoryPlaceIn(files.folder.path().toStdString(), kLocalPlayerListName), 1));
  ASSERT_TRUE(history && !history->empty());
  EXPECT_EQ(history->back().kind, HistoryKind::Tournament);
  EXPECT_EQ(std::stoi(history->back().result), results[2]);
  EXPECT_EQ(history->back().player, "Alla/Vera/Boris");
  ASSERT_FALSE(answers.said.isEmpty());
  EXPECT_TRUE(answers.said.back().contains(QText(msg::MyResults))) << "the lobby came back";
  EXPECT_EQ(window.Showing(), Scene::Menu);
}

TEST_F(TourWindowTest, TheOwnClockRunsOutAndTheGameIsLost) {
  SeatTheComputers();
  TakeTheThirdSeat();
  ASSERT_EQ(window.Showing(), Scene::Table);
  Match& m = window.Game();
  window.SetFlyCards(false);
  // Until the member's first turn, played by the computers.
  PlayUntil([&] { return m.deal.Phase == DealPhase::Playing && m.deal.SeatToMove == kPlayerSeat; });

  test::ModalAnswers answers;
  for (int second = 0; second < net::kMoveSeconds && answers.said.isEmpty(); ++second) time.clock.Advance(1000);
  ASSERT_EQ(answers.said.size(), 1);
  EXPECT_TRUE(answers.said[0].contains(QText(msg::YourTimeIsUp))) << answers.said[0].toStdString();
  EXPECT_TRUE(answers.said[0].contains(QText(msg::YouLose)));
  EXPECT_FALSE(m.buttons.actionEnabled);
  EXPECT_TRUE(m.buttons.scoreEnabled);
  EXPECT_EQ(ClickHandCard(m, 1), ClickResult::Ignored) << "nothing more is played";

  // The server heard the time-out: the others won, and the club counts it.
  for (int i = 0; i < 500 && !(computers[0]->seat.Finished() && computers[1]->seat.Finished()); ++i) QTest::qWait(5);
  for (auto& computer : computers) EXPECT_EQ(computer->seat.Failure(), "player of seat 3 time is up");
  const std::optional<TourStanding> alla = SettledStandingOf("Alla");
  ASSERT_TRUE(alla);
  EXPECT_EQ(alla->score, -20);
  EXPECT_EQ(alla->kon, 1);
}

TEST_F(TourWindowTest, APlayerWhoLeavesMidGameGivesTheWindowTheWin) {
  SeatTheComputers();
  TakeTheThirdSeat();
  ASSERT_EQ(window.Showing(), Scene::Table);
  Match& m = window.Game();
  window.SetFlyCards(false);
  PlayUntil([&] { return m.deal.Phase == DealPhase::Playing; });

  test::ModalAnswers answers;
  computers[1].reset();  // Vera's program is gone
  for (int i = 0; i < 1000 && answers.said.isEmpty(); ++i) QTest::qWait(5);
  ASSERT_EQ(answers.said.size(), 1);
  EXPECT_TRUE(answers.said[0].contains(QText(msg::Player) + " Vera " + QText(msg::InterruptedTheGame)))
      << answers.said[0].toStdString();
  EXPECT_TRUE(answers.said[0].contains(QText(msg::YouWon)));
  EXPECT_TRUE(m.buttons.scoreEnabled);
  EXPECT_EQ(m.buttons.score, ScoreCaption::ExitToMenu);
  const std::optional<TourStanding> vera = SettledStandingOf("Vera");
  ASSERT_TRUE(vera);
  EXPECT_EQ(vera->score, -20);
  EXPECT_EQ(SettledStandingOf("Alla")->score, 10);
}

}  // namespace
}  // namespace mt
