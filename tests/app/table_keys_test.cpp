// The table played from the keyboard: the keys act through the clicks'
// calls, the frame shows where they point, cards are said when asked for,
// and a screen reader finds the hands, the slots and the buttons named.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/main_window.h"
#include "core/turn.h"
#include "lang/apply_language.h"
#include "lang/language.h"
#include "opponents/find_move.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/table_window.h"

namespace mt {
namespace {

using test::C;
using test::TableWindow;

// The colour the focus frame is drawn in; the tests compare single pixels against it.
const QRgb kFrameColour = qRgb(0, 230, 255);

// The pixel the frame would cover at each place.
QRgb FramePixelOf(TableWindow& table, TableFocus place) {
  // Each place gives one pixel the frame would cover: 2 px right of a hand card's left edge at
  // mid-height, 5 px left of a slot cell at its centre line, or 2 px inside a button's left edge
  // in a grab of the whole window.
  switch (place.place) {
    case FocusPlace::Hand: {
      // SpreadCards gives each card's left x for the player's hand width, card count and card cell
      // width.
      const auto x = SpreadCards(table.window.Layout().hands[kPlayerSeat].width(),
                                 table.window.Game().deal.HandCount[kPlayerSeat], table.window.Pictures().Cell().width);
      const QImage& hand = table.window.Hand(kPlayerSeat)->Picture();
      // Focus indexes count from 1, the x list from 0.
      return hand.pixel(x[place.index - 1] + 2, hand.height() / 2);
    }
    case FocusPlace::Slot: {
      const QRect cell = table.window.Layout().slotCells[place.index];
      return table.window.Table()->Picture().pixel(cell.x() - 5, cell.center().y());
    }
    case FocusPlace::Action:
    case FocusPlace::Score: {
      QWidget* button = place.place == FocusPlace::Action ? table.window.Button7() : table.window.Button8();
      return table.window.grab().toImage().pixel(button->x() + 2, button->geometry().center().y());
    }
    case FocusPlace::None: break;
  }
  // qRgb always sets full alpha, so 0 never equals kFrameColour and a place without a frame never
  // matches.
  return 0;
}

// The options the window follows, made before it and gone after it.
struct WithOptions {
  Options options;
};

class TableKeysTest : public ::testing::Test, public WithOptions, public TableWindow {
 protected:
  TableKeysTest() : TableWindow(1) {}

  // Key codes arrive as int so they can mix in an initializer list; each is cast back for QTest.
  void Press(int key) { QTest::keyClick(&window, static_cast<Qt::Key>(key)); }
  void Press(std::initializer_list<int> keys) {
    for (int key : keys) Press(key);
  }

  // To a table slot by the arrows alone, from wherever the frame is: up to
  // the top row, to its left end, then on.
  void GoToSlot(int slot) {
    // Five Ups and four Lefts reach slot 1 from anywhere on the table: Up from Score goes to the
    // hand, then to the lower row, the play slot and the top row, and extra presses stay at the
    // row's end.
    for (int i = 0; i < 5; ++i) Press(Qt::Key_Up);
    for (int i = 0; i < 4; ++i) Press(Qt::Key_Left);
    // One Down from slot 1 reaches the play slot.
    if (slot == kPlaySlot) {
      Press(Qt::Key_Down);
      return;
    }
    if (slot > 4) {
      // From slot 1, two Downs pass the play slot to slot 6, and two Lefts end on slot 5, the
      // lower row's left end.
      Press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left});
    }
    // (slot - 1) % 4 Rights walk along the row: slot 7 takes 6 % 4 = 2 presses, 5 to 6 to 7; slots
    // 1 and 5 take none.
    for (int i = 1; i < (slot - 1) % 4 + 1; ++i) Press(Qt::Key_Right);
  }

