#pragma once
// The main window at the table of a local game, seeded and on a manual
// clock, with the deal set to the position a test needs.

#include <QTest>
#include <QWidget>
#include <initializer_list>
#include <string_view>

#include "app/main_window.h"
#include "core/turn.h"
#include "presentation/resource_library.h"
#include "presentation/table_layout.h"
#include "tests/support/card_text.h"
#include "tests/support/deal_fixture.h"
#include "tests/support/installed_clock.h"
#include "tests/support/own_program_folder.h"

namespace mt::test {

class TableWindow {
 public:
  explicit TableWindow(int windowSize) : window(windowSize, 11) {
    InitProgramResources();
    window.SetSoundOn(false);
    window.SetFlyCards(false);
    window.show();
    window.StartGame("Mr.X");
  }

  // The deal in play with seat 3 to move, and the given cards.
  void Position(std::initializer_list<std::string_view> hand, std::initializer_list<std::string_view> table) {
    Match& m = window.Game();
    if (m.deal.Phase == DealPhase::WaitsForBegin) {
      m.buttons.actionEnabled = true;
      QTest::mouseClick(window.Button7(), Qt::LeftButton);
    }
    for (int seat = 1; seat <= kSeats; ++seat) ClearHand(m.deal, seat);
    SetHand(m.deal, kPlayerSeat, Cards(hand));
    SetHand(m.deal, 1, Cards({"2п"}));
    SetTable(m.deal, Cards(table));
    m.deal.SeatToMove = kPlayerSeat;
    m.deal.ChosenHandCard = 0;
    for (int seat = 1; seat <= kSeats; ++seat) window.RepaintHand(seat);
    window.RepaintTable();
  }

  void ClickHand(int slot, Qt::MouseButton button = Qt::LeftButton) {
    const int cardWidth = window.Pictures().Cell().width;
    const auto x = SpreadCards(window.Layout().hands[kPlayerSeat].width(),
                               window.Game().deal.HandCount[kPlayerSeat], cardWidth);
    QTest::mouseClick(window.Hand(kPlayerSeat), button, {}, QPoint(x[slot - 1] + 10, 40));
  }

  // Nothing left in the hands and the deck: the tick gives seat 2, the last
  // to capture, the two cards on the table and scores the deal.
  void EndTheDealWithASweep() {
    Position({}, {"9к", "4п"});
    Match& m = window.Game();
    ClearHand(m.deal, 1);
    m.deal.NextCard = kDeckSize + 1;
    m.deal.LastCapturer = 2;
    Tick(m);
    ASSERT_TRUE(m.deal.DealOver);
  }

  QPoint SlotCentre(int slot) const { return window.Layout().slotCells[slot].center(); }
  void ClickSlot(int slot) { QTest::mouseClick(window.Table(), Qt::LeftButton, {}, SlotCentre(slot)); }
  QRgb TablePixelAt(int slot) { return window.Table()->Picture().pixel(SlotCentre(slot)); }
  bool FlightShowing() const { return window.findChild<QWidget*>("FlightOverlay")->isVisible(); }

  OwnProgramFolder files_;
  InstalledClock time;
  TForm1 window;
};

}  // namespace mt::test
