// A deal played through the real window with simulated clicks.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "lang/apply_language.h"
#include "core/turn.h"
#include "platform/fonts.h"
#include "presentation/flights.h"
#include "tools/match/match_play.h"
#include "presentation/resource_library.h"
#include "tests/support/card_text.h"
#include "tests/support/deal_fixture.h"

namespace mt {
namespace {

using test::C;
using test::Cards;

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    InitProgramResources();
    window.SetComputerPause(0);
    window.SetSoundOn(false);
    window.SetFlyCards(false);
    window.show();
    window.StartGame("Mr.X");
  }

  // The deal in play with seat 3 to move, and the given cards.
  void Position(std::initializer_list<std::string_view> hand, std::initializer_list<std::string_view> table) {
    Match& m = window.Game();
    if (m.deal.Phase == 1) {
      m.buttons.actionEnabled = true;
      QTest::mouseClick(window.Button7(), Qt::LeftButton);
    }
    for (int seat = 1; seat <= kSeats; ++seat) ClearHand(m.deal, seat);
    test::SetHand(m.deal, 3, Cards(hand));
    test::SetHand(m.deal, 1, Cards({"2п"}));
    test::SetTable(m.deal, Cards(table));
    m.deal.SeatToMove = 3;
    m.deal.ChosenHandCard = 0;
    for (int seat = 1; seat <= kSeats; ++seat) window.RepaintHand(seat);
    window.RepaintTable();
  }

  void ClickHand(int slot, Qt::MouseButton button = Qt::LeftButton) {
    const int cardWidth = window.Pictures().Cell().width;
    const auto x = SpreadCards(window.Layout().hands[3].width(), window.Game().deal.HandCount[3], cardWidth);
    QTest::mouseClick(window.Hand(3), button, {}, QPoint(x[slot - 1] + 10, 40));
  }

  void ClickSlot(int slot) {
    const DealState& d = window.Game().deal;
    const CardCell& cell = window.Pictures().Cell();
    QTest::mouseClick(window.Table(), Qt::LeftButton, {},
                      QPoint(d.SlotX[slot] + cell.width / 2, d.SlotY[slot] + cell.height / 2));
  }

  QRgb TablePixelAt(int slot) {
    const DealState& d = window.Game().deal;
    return window.Table()->Picture().pixel(d.SlotX[slot] + 35, d.SlotY[slot] + 47);
  }

  TForm1 window{1, 11};
};

TEST_F(WindowTest, ALayByClicks) {
  Position({"7ч", "9п"}, {"4п", "3б"});
  const QRgb emptySlot = TablePixelAt(5);
  ClickHand(2);
  EXPECT_EQ(window.Game().deal.ChosenHandCard, 2);
  ClickSlot(5);
  const DealState& d = window.Game().deal;
  EXPECT_EQ(d.Table[5], C("9п"));
  EXPECT_EQ(d.SeatToMove, 1);
  EXPECT_EQ(d.HandCount[3], 1);
  EXPECT_NE(TablePixelAt(5), emptySlot) << "the card shows on the table";
}

TEST_F(WindowTest, APutIntoThePlaySlotWithoutACaptureIsRefused) {
  Position({"7ч", "9п"}, {"4п", "3б"});
  ClickHand(2);
  ClickSlot(kPlaySlot);
  const DealState& d = window.Game().deal;
  EXPECT_TRUE(d.Table[kPlaySlot].IsEmpty());
  EXPECT_EQ(d.HandCount[3], 2);
  EXPECT_EQ(d.SeatToMove, 3);
}

