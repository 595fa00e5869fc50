/*
 * Builds and drives the main menu's widgets on the main window. The constructor creates every
 * button, picture control and GIF label once, hidden, wires each click to the matching
 * `MenuActions` callback, and sets the Tab order. `Layout` stores the scale, options and
 * background, then places and paints every element over that background. After it, `Tick` animates
 * the flames, the calendar, the clock and the statistics board. `Hide` hides everything in
 * `parts_` and stops the movies. Each painted picture is first composed over `Under`, the
 * background patch behind it, so controls look transparent on the window.
 */
#include "app/menu_scene.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPushButton>

#include "club/country_flags.h"
#include "app/picture_control.h"
#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/card_pictures.h"
#include "presentation/cards_button.h"
#include "presentation/cursors.h"
#include "presentation/focus_ring.h"
#include "presentation/option_fonts.h"
#include "presentation/picture_tools.h"
#include "presentation/resource_library.h"
#include "presentation/table_layout.h"
#include "presentation/table_painter.h"
#include "records/club_list.h"
#include "records/standing.h"
#include "util/cp1251.h"

namespace mt {
namespace {

// The hover text colour for every menu button; `SetTextColours` applies it alongside each button's
// own text colour.
constexpr QColor kHoverText(255, 255, 0);

// The look of one side icon: the control's object name and the library picture drawn on it.
struct IconLook {
  const char* objectName;
  const char* picture;
};
// Indexed by the `MenuIcon` value, so the entries must stay in the enum's order.
constexpr IconLook kIcons[kMenuIcons] = {
    {"ImageAdvL1", "AdvGiftR"}, {"ImageAdvL2", "Android"}, {"ImHp", "GHelp48"},
    {"ImTR", "GTour48"},        {"ImageAdvL3", "GooglePlay"}, {"ImageAdvR1", "AdvGiftG"},
    {"ImageAdvR2", "Earth48"},  {"ImageAdvR3", "Stats"},      {"ImAc", "Account48"},
};

// Tooltip for a side icon; only the account icon depends on `accountState`. States 2 and 3 have
// their own texts, and any other value gets the not-logged-in text.
QString IconHint(MenuIcon icon, int accountState) {
  const QString title = QText(TextIn(word::ProductTitle, ENG));
  switch (icon) {
    case MenuIcon::MoreGames: return QText(msg::MoreGames);
    case MenuIcon::AndroidApp: return QText(msg::Download) + " \"" + title + ".apk\"";
    case MenuIcon::Help: return QText(msg::Help);
    case MenuIcon::Tournament: return QText(msg::OnlineTournament);
    case MenuIcon::Store: return "\"" + title + "\" " + QText(msg::OnGooglePlay);
    case MenuIcon::Support: return QText(msg::SupportUs);
    case MenuIcon::WorldTopTen: return QStringLiteral("World Top 10");
    case MenuIcon::Statistics: return QText(msg::Statistics);
    case MenuIcon::Account:
      if (accountState == 2) return QText(msg::YouAreLoggedInToYour);
      if (accountState == 3) return QText(msg::ThereIsAGameOnThe);
      return QText(msg::YouAreNotLoggedInTo);
  }
  return {};
}

// The lamp picture laid over the account icon; states 2 and 3 have their own, and every other
// value falls back to the third.
QString AccountLamp(int accountState) {
  if (accountState == 2) return QStringLiteral("LampY24");
  if (accountState == 3) return QStringLiteral("LampG24");
  return QStringLiteral("LampR24");
}

// Sets the button's colour scheme, the shared hover colour and its normal text colour through the
// palette.
void SetTextColours(TZorCardsButton* button, TColorSB scheme, const QColor& text) {
  button->SetColorSB(scheme);
  button->SetColorMouse(kHoverText);
  QPalette palette = button->palette();
  palette.setColor(QPalette::ButtonText, text);
  button->setPalette(palette);
}

// Bold decor face scaled by the display; on the small window setting the factor is 1.0, otherwise
// 0.9. For example, if `FontSize` gives 20 at scale 1.5 on a larger window: 20 × 1.5 × 0.9 = 27.
QFont MenuButtonFont(const Options& options, const DisplayScale& s, bool smallWindow) {
  const FontRoles roles = RolesOf(options.fonts);
  const double f = smallWindow ? 1.0 : 0.9;
  const int size = static_cast<int>(std::lround(FontSize(20, "decor", roles) * s.scale * f));
  return ProgramFont(QString::fromStdString(options.fonts.decor.face), size, true);
}

// The small window uses the fixed face at the size `FontSize` gives for 11; larger windows use
// bold courier from the scale, e.g. scale 1.25 asks for 16 × 1.25 = 20.
QFont ClubListFont(const Options& options, const DisplayScale& s, bool smallWindow) {
  const FontRoles roles = RolesOf(options.fonts);
  if (smallWindow) return ProgramFont(QString::fromStdString(options.fonts.fixed.face), FontSize(11, "fixed", roles));
  return ProgramFont(QString::fromStdString(options.fonts.courier.face),
                     FontSize(static_cast<int>(std::lround(s.scale * 16)), "conew", roles), true);
}

// A label that plays a GIF and answers a click.
class ClickableLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // May be left empty; a click then does nothing beyond the base handling.
  std::function<void()> onClick;

