// Deals played through the real window with simulated clicks, on a manual
// clock: the tick, the computer's pauses and the flights pass only as the
// test moves the clock, so nothing here waits on the wall clock.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QEnterEvent>
#include <QLabel>
#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QDir>
#include <QImageReader>
#include <array>
#include <memory>

#include "app/main_window.h"
#include "club/account_file.h"
#include "club/http_poster.h"
#include "core/turn.h"
#include "lang/apply_language.h"
#include "opponents/expert_computer.h"
#include "platform/clock.h"
#include "presentation/cards_button.h"
#include "presentation/cursors.h"
#include "presentation/resource_library.h"
#include "presentation/table_painter.h"
#include "records/history.h"
#include "records/player_list.h"
#include "records/standing.h"
#include "util/durable_file.h"
#include <filesystem>
#include "util/balloon_hint.h"
#include "tests/club/club_server_fixture.h"
#include "tests/support/card_text.h"
#include "tests/support/deal_fixture.h"
#include "tools/match/match_play.h"
#include "tests/support/installed_clock.h"
#include "tests/support/own_program_folder.h"
#include "tests/support/table_window.h"

namespace mt {
namespace {

using test::C;
using test::Cards;

using test::InstalledClock;
using test::TableWindow;

// Each test gets a fresh TableWindow built with window size setting 1, the small window, and runs
// on its manual clock; the helpers Position, ClickHand, ClickSlot, TablePixelAt and
// EndTheDealWithASweep come from TableWindow.
class WindowTest : public ::testing::Test, public TableWindow {
 protected:
  WindowTest() : TableWindow(1) {}
};

TEST_F(WindowTest, ALayByClicks) {
  // Position gives the player 7ч as hand card 1 and 9п as card 2, and lays 4п and 3б into table
  // slots 1 and 2, as the later tests on slots 1 to 3 show.
  Position({"7ч", "9п"}, {"4п", "3б"});
  // The empty slot's pixel is sampled before the lay so that the last check proves the picture
  // itself changed.
  const QRgb emptySlot = TablePixelAt(5);
  // A hand click only chooses the card; ChosenHandCard records the hand index (2 for 9п), and
  // nothing moves until a slot is clicked.
  ClickHand(2);
  EXPECT_EQ(window.Game().deal.ChosenHandCard, 2);
  ClickSlot(5);
  const DealState& d = window.Game().deal;
  EXPECT_EQ(d.Table[5], C("9п"));
  // After the lay the move passes to seat 1 and the player's hand count drops from 2 to 1.
  EXPECT_EQ(d.SeatToMove, 1);
  EXPECT_EQ(d.HandCount[kPlayerSeat], 1);
  EXPECT_NE(TablePixelAt(5), emptySlot) << "the card shows on the table";
}

TEST_F(WindowTest, APutIntoThePlaySlotWithoutACaptureIsRefused) {
  // 9п on the play slot takes nothing from 4п and 3б, so the window must leave the table, the hand
  // count of 2 and the seat to move unchanged.
  Position({"7ч", "9п"}, {"4п", "3б"});
  ClickHand(2);
  ClickSlot(kPlaySlot);
  const DealState& d = window.Game().deal;
  EXPECT_TRUE(d.Table[kPlaySlot].IsEmpty());
  EXPECT_EQ(d.HandCount[kPlayerSeat], 2);
  EXPECT_EQ(d.SeatToMove, kPlayerSeat);
}

TEST_F(WindowTest, ACaptureWithMarksAndTake) {
  // A third table card, 2ч in slot 3, is the one that must stay behind after the capture.
  Position({"7ч", "9п"}, {"4п", "3б", "2ч"});
  ClickHand(1);
  ClickSlot(kPlaySlot);
  ASSERT_EQ(window.Game().deal.Table[kPlaySlot], C("7ч"));
  // Slot 1's pixel is read after the play but before the mark, so only the mark can change it.
  const QRgb unmarked = TablePixelAt(1);
  ClickSlot(1);
  EXPECT_NE(TablePixelAt(1), unmarked) << "a marked card is shown inverted";
  // One mark is not yet a complete capture, so Take stays disabled until slot 2 is marked too.
  EXPECT_FALSE(window.Button7()->isEnabled());
  ClickSlot(2);
  EXPECT_TRUE(window.Button7()->isEnabled());
  EXPECT_EQ(window.Button7()->text(), "Take");
  QTest::mouseClick(window.Button7(), Qt::LeftButton);
  const DealState& d = window.Game().deal;
  // Three captured cards are the played 7ч plus the two marked cards, and the unmarked 2ч keeps
  // slot 3.
  EXPECT_EQ(d.CapturedCards[kPlayerSeat], 3);
  EXPECT_TRUE(d.Table[1].IsEmpty());
  EXPECT_EQ(d.Table[3], C("2ч"));
  EXPECT_EQ(d.SeatToMove, 1);
}

TEST_F(WindowTest, TheEndOfADealAndTheNextOne) {
  // The deal number is read before the sweep so that the next deal can be checked as exactly one
  // higher.
  Match& m = window.Game();
  const int dealNumber = m.deal.DealNumber;
  EndTheDealWithASweep();
  EXPECT_EQ(window.Button7()->text(), "Next game");
  EXPECT_TRUE(window.Button7()->isEnabled());
  EXPECT_EQ(window.Button8()->text(), "Exit to menu");
  EXPECT_TRUE(window.Button8()->isEnabled());
  // "Next game" starts deal number + 1 as the second deal of the same game, and button 7 goes back
  // to waiting for "To Begin".
  QTest::mouseClick(window.Button7(), Qt::LeftButton);
  EXPECT_FALSE(m.deal.DealOver);
  EXPECT_EQ(m.deal.DealNumber, dealNumber + 1);
  EXPECT_EQ(m.deal.DealsThisGame, 2);
  EXPECT_EQ(window.Button7()->text(), "To Begin");
}

// "Exit to menu" after a deal leaves the table for the main menu.
TEST_F(WindowTest, ExitToMenuAfterADealReturnsToTheMenu) {
  // Leaving also stops the running game, and the Quit action is disabled once the menu shows.
  Match& m = window.Game();
  EndTheDealWithASweep();
  ASSERT_TRUE(m.deal.DealOver);
  QTest::mouseClick(window.Button8(), Qt::LeftButton);
  EXPECT_EQ(window.Showing(), Scene::Menu);
  EXPECT_FALSE(m.deal.GameRunning);
  EXPECT_FALSE(window.Button8()->isVisible()) << "the table's controls are hidden";
  EXPECT_FALSE(window.Table()->isVisible());
  EXPECT_TRUE(window.Menu().NewPlayerButton()->isVisible());
  EXPECT_FALSE(window.findChild<QAction*>("Quit")->isEnabled()) << "nothing to quit in the menu";
}

// The normal end stores the player in the club and writes the game into the
// history; within a cycle no top-ten place is taken.
TEST_F(WindowTest, TheEndOfAGameIsStoredAndWrittenIntoTheHistory) {
  Match& m = window.Game();
  EndTheDealWithASweep();
  // The balance is read before leaving, because the stored score base and the history's result
  // must both equal it.
  const int balance = m.deal.Balance;
  QTest::mouseClick(window.Button8(), Qt::LeftButton);
  // The local player list is read back from the fixture's folder, capped at kMostPlayerListBytes,
  // and must parse without fault.
  const std::optional<std::string> list = ReadWholeFile(files_.Path(kLocalPlayerListName), kMostPlayerListBytes);
  ASSERT_TRUE(list);
  const ParsedPlayerList parsed = ParsePlayerList(*list);
  ASSERT_FALSE(parsed.fault);
  const LoadedPlayer stored = PlayerFromMemberLine(parsed.list.members[0]);
  // Only the first four characters are compared, so anything stored after the name does not affect
  // the check.
  EXPECT_EQ(stored.name.substr(0, 4), "Mr.X");
  EXPECT_EQ(stored.dealNumber, 1);
  EXPECT_EQ(stored.scoreBase, balance);
  // The history file lies in the place derived from the fixture folder and the list name; game 1
  // of it must hold exactly one row.
  const std::optional<std::vector<HistoryRow>> rows =
      ReadHistoryRows(HistoryFilePath(HistoryPlaceIn(files_.Path(""), kLocalPlayerListName), 1));
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ((*rows)[0].player, "Mr.X");
  EXPECT_EQ((*rows)[0].games, "1");
  EXPECT_EQ((*rows)[0].result, std::to_string(balance));
}

// The deal that completes a cycle of twenty ranks the score in the top ten
// and opens the end-of-game window; the stored score starts again at 0.
TEST_F(WindowTest, TheTwentiethDealEndsTheCycleWithTheEndOfGameWindow) {
  const std::string list = files_.Path(kLocalPlayerListName);
  // Vera is stored at index 0 and read back as member 1; the 19 in her line leads to deal number
  // 20 after one sweep, as the assert below checks.
  ASSERT_TRUE(StorePlayerInFile(list, 0, ComposeMemberLine("Vera", 2, 19, 500, PasswordCode("v")), false, false).ok);
  const std::optional<LoadedPlayer> vera = LoadPlayer(list, 1, {});
  ASSERT_TRUE(vera);
  window.StartGame(1, *vera);
  EndTheDealWithASweep();
  ASSERT_EQ(window.Game().deal.DealNumber, 20);
  const int score = window.Game().deal.Score;
  QStringList shown;
  // A real 1 ms timer polls for a modal dialog, records its object name and accepts it, so each
  // dialog opened by the exit click closes in turn and the order of names can be checked.
  QTimer closer;
  closer.setInterval(1);
  QObject::connect(&closer, &QTimer::timeout, [&shown] {
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      shown << modal->objectName();
      modal->accept();
    }
  });
  closer.start();
  QTest::mouseClick(window.Button8(), Qt::LeftButton);
  EXPECT_EQ(shown, (QStringList{"FormEndGame", "FormServerWrite"})) << "then the cycle's score for the world table";
  const ParsedPlayerList after = ParsePlayerList(ReadWholeFile(list, kMostPlayerListBytes).value_or(""));
  ASSERT_FALSE(after.fault);
  // After the cycle, member 0's score base is 0 while the cycle's score has moved into the top
  // ten.
  EXPECT_EQ(PlayerFromMemberLine(after.list.members[0]).scoreBase, 0) << "a new cycle begins";
  EXPECT_EQ(after.list.topTen[0].substr(0, 4), "Vera") << "the best score of the sample list";
  EXPECT_NE(after.list.topTen[0].find(std::to_string(score)), std::string::npos);
}

// A club member playing for the club's rating: the club list's account row
// opens the account window, the club charges the game, two deals are played,
// and the club settles the game, whose rating the history keeps.
TEST_F(WindowTest, AClubGameIsChargedPlayedAndSettledByTheClub) {
  // An in-process club server answers over HTTP; the account is created there and the saved
  // account file with the enciphered password lies in the server's folder.
  test::InProcessClubServer club;
  HttpClubPoster poster(club.Address());
  ASSERT_EQ(CreateAccount(poster, test::NewMember("Gleb")), CreateAnswer::Created);
  const std::string accountFile = (club.Folder() / kAccountFileName).string();
  ASSERT_TRUE(SaveAccountFile(accountFile, {"Gleb", EncipherPassword("secret1")}));
  window.SetClubPlaces(club.Address(), accountFile);
  window.ReturnToMenu();
  window.LogInSavedAccount();
  // The saved-account login is waited for up to 5000 ms, until the window is logged in and holds
  // the club's results.
  ASSERT_TRUE(QTest::qWaitFor([&] { return LoggedIn(window.Club()) && window.Club().results; }, 5000));
  // Laying the menu out again puts the account's row on member button 5.
  window.LayoutMenu();
  ASSERT_TRUE(window.Menu().MemberButton(5)->text().startsWith("Gleb")) << "the last row is the account's";

  // The account window: "Play global rating" ticked, then closed; then
  // whatever the end of the game shows.
  QStringList shown;
  // Every 1 ms any modal dialog is named, its CheckBox2 is ticked if it is not ticked yet, and it
  // is accepted; dialogs without that box are only accepted.
  QTimer answers;
  answers.setInterval(1);
  QObject::connect(&answers, &QTimer::timeout, [&shown] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!modal) return;
    shown << modal->objectName();
    if (auto* rating = modal->findChild<QAbstractButton*>("CheckBox2"); rating && !rating->isChecked())
      rating->click();
    modal->accept();
  });
  answers.start();
  QTest::mouseClick(window.Menu().MemberButton(5), Qt::LeftButton);
  ASSERT_EQ(window.Showing(), Scene::Table);
  EXPECT_EQ(shown, QStringList{"FAcc1"});
  EXPECT_EQ(window.Club().state, AccountState::RatingGame);
  // The server's kon for Gleb already reads 2 once the table shows, before any deal is played.
  EXPECT_EQ(club.Store().Results("Gleb")->kon, 2) << "charged before the first deal";

  EndTheDealWithASweep();
  // With button 8 disabled after the first deal, the club game cannot be left before its second
  // deal.
  ASSERT_TRUE(window.Button7()->isEnabled()) << "a club game is two deals";
  EXPECT_FALSE(window.Button8()->isEnabled());
  QTest::mouseClick(window.Button7(), Qt::LeftButton);
  EndTheDealWithASweep();
  ASSERT_TRUE(window.Button8()->isEnabled());
  const int balance = window.Game().deal.Balance;
  EXPECT_EQ(window.Game().deal.DealsThisGame, 2);
  QTest::mouseClick(window.Button8(), Qt::LeftButton);

  EXPECT_EQ(window.Showing(), Scene::Menu);
  EXPECT_EQ(window.Club().state, AccountState::LoggedIn) << "every club game needs the rating ticked again";
  const std::optional<club::GameResults> settled = club.Store().Results("Gleb");
  ASSERT_TRUE(settled);
  EXPECT_EQ(settled->kon, 2);
  EXPECT_EQ(settled->konl, 2);
  EXPECT_EQ(settled->score, balance);
  // The settled rating is 2/20 plus half the balance; for a balance of 10 that is 0.1 + 5 = 5.1.
  EXPECT_NEAR(settled->rating, 2.0 / 20 + balance / 2.0, 1e-6);
  ASSERT_TRUE(window.Club().results);
  EXPECT_NEAR(window.Club().results->rating, settled->rating, 1e-6);
  const std::optional<std::vector<HistoryRow>> rows =
      ReadHistoryRows(HistoryFilePath(HistoryPlaceIn(files_.Path(""), kLocalPlayerListName), 1));
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ((*rows)[0].player, "Gleb");
  EXPECT_EQ((*rows)[0].result, std::to_string(balance));
  const ParsedPlayerList list =
      ParsePlayerList(ReadWholeFile(files_.Path(kLocalPlayerListName), kMostPlayerListBytes).value_or(""));
  ASSERT_FALSE(list.fault);
  // The local history still gets the club game's row, but member 0 of the local list stays empty.
  EXPECT_TRUE(IsEmptyMemberLine(list.list.members[0])) << "the club keeps a club game's standing, not the list";
}