  // Seat 3's move from the keyboard: a capture when there is one, else a lay.
  void KeyboardTurn() {
    const DealState& deal = window.Game().deal;
    // A hand slot above zero means the search found a capture.
    const MoveSearch move = FindMoveFor(deal, kPlayerSeat);
    if (move.handSlot > 0) {
      // The digit chooses the card and P puts it into the play slot; each slot of the capture is
      // then marked with Space and T takes.
      Press({Qt::Key_0 + move.handSlot, Qt::Key_P});
      for (int slot = 1; slot <= kTableSlots; ++slot) {
        if (!move.takeSet.Has(slot)) continue;
        GoToSlot(slot);
        Press(Qt::Key_Space);
      }
      Press(Qt::Key_T);
    } else if (HasFreeSlot(deal)) {
      Press(Qt::Key_0 + ChooseCardToLay(deal.Hands[kPlayerSeat], deal.FiguresHavePoints));
      const int free = FirstFreeSlot(deal);
      GoToSlot(free);
      // Checks that the arrows really reached the slot before Return acts on it.
      ASSERT_EQ(window.Focus(), (TableFocus{FocusPlace::Slot, free}));
      Press(Qt::Key_Return);
    }
  }
};

TEST_F(TableKeysTest, AWholeDealAndTheNextFromTheKeyboard) {
  Match& m = window.Game();
  Press(Qt::Key_T);  // "To Begin"
  ASSERT_EQ(m.deal.Phase, DealPhase::Playing);
  int turns = 0;
  for (int i = 0; i < 2000 && !m.deal.DealOver; ++i) {
    // Acts only on its own turn, while nothing is moving, with cards left and the play slot clear.
    if (m.deal.SeatToMove == kPlayerSeat && !m.busy && m.deal.HandCount[kPlayerSeat] > 0 &&
        m.deal.Table[kPlaySlot].IsEmpty()) {
      const int before = m.deal.HandCount[kPlayerSeat];
      KeyboardTurn();
      // Only turns that took a card out of the hand count.
      if (m.deal.HandCount[kPlayerSeat] < before) ++turns;
    }
    // Each tick lets the computer seats move.
    time.clock.Advance(kDealTickMs);
  }
  ASSERT_TRUE(m.deal.DealOver);
  EXPECT_GE(turns, 10) << "seat 3 played its cards by keys";
  const int cards = m.deal.CapturedCards[1] + m.deal.CapturedCards[2] + m.deal.CapturedCards[3];
  const int left = m.deal.HandCount[1] + m.deal.HandCount[2] + m.deal.HandCount[3];
  int onTable = 0;
  for (int slot = 1; slot <= kPlaySlot; ++slot) onTable += !m.deal.Table[slot].IsEmpty();
  // Every card is either captured, still in a hand or on the table, which adds up to the deck.
  EXPECT_EQ(cards + left + onTable, kDeckSize);
  Press(Qt::Key_T);  // "Next game"
  EXPECT_EQ(m.deal.DealsThisGame, 2);
  EXPECT_EQ(window.Button7()->text(), "To Begin");
}

TEST_F(TableKeysTest, TheKeysLayMarkAndTakeAsClicksDo) {
  // Hand 7ч 9п, table 4п 3б 2ч: the seven is to take the four and the three, leaving the two.
  Position({"7ч", "9п"}, {"4п", "3б", "2ч"});
  Press({Qt::Key_1, Qt::Key_P});
  const DealState& d = window.Game().deal;
  ASSERT_EQ(d.Table[kPlaySlot], C("7ч"));
  Press({Qt::Key_T});
  EXPECT_EQ(d.Table[kPlaySlot], C("7ч")) << "no take before the marks make a capture";
  GoToSlot(1);
  Press(Qt::Key_Space);
  GoToSlot(2);
  Press(Qt::Key_Space);
  // A second Space on slot 2 clears its mark, and the third sets it again before T.
  Press(Qt::Key_Space);
  EXPECT_FALSE(d.Selection.Has(2)) << "space again unmarks";
  Press(Qt::Key_Space);
  Press(Qt::Key_T);
  EXPECT_TRUE(d.Table[kPlaySlot].IsEmpty());
  EXPECT_EQ(d.Table[3], C("2ч"));
  // The seven with the four and the three makes three captured cards.
  EXPECT_EQ(d.CapturedCards[kPlayerSeat], 3);
}