 protected:
  // Counts as a click only when the left button is released inside the label, so pressing and
  // dragging out cancels it.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()) && onClick) onClick();
    QLabel::mouseReleaseEvent(event);
  }
};

// Returns nullptr when the library has no such GIF. The buffer and movie are parented to `parent`,
// so they go with that label, and `CacheAll` keeps every frame so `jumpToFrame` can seek back.
QMovie* MovieOf(const QString& name, QObject* parent) {
  QByteArray bytes;
  if (!LoadLibraryGif(name, QString(), bytes)) return nullptr;
  auto* buffer = new QBuffer(parent);
  buffer->setData(bytes);
  auto* movie = new QMovie(buffer, QByteArray(), parent);
  movie->setCacheMode(QMovie::CacheAll);
  return movie;
}

}  // namespace

// Widgets are created hidden and collected in `parts_`; nothing is placed until `Layout`.
MenuScene::MenuScene(QWidget* window, MenuActions actions) : window_(window), actions_(std::move(actions)) {
  // Creates a hidden button on the window and records it in `parts_` so `Hide` reaches it.
  auto button = [this](const char* name) {
    auto* b = new TZorCardsButton(window_);
    b->setObjectName(name);
    b->hide();
    parts_.push_back(b);
    return b;
  };
  header_ = button("Panel4");
  header_->setFocusPolicy(Qt::NoFocus);
  // The header only shows the list's column titles, so it takes neither focus nor clicks.
  header_->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (int row = 1; row <= kMemberRows; ++row) {
    // Rows are numbered from 1 (`Button1`..), while `members_` is indexed from 0.
    TZorCardsButton* member = button(QStringLiteral("Button%1").arg(row).toLatin1().constData());
    members_[static_cast<std::size_t>(row - 1)] = member;
    // `row` is captured by value, so each button reports its own row.
    QObject::connect(member, &QPushButton::clicked, window_, [this, row] {
      // While the account row is shown, the last row opens the club game instead of a member.
      if (row == kMemberRows && accountRowShown_) {
        if (actions_.clubGame) actions_.clubGame();
        return;
      }
      // Empty rows ignore clicks; `memberTaken_` is refreshed by `FillClubList`.
      if (memberTaken_[static_cast<std::size_t>(row - 1)] && actions_.member) actions_.member(row);
    });
  }
  // `what` is a reference into `actions_`, which lives as long as the scene, so the click runs
  // whatever callback that member holds at that moment.
  auto action = [](TZorCardsButton* b, const std::function<void()>& what) {
    QObject::connect(b, &QPushButton::clicked, b, [&what] {
      if (what) what();
    });
  };
  newPlayer_ = button("Button6");
  topTen_ = button("Button9");
  options_ = button("Button10");
  exit_ = button("Button11");
  history_ = button("BHistory");
  mode_ = button("BMode");
  action(newPlayer_, actions_.newPlayer);
  action(topTen_, actions_.topTen);
  action(options_, actions_.options);
  action(history_, actions_.history);
  action(mode_, actions_.mode);
  action(exit_, actions_.exit);
  // Tab walks the club list from the top, then the buttons around it.
  QWidget* previous = members_[0];
  // The chain starts at the first club row; `previous` ends on `exit_` and the icon chain below
  // continues from there.
  for (QWidget* next : std::initializer_list<QWidget*>{members_[1], members_[2], members_[3], members_[4], newPlayer_,
                                                       topTen_, history_, options_, mode_, exit_}) {
    QWidget::setTabOrder(previous, next);
    previous = next;
  }

  auto picture = [this](const char* name) {
    auto* p = new PictureControl(window_, name);
    p->hide();
    parts_.push_back(p);
    return p;
  };
  titlePlate_ = picture("ImTitle");
  caption_ = picture("ImCaption");
  // Both mouse buttons step the caption style.
  caption_->onRelease = [this](QPoint, Qt::MouseButton) {
    if (actions_.caption) actions_.caption();
  };
  subtitle_ = picture("ImElite");
  candleLeft_ = picture("ImageSvLeft");
  candleRight_ = picture("ImageSvRight");
  for (std::size_t k = 0; k < flames_.size(); ++k) {
    flames_[k] = picture("Flame");
    // The flames are stacked over the candles and let mouse events through.
    flames_[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  clock_ = picture("ImClock1");
  board_ = picture("ImClock2");
  calendarLeft_ = picture("ImCalL");
  calendarRight_ = picture("ImCalR");
  for (int k = 0; k < kMenuIcons; ++k) {
    PictureControl* icon = picture(kIcons[k].objectName);
    // Only a left click opens an icon's action; keyboard activation is wired separately by `chain`
    // below.
    icon->onRelease = [this, k](QPoint, Qt::MouseButton button) {
      if (button == Qt::LeftButton && actions_.icon) actions_.icon(static_cast<MenuIcon>(k));
    };
    icons_[static_cast<std::size_t>(k)] = icon;
  }
  newsShelf_ = picture("ImNews");
  radioShelf_ = picture("ImRadio");
  radioShelf_->onRelease = [this](QPoint, Qt::MouseButton button) {
    if (actions_.radio) actions_.radio(button);
  };

  auto label = [this](const char* name) {
    auto* l = new ClickableLabel(window_);
    l->setObjectName(name);
    l->hide();
    parts_.push_back(l);
    return l;
  };
  ClickableLabel* newsSiren = label("RxGIFAnNews");
  ClickableLabel* chatSiren = label("RxGIFAnChat");
  newsSiren->onClick = [this] {
    if (actions_.news) actions_.news();
  };
  chatSiren->onClick = [this] {
    if (actions_.chat) actions_.chat();
  };
  newsSiren_ = newsSiren;
  chatSiren_ = chatSiren;
  animationLeft_ = label("RxGIFAn1");
  animationRight_ = label("RxGIFAn2");
  // Each movie is parented to its label; a missing GIF leaves the pointer null and the label
  // without a movie.
  movieLeft_ = MovieOf("GifMenu1", animationLeft_);
  movieRight_ = MovieOf("GifMenu2", animationRight_);
  newsMovie_ = MovieOf("GSirenaB", newsSiren_);
  chatMovie_ = MovieOf("GSirenaR", chatSiren_);
  if (movieLeft_) animationLeft_->setMovie(movieLeft_);
  if (movieRight_) animationRight_->setMovie(movieRight_);
  if (newsMovie_) newsSiren_->setMovie(newsMovie_);
  if (chatMovie_) chatSiren_->setMovie(chatMovie_);
  // The shelf's newspaper opens the news, its speech bubble the chat.
  newsShelf_->onRelease = [this](QPoint at, Qt::MouseButton) {
    // The left half of the shelf picture opens the news and the right half the chat; e.g. with a
    // shelf 150 wide, x = 74 is news and x = 75 chat.
    const auto& what = at.x() < kShelfSize.width() / 2 ? actions_.news : actions_.chat;
    if (what) what();
  };

  // After the buttons Tab walks the icons, the shelves and the title; the
  // shelf's speech bubble has the chat's own siren and pop-up item.
  const auto chain = [&previous](PictureControl* control, std::function<void()> activate) {
    ActLikeAButton(control, std::move(activate));
    QWidget::setTabOrder(previous, control);
    previous = control;
  };
  for (int k = 0; k < kMenuIcons; ++k)
    chain(icons_[static_cast<std::size_t>(k)], [this, k] {
      if (actions_.icon) actions_.icon(static_cast<MenuIcon>(k));
    });
  chain(radioShelf_, [this] {
    if (actions_.radio) actions_.radio(Qt::LeftButton);
  });
  chain(newsShelf_, [this] {
    if (actions_.news) actions_.news();
  });
  chain(caption_, [this] {
    if (actions_.caption) actions_.caption();
  });
}

// Exposed as plain `QAbstractButton`s so callers can use them without the custom button type.
QAbstractButton* MenuScene::NewPlayerButton() const { return newPlayer_; }
QAbstractButton* MenuScene::TopTenButton() const { return topTen_; }
QAbstractButton* MenuScene::OptionsButton() const { return options_; }
QAbstractButton* MenuScene::HistoryButton() const { return history_; }
QAbstractButton* MenuScene::ModeButton() const { return mode_; }
QAbstractButton* MenuScene::ExitButton() const { return exit_; }

// The background patch behind `rect`. When `rect` lies wholly inside the background it is copied
// directly. Otherwise the patch is filled with the window colour and the overlapping part is drawn
// over it; e.g. a 20×20 rect at x 790 on an 800-wide background gets 10 columns of picture and 10
// of fill.
QImage MenuScene::Under(const QRect& rect) const {
  if (background_.rect().contains(rect)) return background_.copy(rect);
  QImage ground(rect.size(), QImage::Format_ARGB32_Premultiplied);
  ground.fill(windowColour_);
  if (!background_.isNull()) {
    QPainter p(&ground);
    p.drawImage(QPoint(0, 0), background_, rect);
  }
  return ground;
}

// Composes `picture` over the background patch, scaling it only when its size differs from `rect`;
// a null picture leaves just the background.
void MenuScene::PaintPicture(PictureControl* control, const QRect& rect, const QImage& picture) {
  QImage image = Under(rect);
  if (!picture.isNull()) {
    QPainter p(&image);
    p.drawImage(QRect(QPoint(0, 0), rect.size()),
                picture.size() == rect.size() ? picture : ResizePng(picture, rect.width(), rect.height()));
  }
  control->setGeometry(rect);
  control->SetPicture(image);
  control->show();
}

void MenuScene::StyleButtons(const Options& options) {
  // Design 1 is the cards look; any other value uses the navy and red schemes.
  const bool cards = options.design.menuDesign == 1;
  const QColor cardsText(200, 175, 50);
  for (std::size_t k = 0; k < members_.size(); ++k)
    SetTextColours(members_[k], cards ? DCards : DNavy, cards ? cardsText : QColor(0, 255, 255));
  SetTextColours(newPlayer_, cards ? DCards : DNavy, cards ? cardsText : QColor(0, 255, 255));
  for (TZorCardsButton* b : {topTen_, options_, exit_, history_, mode_})
    SetTextColours(b, cards ? DCards : DRed, cards ? cardsText : QColor(Qt::white));
  if (cards) {
    SetTextColours(header_, DCards, QColor(128, 50, 50));
    header_->SetKLightSB(50);
  } else {
    // The "New buttons" look: blue on the new body, light cyan on the old.
    SetTextColours(header_, DBlue, options.design.newButtons ? QColor(0, 0, 255) : QColor(200, 255, 255));
    header_->SetKLightSB(0);
  }
  // Window setting 1 is the small window, which picks the larger font factor and the fixed list
  // face.
  const bool small = windowSetting_ == 1;
  const QFont buttons = MenuButtonFont(options, scale_, small);
  for (TZorCardsButton* b : {newPlayer_, topTen_, options_, exit_, history_, mode_}) b->setFont(buttons);
  const QFont list = ClubListFont(options, scale_, small);
  header_->setFont(list);
  // The header and the club rows share one font so their columns line up.
  for (TZorCardsButton* b : members_) b->setFont(list);
}

void MenuScene::FillClubList(const Options& options, const MenuFacts& facts) {
  // Mode 2 orders the list by rating and mode 1 otherwise; `Layout` passes the same mode to
  // `ApplyLanguage`.
  const int mode = options.general.clubListMode == ClubListMode::ByRating ? 2 : 1;
  // Rows are measured in the fixed face at height 11 at every window size.
  const QFontMetrics metrics(ProgramFont(QString::fromStdString(options.fonts.fixed.face), 11));
  // `ClubRows` and `ShortenRow` use this to measure row text in pixels, with each row converted
  // from CP1251 first.
  const TextWidth width = [&metrics](std::string_view row) {
    return metrics.horizontalAdvance(QString::fromStdString(Cp1251ToUtf8(row)));
  };
  std::array<std::string, kMemberLines> rows{};
  // Without a player list, every row stays an empty string.
  if (facts.players) rows = ClubRows(*facts.players, mode, width);
  for (std::size_t k = 0; k < members_.size(); ++k) {
    members_[k]->setText(QString::fromStdString(Cp1251ToUtf8(rows[k])));
    // A row is clickable only when a list exists and its member line is not empty.
    memberTaken_[k] = facts.players && !IsEmptyMemberLine(facts.players->members[k]);
  }
  // The last row belongs to the club account while a member plays here.
  accountRowShown_ = facts.accountRow.has_value();
  TZorCardsButton* last = members_.back();
  if (accountRowShown_) {
    // The account row is shortened to the row width limit with the same measure; in the non-cards
    // design it is also recoloured.
    last->setText(QString::fromStdString(Cp1251ToUtf8(ShortenRow(*facts.accountRow, kClubRowWidthLimit, width))));
    if (options.design.menuDesign != 1) SetTextColours(last, DRed, QColor(Qt::white));
  }
}

// Picture names carry the current language's suffix, so calling this after a language switch picks
// the new pictures.
void MenuScene::PaintTitles() {
  const QString suffix = QText(LanguageSuffix(CurrentLanguage()));
  auto titled = [this](const QString& name) {
    QImage picture = ProgramPicture(name);
    // Style 1 keeps the picture's own colours; other styles recolour it, unless it failed to load.
    if (captionStyle_ != 1 && !picture.isNull()) RecolourPicture(picture, captionStyle_);
    return picture;
  };
  PaintPicture(caption_, layout_.caption, titled("Cap" + suffix));
  // The subtitle picture differs between net and local play.
  PaintPicture(subtitle_, layout_.subtitle, titled((netGame_ ? "Net__" : "Elite") + suffix));
}

// Places and paints every side icon; `k` below `kLeftIcons` indexes the left column and the rest
// index the right column.
void MenuScene::PaintSideIcons(const MenuFacts& facts) {
  for (int k = 0; k < kMenuIcons; ++k) {
    const auto icon = static_cast<MenuIcon>(k);
    PictureControl* control = icons_[static_cast<std::size_t>(k)];
    const QRect& rect = k < kLeftIcons ? layout_.leftIcons[static_cast<std::size_t>(k)]
                                       : layout_.rightIcons[static_cast<std::size_t>(k - kLeftIcons)];
    // The store icon needs both a scale of at least 1.3 and a store link; otherwise it stays
    // hidden.
    if (icon == MenuIcon::Store && (scale_.scale < 1.3 || !facts.storeLink)) {
      control->hide();
      continue;
    }
    control->setGeometry(rect);
    control->setCursor(ProgramCursor(CursorKind::kHand, ownCursor_));
    control->show();
    // `PaintAccountIcon` reads the control's geometry, so it must run after `setGeometry` above.
    if (icon == MenuIcon::Account) {
      PaintAccountIcon(facts.accountState);
      continue;
    }
    QImage picture = Under(rect);
    QPainter p(&picture);
    p.drawImage(0, 0, ProgramPicture(kIcons[k].picture));
    p.end();
    control->SetPicture(picture);
    control->setToolTip(IconHint(icon, facts.accountState));
  }
}

// Draws the account picture, then the state lamp at x 24 over it, on the background under the
// icon's current geometry.
void MenuScene::PaintAccountIcon(int accountState) {
  PictureControl* control = Icon(MenuIcon::Account);
  QImage picture = Under(control->geometry());
  QPainter p(&picture);
  p.drawImage(0, 0, ProgramPicture(kIcons[static_cast<int>(MenuIcon::Account)].picture));
  p.drawImage(24, 0, ProgramPicture(AccountLamp(accountState)));
  p.end();
  control->SetPicture(picture);
  control->setToolTip(IconHint(MenuIcon::Account, accountState));
}

// Repaints only when the clock's parts differ from those last drawn; `Layout` clears `clockShown_`
// to force a repaint.
void MenuScene::PaintClock(const QDateTime& now) {
  const QTime time = now.time();
  std::vector<ClockPart> face = ClockFace(time.hour(), time.minute(), time.msec());
  if (face == clockShown_) return;
  QImage picture = Under(layout_.clock);
  QPainter p(&picture);
  p.drawImage(0, 0, ProgramPicture("GClockBG"));
  for (const ClockPart& part : face) p.drawImage(part.at, ProgramPicture(part.picture));
  p.end();
  clock_->SetPicture(picture);
  clockShown_ = std::move(face);
}

// Draws the item with the default `BoardValue`, then asks the window to fetch the real figure,
// which comes back through `ShowBoardValue`.
void MenuScene::PaintBoard(int item) {
  boardItem_ = item;
  DrawBoard(item, {});
  if (actions_.boardItem) actions_.boardItem(item);
}

// Drops values that arrive for an item no longer shown, or while the menu or clock is hidden.
void MenuScene::ShowBoardValue(int item, const BoardValue& value) {
  if (showing_ && layout_.clockShown && item == boardItem_) DrawBoard(item, value);
}

// Background, item icon and digits first, then the marks, suffix letter and flag over them.
void MenuScene::DrawBoard(int item, const BoardValue& value) {
  // The icon of each item, and the letter of its digits' colour.
  static const char* const kIcons[] = {"Windows", "Windows", "Windows", "Android", "Account48", "GZors128", "Account48"};
  static const char kColours[] = "RAGYVLN";
  // Items outside 1-7 are clamped, e.g. item 9 draws as item 7 (index 6) and item 0 as item 1.
  const auto index = static_cast<std::size_t>(std::clamp(item, 1, 7) - 1);
  QImage picture = Under(layout_.statsBoard);
  QPainter p(&picture);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(0, 0, ProgramPicture("GClockBG"));
  p.drawImage(QRect(10, 10, 16, 16), ProgramPicture(kIcons[index]));
  // The digit pictures' name is built from the item's colour letter, so each item has its own
  // digit set.
  const QString digitSet = QStringLiteral("G%1Clock").arg(QChar(kColours[index]));
  // Draws no more digits than either the places or the value provide.
  const std::vector<BoardDigit> places = StatsBoardDigitPlaces(static_cast<int>(value.digits.size()));
  for (std::size_t k = 0; k < places.size() && k < value.digits.size(); ++k) {
    const char c = value.digits[k];
    // '-' has no picture of its own and uses the 'M' picture of the set.
    const QImage& digit = ProgramPicture(digitSet + (c == '-' ? QChar('M') : QChar(c)));
    // An empty place size means the digit is drawn at its natural size.
    const QSize size = places[k].size.isEmpty() ? digit.size() : places[k].size;
    p.drawImage(QRect(places[k].at, size), digit);
  }
  const auto mark = [&p](const QString& text, const QColor& colour, int pixelSize, QPoint at) {
    QFont font = p.font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    // `drawText` takes the baseline, so adding the pixel size puts the text's top at `at`.
    p.drawText(at + QPoint(0, pixelSize), text);
  };
  // Only items 1 and 2 carry a fixed mark beside their digits.
  if (item == 1) mark(QStringLiteral("IQ"), Qt::red, 8, {90, 10});
  if (item == 2) mark(QStringLiteral("D"), Qt::cyan, 8, {90, 10});
  if (value.suffix) mark(QString(QChar(value.suffix)), Qt::cyan, 12, {90, 25});
  if (!value.countryCode.empty()) p.drawImage(QPoint(90, 10), CountryFlag(value.countryCode));
  p.end();
  board_->SetPicture(picture);
  board_->setToolTip(value.hint);
}

// With the shelves shown, each shelf picture is built over the background; without them both
// shelves are hidden. The sirens are updated in either case.
void MenuScene::PaintShelves(const MenuFacts& facts) {
  if (layout_.shelvesShown) {
    QImage shelf = Under(layout_.newsShelf);
    QPainter p(&shelf);
    p.drawImage(0, 71, ProgramPicture("GPolkaNw"));
    p.drawImage(30, 20, ProgramPicture("GNews072"));
    p.drawImage(107, 22, ProgramPicture("GChat072"));
    p.end();
    newsShelf_->setGeometry(layout_.newsShelf);
    newsShelf_->SetPicture(shelf);
    newsShelf_->setToolTip(QStringLiteral("Zor News!"));
    newsShelf_->show();

    QImage radio = Under(layout_.radioShelf);
    QPainter r(&radio);
    r.drawImage(0, 71, ProgramPicture("GPolkaNw"));
    r.drawImage(37, 6, ProgramPicture("GRadioA"));
    // The radio overlay shows three states: unavailable, on, or off.
    r.drawImage(37, 6, ProgramPicture(!facts.radioAvailable ? "GRadioB" : facts.radioOn ? "GRadioG" : "GRadioR"));
    r.end();
    radioShelf_->setGeometry(layout_.radioShelf);
    radioShelf_->SetPicture(radio);
    radioShelf_->setToolTip(QText(msg::ZorInternetRadio) + ": " + facts.stationName);
    radioShelf_->show();
  } else {
    newsShelf_->hide();
    radioShelf_->hide();
  }
  PaintSirens(facts.newsWaiting, facts.chatWaiting);
}

// Also called on its own when only the waiting flags change.
void MenuScene::PaintSirens(bool newsWaiting, bool chatWaiting) {
  auto siren = [this](QLabel* label, QMovie* movie, const QRect& rect, bool waiting, const QString& hint) {
    label->setGeometry(rect);
    label->setToolTip(hint);
    // Below the shelves a siren shows only while something waits; on the
    // shelf both stand, still unless something waits.
    if (!layout_.shelvesShown && !waiting) {
      label->hide();
      if (movie) movie->stop();
      return;
    }
    // When not waiting, the movie is stopped and rewound so the siren stands on its first frame.
    if (movie) {
      if (waiting)
        movie->start();
      else {
        movie->stop();
        movie->jumpToFrame(0);
      }
    }
    label->show();
    // Raised so the siren stays above the shelf picture it overlaps.
    label->raise();
  };
  for (QLabel* label : {newsSiren_, chatSiren_}) label->setCursor(ProgramCursor(CursorKind::kHand, ownCursor_));
  siren(newsSiren_, newsMovie_, layout_.newsSiren, newsWaiting, QStringLiteral("Zor News!"));
  siren(chatSiren_, chatMovie_, layout_.chatSiren, chatWaiting, QStringLiteral("Zor Chat!"));
}

// Both movies are first rewound to frame 0; without a movie the label is placed but not shown.
void MenuScene::StartAnimations(bool animate) {
  const std::pair<QLabel*, QMovie*> animations[] = {{animationLeft_, movieLeft_}, {animationRight_, movieRight_}};
  const QRect places[] = {layout_.animationLeft, layout_.animationRight};
  for (int k = 0; k < 2; ++k) {
    auto [label, movie] = animations[k];
    label->setGeometry(places[k]);
    if (!movie) continue;
    movie->stop();
    movie->jumpToFrame(0);
    if (animate)
      movie->start();
    else
      movie->jumpToFrame(k);  // standing still, the left on its first frame, the right on its second
    label->show();
  }
}

// Flames 0-2 belong to the left candle and 3-5 to the right, each offset from its candle's top
// left by `kFlamePlaces`.
void MenuScene::PlaceFlames() {
  PictureControl* candles[] = {candleLeft_, candleRight_};
  for (int c = 0; c < 2; ++c)
    for (int f = 0; f < 3; ++f) {
      const std::size_t k = static_cast<std::size_t>(c * 3 + f);
      const QPoint at = candles[c]->geometry().topLeft() + kFlamePlaces[static_cast<std::size_t>(f)];
      flames_[k]->setGeometry(QRect(at, kFlameSize));
      // Keeps the candle picture under each flame so `Tick` can redraw every frame over it; the
      // candles must be painted before this runs.
      flameGround_[k] = candles[c]->Picture().copy(QRect(kFlamePlaces[static_cast<std::size_t>(f)], kFlameSize));
      flames_[k]->show();
      flames_[k]->raise();
    }
}

// The order matters. `scale_` and `background_` must be stored before `LayoutMenuScene` calls
// `LayoutCalendar`, which reads both. The candles are painted before `PlaceFlames`, and `showing_`
// is set before the closing `Tick`, which would otherwise return at once.
void MenuScene::Layout(const DisplayScale& scale, const Options& options, const QImage& background,
                       const MenuFacts& facts, const QDateTime& now) {
  scale_ = scale;
  windowSetting_ = static_cast<int>(options.general.windowSize);
  captionStyle_ = options.general.captionStyle;
  ownCursor_ = options.general.ownCursor;
  netGame_ = options.general.netGame;
  background_ = background;
  windowColour_ = MenuWindowColour(options.design.menuDesign, options.background.kind, options.background.colour);
  layout_ = LayoutMenuScene(scale, windowSetting_, LayoutCalendar(now.date()));
  calendarStepped_ = now;

  StyleButtons(options);
  PaintPicture(titlePlate_, layout_.titlePlate, ProgramPicture("GTitle"));
  header_->setGeometry(layout_.header);
  for (std::size_t k = 0; k < members_.size(); ++k) members_[k]->setGeometry(layout_.members[k]);
  newPlayer_->setGeometry(layout_.newPlayer);
  topTen_->setGeometry(layout_.topTen);
  options_->setGeometry(layout_.options);
  history_->setGeometry(layout_.history);
  mode_->setGeometry(layout_.mode);
  exit_->setGeometry(layout_.exit);
  // `FillClubList` runs after this, so the row texts it sets are the ones left on the buttons.
  ApplyLanguage(*window_, options.general.clubListMode == ClubListMode::ByRating ? 2 : 1);
  FillClubList(options, facts);
  for (QWidget* w : std::initializer_list<QWidget*>{header_, newPlayer_, topTen_, options_, history_, mode_, exit_})
    w->show();
  for (TZorCardsButton* b : members_) b->show();
  PaintTitles();
  StartAnimations(options.general.gifAnimation);

  PaintPicture(candleLeft_, layout_.candleLeft, ProgramPicture("GCandleL"));
  PaintPicture(candleRight_, layout_.candleRight, ProgramPicture("GCandleR"));
  PlaceFlames();
  if (layout_.clockShown) {
    clock_->setGeometry(layout_.clock);
    // Forces `PaintClock` to redraw even if the face matches the one drawn before a resize.
    clockShown_.clear();
    PaintClock(now);
    clock_->show();
    board_->setGeometry(layout_.statsBoard);
    // The board opens on the item chosen from the current minute.
    PaintBoard(StatsBoardItem(now.time().minute()));
    board_->show();
  } else {
    clock_->hide();
    board_->hide();
  }
  PaintSideIcons(facts);
  PaintShelves(facts);
  showing_ = true;
  // Paints the flames and calendar right away instead of waiting for the next tick.
  Tick(now);
}

void MenuScene::Tick(const QDateTime& now) {
  // Does nothing before `Layout` or after `Hide`.
  if (!showing_) return;
  // The calendar turns over at midnight and shows its next entry every 10 s.
  if (calendar_ && now.date() != calendarDay_) {
    LayoutCalendar(now.date());
    calendarStepped_ = now;
  }
  // A clock set back starts the count again.
  const qint64 sinceStep = calendarStepped_.msecsTo(now);
  if (calendar_ && (sinceStep >= kCalendarStepMs || sinceStep < 0)) {
    calendarStepped_ = now;
    StepCalendar();
  }
  // `flameStep_` runs 0-5; the left candle takes frames from `left` and the right candle from
  // `right`.
  const FlameFrames frames = FlameFramesAt(flameStep_);
  for (std::size_t k = 0; k < flames_.size(); ++k) {
    const int frame = k < 3 ? frames.left[k] : frames.right[k - 3];
    QImage flame = flameGround_[k];
    QPainter p(&flame);
    p.drawImage(0, 0, ProgramPicture(QStringLiteral("GFlame%1").arg(frame)));
    p.end();
    flames_[k]->SetPicture(std::move(flame));
  }
  // Wraps after step 5, so `FlameFramesAt` only sees steps 0-5.
  flameStep_ = (flameStep_ + 1) % 6;
  if (!layout_.clockShown) return;
  PaintClock(now);
  // The latch yields an item only when the board should turn, and `PaintBoard` then asks for the
  // new figure.
  if (const std::optional<int> item = latch_.Step(now.time().minute(), now.time().second())) PaintBoard(*item);
}

// Both calendar pictures sit at fixed design positions scaled by `scale_`, and each gets the
// background under it as its ground.
bool MenuScene::LayoutCalendar(const QDate& today) {
  const QSize size = kCalendarPictureSize;
  const QRect left(PlaceFixedX(scale_, 150, size.width()), PlaceFixedY(scale_, 95, size.height()), size.width(),
                   size.height());
  const QRect right(PlaceFixedX(scale_, 550, kCalendarPictureSize.width()), left.y(), left.width(), left.height());
  CalendarLook look;
  look.groundLeft = background_.copy(left);
  look.groundRight = background_.copy(right);
  calendar_ = BuildCalendar(look, {today.year(), today.month(), today.day()}, CurrentLanguage());
  calendarDay_ = today;
  // Without a calendar both controls are hidden, and `Tick` skips stepping because `calendar_` is
  // empty.
  if (!calendar_) {
    calendarLeft_->hide();
    calendarRight_->hide();
    return false;
  }
  calendarLeft_->setGeometry(left);
  calendarRight_->setGeometry(right);
  calendarLeft_->SetPicture(calendar_->pictures[0]);
  calendarLeft_->setToolTip(calendar_->hints[0]);
  // Entry 0 is the left leaf; the right side cycles from entry 1.
  calendarPos_ = 1;
  StepCalendar();
  calendarLeft_->show();
  calendarRight_->show();
  return true;
}

// Requires a built calendar. The right side shows `calendarPos_`, which then advances through
// 1..count-1 and wraps to 1; e.g. with count 4 it shows 1, 2, 3, 1, …
void MenuScene::StepCalendar() {
  const auto shown = static_cast<std::size_t>(calendarPos_);
  calendarRight_->SetPicture(calendar_->pictures[shown]);
  calendarRight_->setToolTip(calendar_->hints[shown]);
  calendarPos_ = calendarPos_ + 1 < calendar_->count ? calendarPos_ + 1 : 1;
}

// Stops the movies too, so hidden GIFs no longer use the timer; `Layout` restarts them.
void MenuScene::Hide() {
  showing_ = false;
  for (QWidget* part : parts_) part->hide();
  for (QMovie* movie : {movieLeft_, movieRight_, newsMovie_, chatMovie_})
    if (movie) movie->stop();
}

}  // namespace mt