// With "Save games as GIFs" on a deal is recorded on its own ground from its
// first picture to its scoring and written into "GIFGame" when it ends.
TEST_F(WindowTest, ADealIsRecordedAsAGifFile) {
  // GIF saving is switched on with a 300 ms delay before the game starts, because recording starts
  // with the game.
  Options recorded;
  recorded.gif.saveGames = true;
  recorded.gif.delayMs = 300;
  window.UseOptions(recorded);
  window.StartGame("Mr.X");
  ASSERT_TRUE(window.Recording().Recording());
  // A pixel two in from the table's corner must equal the GIFBackGr picture, scaled to the window,
  // at the same window point.
  EXPECT_EQ(window.Table()->Picture().pixel(2, 2),
            ProgramPicture("GIFBackGr").scaled(window.size()).pixel(window.Layout().table.topLeft() + QPoint(2, 2)))
      << "the table stands on the recording's ground";
  // The manual clock moves a second forward before the deal is swept to its end.
  time.clock.Advance(1000);
  EndTheDealWithASweep();
  EXPECT_FALSE(window.Recording().Recording());
  const QStringList files = QDir(QString::fromStdString(files_.Path("GIFGame"))).entryList({"*.gif"});
  ASSERT_EQ(files.size(), 1);
  QImageReader reader(QString::fromStdString(files_.Path("GIFGame")) + "/" + files[0]);
  // Exactly one GIF must appear, 760 x 500, with at least two frames; the first frame's delay is
  // read after reading it.
  EXPECT_EQ(reader.size(), QSize(760, 500));
  EXPECT_GE(reader.imageCount(), 2);
  ASSERT_FALSE(reader.read().isNull());
  EXPECT_EQ(reader.nextImageDelay(), 300) << "the first frame stays as the options say";
  EXPECT_NE(window.Table()->Picture().pixel(2, 2),
            ProgramPicture("GIFBackGr").scaled(window.size()).pixel(window.Layout().table.topLeft() + QPoint(2, 2)))
      << "the usual ground comes back";
}