TEST_F(WindowTest, ACaptureWithMarksAndTake) {
  Position({"7ч", "9п"}, {"4п", "3б", "2ч"});
  ClickHand(1);
  ClickSlot(kPlaySlot);
  ASSERT_EQ(window.Game().deal.Table[kPlaySlot], C("7ч"));
  const QRgb unmarked = TablePixelAt(1);
  ClickSlot(1);
  EXPECT_NE(TablePixelAt(1), unmarked) << "a marked card is shown inverted";
  EXPECT_FALSE(window.Button7()->isEnabled());
  ClickSlot(2);
  EXPECT_TRUE(window.Button7()->isEnabled());
  EXPECT_EQ(window.Button7()->text(), "Take");
  QTest::mouseClick(window.Button7(), Qt::LeftButton);
  const DealState& d = window.Game().deal;
  EXPECT_EQ(d.CapturedCards[3], 3);
  EXPECT_TRUE(d.Table[1].IsEmpty());
  EXPECT_EQ(d.Table[3], C("2ч"));
  EXPECT_EQ(d.SeatToMove, 1);
}

TEST_F(WindowTest, TheEndOfADealAndTheNextOne) {
  Position({}, {"9к", "4п"});
  Match& m = window.Game();
  m.deal.HandCount[1] = 0;
  ClearHand(m.deal, 1);
  m.deal.NextCard = kDeckSize + 1;
  m.deal.LastCapturer = 2;
  const int dealNumber = m.deal.DealNumber;
  Tick(m);
  ASSERT_TRUE(m.deal.DealOver);
  EXPECT_EQ(window.Button7()->text(), "Next game");
  EXPECT_TRUE(window.Button7()->isEnabled());
  EXPECT_EQ(window.Button8()->text(), "Exit to menu");
  EXPECT_TRUE(window.Button8()->isEnabled());
  QTest::mouseClick(window.Button7(), Qt::LeftButton);
  EXPECT_FALSE(m.deal.DealOver);
  EXPECT_EQ(m.deal.DealNumber, dealNumber + 1);
  EXPECT_EQ(window.Button7()->text(), "To Begin");
}

TEST_F(WindowTest, ABlockedDealShowsNoMove) {
  Position({"Дп"}, {"2ч", "3ч", "4ч", "5ч", "6ч", "7ч", "8ч", "9ч"});
  Tick(window.Game());
  EXPECT_TRUE(window.Game().deal.DealOver);
  EXPECT_EQ(window.Game().deal.SeatToMove, kDealFinished);
  // The player's plate turns red with "No move".
  const QImage& plate = window.Plate(3)->Picture();
  const QColor middle = plate.pixelColor(10, plate.height() / 2);
  EXPECT_GT(middle.red(), 2 * middle.green()) << "a red plate";
}

TEST_F(WindowTest, ClosingDuringAGameAsksFirst) {
  auto answer = [](QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [button] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(button)->click();
    });
  };
  answer(QMessageBox::No);
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  answer(QMessageBox::Yes);
  EXPECT_TRUE(window.close());
}

TEST_F(WindowTest, CardsFlyAndLandWithoutLeavingTraces) {
  SetFlightFrameDelayForTests(0);
  window.SetFlyCards(true);
  Position({"7ч", "9п"}, {"4п", "3б"});
  ClickHand(2);
  ClickSlot(6);
  window.Game().deal.SeatToMove = 3;  // the opponents pass for this test
  ClickHand(1);
  ClickSlot(kPlaySlot);
  ClickSlot(1);
  ClickSlot(2);
  QTest::mouseClick(window.Button7(), Qt::LeftButton);
  const DealState& d = window.Game().deal;
  EXPECT_EQ(d.Table[6], C("9п"));
  EXPECT_EQ(d.CapturedCards[3], 3);
  // Once landed, the window shows its own pictures again, not a flight frame.
  EXPECT_EQ(window.grab().toImage(), window.grab().toImage());
  const QImage shown = window.grab().toImage();
  const QPoint slot1 = window.Layout().table.topLeft() + QPoint(d.SlotX[1] + 35, d.SlotY[1] + 47);
  EXPECT_EQ(shown.pixel(slot1), window.Table()->Picture().pixel(d.SlotX[1] + 35, d.SlotY[1] + 47))
      << "the captured card is gone from the screen";
  SetFlightFrameDelayForTests(-1);
}

