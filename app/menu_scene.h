#pragma once
// The main menu on the main window: the club list and the buttons to every
// window, the title, the candles with their flames, the clock and the
// statistics board, the side icons, the news and radio shelves and the two
// animations. Laid out once for the window's size and design, then animated
// by the game tick.

#include <QDateTime>
#include <QImage>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "calendar/calendar_pictures.h"
#include "presentation/menu_layout.h"
#include "records/player_list.h"
#include "settings/options.h"

class QAbstractButton;
class QLabel;
class QMovie;
class QWidget;

namespace mt {

class PictureControl;
class TZorCardsButton;

// The side icons, in the order they are painted.
enum class MenuIcon {
  MoreGames,    // `ImageAdvL1`
  AndroidApp,   // `ImageAdvL2`
  Help,         // `ImHp`
  Tournament,   // `ImTR`
  Store,        // `ImageAdvL3`
  Support,      // `ImageAdvR1`
  WorldTopTen,  // `ImageAdvR2`
  Statistics,   // `ImageAdvR3`
  Account,      // `ImAc`
};
inline constexpr int kMenuIcons = 9;

// What the statistics board shows for one of its items: the value's digits
// ('-' for a minus), a letter after them, the hint, and for the best players
// the flag of their country.
struct BoardValue {
  std::string digits = "00";
  char suffix = 0;  // 'K', 'M' or 'G'
  QString hint;
  std::string countryCode;  // "d-nnn"
  bool operator==(const BoardValue&) const = default;
};

// What the menu's controls do; the window fills them in.
struct MenuActions {
  std::function<void(int member)> member;  // a club list row 1-5 with a player on it
  std::function<void()> newPlayer, topTen, options, history, mode, exit;
  std::function<void(MenuIcon)> icon;
  std::function<void()> news, chat;
  // Left button: the radio on or off; right button: the radio window.
  std::function<void(Qt::MouseButton)> radio;
  std::function<void()> clubGame;  // the club list's last row while it shows the club account
  // The statistics board turned to item 1-7: the window fetches its figure.
  std::function<void(int item)> boardItem;
  std::function<void()> caption;  // a click on the title steps its style
};

// What the menu shows besides the options.
struct MenuFacts {
  // The player list of the kind of play; nothing leaves the rows empty.
  std::optional<PlayerList> players;
  bool storeLink = false;  // the remote configuration named a store page
  int accountState = 1;    // 1 not logged in, 2 logged in, 3 playing for the world rating
  // The club account's row (not yet shortened) that takes the club list's
  // last row while a member is logged in to play here; nothing while his
  // results are unknown.
  std::optional<std::string> accountRow;
  bool newsWaiting = false;
  bool chatWaiting = false;
  bool radioAvailable = false;
  bool radioOn = false;
  QString stationName;
};

// The calendar's right-hand picture changes this often.
inline constexpr int kCalendarStepMs = 10'000;

class MenuScene {
 public:
  MenuScene(QWidget* window, MenuActions actions);

  // `LayoutMenu`: places and paints every element for the window's scale,
  // size setting and the options, over `background` (the window's picture at
  // client size).
  void Layout(const DisplayScale& scale, const Options& options, const QImage& background, const MenuFacts& facts,
              const QDateTime& now);
  // `MenuTick`: the flames, the clock and, once a minute, the board.
  void Tick(const QDateTime& now);
  // Hides every element of the menu (a game takes the window).
  void Hide();
  bool Showing() const { return showing_; }
  // The account icon with the lamp of the club account state (1-3), also
  // whenever the state changes.
  void PaintAccountIcon(int accountState);
  // `PaintCaption` and `PaintSubtitle`: after a language switch or a style step.
  void PaintTitles();
  // The title's colour scheme, 1-7 (1 its own red).
  void SetCaptionStyle(int style) {
    captionStyle_ = style;
    PaintTitles();
  }
  PictureControl* Caption() const { return caption_; }