// Answers the next question; `question`, when given, receives its text.
void AnswerTheQuestion(QMessageBox::StandardButton button, QString* question = nullptr) {
  QTimer::singleShot(0, [button, question] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if (question) *question = box->text();
    box->button(button)->click();
  });
}

TEST_F(WindowTest, ExitToMenuFromThePopupAsksFirst) {
  // One card in the hand and one on the table is enough for a running deal to abandon.
  Position({"7ч"}, {"4п"});
  Match& m = window.Game();
  QAction* quit = window.findChild<QAction*>("Quit");
  ASSERT_NE(quit, nullptr);
  QString question;
  // Answering No must leave hand, phase and scene untouched; the question's text is captured to
  // check its two lines.
  AnswerTheQuestion(QMessageBox::No, &question);
  quit->trigger();
  EXPECT_EQ(question, QText(msg::YouWantToLeaveInThe) + "\n" + QText(msg::AllDatasForWantOfIt))
      << "two lines, the second without a leading blank";
  EXPECT_EQ(m.deal.HandCount[kPlayerSeat], 1) << "the game goes on";
  EXPECT_EQ(m.deal.Phase, DealPhase::Playing);
  EXPECT_EQ(window.Showing(), Scene::Table);
  // Yes leaves the game at once, and an abandoned game must not create the "History" folder in the
  // fixture's folder.
  AnswerTheQuestion(QMessageBox::Yes);
  quit->trigger();
  EXPECT_EQ(window.Showing(), Scene::Menu);
  EXPECT_FALSE(m.deal.GameRunning);
  EXPECT_FALSE(std::filesystem::exists(files_.Path("History"))) << "an abandoned game leaves no history";
}

