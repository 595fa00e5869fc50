/*
 * Computes where each element of the main menu and the start screen sits for a given DisplayScale,
 * and the small step rules of their animations. LayoutMenuScene fills a whole MenuLayout in one
 * pass. Buttons stretch with the window's axis factors, while pictures of fixed pixel size stay
 * centred where their design rectangle falls. The clock, board, shelves and sirens are placed from
 * rectangles already computed, so those assignments must come after them. The only state carried
 * between calls is the StatsBoardLatch flag and the LetterColours the caller passes back in.
 */
#include "presentation/menu_layout.h"

#include <algorithm>

#include "core/rnd.h"
#include "presentation/table_layout.h"

namespace mt {
namespace {

// A design rectangle whose position and size follow the window's axis factors.
QRect Stretched(const DisplayScale& s, int x, int y, int w, int height) {
  // Only position and width follow the axis factors; the height is taken as given, and callers
  // pass RowHeight, which follows the overall scale. With scaleX 1.5, a design x of 180 and width
  // of 400 become 270 and 600.
  return QRect(Rnd(x * s.scaleX), Rnd(y * s.scaleY), Rnd(w * s.scaleX), height);
}

// The size stays in pixels; only the position moves, through PlaceFixedX and PlaceFixedY.
QRect Fixed(const DisplayScale& s, int x, int y, QSize size) {
  return QRect(PlaceFixedX(s, x, size.width()), PlaceFixedY(s, y, size.height()), size.width(), size.height());
}

// Left plus width: where the next element may begin.
int RightEdge(const QRect& r) { return r.left() + r.width(); }
// Unlike QRect::bottom(), which is top + height - 1, this is the first row below the rectangle.
int BottomEdge(const QRect& r) { return r.top() + r.height(); }

// Latin W and M and Cyrillic М, Ж and Ю count as wide in TitleLetterX.
bool Wide(char32_t c) { return c == U'W' || c == U'M' || c == U'М' || c == U'Ж' || c == U'Ю'; }

}  // namespace

// The scaled position is moved right by half the width the element would have gained if it were
// stretched. With x 60, w 100 and scaleX 1.5, a stretched box would span 90-240 with its centre at
// 165; this gives 90 + 25 = 115, and 115 + 50 is again 165.
int PlaceFixedX(const DisplayScale& s, int x, int w) { return Rnd(x * s.scaleX) + Rnd((s.scaleX - 1) * w / 2); }
int PlaceFixedY(const DisplayScale& s, int y, int h) { return Rnd(y * s.scaleY) + Rnd((s.scaleY - 1) * h / 2); }
// A 30-unit row at scale 2 is 60 pixels.
int RowHeight(const DisplayScale& s) { return Rnd(s.scale * 30); }

bool MenuClockShown(int windowSetting, const DisplayScale& s) {
  // Below scale 1.6 neither is shown, whatever the setting.
  if (s.scale < 1.6) return false;
  if (windowSetting == 4 || windowSetting == 5) return true;
  // Setting 2 shows them only when the client area exceeds 1290 x 850; settings 1 and 3 never do.
  return windowSetting == 2 && s.clientWidth > 1290 && s.clientHeight > 850;
}

MenuLayout LayoutMenuScene(const DisplayScale& s, int windowSetting, bool calendarShown) {
  MenuLayout m;
  const int row = RowHeight(s);
  // The club list starts here. The header sits one row plus a scaled gap of 10 above it, and the
  // members follow one row apart: with scaleY and scale both 2, they start at 530, 590 and so on.
  const int listTop = Rnd(265 * s.scaleY);
  m.header = Stretched(s, 180, 0, 400, row);
  // Stretched was given y 0; moveTop sets the real top and keeps the height.
  m.header.moveTop(listTop - row - Scaled(s, 10));
  for (int k = 0; k < kMemberRows; ++k) {
    m.members[static_cast<std::size_t>(k)] = Stretched(s, 180, 0, 400, row);
    m.members[static_cast<std::size_t>(k)].moveTop(listTop + k * row);
  }
  m.newPlayer = Stretched(s, 280, 0, 200, row);
  // The new player button goes one scaled gap below the fifth member.
  m.newPlayer.moveTop(listTop + kMemberRows * row + Scaled(s, 10));
  m.topTen = Stretched(s, 40, 225, 100, row);
  m.options = Stretched(s, 620, 225, 100, row);
  m.history = Stretched(s, 40, 255, 100, row);
  m.mode = Stretched(s, 620, 255, 100, row);
  m.exit = Stretched(s, 330, 465, 100, row);
  for (int k = 0; k < 3; ++k) {
    m.spareRows[static_cast<std::size_t>(k)] = Stretched(s, 230, 90, 300, row);
    // The three spare rows stack downward from design y 90, one row apart.
    m.spareRows[static_cast<std::size_t>(k)].translate(0, k * row);
  }
  // The title plate covers all three spare rows and is raised by a scaled 5.
  m.titlePlate = Stretched(s, 230, 90, 300, 3 * row);
  m.titlePlate.translate(0, -Scaled(s, 5));
  m.caption = QRect(PlaceX(s, 180, 400), PlaceY(s, 12, 70), Scaled(s, 400), Scaled(s, 70));
  m.subtitle = QRect(PlaceX(s, 205, 350), PlaceY(s, 183, 40), Scaled(s, 350), Scaled(s, 40));
  m.animationLeft = Fixed(s, 7, 290, kMenuAnimationSize);
  m.animationRight = Fixed(s, 592, 290, kMenuAnimationSize);
  // While the calendar is shown, the left candle stands at design x 40 instead of 60 and the right
  // one at 620 instead of 600.
  const int shift = calendarShown ? kCalendarCandleShift : 0;
  m.candleLeft = Fixed(s, 60 - shift, 30, kCandleSize);
  m.candleRight = Fixed(s, 600 + shift, 30, kCandleSize);

  m.clockShown = MenuClockShown(windowSetting, s);
  // Midway in the gap between the foot of a candle and the button under it.
  auto underCandle = [](const QRect& candle, const QRect& button) {
    // The foot is the candle's bottom edge. For a candle top of 100 and a button top of 400, the
    // foot is 300 and the picture's top is 300 + 50 - 36 = 314. The picture sits 7 pixels left of
    // the candle.
    const int foot = candle.top() + kCandleSize.height();
    return QRect(QPoint(candle.left() - 7, foot + Rnd((button.top() - foot) / 2.0) - 36), kClockSize);
  };
  // Both rectangles are computed even when clockShown is false.
  m.clock = underCandle(m.candleLeft, m.topTen);
  m.statsBoard = underCandle(m.candleRight, m.options);

  // These are pixel tops, not scaled: a 48-pixel icon plus a 5-pixel gap. The right column sits 5
  // + 48 pixels in from the client area's right edge. Both icon counts are at most the five tops
  // listed here.
  constexpr int kIconTops[] = {5, 58, 111, 164, 217};
  for (int k = 0; k < kLeftIcons; ++k)
    m.leftIcons[static_cast<std::size_t>(k)] = QRect(5, kIconTops[k], kIconSize, kIconSize);
  for (int k = 0; k < kRightIcons; ++k)
    m.rightIcons[static_cast<std::size_t>(k)] = QRect(s.clientWidth - 53, kIconTops[k], kIconSize, kIconSize);

  // The news shelf stands between the new player button and the right
  // animation, the radio shelf mirrors it on the left; both half-way down
  // from the club list to the window's foot.
  const double y = (BottomEdge(m.members[kMemberRows - 1]) + s.clientHeight) / 2.0;
  // The news shelf is centred midway between the new player button's right edge and the right
  // animation. The radio shelf mirrors it on the left side.
  const double newsX = (RightEdge(m.newPlayer) + m.animationRight.left()) / 2.0;
  const double radioX = (RightEdge(m.animationLeft) + m.newPlayer.left()) / 2.0;
  // This uses the same 1.6 threshold as the clock. The shelf rectangles are computed either way.
  m.shelvesShown = s.scale >= 1.6;
  const int shelfTop = Rnd(y - kShelfSize.height() / 2.0);
  m.newsShelf = QRect(QPoint(Rnd(newsX - kShelfSize.width() / 2.0), shelfTop), kShelfSize);
  m.radioShelf = QRect(QPoint(Rnd(radioX - kShelfSize.width() / 2.0), shelfTop), kShelfSize);
  if (m.shelvesShown) {
    // With shelves shown, both sirens sit on the news shelf, 90 pixels apart.
    m.newsSiren = QRect(m.newsShelf.topLeft() + QPoint(50, 55), kSirenSize);
    m.chatSiren = QRect(m.newsShelf.topLeft() + QPoint(140, 55), kSirenSize);
  } else {
    const int sirenTop = Rnd(y - kSirenSize.height() / 2.0);
    // Without shelves, both sirens are centred on the same line near newsX and stand 40 pixels
    // apart: for newsX 515 they are at 475 and 515.
    m.newsSiren = QRect(QPoint(Rnd(newsX - 15) - 25, sirenTop), kSirenSize);
    m.chatSiren = QRect(QPoint(Rnd(newsX - 15) + 15, sirenTop), kSirenSize);
  }
  return m;
}

FlameFrames FlameFramesAt(int step) {
  static constexpr FlameFrames kSteps[] = {
      {{0, 1, 2}, {2, 0, 3}}, {{1, 2, 3}, {1, 5, 0}}, {{2, 3, 4}, {0, 1, 4}},
      {{3, 4, 5}, {5, 4, 1}}, {{4, 5, 0}, {4, 2, 5}}, {{5, 0, 1}, {3, 3, 2}},
  };
  // Any step wraps into 0-5, negative ones too: -1 gives 5, and 7 gives 1.
  return kSteps[((step % 6) + 6) % 6];
}

std::vector<ClockPart> ClockFace(int hour, int minute, int millisecond) {
  auto digit = [](int d) { return QStringLiteral("GBClock%1").arg(d); };
  std::vector<ClockPart> parts;
  // The hour's tens are left out only when 0, so 9 shows one digit at 34, while 14 shows
  // "GBClock1" at 14 and "GBClock4" at 34.
  if (hour / 10 != 0) parts.push_back({digit(hour / 10), QPoint(14, 15)});
  parts.push_back({digit(hour % 10), QPoint(34, 15)});
  // Minutes always take two digits: 5 shows "GBClock0" and "GBClock5".
  parts.push_back({digit(minute / 10), QPoint(61, 15)});
  parts.push_back({digit(minute % 10), QPoint(81, 15)});
  // The colon appears only after 500 ms; exactly 500 leaves it out.
  if (millisecond > 500) parts.push_back({QStringLiteral("GBClockP"), QPoint(55, 24)});
  return parts;
}

std::optional<int> StatsBoardLatch::Step(int minute, int second) {
  // Any other second re-arms the latch. The first call in second 01 returns the item, and every
  // later call in that second returns nothing. At minute 10, the item is 10 % 7 + 1 = 4.
  if (second != 1) {
    latched_ = false;
    return std::nullopt;
  }
  if (latched_) return std::nullopt;
  latched_ = true;
  return StatsBoardItem(minute);
}

std::vector<BoardDigit> StatsBoardDigitPlaces(int count) {
  struct Row {
    std::vector<int> x;
    QSize size;
  };
  static const Row kRows[] = {
      {{50}, {}},
      {{38, 58}, {}},
      {{29, 49, 69}, {}},
      {{27, 42, 57, 72}, {15, 40}},
      {{28, 40, 52, 64, 76}, {12, 40}},
      {{15, 24, 33, 42, 51, 60}, {9, 40}},
  };
  // Counts are clamped, so 0 or a negative count is laid out as one digit and 9 as six. In the
  // first three rows, the empty size means the picture's own size.
  const Row& row = kRows[std::clamp(count, 1, 6) - 1];
  std::vector<BoardDigit> places;
  for (const int x : row.x) places.push_back({QPoint(x, 15), row.size});
  return places;
}

QColor MenuWindowColour(int menuDesign, int backgroundKind, int backgroundColour) {
  // Design 1 overrides both background settings.
  if (menuDesign == 1) return QColor(120, 0, 200);
  if (backgroundKind == 0) return QColor(0, 128, 0);
  static const QColor kColours[] = {QColor(0, 128, 0),   QColor(128, 0, 0),   QColor(128, 64, 0), QColor(128, 128, 0),
                                    QColor(0, 128, 128), QColor(0, 0, 128), QColor(128, 0, 128)};
  // An index outside 0-6 falls back to the first colour, the same green as background kind 0.
  if (backgroundColour < 0 || backgroundColour > 6) return kColours[0];
  return kColours[backgroundColour];
}

std::vector<int> TitleLetterX(std::u32string_view title) {
  // At most ten letters are placed. 381 - 13n centres n cells, each 26 wide, around x 381.
  const std::size_t n = std::min<std::size_t>(title.size(), kTitleLetters);
  int start = 381 - 13 * static_cast<int>(n);
  std::vector<int> offset(n, 0);
  // This shifts only the letters after k, never k itself.
  auto later = [&](std::size_t k, int by) {
    for (std::size_t j = k + 1; j < n; ++j) offset[j] += by;
  };
  for (std::size_t k = 0; k < n; ++k) {
    const char32_t c = title[k];
    // For example, with "AWB" the start is 381 - 39 = 342. W adds 8 to B and moves the start to
    // 337, giving x values of 337, 363 and 397.
    if (Wide(c)) {
      later(k, 8);
      start -= 5;
    } else if (c == U'Q') {
      later(k, 6);
      start -= 4;
    } else if (c == U'I' || c == U'Í') {
      later(k, -12);
      start += 6;
      // I, Í and the hyphen also move themselves 3 to the right, within their narrow cell.
      offset[k] += 3;
    } else if (c == U'-') {
      later(k, -10);
      start += 6;
      offset[k] += 3;
    }
  }
  std::vector<int> x(n);
  for (std::size_t k = 0; k < n; ++k) x[k] = start + 26 * static_cast<int>(k) + offset[k];
  return x;
}

LetterColours FirstLetterColours() {
  // There are ten colours, one for each title letter, and the tick count starts at 0.
  return {{QColor(128, 0, 128), QColor(0, 255, 255), QColor(255, 128, 64), QColor(0, 0, 128), QColor(255, 0, 0),
           QColor(0, 128, 0), QColor(255, 255, 0), QColor(0, 0, 255), QColor(128, 0, 0), QColor(0, 255, 0)},
          0};
}

void StepLetterColours(LetterColours& colours) {
  // The check comes before the increment. From a fresh start, calls 1-10 only count up, the 11th
  // call rotates, and every 10th call after that rotates again.
  if (colours.ticks == 10) {
    const QColor last = colours.colour.back();
    // Copying from the end backwards moves each colour before its place is overwritten; the last
    // colour wraps to the first letter.
    for (std::size_t k = kTitleLetters - 1; k > 0; --k) colours.colour[k] = colours.colour[k - 1];
    colours.colour[0] = last;
    colours.ticks = 0;
  }
  ++colours.ticks;
}

QPoint NextRunnerPlace(QPoint at) {
  const int left = kRunnerPath.left(), top = kRunnerPath.top();
  const int right = kRunnerPath.right(), bottom = kRunnerPath.bottom();
  // Clockwise: along the top to the right, down the right, back along the
  // bottom, up the left; a corner belongs to the edge that leaves it.
  if (at.y() == top && at.x() < right) return at + QPoint(1, 0);
  // A corner belongs to the edge that leaves it: (550, 68) goes down to (550, 69), and (550, 362)
  // goes left to (549, 362).
  if (at.x() == right && at.y() < bottom) return at + QPoint(0, 1);
  if (at.y() == bottom && at.x() > left) return at - QPoint(1, 0);
  if (at.x() == left && at.y() > top) return at - QPoint(0, 1);
  // A point off the path restarts at the top-left corner.
  return QPoint(left, top);
}

}  // namespace mt
