// The main menu's and the start screen's geometry and animation rules.

#include <gtest/gtest.h>

#include <set>

#include "presentation/menu_layout.h"

namespace mt {
namespace {

// Setting 2 is the one that takes a client size; the numbered window settings pass 0 x 0.
DisplayScale FullScreen(int width, int height) { return ScaleForWindowSize(2, width, height); }

TEST(MenuLayout, TheSmallWindowByTheDesignGrid) {
  // At setting 1 the member rows are 30 high and start 30 apart, 265 to 385 for rows 0 to 4; the
  // left icons step 53 down from 5, so icon 4 is at 5 + 4 × 53 = 217.
  const MenuLayout m = LayoutMenuScene(ScaleForWindowSize(1, 0, 0), 1, false);
  EXPECT_EQ(m.header, QRect(180, 225, 400, 30));
  EXPECT_EQ(m.members[0], QRect(180, 265, 400, 30));
  EXPECT_EQ(m.members[4], QRect(180, 385, 400, 30));
  EXPECT_EQ(m.newPlayer, QRect(280, 425, 200, 30));
  EXPECT_EQ(m.topTen, QRect(40, 225, 100, 30));
  EXPECT_EQ(m.options, QRect(620, 225, 100, 30));
  EXPECT_EQ(m.history, QRect(40, 255, 100, 30));
  EXPECT_EQ(m.mode, QRect(620, 255, 100, 30));
  EXPECT_EQ(m.exit, QRect(330, 465, 100, 30));
  EXPECT_EQ(m.titlePlate, QRect(230, 85, 300, 90));
  EXPECT_EQ(m.caption, QRect(180, 12, 400, 70));
  EXPECT_EQ(m.subtitle, QRect(205, 183, 350, 40));
  EXPECT_EQ(m.candleLeft, QRect(60, 30, 100, 200));
  EXPECT_EQ(m.candleRight, QRect(600, 30, 100, 200));
  EXPECT_EQ(m.leftIcons[0], QRect(5, 5, 48, 48));
  EXPECT_EQ(m.leftIcons[4], QRect(5, 217, 48, 48));
  // The right icons sit 53 from the 760-wide window's right edge, and icon 3 is at 5 + 3 × 53 =
  // 164.
  EXPECT_EQ(m.rightIcons[3], QRect(760 - 53, 164, 48, 48));
}

// Pictures of fixed size stay centred where their design rectangle falls;
// the buttons stretch with the window.
TEST(MenuLayout, TheLargeWindowKeepsFixedPicturesCentred) {
  // Setting 5 doubles the design grid (member row 0 goes from 180, 265, 400 × 30 to 360, 530, 800
  // × 60), but the 100 × 200 candle keeps its size, centred in its 200 × 400 rectangle, hence the
  // 50 and 100.
  const MenuLayout m = LayoutMenuScene(ScaleForWindowSize(5, 0, 0), 5, false);
  EXPECT_EQ(m.candleLeft, QRect(120 + 50, 60 + 100, 100, 200));
  EXPECT_EQ(m.animationLeft, QRect(14 + 80, 580 + 100, 160, 200));
  EXPECT_EQ(m.members[0], QRect(360, 530, 800, 60));
  EXPECT_EQ(m.header.top(), 530 - 60 - 20);
  // The window is 1520 wide here, and the icons keep their 53-pixel offset from its right edge.
  EXPECT_EQ(m.rightIcons[0].left(), 1520 - 53);
}

TEST(MenuLayout, TheCalendarMovesTheCandlesOutwards) {
  // The calendar flag moves each candle 20 outward: 60 to 40 and 600 to 620.
  const MenuLayout m = LayoutMenuScene(ScaleForWindowSize(1, 0, 0), 1, true);
  EXPECT_EQ(m.candleLeft.left(), 40);
  EXPECT_EQ(m.candleRight.left(), 620);
}

// The clock sits midway between the foot of its candle and the button below.
TEST(MenuLayout, TheClockBetweenCandleAndButton) {
  const MenuLayout m = LayoutMenuScene(ScaleForWindowSize(5, 0, 0), 5, false);
  ASSERT_TRUE(m.clockShown);
  // The candle's foot is its top plus its fixed height of 200; the 115 × 64 clock is centred
  // between that foot and the top-ten button by taking the midpoint minus 36.
  const int foot = m.candleLeft.top() + 200;
  EXPECT_EQ(m.clock, QRect(m.candleLeft.left() - 7, foot + (m.topTen.top() - foot) / 2 - 36, 115, 64));
  // The stats board mirrors the clock, 7 left of the right candle.
  EXPECT_EQ(m.statsBoard.left(), m.candleRight.left() - 7);
}

TEST(MenuClockShown, OnlyInTheLargeWindows) {
  struct Case {
    int setting;
    DisplayScale scale;
    bool shown;
  };
  // Settings 4 and 5 show the clock; setting 2 shows it only when the client is wider than 1290
  // and higher than 850.
  const Case cases[] = {
      {1, ScaleForWindowSize(1, 0, 0), false},
      {3, ScaleForWindowSize(3, 0, 0), false},  // 990 x 650
      {4, ScaleForWindowSize(4, 0, 0), true},
      {5, ScaleForWindowSize(5, 0, 0), true},
      {2, FullScreen(1280, 1024), false},  // high enough, but not wider than 1290
      {2, FullScreen(1300, 900), true},
      {2, FullScreen(1920, 850), false},  // not higher than 850
  };
  for (const Case& c : cases)
    EXPECT_EQ(MenuClockShown(c.setting, c.scale), c.shown)
        << "setting " << c.setting << " at " << c.scale.clientWidth << " x " << c.scale.clientHeight;
}

TEST(MenuLayout, ShelvesFromScaleOneSixSirensAloneBelow) {
  const MenuLayout small = LayoutMenuScene(ScaleForWindowSize(1, 0, 0), 1, false);
  EXPECT_FALSE(small.shelvesShown);
  // Midway between the new player button and the right animation, and
  // between the last member row and the window's foot.
  const double x = (480 + 592) / 2.0, y = (415 + 500) / 2.0;
  EXPECT_EQ(small.newsSiren, QRect(static_cast<int>(x - 15) - 25, static_cast<int>(y - 16.5), 30, 33));
  EXPECT_EQ(small.chatSiren.left() - small.newsSiren.left(), 40);

  const MenuLayout large = LayoutMenuScene(ScaleForWindowSize(5, 0, 0), 5, false);
  ASSERT_TRUE(large.shelvesShown);
  // With shelves, both sirens sit 55 below the news shelf's top, at 50 and 140 from its left.
  EXPECT_EQ(large.newsSiren.topLeft(), large.newsShelf.topLeft() + QPoint(50, 55));
  EXPECT_EQ(large.chatSiren.topLeft(), large.newsShelf.topLeft() + QPoint(140, 55));
  EXPECT_EQ(large.radioShelf.top(), large.newsShelf.top());
  EXPECT_LT(large.radioShelf.right(), large.newPlayer.left()) << "the radio mirrors the news on the left";
  EXPECT_GT(large.newsShelf.left(), large.newPlayer.right());
}

TEST(FlameFramesAt, TheStepTableAndItsWrap) {
  // Frames follow a six-step table per flame and wrap, so step 6 repeats step 0.
  EXPECT_EQ(FlameFramesAt(0).left, (std::array<int, 3>{0, 1, 2}));
  EXPECT_EQ(FlameFramesAt(0).right, (std::array<int, 3>{2, 0, 3}));
  EXPECT_EQ(FlameFramesAt(3).right, (std::array<int, 3>{5, 4, 1}));
  EXPECT_EQ(FlameFramesAt(5).right, (std::array<int, 3>{3, 3, 2}));
  EXPECT_EQ(FlameFramesAt(6).left, FlameFramesAt(0).left);
  // Every flame passes through all six frames in six steps.
  for (int flame = 0; flame < 3; ++flame) {
    std::set<int> seen;
    for (int step = 0; step < 6; ++step) seen.insert(FlameFramesAt(step).left[static_cast<std::size_t>(flame)]);
    EXPECT_EQ(seen.size(), 6u);
  }
}

TEST(ClockFace, DigitsWithoutALeadingZeroAndABlinkingColon) {
  // A single-digit hour has no leading zero and starts further right (34) than a two-digit hour
  // (14); the minutes' two digits sit at 61 and 81.
  const std::vector<ClockPart> early = ClockFace(9, 5, 100);
  ASSERT_EQ(early.size(), 3u) << "9:05 shows 9, 0 and 5";
  EXPECT_EQ(early[0], (ClockPart{"GBClock9", QPoint(34, 15)}));
  EXPECT_EQ(early[1], (ClockPart{"GBClock0", QPoint(61, 15)}));
  EXPECT_EQ(early[2], (ClockPart{"GBClock5", QPoint(81, 15)}));
  const std::vector<ClockPart> late = ClockFace(23, 59, 501);
  ASSERT_EQ(late.size(), 5u);
  EXPECT_EQ(late[0], (ClockPart{"GBClock2", QPoint(14, 15)}));
  EXPECT_EQ(late[4], (ClockPart{"GBClockP", QPoint(55, 24)}));
  // In these cases the colon appears at 501 ms but not at 100 or 500.
  EXPECT_EQ(ClockFace(10, 0, 500).size(), 4u) << "no colon at exactly half a second";
}

TEST(StatsBoardLatch, SwitchesOnceInSecondOneOfEachMinute) {
  StatsBoardLatch latch;
  // Step returns the board's item only on the first call in second 1 of a minute and a false value
  // otherwise; minute 12 gives 12 % 7 + 1 = 6.
  EXPECT_FALSE(latch.Step(12, 0));
  EXPECT_EQ(latch.Step(12, 1), StatsBoardItem(12));
  for (int tick = 0; tick < 49; ++tick) EXPECT_FALSE(latch.Step(12, 1)) << "a second holds 50 ticks";
  EXPECT_FALSE(latch.Step(12, 2));
  // A new minute fires again in its second 1; items run from 1 to 7 and wrap after 7.
  EXPECT_EQ(latch.Step(13, 1), 13 % 7 + 1);
  EXPECT_EQ(StatsBoardItem(0), 1);
  EXPECT_EQ(StatsBoardItem(6), 7);
  EXPECT_EQ(StatsBoardItem(7), 1);
}

TEST(StatsBoardDigitPlaces, NarrowerCellsForLongerValues) {
  // A single digit is placed at 50, 15; four digits end at 72 in 15-wide cells, and six digits
  // narrow to 9-wide cells with the last at 60.
  EXPECT_EQ(StatsBoardDigitPlaces(1)[0].at, QPoint(50, 15));
  EXPECT_TRUE(StatsBoardDigitPlaces(3)[2].size.isEmpty());
  const std::vector<BoardDigit> four = StatsBoardDigitPlaces(4);
  ASSERT_EQ(four.size(), 4u);
  EXPECT_EQ(four[3].at, QPoint(72, 15));
  EXPECT_EQ(four[3].size, QSize(15, 40));
  const std::vector<BoardDigit> six = StatsBoardDigitPlaces(6);
  ASSERT_EQ(six.size(), 6u);
  EXPECT_EQ(six[5].at.x(), 60);
  EXPECT_EQ(six[0].size, QSize(9, 40));
}

TEST(MenuWindowColour, ByColourKindAndDesign) {
  // A first argument of 1 overrides the other two; with it 0, a second argument of 0 or an unknown
  // third argument of 99 gives the same green.
  EXPECT_EQ(MenuWindowColour(0, 2, 3), QColor(128, 128, 0));
  EXPECT_EQ(MenuWindowColour(0, 0, 3), QColor(0, 128, 0)) << "no background";
  EXPECT_EQ(MenuWindowColour(1, 2, 3), QColor(120, 0, 200)) << "the skin design overrides both";
  EXPECT_EQ(MenuWindowColour(0, 2, 6), QColor(128, 0, 128));
  EXPECT_EQ(MenuWindowColour(0, 2, 99), QColor(0, 128, 0));
}

TEST(TitleLetterX, CentredWithWideAndNarrowLetters) {
  // Letters are 26 apart and centred, so four fewer letters move the start 52 right, from 251 to
  // 303.
  EXPECT_EQ(TitleLetterX(U"ABCDEFGHJK").front(), 251);
  EXPECT_EQ(TitleLetterX(U"ABCDEF").front(), 303);
  const std::vector<int> plain = TitleLetterX(U"ABCDEF");
  const std::vector<int> wide = TitleLetterX(U"ABWDEF");
  EXPECT_EQ(wide[0], plain[0] - 5) << "a W moves the start 5 to the left";
  EXPECT_EQ(wide[2], plain[2] - 5) << "the W itself keeps its place";
  EXPECT_EQ(wide[3], plain[3] - 5 + 8) << "every letter after it sits 8 further right";
  const std::vector<int> narrow = TitleLetterX(U"ABIDEF");
  EXPECT_EQ(narrow[2], plain[2] + 6 + 3);
  EXPECT_EQ(narrow[3], plain[3] + 6 - 12);
  const std::vector<int> cyrillic = TitleLetterX(U"АЖБ");
  // Three letters start at 303 + 3 × 13 = 342 = 381 − 39; the wide Ж takes another 5 off, and Б
  // lands two pitches on plus 8: 342 − 5 + 52 + 8.
  EXPECT_EQ(cyrillic[2], 381 - 39 - 5 + 52 + 8);
  EXPECT_EQ(TitleLetterX(U"ABCDEFGHJKLMN").size(), 10u) << "ten letters at most";
}

TEST(LetterColours, MoveOneLetterRightEveryTenTicks) {
  // Ten steps keep the colours still; the eleventh shifts every colour one letter right, wrapping
  // the tenth into the first, and the tick counter restarts at 1.
  LetterColours colours = FirstLetterColours();
  const auto first = colours.colour;
  for (int tick = 0; tick < 10; ++tick) StepLetterColours(colours);
  EXPECT_EQ(colours.colour, first) << "ten ticks pass before the first move";
  StepLetterColours(colours);
  EXPECT_EQ(colours.colour[1], first[0]);
  EXPECT_EQ(colours.colour[0], first[9]);
  EXPECT_EQ(colours.ticks, 1);
}

TEST(NextRunnerPlace, ClockwiseAroundTheTitle) {
  // The path is the rectangle from 155, 68 to 550, 362, run clockwise: right along the top, down
  // the right side, left along the bottom, up the left side.
  EXPECT_EQ(NextRunnerPlace(QPoint(155, 68)), QPoint(156, 68));
  EXPECT_EQ(NextRunnerPlace(QPoint(550, 68)), QPoint(550, 69));
  EXPECT_EQ(NextRunnerPlace(QPoint(550, 362)), QPoint(549, 362));
  EXPECT_EQ(NextRunnerPlace(QPoint(155, 362)), QPoint(155, 361));
  // One round is the path's length, and every step stays on the path.
  const int length = 2 * (550 - 155) + 2 * (362 - 68);
  QPoint at(300, 68);
  for (int step = 0; step < length; ++step) {
    at = NextRunnerPlace(at);
    ASSERT_TRUE(at.x() == 155 || at.x() == 550 || at.y() == 68 || at.y() == 362) << step;
  }
  EXPECT_EQ(at, QPoint(300, 68));
  // The four runners keep a side each apart.
  std::array<QPoint, 4> runners = kRunnerStarts;
  // After 100 steps the runners are 100 along the four sides, so they started at the four corners
  // and stay a side apart.
  for (int step = 0; step < 100; ++step)
    for (QPoint& r : runners) r = NextRunnerPlace(r);
  EXPECT_EQ(runners[0], QPoint(255, 68));
  EXPECT_EQ(runners[1], QPoint(550, 168));
  EXPECT_EQ(runners[2], QPoint(155, 262));
  EXPECT_EQ(runners[3], QPoint(450, 362));
}

}  // namespace
}  // namespace mt