TEST_F(WindowTest, AWholeDealRunsOnTheTickWithFlightsAndPauses) {
  // The computer's pause and the flights wait in local event loops while the
  // tick keeps firing: the deal must still run to its end, move by move.
  SetFlightFrameDelayForTests(0);
  window.SetFlyCards(true);
  window.SetComputerPause(20);
  Match& m = window.Game();
  QTest::mouseClick(window.Button7(), Qt::LeftButton);  // "To Begin"
  for (int i = 0; i < 2000 && !m.deal.DealOver; ++i) {
    if (m.deal.SeatToMove == 3 && !m.busy) PlayerTurn(m);
    QTest::qWait(5);
  }
  EXPECT_TRUE(m.deal.DealOver);
  EXPECT_EQ(m.deal.NextCard, kDeckSize + 1);
  const int cards = m.deal.CapturedCards[1] + m.deal.CapturedCards[2] + m.deal.CapturedCards[3];
  const int left = m.deal.HandCount[1] + m.deal.HandCount[2] + m.deal.HandCount[3];
  int onTable = 0;
  for (int slot = 1; slot <= kPlaySlot; ++slot) onTable += !m.deal.Table[slot].IsEmpty();
  EXPECT_EQ(cards + left + onTable, kDeckSize);
  SetFlightFrameDelayForTests(-1);
}

TEST_F(WindowTest, SwitchingTheLanguageRelabelsTheTable) {
  SetLanguage(RUS);
  EXPECT_EQ(window.windowTitle(), QText(TextIn(word::ProductTitle, RUS)));
  EXPECT_EQ(window.Button7()->text(), QText(TextIn(msg::ToBegin, RUS)));
  EXPECT_EQ(window.Button8()->text(), QText(TextIn(msg::ExitToMenu, RUS)));
  SetLanguage(ENG);
  EXPECT_EQ(window.Button7()->text(), "To Begin");
}

TEST_F(WindowTest, ClickEffectsPlayThenTheClickActs) {
  SetFlightFrameDelayForTests(0);
  window.SetClickEffects(true, true);
  Position({"7ч", "9п"}, {"4п", "3б"});
  ClickHand(2);
  ClickSlot(5);
  EXPECT_EQ(window.Game().deal.Table[5], C("9п"));
  EXPECT_EQ(window.grab().toImage(), window.grab().toImage()) << "no ripple left on the window";
  SetFlightFrameDelayForTests(-1);
}

TEST_F(WindowTest, TheChatBoxOnlyInGamesWithPeople) {
  EXPECT_FALSE(window.Memo()->isVisible());
  window.Game().kind.NetGame = true;
  window.Game().kind.NetRole = 1;
  window.PrepareTable(true);
  EXPECT_TRUE(window.Memo()->isVisible());
  EXPECT_EQ(window.Memo()->geometry(), window.Layout().memo);
  EXPECT_TRUE(window.findChild<QWidget*>("Edit1")->isVisible());
  EXPECT_TRUE(window.findChild<QWidget*>("BitBtn1")->isVisible());
}

TEST_F(WindowTest, AComputerMoveFromTheTimer) {
  Match& m = window.Game();
  ASSERT_EQ(m.deal.FirstSeat, 1);
  QTest::mouseClick(window.Button7(), Qt::LeftButton);  // "To Begin"
  ASSERT_EQ(m.deal.Phase, 2);
  EXPECT_TRUE(QTest::qWaitFor([&] { return m.deal.SeatToMove == 3; }, 3000)) << "seats 1 and 2 move on the tick";
  EXPECT_EQ(m.deal.HandCount[1], 3);
  EXPECT_EQ(m.deal.HandCount[2], 3);
}

}  // namespace
}  // namespace mt