// Abandoning costs a member his place in the club.
TEST_F(WindowTest, AMemberWhoAbandonsLeavesTheClub) {
  const std::string list = files_.Path(kLocalPlayerListName);
  // Anna is stored at index 0 and loaded as member 1 before her game starts.
  ASSERT_TRUE(StorePlayerInFile(list, 0, ComposeMemberLine("Anna", 1, 5, 9, PasswordCode("x")), false, false).ok);
  // The file's whole text is kept so the last check can also prove the file was rewritten.
  const std::string before = ReadWholeFile(list, kMostPlayerListBytes).value_or("");
  const std::optional<LoadedPlayer> anna = LoadPlayer(list, 1, {});
  ASSERT_TRUE(anna);
  window.StartGame(1, *anna);
  AnswerTheQuestion(QMessageBox::Yes);
  window.findChild<QAction*>("Quit")->trigger();
  const ParsedPlayerList after = ParsePlayerList(ReadWholeFile(list, kMostPlayerListBytes).value_or(""));
  ASSERT_FALSE(after.fault);
  EXPECT_TRUE(IsEmptyMemberLine(after.list.members[0]));
  EXPECT_NE(ReadWholeFile(list, kMostPlayerListBytes).value_or(""), before);
}

TEST_F(WindowTest, ABlockedDealShowsNoMove) {
  // Дп in the hand against eight hearts from 2 to 9 is the position this test treats as blocked.
  Position({"Дп"}, {"2ч", "3ч", "4ч", "5ч", "6ч", "7ч", "8ч", "9ч"});
  // A single tick must end the deal and mark it finished, with no seat left to move.
  Tick(window.Game());
  EXPECT_TRUE(window.Game().deal.DealOver);
  EXPECT_EQ(window.Game().deal.SeatToMove, kDealFinished);
  // The player's plate turns red with "No move".
  const QImage& plate = window.Plate(kPlayerSeat)->Picture();
  // The plate is sampled ten pixels in at half its height, and red must be more than twice green.
  const QColor middle = plate.pixelColor(10, plate.height() / 2);
  EXPECT_GT(middle.red(), 2 * middle.green()) << "a red plate";
}

