#pragma once
// Where every element of the main menu and the start screen sits, and the
// small rules of their animation steps: plain geometry and arithmetic, so
// that the window only paints what these say.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "presentation/display_scale.h"

namespace mt {

// Elements that keep their pixel size at every window size stay centred
// where their design rectangle falls.
int PlaceFixedX(const DisplayScale& s, int x, int w);
int PlaceFixedY(const DisplayScale& s, int y, int h);
// Every button of the menu is one row high.
int RowHeight(const DisplayScale& s);

inline constexpr int kMemberRows = 5;
inline constexpr int kLeftIcons = 5;   // more games, the Android package, help, tournament, the store
inline constexpr int kRightIcons = 4;  // support, world top ten, statistics, account
inline constexpr int kIconSize = 48;
inline constexpr QSize kCandleSize{100, 200};
inline constexpr QSize kMenuAnimationSize{160, 200};
inline constexpr QSize kClockSize{115, 64};
inline constexpr QSize kShelfSize{220, 125};
inline constexpr QSize kSirenSize{30, 33};
inline constexpr QSize kFlameSize{20, 30};
// The candles stand this many design units further out while the holiday
// calendar stands between them and the centre.
inline constexpr int kCalendarCandleShift = 20;

struct MenuLayout {
  QRect header;                            // `Panel4`, the club list's header
  std::array<QRect, kMemberRows> members;  // `Button1`-`Button5`
  QRect newPlayer;                         // `Button6`
  QRect topTen, options, history, mode, exit;  // `Button9`, `Button10`, `BHistory`, `BMode`, `Button11`
  std::array<QRect, 3> spareRows;          // `Panel1`-`Panel3`
  QRect titlePlate;                        // `ImTitle`
  QRect caption, subtitle;                 // `ImCaption`, `ImElite`
  QRect animationLeft, animationRight;     // `RxGIFAn1`, `RxGIFAn2`
  QRect candleLeft, candleRight;           // `ImageSvLeft`, `ImageSvRight`
  // The clock and the statistics board stand only in the large windows.
  bool clockShown = false;
  QRect clock, statsBoard;  // `ImClock1`, `ImClock2`
  // Column on the left: `ImageAdvL1`, `ImageAdvL2`, `ImHp`, `ImTR`, `ImageAdvL3`; on the right
  // `ImageAdvR1`, `ImageAdvR2`, `ImageAdvR3`, `ImAc`.
  std::array<QRect, kLeftIcons> leftIcons;
  std::array<QRect, kRightIcons> rightIcons;
  // From scale 1.6 the news and radio shelves stand under the club list;
  // below it only the sirens, and only while something is waiting.
  bool shelvesShown = false;
  QRect newsShelf, radioShelf;  // `ImNews`, `ImRadio`
  QRect newsSiren, chatSiren;   // `RxGIFAnNews`, `RxGIFAnChat`
};

// `windowSetting` is the window size setting 1-5.
MenuLayout LayoutMenuScene(const DisplayScale& s, int windowSetting, bool calendarShown);

// The clock and the board: the two large sizes, or full screen on a screen
// larger than the large-average window.
bool MenuClockShown(int windowSetting, const DisplayScale& s);

// The flame frame (0-5) of each of the three flames of the left and the
// right candle at an animation step 0-5.
struct FlameFrames {
  std::array<int, 3> left, right;
};
FlameFrames FlameFramesAt(int step);
// Where the three flames of a candle stand within its picture.
inline constexpr std::array<QPoint, 3> kFlamePlaces = {QPoint(16, 15), QPoint(41, 1), QPoint(66, 15)};

// The digital clock's pictures: the resource name and where it goes within
// the 115 x 64 face. The hour's tens are left out when 0; the colon shows
// in the second half of each second.
struct ClockPart {
  QString picture;
  QPoint at;
  bool operator==(const ClockPart&) const = default;
};
std::vector<ClockPart> ClockFace(int hour, int minute, int millisecond);

// The statistics board changes once, in second 01 of a minute, however many
// ticks fall into that second.
class StatsBoardLatch {
 public:
  // The item (1-7) to show now, or nothing.
  std::optional<int> Step(int minute, int second);

 private:
  bool latched_ = false;
};
// The board's item at a minute: cycles through the seven as minutes pass.
inline int StatsBoardItem(int minute) { return minute % 7 + 1; }

// Where the statistics board draws a value of `count` digits (1-6) at y 15:
// up to three at the pictures' own size, more squeezed to narrower cells.
struct BoardDigit {
  QPoint at;
  QSize size;  // empty: the digit picture's own size
};
std::vector<BoardDigit> StatsBoardDigitPlaces(int count);

// The window's own colour where no picture covers it.
QColor MenuWindowColour(int menuDesign, int backgroundKind, int backgroundColour);

// ---- The start screen ----------------------------------------------------------

inline constexpr int kTitleLetters = 10;
// Where each letter of the start screen's title is drawn (y 175): wide
// letters push the ones after them right, narrow ones pull them left, and
// the start moves so that the title stays centred.
std::vector<int> TitleLetterX(std::u32string_view title);

// The letters' colours move one letter to the right every 10 ticks.
struct LetterColours {
  std::array<QColor, kTitleLetters> colour;
  int ticks = 0;
};
LetterColours FirstLetterColours();
void StepLetterColours(LetterColours& colours);

// The runners circle the title clockwise along the rectangle from (155, 68)
// to (550, 362), one pixel a tick, one on each side.
inline constexpr QRect kRunnerPath{QPoint(155, 68), QPoint(550, 362)};
inline constexpr std::array<QPoint, 4> kRunnerStarts = {QPoint(155, 68), QPoint(550, 68), QPoint(155, 362),
                                                        QPoint(550, 362)};
QPoint NextRunnerPlace(QPoint at);

}  // namespace mt