TEST_F(TableKeysTest, ARefusedKeyChangesNothing) {
  Position({"7ч", "9п"}, {"4п", "3б"});
  Press({Qt::Key_2, Qt::Key_P});  // nothing for the nine to take
  const DealState& d = window.Game().deal;
  EXPECT_TRUE(d.Table[kPlaySlot].IsEmpty());
  // Key 4 is refused because the hand holds only two cards.
  Press(Qt::Key_4);  // no fourth card
  EXPECT_EQ(d.ChosenHandCard, 2);
  Press(Qt::Key_1);  // another card while one is chosen
  EXPECT_EQ(d.ChosenHandCard, 2);
  Press(Qt::Key_2);
  EXPECT_EQ(d.ChosenHandCard, 0) << "the chosen card's key puts it back";
}

TEST_F(TableKeysTest, ScoreAndExitToMenuByKey) {
  Position({"7ч"}, {"4п"});
  // During the deal S changes the panel; after the deal ends the same key leaves to the menu,
  // where T no longer reaches the table.
  const PanelContent mode = window.Game().deal.PanelMode;
  Press(Qt::Key_S);
  EXPECT_NE(window.Game().deal.PanelMode, mode);
  EndTheDealWithASweep();
  Press(Qt::Key_S);
  EXPECT_EQ(window.Showing(), Scene::Menu);
  Press(Qt::Key_T);
  EXPECT_FALSE(window.Game().deal.GameRunning) << "the table's keys rest in the menu";
}

TEST(TableKeysFrame, TheFrameIsDrawnWhereTheKeysPoint) {
  struct Case {
    std::vector<int> keys;
    TableFocus focus;
  };
  const std::vector<Case> cases = {
      {{Qt::Key_Right}, {FocusPlace::Hand, 1}},
      {{Qt::Key_Right, Qt::Key_Right}, {FocusPlace::Hand, 2}},
      {{Qt::Key_Right, Qt::Key_Up}, {FocusPlace::Slot, 5}},
      {{Qt::Key_Right, Qt::Key_Up, Qt::Key_Up}, {FocusPlace::Slot, kPlaySlot}},
      {{Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}, {FocusPlace::Slot, 2}},
      {{Qt::Key_Right, Qt::Key_Down}, {FocusPlace::Action, 0}},
      {{Qt::Key_Right, Qt::Key_Down, Qt::Key_Right}, {FocusPlace::Score, 0}},
  };
  // Every place a case can end on, so each check also proves that no other place has a frame.
  const TableFocus places[] = {{FocusPlace::Hand, 1}, {FocusPlace::Hand, 2},    {FocusPlace::Slot, 5},
                               {FocusPlace::Slot, kPlaySlot}, {FocusPlace::Slot, 2}, {FocusPlace::Action, 0},
                               {FocusPlace::Score, 0}};
  for (const Case& c : cases) {
    // A fresh table for each case, so no frame carries over from the last one.
    TableWindow table(1);
    table.Position({"7ч", "9п"}, {"4п", "3б"});
    for (const TableFocus place : places)
      ASSERT_NE(FramePixelOf(table, place), kFrameColour) << "no frame before a key";
    for (int key : c.keys) QTest::keyClick(&table.window, static_cast<Qt::Key>(key));
    ASSERT_EQ(table.window.Focus(), c.focus);
    for (const TableFocus place : places)
      EXPECT_EQ(FramePixelOf(table, place) == kFrameColour, place == c.focus)
          << "focus " << static_cast<int>(c.focus.place) << "/" << c.focus.index << ", place "
          << static_cast<int>(place.place) << "/" << place.index;
  }
}

