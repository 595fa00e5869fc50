// A game between machines on the real window: the window hosts from the
// menu, a client in this process joins it over loopback TCP, and they play,
// chat and part as two machines would.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/main_window.h"
#include "app/startup_records.h"
#include "lang/apply_language.h"
#include "presentation/resource_library.h"
#include "netplay/seat_numbers.h"
#include "netplay/tcp_wire.h"
#include "tests/support/installed_clock.h"
#include "tests/support/own_program_folder.h"
#include "tools/match/net_participant.h"

namespace mt {
namespace {

// A port nobody listens on just now.
quint16 FreePort() {
  // Port 0 lets the system pick an unused port; the probe server closes as it leaves scope, so the
  // number it was given is free again for the window to host on.
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// A client machine without a window, on a real socket.
struct ClientMachine : net::WireListener {
  // Members are built in declaration order, so `wire` exists before `machine` takes a reference to
  // it; the wire reports its socket events to this object, which passes them on to the
  // participant.
  explicit ClientMachine(const char* name) : wire(*this), machine(NetParticipant::Role::Client, wire, Named(name)) {}
  // Only the player's name is set; every other option keeps the defaults of a fresh
  // NetPlayOptions.
  static NetPlayOptions Named(const char* name) {
    NetPlayOptions options;
    options.name = name;
    return options;
  }
  // Each socket event is handed to the participant's listener and the participant then takes one
  // step at once, so a message is acted on as it arrives instead of waiting for the test's next
  // round.
  void Connected(int c) override { Pass([&] { machine.Listener().Connected(c); }); }
  void Received(int c, std::string_view bytes) override { Pass([&] { machine.Listener().Received(c, bytes); }); }
  void Disconnected(int c) override { Pass([&] { machine.Listener().Disconnected(c); }); }
  template <typename F>
  void Pass(F f) {
    f();
    machine.Step();
  }
  // Declared before `machine` on purpose: the participant is constructed with a reference to this
  // wire.
  net::TcpClientWire wire;
  NetParticipant machine;
};

class NetWindowTest : public ::testing::Test {
 protected:
  // The window is built first; the body then turns network games on, silences sound, applies the
  // options, shows the start screen and presses Space, so each test begins with the menu showing.
  NetWindowTest() : window(1, 7) {
    InitProgramResources();
    options.general.netGame = true;
    window.SetSoundOn(false);
    window.UseOptions(options);
    window.ShowStartScreen();
    window.show();
    QTest::keyClick(&window, Qt::Key_Space);
  }
  // The language is process-wide, so it is put back to English for whatever test runs next.
  ~NetWindowTest() override { SetLanguage(ENG); }

  // Hosts from the menu as a new player; `client` joins while the waiting
  // dialog is open, and its OK starts the game.
  void HostAGame(ClientMachine& client) {
    // One port is picked up front so the host's port field and the client's connect use the same
    // number.
    const quint16 port = FreePort();
    // The menu click at the end opens modal dialogs whose own event loops block that click; a zero
    // timer queued beforehand runs inside the first dialog's loop, which is how the test gets to
    // fill it in.
    QTimer::singleShot(0, [&client, port] {
      QWidget* welcome = QApplication::activeModalWidget();
      ASSERT_NE(welcome, nullptr);
      welcome->findChild<QLineEdit*>("Edit1")->setText("Anna");
      welcome->findChild<QLineEdit*>("Edit2")->setText("pw");
      welcome->findChild<QLineEdit*>("Edit3")->setText("pw");
      // The fifth line takes the port the window will listen on.
      welcome->findChild<QLineEdit*>("Edit5")->setText(QString::number(port));
      // Queued before Button1 is clicked, so it fires inside the next modal dialog that click
      // opens, which must be the waiting dialog.
      QTimer::singleShot(0, [&client, port] {
        QWidget* wait = QApplication::activeModalWidget();
        ASSERT_NE(wait, nullptr);
        ASSERT_EQ(wait->objectName(), "FormWait");
        client.wire.Connect("127.0.0.1", port, 5000);
        auto* ok = wait->findChild<QAbstractButton*>("Button1");
        // Polls up to 500 times at 10 ms, about five seconds; qWait keeps events flowing so the
        // host can accept the connection and the client's wire can deliver, and OK enables once
        // the client has joined.
        for (int i = 0; i < 500 && !ok->isEnabled(); ++i) QTest::qWait(10);
        EXPECT_TRUE(ok->isEnabled()) << "the client never showed up";
        // OK closes the waiting dialog and starts the game; only then does the blocked menu click
        // below return.
        QTest::mouseClick(ok, Qt::LeftButton);
      });
      QTest::mouseClick(welcome->findChild<QAbstractButton*>("Button1"), Qt::LeftButton);
    });
    // Blocks until both timers above have closed their dialogs; callers then expect the table to
    // be showing.
    QTest::mouseClick(window.Menu().NewPlayerButton(), Qt::LeftButton);
  }

  // Ticks the window and lets the client hear it until `done`.
  template <typename Done>
  void PlayUntil(ClientMachine& client, Done done) {
    // Each round plays the host's seat when it is due, starts a waiting deal, advances the
    // installed clock one deal tick, lets sockets deliver, and steps the client; 5000 rounds bound
    // a game that never reaches `done`.
    Match& m = window.Game();
    for (int guard = 0; guard < 5000 && !done(); ++guard) {
      if (m.deal.SeatToMove == kPlayerSeat) PlayerTurn(m);
      // Only the ToBegin caption is pressed here; other captions of the action button are left for
      // the test to click.
      if (m.buttons.actionEnabled && m.buttons.action == ActionCaption::ToBegin) QTest::mouseClick(window.Button7(), Qt::LeftButton);
      // The installed clock, not real time, drives the deal, so every round is exactly one tick.
      time.clock.Advance(kDealTickMs);
      QCoreApplication::processEvents();
      client.machine.Step();
    }
    ASSERT_TRUE(done());
  }

  // These fields are declared before `window`, so the program folder, the clock and the options
  // exist before the window is built and outlive it.
  test::OwnProgramFolder files;
  test::InstalledClock time;
  Options options;
  TForm1 window;
};

TEST_F(NetWindowTest, TheWindowHostsAGameThatAClientPlaysToItsEnd) {
  ClientMachine client("Boris");
  HostAGame(client);
  ASSERT_EQ(window.Showing(), Scene::Table);
  Match& m = window.Game();
  window.SetFlyCards(false);
  EXPECT_TRUE(m.kind.IsHost());
  // Seat 1 holds the joined client.
  EXPECT_EQ(m.SeatNames[1], "Boris");
  EXPECT_EQ(m.SeatNames[2], "PC") << "the host's computer plays the empty seat";
  EXPECT_TRUE(window.Memo()->isVisible());

  // Chat both ways.
  auto* line = window.findChild<QLineEdit*>("Edit1");
  line->setText("hello");
  QTest::keyClick(line, Qt::Key_Return);
  // The client's listener is expected to be its ClientSession; a reference dynamic_cast throws
  // std::bad_cast if it is not.
  dynamic_cast<net::ClientSession&>(client.machine.Listener()).SendChat("hi Anna");
  // Waits until the host's chat holds both lines, its own and the one from the client.
  PlayUntil(client, [&] { return !window.Chat().Rows().empty() && window.Chat().Rows().size() == 2; });
  // Rows keep arrival order: the host's own line, then the client's.
  EXPECT_EQ(window.Chat().Rows()[0], (ChatRow{1, "hello"}));
  EXPECT_EQ(window.Chat().Rows()[1], (ChatRow{2, "hi Anna"}));
  // The host's line is the first thing the client logged.
  EXPECT_EQ(client.machine.Log().front(), "chat 1: hello");
  // Sending with Return empties the chat line.
  EXPECT_TRUE(line->text().isEmpty());

  // Two deals, the host offering the second.
  PlayUntil(client, [&] { return m.deal.DealOver && client.machine.Game().deal.DealOver; });
  EXPECT_TRUE(m.buttons.actionEnabled);
  QTest::mouseClick(window.Button7(), Qt::LeftButton);
  PlayUntil(client, [&] {
    return m.deal.DealsThisGame == 2 && m.deal.DealOver && client.machine.Game().deal.DealOver;
  });
  // The client lists seats in its own order; each seat's points are compared with the host's total
  // for the same player, found through net::LocalSeat.
  for (int seat = 1; seat <= kSeats; ++seat)
    EXPECT_EQ(client.machine.SeatsInSeatOrder()[seat].points, m.deal.SeatTotals[net::LocalSeat(seat, 1)])
        << "seat " << seat;

  // The host leaves after the game; the client sees its end, not a failure.
  ASSERT_TRUE(m.buttons.scoreEnabled);
  // With the score button enabled after the game, Button8 takes the host back to the menu and ends
  // the connection.
  QTest::mouseClick(window.Button8(), Qt::LeftButton);
  EXPECT_EQ(window.Showing(), Scene::Menu);
  // Polls up to 200 times at 5 ms for the client to notice the connection has ended.
  for (int i = 0; i < 200 && !client.machine.Finished(); ++i) QTest::qWait(5);
  EXPECT_TRUE(client.machine.Finished());
  // An empty failure means the client took the end as the game finishing, not as an error.
  EXPECT_EQ(client.machine.Failure(), "");
}

TEST_F(NetWindowTest, ASeatThatDoesNotComeBackSendsTheHostToTheMenuWithTheMessage) {
  // Held by pointer so the client can be destroyed in mid-game.
  auto client = std::make_unique<ClientMachine>("Boris");
  HostAGame(*client);
  ASSERT_EQ(window.Showing(), Scene::Table);
  window.SetFlyCards(false);
  // Plays until cards are being played, so the missing seat interrupts a running deal.
  PlayUntil(*client, [&] { return window.Game().deal.Phase == DealPhase::Playing; });

  // Destroying the client closes its socket; the host must notice this by itself.
  client.reset();  // the client's machine is gone
  // Polls up to 400 times at 5 ms for the host to mark seat 2 away.
  for (int i = 0; i < 400 && !window.Network()->SeatIsAway(2); ++i) QTest::qWait(5);
  ASSERT_TRUE(window.Network()->SeatIsAway(2));
  EXPECT_EQ(window.Showing(), Scene::Table) << "the seat waits for its player";
  // One tick short of the rejoin wait, the host is still at the table.
  time.clock.Advance(net::kRejoinWaitMs - kDealTickMs);
  EXPECT_EQ(window.Showing(), Scene::Table) << "two minutes to come back";

  // Shared so the string stays alive for the lambda wherever it runs.
  auto message = std::make_shared<QString>();
  // Queued before the final tick because that tick opens a modal message box, whose event loop
  // runs this lambda; rejecting the box lets the tick return.
  QTimer::singleShot(0, [message] {
    if (auto* box = QApplication::activeModalWidget()) {
      // qt_msgbox_label is the QMessageBox's label object name; its text property is the message
      // shown.
      if (QWidget* label = box->findChild<QWidget*>("qt_msgbox_label")) *message = label->property("text").toString();
      qobject_cast<QDialog*>(box)->reject();
    }
  });
  // This tick completes the rejoin wait, which sends the host to the menu with the message.
  time.clock.Advance(kDealTickMs);
  EXPECT_TRUE(message->startsWith("One of player has interrupted game!")) << message->toStdString();
  EXPECT_EQ(window.Showing(), Scene::Menu);
}

// A host that takes the connection but never answers keeps the client
// waiting without complaint; once the connection fails, the notice comes.
TEST_F(NetWindowTest, AClientIsToldThereIsNoGameOnlyWhenItsConnectionFailed) {
  // The server listens but the test never takes its pending connections, so the client connects
  // and hears nothing back.
  QTcpServer silentHost;
  ASSERT_TRUE(silentHost.listen(QHostAddress::LocalHost, 0));
  const quint16 port = silentHost.serverPort();
  auto waiting = std::make_shared<QString>();
  auto notice = std::make_shared<QString>();
  // `silentHost` is captured by reference; it lives until the test ends, which is after the
  // blocking menu click below returns.
  QTimer::singleShot(0, [this, port, &silentHost, waiting, notice] {
    QWidget* welcome = QApplication::activeModalWidget();
    ASSERT_NE(welcome, nullptr);
    welcome->findChild<QLineEdit*>("Edit1")->setText("Boris");
    welcome->findChild<QLineEdit*>("Edit2")->setText("pw");
    welcome->findChild<QLineEdit*>("Edit3")->setText("pw");
    // The second radio button of RadioGroup1 is chosen before Edit4 gets the host's address.
    QTest::mouseClick(welcome->findChild<QGroupBox*>("RadioGroup1")->findChildren<QRadioButton*>()[1], Qt::LeftButton);
    welcome->findChild<QLineEdit*>("Edit4")->setText("127.0.0.1");
    welcome->findChild<QLineEdit*>("Edit5")->setText(QString::number(port));
    QTimer::singleShot(0, [this, &silentHost, waiting, notice] {
      QWidget* wait = QApplication::activeModalWidget();
      ASSERT_NE(wait, nullptr);
      auto* status = wait->findChild<QLabel*>("Label1");
      // 50 ms of real time let the connection be made, then three seconds on the installed clock
      // show the client still only waiting.
      QTest::qWait(50);
      time.clock.Advance(3000);
      *waiting = status->text();
      silentHost.close();  // the connections it held are reset
      // Polls up to 400 times at 5 ms until the window records the failed connection.
      for (int i = 0; i < 400 && !window.Network()->ConnectFailed(); ++i) QTest::qWait(5);
      // One more second on the clock gives the window a tick to show the notice.
      time.clock.Advance(1000);
      *notice = status->text();
      // Button2 closes the waiting dialog, after which the window is back in the menu.
      QTest::mouseClick(wait->findChild<QAbstractButton*>("Button2"), Qt::LeftButton);
    });
    QTest::mouseClick(welcome->findChild<QAbstractButton*>("Button1"), Qt::LeftButton);
  });
  QTest::mouseClick(window.Menu().NewPlayerButton(), Qt::LeftButton);
  EXPECT_EQ(*waiting, "Expectation of game...");
  EXPECT_EQ(*notice, "There are no accessible games");
  EXPECT_EQ(window.Showing(), Scene::Menu);
}

}  // namespace
}  // namespace mt