TEST_F(WindowTest, ClosingDuringAGameAsksFirst) {
  // Answering No makes close() refuse and the window stay visible; Yes lets it close.
  AnswerTheQuestion(QMessageBox::No);
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  AnswerTheQuestion(QMessageBox::Yes);
  EXPECT_TRUE(window.close());
}

TEST_F(WindowTest, CardsFlyAndLandWithoutLeavingTraces) {
  // With flying cards on, every lay and capture animates on the manual clock before the deal state
  // is checked.
  window.SetFlyCards(true);
  Position({"7ч", "9п"}, {"4п", "3б"});
  ClickHand(2);
  ClickSlot(6);
  // The move is handed straight back to the player so the capture can follow the lay without the
  // computers moving.
  window.Game().deal.SeatToMove = kPlayerSeat;  // the opponents pass for this test
  ClickHand(1);
  ClickSlot(kPlaySlot);
  ClickSlot(1);
  ClickSlot(2);
  QTest::mouseClick(window.Button7(), Qt::LeftButton);
  const DealState& d = window.Game().deal;
  EXPECT_EQ(d.Table[6], C("9п"));
  EXPECT_EQ(d.CapturedCards[kPlayerSeat], 3);
  EXPECT_GT(time.clock.NowMs(), 0) << "the flights took their time";
  // Once landed, the window shows its own pictures again, not a flight frame.
  EXPECT_FALSE(FlightShowing());
  // The grabbed window is compared with each slot's own table picture: slot 1 emptied by the
  // capture and slot 6 filled by the lay.
  const QImage shown = window.grab().toImage();
  for (const int slot : {1, 6}) {
    EXPECT_EQ(shown.pixel(window.Layout().table.topLeft() + SlotCentre(slot)), TablePixelAt(slot))
        << "slot " << slot << " on the screen as in the table's picture";
  }
}

TEST_F(WindowTest, AComputerCaptureWaitsTwoSecondsOnTheClock) {
  // Seat 1 gets 7ч and the move against 4п and 3б while the player holds only Дп.
  Position({"Дп"}, {"4п", "3б"});
  Match& m = window.Game();
  m.deal.SeatToMove = 1;
  test::SetHand(m.deal, 1, Cards({"7ч"}));
  const std::int64_t start = time.clock.NowMs();
  // One tick triggers the computer; the clock ends kComputerPauseMs beyond that tick, so the pause
  // itself moves the manual clock during the tick.
  time.clock.Advance(kDealTickMs);
  EXPECT_EQ(m.deal.CapturedCards[1], 3);
  EXPECT_EQ(time.clock.NowMs() - start, kDealTickMs + kComputerPauseMs);
}

TEST_F(WindowTest, AWholeDealRunsOnTheTickWithFlightsAndPauses) {
  // The computer's pause and the flights wait on the clock while the tick
  // keeps firing: the deal must still run to its end, move by move.
  window.SetFlyCards(true);
  Match& m = window.Game();
  QTest::mouseClick(window.Button7(), Qt::LeftButton);  // "To Begin"
  // Up to 2000 ticks, with PlayerTurn playing for the player whenever it is the player's move and
  // the match is not busy, so the loop ends with the deal.
  for (int i = 0; i < 2000 && !m.deal.DealOver; ++i) {
    if (m.deal.SeatToMove == kPlayerSeat && !m.busy) PlayerTurn(m);
    time.clock.Advance(kDealTickMs);
  }
  EXPECT_TRUE(m.deal.DealOver);
  // NextCard one past kDeckSize means the whole deck was dealt.
  EXPECT_EQ(m.deal.NextCard, kDeckSize + 1);
  const int cards = m.deal.CapturedCards[1] + m.deal.CapturedCards[2] + m.deal.CapturedCards[3];
  const int left = m.deal.HandCount[1] + m.deal.HandCount[2] + m.deal.HandCount[3];
  int onTable = 0;
  for (int slot = 1; slot <= kPlaySlot; ++slot) onTable += !m.deal.Table[slot].IsEmpty();
  // No card may be lost or doubled: captured cards, cards still in hands and occupied slots 1 to
  // kPlaySlot must add up to the deck.
  EXPECT_EQ(cards + left + onTable, kDeckSize);
  EXPECT_FALSE(FlightShowing());
}