  const MenuLayout& Places() const { return layout_; }
  TZorCardsButton* MemberButton(int row) const { return members_[static_cast<std::size_t>(row - 1)]; }
  TZorCardsButton* Header() const { return header_; }
  QAbstractButton* NewPlayerButton() const;
  QAbstractButton* TopTenButton() const;
  QAbstractButton* OptionsButton() const;
  QAbstractButton* HistoryButton() const;
  QAbstractButton* ModeButton() const;
  QAbstractButton* ExitButton() const;
  PictureControl* Icon(MenuIcon icon) const { return icons_[static_cast<std::size_t>(icon)]; }
  PictureControl* Clock() const { return clock_; }
  // `ImCalL` and `ImCalR`: the calendar's leaf and its right-hand series.
  PictureControl* CalendarLeft() const { return calendarLeft_; }
  PictureControl* CalendarRight() const { return calendarRight_; }
  PictureControl* Board() const { return board_; }
  PictureControl* Flame(int candle, int flame) const { return flames_[static_cast<std::size_t>(candle * 3 + flame)]; }
  int FlameStep() const { return flameStep_; }
  // The news and radio shelves, also when the radio's state changes.
  void PaintShelves(const MenuFacts& facts);
  // `PaintNewsShelf`'s sirens: each runs while something waits.
  void PaintSirens(bool newsWaiting, bool chatWaiting);
  // Paints the board's item when it is still the one shown.
  void ShowBoardValue(int item, const BoardValue& value);
  int BoardItem() const { return boardItem_; }

 private:
  QImage Under(const QRect& rect) const;
  void StyleButtons(const Options& options);
  void FillClubList(const Options& options, const MenuFacts& facts);
  void PaintPicture(PictureControl* control, const QRect& rect, const QImage& picture);
  void PaintSideIcons(const MenuFacts& facts);
  void PaintClock(const QDateTime& now);
  // `LayoutCalendar`: builds today's calendar over the background; false
  // (and hidden) without its library.
  bool LayoutCalendar(const QDate& today);
  // The next right-hand entry: the year's animal, then today's holidays.
  void StepCalendar();
  void PaintBoard(int item);
  void DrawBoard(int item, const BoardValue& value);
  void StartAnimations(bool animate);
  void PlaceFlames();

  QWidget* window_;
  MenuActions actions_;
  // Every control of the menu, to hide them together.
  std::vector<QWidget*> parts_;
  bool showing_ = false;
  DisplayScale scale_;
  int windowSetting_ = 1;
  int captionStyle_ = 1;
  bool ownCursor_ = true;
  bool netGame_ = false;
  int language_ = 0;
  QImage background_;
  QColor windowColour_;
  MenuLayout layout_;

  TZorCardsButton* header_;
  std::array<TZorCardsButton*, kMemberRows> members_{};
  std::array<bool, kMemberRows> memberTaken_{};
  bool accountRowShown_ = false;
  TZorCardsButton *newPlayer_, *topTen_, *options_, *history_, *mode_, *exit_;
  PictureControl *titlePlate_, *caption_, *subtitle_;
  PictureControl *candleLeft_, *candleRight_;
  std::array<PictureControl*, 6> flames_{};
  std::array<QImage, 6> flameGround_;
  int flameStep_ = 0;
  PictureControl *clock_, *board_;
  PictureControl *calendarLeft_, *calendarRight_;
  // The calendar of the day it was built for; nothing without its library.
  std::optional<CalendarPictures> calendar_;
  QDate calendarDay_;
  int calendarPos_ = 1;  // the right-hand entry shown
  QDateTime calendarStepped_;
  std::vector<ClockPart> clockShown_;
  StatsBoardLatch latch_;
  int boardItem_ = 0;
  std::array<PictureControl*, kMenuIcons> icons_{};
  PictureControl *newsShelf_, *radioShelf_;
  QLabel *newsSiren_, *chatSiren_;
  QMovie *newsMovie_ = nullptr, *chatMovie_ = nullptr;
  QLabel *animationLeft_, *animationRight_;
  QMovie *movieLeft_ = nullptr, *movieRight_ = nullptr;
};

}  // namespace mt