TEST_F(TableKeysTest, CardsAreSaidAsTheFocusComesAndAsTheComputerPlays) {
  struct Case {
    bool spokenCards;
    bool soundOn;
  };
  std::vector<Card> said;
  // The voice is replaced by a recorder, so the test sees which cards would be spoken.
  window.SetCardVoice([&said](Card card) {
    said.push_back(card);
    return true;
  });
  for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(testing::Message() << "spoken " << c.spokenCards << ", sound " << c.soundOn);
    options.general.spokenCards = c.spokenCards;
    options.general.soundOn = c.soundOn;
    options.general.flyCards = false;
    window.UseOptions(options);
    Position({"7ч", "9п"}, {"4п"});
    GoToSlot(1);
    Press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});  // the hand's first card
    said.clear();
    Press(Qt::Key_Right);
    const Match& m = window.Game();
    ASSERT_EQ(window.Focus().place, FocusPlace::Hand);
    const Card focused = m.deal.Hands[kPlayerSeat][window.Focus().index];
    // Cards are spoken only when both spoken cards and sound are on.
    const bool on = c.spokenCards && c.soundOn;
    EXPECT_EQ(said, on ? std::vector<Card>{focused} : std::vector<Card>{});
    said.clear();
    // Seat 1 is made to move, and one tick lets the computer lay its card.
    window.Game().deal.SeatToMove = 1;
    Tick(window.Game());
    ASSERT_EQ(m.deal.HandCount[1], 0) << "the computer laid its two of spades";
    EXPECT_EQ(said, on ? std::vector<Card>{C("2п")} : std::vector<Card>{});
    window.Game().deal.SeatToMove = kPlayerSeat;
    // The player chooses its first card and lays it on slot 3 with Space.
    Press(Qt::Key_1);
    GoToSlot(3);
    said.clear();
    Press(Qt::Key_Space);
    ASSERT_EQ(m.deal.HandCount[kPlayerSeat], 1) << "the player laid a card";
    EXPECT_EQ(said, std::vector<Card>{}) << "the player's own card is not said";
  }
}

TEST_F(TableKeysTest, AScreenReaderFindsTheHandsSlotsAndButtonsNamed) {
  Position({"7ч", "9п"}, {"4п", "3б"});
  // Gives "(none)" when Qt finds no accessible interface for the object.
  const auto text = [](QObject* object, QAccessible::Text kind) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(object);
    return reader ? reader->text(kind).toStdString() : std::string("(none)");
  };
  struct Case {
    QObject* object;
    QAccessible::Text kind;
    std::string text;
  };
  const Case cases[] = {
      {window.Hand(kPlayerSeat), QAccessible::Name, "Your hand: seven of hearts, nine of spades"},
      {window.Hand(1), QAccessible::Name, "Left opponent, cards in hand: 1"},
      {window.Hand(2), QAccessible::Name, "Right opponent, cards in hand: 0"},
      {window.Table(), QAccessible::Name, "Table"},
      {window.Table(), QAccessible::Description,
       "Slot 1: four of spades; Slot 2: three of diamonds; Slot 3: empty; Slot 4: empty; Slot 5: empty; Slot 6: empty; "
       "Slot 7: empty; Slot 8: empty; Play slot: empty"},
      {window.Button7(), QAccessible::Name, "Take"},
      {window.Button8(), QAccessible::Name, "Score"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(c.object, c.kind), c.text);
  struct Step {
    std::vector<int> keys;
    std::string focused;
  };
  const Step steps[] = {{{Qt::Key_Right}, "seven of hearts"},
                        {{Qt::Key_Up, Qt::Key_Up}, "Play slot: empty"},
                        {{Qt::Key_Up, Qt::Key_Left}, "Slot 1: four of spades"},
                        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}, "Score"}};
  // Whichever list holds the frame names its focused item as the reader asks.
  const auto focusedItem = [this] {
    std::string names;
    for (QObject* list : {static_cast<QObject*>(window.Hand(kPlayerSeat)), static_cast<QObject*>(window.Table())})
      if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(list)->focusChild())
        names += item->text(QAccessible::Name).toStdString();
    return names;
  };
  for (const Step& step : steps) {
    for (int key : step.keys) Press(key);
    // The window's description names whatever the frame is on.
    EXPECT_EQ(text(&window, QAccessible::Description), step.focused);
    EXPECT_EQ(focusedItem(), step.focused == "Score" ? "" : step.focused);
  }
}