TEST_F(WindowTest, EachComputerSeatPlaysAtTheStrengthOfTheOptions) {
  // C and E here are local strength constants; the four cases cover every pairing for seats 1 and
  // 2.
  constexpr ComputerStrength C = ComputerStrength::Classic, E = ComputerStrength::Expert;
  const std::array<ComputerStrength, 2> cases[] = {{C, C}, {E, C}, {C, E}, {E, E}};
  for (const auto& strengths : cases) {
    Options options;
    options.cards.computerStrengths = strengths;
    window.UseOptions(options);
    window.StartGame("Mr.X");
    const Match& m = window.Game();
    for (int seat = 1; seat <= 2; ++seat) {
      SCOPED_TRACE(seat);
      ASSERT_EQ(m.ControlOf(seat), SeatControl::Computer);
      // Only an expert seat's computer casts to ExpertComputer, so the cast tells which strength
      // each seat got.
      const bool expert = dynamic_cast<ExpertComputer*>(m.seats[seat].computer) != nullptr;
      // Seat 1 follows strengths[0] and seat 2 strengths[1].
      EXPECT_EQ(expert, strengths[static_cast<std::size_t>(seat - 1)] == E);
      EXPECT_NE(m.seats[seat].computer, nullptr);
    }
  }
}

TEST_F(WindowTest, SwitchingTheLanguageRelabelsTheTable) {
  // Switching to RUS must relabel the title and both table buttons at once, and switching back
  // restores "To Begin".
  SetLanguage(RUS);
  EXPECT_EQ(window.windowTitle(), QText(TextIn(word::ProductTitle, RUS)));
  EXPECT_EQ(window.Button7()->text(), QText(TextIn(msg::ToBegin, RUS)));
  EXPECT_EQ(window.Button8()->text(), QText(TextIn(msg::ExitToMenu, RUS)));
  SetLanguage(ENG);
  EXPECT_EQ(window.Button7()->text(), "To Begin");
}

// The first and last columns where a caption leaves ink on a button.
struct InkColumns {
  int first = -1, last = -1;
};

// Draws the button without a caption and then with it, and scans column by column; the first
// differing pixel in a column counts that column as inked and moves to the next. For ink in
// columns 30 to 70 only it returns {30, 70}; a caption that draws nothing gives {-1, -1}. The
// button keeps the caption afterwards.
InkColumns CaptionInk(TZorCardsButton& button, const QString& caption) {
  button.setText(QString());
  const QImage plain = button.Picture();
  button.setText(caption);
  const QImage captioned = button.Picture();
  InkColumns ink;
  for (int x = 0; x < plain.width(); ++x) {
    for (int y = 0; y < plain.height(); ++y) {
      if (plain.pixel(x, y) == captioned.pixel(x, y)) continue;
      if (ink.first < 0) ink.first = x;
      ink.last = x;
      break;
    }
  }
  return ink;
}

// At the small window every language's captions of the table's buttons keep
// clear of the buttons' rounded ends, in a font no larger than the button's.
TEST_F(WindowTest, EveryCaptionFitsTheTableButtons) {
  // The ink must stay two pixels clear of each rounded end, whose width q comes from
  // ButtonGeometryFor; with a 100-pixel button and ends of 10, ink may fill columns 12 to 87.
  const int clearance = 2;
  const Message captions[] = {msg::ToBegin, msg::Take, msg::NextGame, msg::Score, msg::ExitToMenu};
  // Both table buttons are checked with every caption they can show in every language.
  for (QAbstractButton* control : {window.Button7(), window.Button8()}) {
    auto* button = qobject_cast<TZorCardsButton*>(control);
    ASSERT_NE(button, nullptr);
    const int ends = ButtonGeometryFor(button->height(), button->Nata()).q;
    const int buttonPixels = QFontInfo(button->font()).pixelSize();
    for (int lang = 0; lang < kLanguages; ++lang) {
      for (const Message caption : captions) {
        const QString text = QText(TextIn(caption, lang));
        SCOPED_TRACE(std::string(LanguageCode(lang)) + " " + text.toStdString());
        const InkColumns ink = CaptionInk(*button, text);
        ASSERT_GE(ink.first, 0) << "the caption is drawn";
        EXPECT_GE(ink.first, ends + clearance);
        EXPECT_LE(ink.last, button->width() - 1 - ends - clearance);
        EXPECT_LE(QFontInfo(button->CaptionFont()).pixelSize(), buttonPixels);
      }
    }
  }
  // CaptionInk leaves the last caption on each button; ButtonsChanged is called once the loop
  // ends.
  window.ButtonsChanged();
}

