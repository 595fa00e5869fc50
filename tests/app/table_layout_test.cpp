/*
 * Checks the arithmetic that places cards, seats and buttons on the table, and the painting that
 * draws on it. The first tests are pure calls: SpreadCards gives x positions that HandCardAt reads
 * back, and LayoutTable turns a DisplayScale and a CardCell into rectangles that TableSlotAt
 * hit-tests. The PaintTest fixture loads the program's card pictures at scale 1 into a TableScene,
 * which the painting tests draw into plain QImages and compare pixel by pixel.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "platform/fonts.h"
#include "presentation/resource_library.h"
#include "presentation/table_layout.h"
#include "presentation/table_painter.h"
#include "tests/support/card_text.h"
#include "tests/support/deal_fixture.h"

namespace mt {
namespace {

// With 71-pixel cards, four side by side need 293 pixels, so at width 290 they overlap at 72-pixel
// steps, while at 460 they sit 74 apart, the card width plus a 3-pixel gap.
TEST(SpreadCards, SideBySideOrOverlapping) {
  struct Case {
    int width, count;
    std::vector<int> x;
  };
  const Case cases[] = {
      {290, 4, {0, 72, 144, 216}},   // opponents at the small window: overlapping
      {460, 4, {82, 156, 230, 304}},  // the player: centred, 3 pixels apart
      {290, 1, {108}},                // one card centred
      {460, 2, {156, 230}},
      {290, 3, {34, 108, 182}},
  };
  for (const Case& c : cases) {
    const auto x = SpreadCards(c.width, c.count, 71);
    for (size_t i = 0; i < c.x.size(); ++i) EXPECT_EQ(x[i], c.x[i]) << c.width << "/" << c.count << " card " << i + 1;
    // Reads one past the count, so every case's count must be below the array's size.
    EXPECT_EQ(x[c.x.size()], 0) << "entries beyond the count are 0";
  }
}

// Returns the 1-based card under an x pixel, or 0 for none.
TEST(HandCardAt, GapsBelongToTheCardOnTheirLeft) {
  const auto x = SpreadCards(460, 4, 71);  // 82, 156, 230, 304
  // Card 1 starts at 82, so pixel 81 is left of every card.
  EXPECT_EQ(HandCardAt(x, 4, 71, 81), 0);
  EXPECT_EQ(HandCardAt(x, 4, 71, 82), 1);
  EXPECT_EQ(HandCardAt(x, 4, 71, 153), 1) << "in the 3-pixel gap right of card 1";
  EXPECT_EQ(HandCardAt(x, 4, 71, 155), 1);
  EXPECT_EQ(HandCardAt(x, 4, 71, 156), 2);
  // The last card covers 304 to 374 inclusive.
  EXPECT_EQ(HandCardAt(x, 4, 71, 304 + 70), 4);
  EXPECT_EQ(HandCardAt(x, 4, 71, 304 + 71), 0) << "right of the last card's width";
  const auto overlapped = SpreadCards(290, 4, 71);
  // When cards overlap, the next card's start wins: pixel 72 belongs to card 2, not card 1.
  EXPECT_EQ(HandCardAt(overlapped, 4, 71, 71), 1);
  EXPECT_EQ(HandCardAt(overlapped, 4, 71, 72), 2);
  // A count of 0 finds no card whatever the x array holds.
  EXPECT_EQ(HandCardAt(overlapped, 0, 71, 10), 0);
}

TEST(TableLayout, FullScreenKeepsProportionsAndCentres) {
  // A wide work area scales x further than y, so the table must not stretch to scaleX.
  const DisplayScale wide = ScaleForWindowSize(2, 1920, 1040);  // a 16:9 screen's work area
  ASSERT_GT(wide.scaleX, wide.scaleY);
  const TableLayout layout = LayoutTable(wide, CardCellFor(wide.scale, true), 0);
  EXPECT_NEAR(static_cast<double>(layout.table.width()) / layout.table.height(), 462.0 / 220.0, 0.01);
  // The design table is 462 by 220 at (149, 140); its centre x is scaled while its width follows
  // the smaller scale.
  const double designCentre = (149 + 462 / 2.0) * wide.scaleX;
  EXPECT_NEAR(layout.table.x() + layout.table.width() / 2.0, designCentre, 1.0);
  EXPECT_EQ(layout.table.y(), PlaceY(wide, 140, 220));
  // The fixed sizes reduce to plain scaling.
  const DisplayScale averageScale = ScaleForWindowSize(3, 0, 0);
  const TableLayout average = LayoutTable(averageScale, CardCellFor(averageScale.scale, true), 0);
  // At size 3 every design rectangle grows by 1.3: 149 becomes 194 and 462 becomes 601.
  EXPECT_EQ(average.table, QRect(194, 182, 601, 286));
  EXPECT_EQ(average.hands[3].height(), CardCellFor(averageScale.scale, true).height);
  const TableLayout small = LayoutTable(ScaleForWindowSize(1, 0, 0), CardCellFor(1.0, true), 0);
  EXPECT_EQ(small.button7, QRect(615, 360, 140, 30));
  EXPECT_EQ(small.hands[1], QRect(20, 10, 290, 96));
}

TEST(TableLayout, SlotCellsAndTheSlotUnderAPoint) {
  const CardCell smallCell{69, 94, 1};
  const TableLayout small = LayoutTable(ScaleForWindowSize(1, 0, 0), smallCell, 0);
  // The expected cells are in window pixels at size 1, read straight from the layout.
  EXPECT_EQ(small.slotCells[1], QRect(20, 9, 69, 94));
  EXPECT_EQ(small.slotCells[kPlaySlot], QRect(198, 65, 69, 94));
  struct Case {
    int x, y, slot;
  };
  // The point (89, 103), just past slot 1's right and bottom edge, still counts as slot 1, while
  // (90, 9) does not; (5, 5) and (460, 220) lie outside every slot.
  const Case cases[] = {
      {20, 9, 1},     {89, 103, 1},  {90, 9, 0},     {110, 10, 2},  {400, 200, 8},
      {230, 100, 9},  // slot 9 overlaps slots 2 and 6 and wins
      {120, 100, 2},  {120, 120, 6}, {5, 5, 0},      {460, 220, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TableSlotAt(small.slotCells, {c.x, c.y}), c.slot) << c.x << "," << c.y;

  // At twice the size the same design point is twice as far.
  const DisplayScale large = ScaleForWindowSize(5, 0, 0);
  // Exactly 2.0, so the doubled points below land on whole pixels.
  ASSERT_EQ(large.scale, 2.0);
  const TableLayout big = LayoutTable(large, {138, 188, 0}, 0);
  EXPECT_EQ(TableSlotAt(big.slotCells, {40, 18}), 1);
  EXPECT_EQ(TableSlotAt(big.slotCells, {752, 400}), 8);

  // A narrow deck shifts every slot 5 design units right.
  const TableLayout narrow = LayoutTable(large, {122, 192, 0}, SlotOffsetX(true, false));
  // At scale 2 the 5 design units come out as 10 pixels.
  for (int slot = 1; slot <= kPlaySlot; ++slot) EXPECT_EQ(narrow.slotCells[slot].x(), big.slotCells[slot].x() + 10);
  EXPECT_EQ(SlotOffsetX(true, true), 0) << "not at the small size";
  EXPECT_EQ(SlotOffsetX(false, false), 0);
}

TEST(FontSize, RolesAndPercentages) {
  FontRoles roles;
  roles.serif = 150;
  // A role that is not set keeps the asked size; an unknown role gives 0.
  EXPECT_EQ(FontSize(20, "decor", roles), 20);
  EXPECT_EQ(FontSize(20, "serif", roles), 30);
  EXPECT_EQ(FontSize(20, "other", roles), 0);
}

class PaintTest : public ::testing::Test {
 protected:
  // The pictures take a callback with a QString, which here does nothing.
  PaintTest() : pictures([](const QString&) {}) {
    InitProgramResources();
    pictures.SetScale(1.0);
    pictures.LoadDeck(settings);
    pictures.LoadBacks(settings);
    // The scene only points at the pictures, which are declared before it and so outlive it.
    scene.pictures = &pictures;
    scene.scale = ScaleForWindowSize(1, 0, 0);
  }
  CardSettings settings;
  CardPictures pictures;
  TableScene scene;
};

TEST_F(PaintTest, NamePlatesShrinkLongNames) {
  EXPECT_EQ(NamePlateTextSize("Mr.X", scene), 18);
  // The shortest name too wide at 18 is drawn at 16 when it fits there.
  auto width = [](const QString& text, int size) {
    return QFontMetrics(ProgramFont("Comic Sans MS", size, true)).horizontalAdvance(text);
  };
  QString name = "Maximilian";
  while (width(name, 18) <= 150) name += "a";
  EXPECT_EQ(NamePlateTextSize(name, scene), width(name, 16) <= 150 ? 16 : 14);
  // Twenty W's are too wide even at 16, so they drop to 14.
  EXPECT_EQ(NamePlateTextSize("WWWWWWWWWWWWWWWWWWWW", scene), 14);
}

TEST_F(PaintTest, MoveClockTurnsRedBelowEight) {
  const QRect rect(0, 0, 60, 60);
  auto clock = [&](int seconds) {
    QImage picture(60, 60, QImage::Format_RGB32);
    picture.fill(Qt::black);
    PaintMoveClock(picture, scene, rect, seconds);
    return picture;
  };
  auto meanGreen = [](const QImage& picture) {
    long sum = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) sum += qGreen(picture.pixel(x, y));
    return sum / (picture.width() * picture.height());
  };
  // A yellow face has far more green than a red one.
  EXPECT_GT(meanGreen(clock(8)), meanGreen(clock(7)) + 40) << "8 seconds: yellow; 7 seconds: red";
  // A seconds value of -1 must leave the black picture unchanged.
  EXPECT_EQ(clock(-1), [] {
    QImage empty(60, 60, QImage::Format_RGB32);
    empty.fill(Qt::black);
    return empty;
  }()) << "-1 leaves the clock empty";
}

TEST_F(PaintTest, MarkingTwiceLeavesThePictureAsItWas) {
  DealState deal;
  test::SetHand(deal, 3, test::Cards({"2ч", "Дп", "1б", "7к"}));
  ClearTable(deal);
  // The slots use the scene's own card cell, so the card is painted where MarkSlot marks it.
  const SlotCells cells = LayoutTable(scene.scale, scene.pictures->Cell(), 0).slotCells;
  deal.Table[2] = test::C("Кб");
  QImage table(462, 220, QImage::Format_RGB32);
  table.fill(QColor(0, 100, 0));
  PaintTable(table, scene, cells, deal);
  const QImage before = table;
  // The mark must touch only cell 2, so the corner pixel stays as painted.
  MarkSlot(table, scene, cells[2]);
  EXPECT_NE(table, before);
  EXPECT_EQ(table.pixel(0, 0), before.pixel(0, 0)) << "only the card's cell";
  MarkSlot(table, scene, cells[2]);
  // Marking again must restore every pixel, so a mark can be removed by repeating it.
  EXPECT_EQ(table, before);

  QImage hand(290, 96, QImage::Format_RGB32);
  hand.fill(QColor(0, 100, 0));
  deal.HandCount[3] = 4;
  const QImage plain = hand;
  // Four cards in 290 pixels overlap at 0, 72, 144 and 216, so card 2 shows only from 72 to 143.
  MarkHandCard(hand, scene, deal, 2);
  // Overlapped: only the strip up to the next card (x 72 .. 143) changes.
  EXPECT_NE(hand.pixel(100, 50), plain.pixel(100, 50));
  EXPECT_EQ(hand.pixel(150, 50), plain.pixel(150, 50));
  MarkHandCard(hand, scene, deal, 2);
  EXPECT_EQ(hand, plain);
}

}  // namespace
}  // namespace mt