TEST_F(TableKeysTest, TheHandAndTheTableAreListsOfCardsAndSlots) {
  Position({"7ч", "9п"}, {"4п", "3б"});
  Press({Qt::Key_Right, Qt::Key_Right});
  QAccessibleInterface* hand = QAccessible::queryAccessibleInterface(window.Hand(kPlayerSeat));
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.Table());
  ASSERT_TRUE(hand && table);
  EXPECT_EQ(hand->role(), QAccessible::List);
  EXPECT_EQ(table->role(), QAccessible::List);
  ASSERT_EQ(hand->childCount(), 2);
  // Slots 1 to kPlaySlot are children 0 to kPlaySlot - 1, so child 8 is the play slot.
  ASSERT_EQ(table->childCount(), kPlaySlot);
  struct Item {
    QAccessibleInterface* list;
    int index;
    std::string name;
    bool focused;
  };
  const Item items[] = {{hand, 0, "seven of hearts", false},           {hand, 1, "nine of spades", true},
                        {table, 0, "Slot 1: four of spades", false},  {table, 1, "Slot 2: three of diamonds", false},
                        {table, 4, "Slot 5: empty", false},      {table, 8, "Play slot: empty", false}};
  for (const Item& item : items) {
    QAccessibleInterface* part = item.list->child(item.index);
    ASSERT_NE(part, nullptr) << item.name;
    EXPECT_EQ(part->text(QAccessible::Name).toStdString(), item.name);
    EXPECT_EQ(part->role(), QAccessible::ListItem) << item.name;
    EXPECT_EQ(part->state().focused, item.focused) << item.name;
    EXPECT_EQ(part->parent(), item.list) << item.name;
    EXPECT_EQ(item.list->indexOfChild(part), item.index) << item.name;
    // The item's rect is in screen coordinates, as the slot 2 check below shows, and hit-testing
    // its centre returns the same item.
    EXPECT_EQ(item.list->childAt(part->rect().center().x(), part->rect().center().y()), part) << item.name;
  }
  EXPECT_EQ(hand->focusChild(), hand->child(1));
  const QRect slot2 = window.Layout().slotCells[2];
  EXPECT_EQ(table->child(1)->rect(), QRect(window.Table()->mapToGlobal(slot2.topLeft()), slot2.size()));
  // The nine is chosen and laid on slot 5 by a click, and the accessible lists follow the change
  // at once.
  Press(Qt::Key_2);
  ClickSlot(5);
  ASSERT_EQ(hand->childCount(), 1) << "the hand's list follows the deal";
  EXPECT_EQ(table->child(4)->text(QAccessible::Name).toStdString(), "Slot 5: nine of spades");
}

TEST_F(TableKeysTest, KeysTypeIntoTheChatLineWhileItHasTheFocus) {
  Position({"7ч", "9п"}, {"4п", "3б"});
  auto* line = window.findChild<QLineEdit*>("Edit1");
  line->show();
  test::Activate(window);
  line->setFocus();
  ASSERT_TRUE(line->hasFocus());
  // While the line has focus these keys type into it: 1, space, p and t make "1 pt", Down types
  // nothing, and the table's choice and frame stay unset.
  for (Qt::Key key : {Qt::Key_1, Qt::Key_Space, Qt::Key_P, Qt::Key_Down, Qt::Key_T})
    QTest::keyClick(line, key);
  EXPECT_EQ(line->text(), "1 pt");
  EXPECT_EQ(window.Game().deal.ChosenHandCard, 0);
  EXPECT_EQ(window.Focus(), TableFocus{});
  QTest::keyClick(line, Qt::Key_Escape);
  EXPECT_TRUE(window.hasFocus()) << "Escape gives the keys back to the table";
  // After Escape the same key reaches the table and chooses the first card without typing into the
  // line.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
  EXPECT_EQ(window.Game().deal.ChosenHandCard, 1);
  EXPECT_EQ(line->text(), "1 pt");
  line->setFocus();
  // At most three Tabs must lead back to the window.
  for (int tab = 0; tab < 3 && !window.hasFocus(); ++tab) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(window.hasFocus()) << "Tab leads back to the table";
}

TEST(TableKeysHelp, EveryLanguageListsTheKeysWithTheButtonsCaptions) {
  for (int language = 0; language < kLanguages; ++language) {
    SetLanguage(language);
    SCOPED_TRACE(LanguageCode(language));
    const QString text = TableKeysText();
    // Seven line breaks, so eight lines of key help in every language.
    EXPECT_EQ(text.count('\n'), 7);
    for (const QString& part : {QText(msg::Take), QText(msg::ExitToMenu), QText(msg::KeyPutIntoPlaySlot),
                                QStringLiteral("F1"), QStringLiteral("P ")})
      EXPECT_TRUE(text.contains(part)) << part.toStdString();
  }
  // Language 0 is set after the loop so later tests do not keep the last language.
  SetLanguage(0);
}

}  // namespace
}  // namespace mt