TEST_F(WindowTest, ClickEffectsPlayThenTheClickActs) {
  // Both click effects are switched on, so each click first plays its ripple on the manual clock
  // and only then acts.
  window.SetClickEffects(true, true);
  Position({"7ч", "9п"}, {"4п", "3б"});
  const std::int64_t start = time.clock.NowMs();
  ClickHand(2);
  ClickSlot(5);
  EXPECT_EQ(window.Game().deal.Table[5], C("9п"));
  EXPECT_GT(time.clock.NowMs(), start) << "the ripples played";
  EXPECT_FALSE(FlightShowing()) << "no ripple left on the window";
  const QImage shown = window.grab().toImage();
  // The screen at slot 5 must equal the table's own picture, so no ripple frame remains there.
  EXPECT_EQ(shown.pixel(window.Layout().table.topLeft() + SlotCentre(5)), TablePixelAt(5));
}

TEST_F(WindowTest, TheCursorPointsWhereAClickWouldAct) {
  Position({"7ч", "9п"}, {"4п", "3б"});
  QWidget* hand = window.Hand(kPlayerSeat);
  // The hand and arrow cursors are told apart by their hot spots, so the assert requires them to
  // differ.
  const QPoint handHotSpot = ProgramCursor(CursorKind::kHand).hotSpot();
  const QPoint arrowHotSpot = ProgramCursor(CursorKind::kArrow).hotSpot();
  ASSERT_NE(handHotSpot, arrowHotSpot);
  // SpreadCards gives the first card's left edge for two cards across the hand's width; ten pixels
  // to its right lies on that card.
  const int cardX = SpreadCards(window.Layout().hands[kPlayerSeat].width(), 2, window.Pictures().Cell().width)[0];
  QTest::mouseMove(hand, QPoint(cardX + 10, 40));
  EXPECT_EQ(hand->cursor().hotSpot(), handHotSpot) << "a card that may be chosen";
  const QImage first = hand->cursor().pixmap().toImage();
  // The cursor's picture changes once the manual clock has moved 100 ms and the mouse moves again.
  time.clock.Advance(100);
  QTest::mouseMove(hand, QPoint(cardX + 12, 41));
  EXPECT_NE(hand->cursor().pixmap().toImage(), first) << "the hand is animated";
  QTest::mouseMove(hand, QPoint(2, 2));
  EXPECT_EQ(hand->cursor().hotSpot(), arrowHotSpot) << "beside the cards";

  ClickHand(1);
  // With a card chosen, the free slot 5 shows the hand cursor and the occupied slot 1 shows the
  // arrow.
  QTest::mouseMove(window.Table(), SlotCentre(5));
  EXPECT_EQ(window.Table()->cursor().hotSpot(), handHotSpot) << "a free slot for the chosen card";
  QTest::mouseMove(window.Table(), SlotCentre(1));
  EXPECT_EQ(window.Table()->cursor().hotSpot(), arrowHotSpot) << "a card that cannot be marked now";
}

TEST_F(WindowTest, ThePopupsSpeedItemChangesTheFlightSpeed) {
  Options options;
  // The test's own options object is handed to the window, and the check reads that same object
  // after the dialog closes.
  window.UseOptions(options);
  QAction* speed = window.findChild<QAction*>("MSpeed");
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(speed->text(), "Speed");
  // The dialog is answered from the queue: End moves TrackBar1 to its end, then Escape closes the
  // dialog, and the speed of 6 must still be kept.
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog->findChild<QWidget*>("TrackBar1"), Qt::Key_End);
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  speed->trigger();
  EXPECT_EQ(options.general.flightSpeed, 6) << "the speed the window set is kept";
}

TEST_F(WindowTest, GeneralScoreShowsTheStandingOfTheGame) {
  Options options;
  window.UseOptions(options);
  EndTheDealWithASweep();
  const DealState& deal = window.Game().deal;
  QStringList shown;
  // The queued lambda reads the dialog's title and four labels in order, giving five strings, then
  // closes it with Escape.
  QTimer::singleShot(0, [&shown] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    shown << dialog->windowTitle();
    for (const char* name : {"Label1b", "Label2b", "Label5b", "Label7b"})
      shown << dialog->findChild<QLabel*>(name)->text();
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  window.findChild<QAction*>("GenCount")->trigger();
  ASSERT_EQ(shown.size(), 5);
  EXPECT_TRUE(shown[0].endsWith("Mr.X"));
  EXPECT_EQ(shown[1], QString::number(deal.DealNumber));
  EXPECT_EQ(shown[2], QString::number(CyclePosition(deal.DealNumber)));
  EXPECT_EQ(shown[3], QString::number(deal.ScoreBase + deal.Balance));
  // The rating label is compared after trimming both sides with the text ShortRatingText makes at
  // width 6 from the current deal's balance and number.
  EXPECT_EQ(shown[4].trimmed(), QString::fromStdString(ShortRatingText(6, CurrentRating(0, 0.0, deal.Balance, deal.DealNumber))).trimmed());
}

TEST_F(WindowTest, TheDealCounterTellsTheDealsInABalloon) {
  QWidget* counter = window.findChild<QWidget*>("ImageKon");
  // The enter event carries the same point as local, window and screen position; entering shows a
  // balloon hint and leaving removes it.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(counter, &enter);
  QWidget* balloon = CurrentBalloonHint();
  ASSERT_NE(balloon, nullptr);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(counter, &leave);
  EXPECT_EQ(CurrentBalloonHint(), nullptr);

  // A network client shows none.
  window.Game().kind = test::Network(2);
  QApplication::sendEvent(counter, &enter);
  EXPECT_EQ(CurrentBalloonHint(), nullptr);
}

TEST_F(WindowTest, TheChatBoxOnlyInGamesWithPeople) {
  EXPECT_FALSE(window.Memo()->isVisible());
  // Making the match a hosted net game and preparing the table again shows the chat box at the
  // layout's memo rectangle with its edit and send controls.
  window.Game().kind.NetGame = true;
  window.Game().kind.Role = NetRole::Host;
  window.PrepareTable(true);
  EXPECT_TRUE(window.Memo()->isVisible());
  EXPECT_EQ(window.Memo()->geometry(), window.Layout().memo);
  EXPECT_TRUE(window.findChild<QWidget*>("Edit1")->isVisible());
  EXPECT_TRUE(window.findChild<QWidget*>("BitBtn1")->isVisible());
}

TEST_F(WindowTest, ComputerMovesComeFromTheTick) {
  Match& m = window.Game();
  // Seat 1 moves first, and the seats follow in turn 1, 2, then the player.
  ASSERT_EQ(m.deal.FirstSeat, 1);
  QTest::mouseClick(window.Button7(), Qt::LeftButton);  // "To Begin"
  ASSERT_EQ(m.deal.Phase, DealPhase::Playing);
  // One millisecond short of the tick seat 1 still holds 4 cards; the last millisecond lets it
  // play.
  time.clock.Advance(kDealTickMs - 1);
  EXPECT_EQ(m.deal.HandCount[1], 4) << "no tick yet";
  time.clock.Advance(1);
  EXPECT_EQ(m.deal.HandCount[1], 3);
  EXPECT_EQ(m.deal.SeatToMove, 2);
  // Seat 2 plays only after its pause plus another tick, and then the move is the player's.
  time.clock.Advance(kComputerPauseMs + kDealTickMs);
  EXPECT_EQ(m.deal.HandCount[2], 3);
  EXPECT_EQ(m.deal.SeatToMove, kPlayerSeat);
}

// The clicks find their slots and cards at every window size.
class SizedWindowTest : public ::testing::TestWithParam<int>, public TableWindow {
 protected:
  SizedWindowTest() : TableWindow(GetParam()) {}
};

TEST_P(SizedWindowTest, ALayAndACaptureByClicks) {
  // The player holds 7ч, 9п and Дп; the table holds 4п, 3б and 2ч in slots 1 to 3.
  Position({"7ч", "9п", "Дп"}, {"4п", "3б", "2ч"});
  // Between two slots of the top row nothing is hit.
  const QRect& first = window.Layout().slotCells[1];
  ClickHand(2);
  // The click lands three pixels right of slot 1's cell, in the gap, so the hand count must stay
  // 3.
  QTest::mouseClick(window.Table(), Qt::LeftButton, {}, QPoint(first.right() + 3, first.top() + 3));
  EXPECT_EQ(window.Game().deal.HandCount[kPlayerSeat], 3) << "a click beside the cards lays nothing";
  const QRgb emptySlot = TablePixelAt(5);
  ClickSlot(5);
  EXPECT_EQ(window.Game().deal.Table[5], C("9п"));
  EXPECT_NE(TablePixelAt(5), emptySlot) << "the card shows where it was laid";

  // The move is handed back to the player so the capture follows the lay without the computers
  // moving.
  window.Game().deal.SeatToMove = kPlayerSeat;  // the opponents pass for this test
  ClickHand(1);
  ClickSlot(kPlaySlot);
  ASSERT_EQ(window.Game().deal.Table[kPlaySlot], C("7ч"));
  const QRgb unmarked = TablePixelAt(2);
  ClickSlot(1);
  ClickSlot(2);
  // Slot 2 is checked because it was marked last, against its pixel sampled before the marks.
  EXPECT_NE(TablePixelAt(2), unmarked) << "the marked card shows inverted";
  ASSERT_TRUE(window.Button7()->isEnabled());
  QTest::mouseClick(window.Button7(), Qt::LeftButton);
  EXPECT_EQ(window.Game().deal.CapturedCards[kPlayerSeat], 3);
  EXPECT_EQ(window.Game().deal.Table[3], C("2ч"));
}

// Each setting from 1 to 5 runs as its own test.
INSTANTIATE_TEST_SUITE_P(Sizes, SizedWindowTest, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
}  // namespace mt
