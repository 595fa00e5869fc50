// The start screen and the main menu on the real window, on a manual clock:
// the intro until a key or a click, the menu's buttons opening their
// windows, the animation steps and a game that returns to the menu.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QGuiApplication>
#include <QScreen>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

#include "app/main_window.h"
#include "app/startup_records.h"
#include "app/picture_control.h"
#include "lang/apply_language.h"
#include "presentation/cards_button.h"
#include "presentation/menu_layout.h"
#include "presentation/resource_library.h"
#include "records/player_list.h"
#include "records/standing.h"
#include "settings/options_file.h"
#include "club/account_file.h"
#include "club/account_requests.h"
#include "club/http_poster.h"
#include "club/club_polls.h"
#include "tests/support/browser_stand_in.h"
#include "tests/support/modal_answers.h"
#include "tests/support/test_http_server.h"
#include "util/club_address_defaults.h"
#include "util/scrambler.h"
#include "tests/club/club_server_fixture.h"
#include "tests/support/modal_answers.h"
#include "tests/support/installed_clock.h"
#include "tools/match/match_play.h"
#include "tests/support/own_program_folder.h"
#include "util/durable_file.h"
#include "util/program_folder.h"

namespace mt {
namespace {

using test::InstalledClock;
using test::OwnProgramFolder;

// Each test gets a fresh window on the start screen with its sound off. C++ builds members in the
// order they are declared and destroys them in reverse, so the program folder, the manual clock
// and the options exist before the window and outlast it.
class MenuWindowTest : public ::testing::Test {
 protected:
  MenuWindowTest() : window(1, 7) {
    // Resources are loaded before the window is given its options. The tests change this options
    // object after the call and see the window follow it, and the window also writes into it (the
    // caption style, the club list mode, the last name).
    InitProgramResources();
    window.SetSoundOn(false);
    window.UseOptions(options);
    window.ShowStartScreen();
    window.show();
  }
  // SetLanguage is a free call, not one on this window, so a switch made by a test outlives the
  // window; this puts English back for the tests that follow.
  ~MenuWindowTest() override { SetLanguage(ENG); }

  // A Space key on the window leaves the intro for the menu; a left click does the same, as
  // AClickOnTheStartScreenEndsItToo shows.
  void EndIntro() { QTest::keyClick(&window, Qt::Key_Space); }

  // Closes the next modal window, however late it opens (a window may ask
  // the club something first); the text receives its object name.
  static std::shared_ptr<QString> CloseTheNextWindow() {
    auto name = std::make_shared<QString>();
    // The timer has no parent because it must outlive this call. It polls every millisecond until
    // it finds a dialog, then stops and deletes itself.
    auto* watch = new QTimer;
    watch->setInterval(1);
    QObject::connect(watch, &QTimer::timeout, [name, watch] {
      // Timers still fire inside a modal dialog's own event loop, so this runs while the click
      // that opened the dialog is still waiting in it.
      QWidget* modal = QApplication::activeModalWidget();
      auto* dialog = qobject_cast<QDialog*>(modal);
      // A modal widget that is not a QDialog, or no modal widget at all, is skipped and looked for
      // again on the next tick.
      if (!dialog) return;
      *name = modal->objectName();
      dialog->reject();
      watch->stop();
      watch->deleteLater();
    });
    watch->start();
    return name;
  }

  OwnProgramFolder files;
  // The tests move the scene ticks, deal ticks and poll ticks with time.clock.Advance rather than
  // by waiting.
  InstalledClock time;
  Options options;
  TForm1 window;
};

TEST_F(MenuWindowTest, TheStartScreenStaysUntilAKey) {
  EXPECT_EQ(window.Showing(), Scene::Intro);
  // 760 by 500 is the start screen's size, whatever the options ask for.
  EXPECT_EQ(window.size(), QSize(760, 500));
  EXPECT_FALSE(window.Menu().NewPlayerButton()->isVisible());
  EXPECT_FALSE(window.Button7()->isVisible()) << "no table behind the start screen";
  const QPoint runner = window.Intro().Runners()[0];
  // Ten scene ticks move the first runner ten pixels to the right without ending the intro.
  time.clock.Advance(kSceneTickMs * 10);
  EXPECT_EQ(window.Intro().Runners()[0], runner + QPoint(10, 0)) << "the runners move a pixel a tick";
  EXPECT_EQ(window.Showing(), Scene::Intro);

  EndIntro();
  EXPECT_EQ(window.Showing(), Scene::Menu);
  EXPECT_TRUE(window.Menu().NewPlayerButton()->isVisible());
  EXPECT_TRUE(window.Menu().MemberButton(1)->isVisible());
  EXPECT_EQ(window.Menu().NewPlayerButton()->text(), "New Player");
  // Header 1 belongs to the by-score mode, as ModeSwitchesTheClubListAndItsHeader shows, so the
  // menu opens sorted by score.
  EXPECT_EQ(window.Menu().Header()->text(), QText(ClubHeaderText(1)));
}

TEST_F(MenuWindowTest, AClickOnTheStartScreenEndsItToo) {
  // The click at (30, 30) lands on the window itself, since the menu's buttons are hidden on the
  // start screen.
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(30, 30));
  EXPECT_EQ(window.Showing(), Scene::Menu);
}

// The start screen has the first size; the menu the size the options ask for.
TEST_F(MenuWindowTest, TheMenuTakesTheWindowSizeOfTheOptions) {
  // The size is set before the intro ends because it is applied when the menu appears: Average1
  // gives 990 by 650, against 760 by 500 on the start screen.
  options.general.windowSize = WindowSize::Average1;
  EndIntro();
  EXPECT_EQ(window.size(), QSize(990, 650));
  // The first member button is laid out for the new size, at the first member place the layout
  // computed.
  EXPECT_EQ(window.Menu().MemberButton(1)->geometry(), window.Menu().Places().members[0]);
}

TEST_F(MenuWindowTest, TheButtonsOpenTheirWindows) {
  EndIntro();
  // Each button is paired with the object name its modal window must have.
  const std::pair<QAbstractButton*, const char*> buttons[] = {
      {window.Menu().TopTenButton(), "FormTopTen"},
      {window.Menu().HistoryButton(), "FHistory"},
      {window.Menu().OptionsButton(), "FormOptions"},
  };
  for (const auto& [button, name] : buttons) {
    // The watcher is armed before the click because the click does not return until the modal
    // window has closed.
    const auto closed = CloseTheNextWindow();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(*closed, name);
    // Closing each window leaves the menu showing, not some other scene.
    EXPECT_EQ(window.Showing(), Scene::Menu) << name;
  }
}

// A window size chosen in the options applies to the menu behind the window
// at once, and stays in the options.
TEST_F(MenuWindowTest, AWindowSizeFromTheOptionsAppliesAtOnce) {
  EndIntro();
  // seen is shared with the lambda because the lambda writes it inside the options window's loop,
  // while the click below is still waiting.
  auto seen = std::make_shared<QSize>();
  // A zero-delay single shot fires first inside the options dialog's own event loop, so the lambda
  // works on the open dialog. An ASSERT in it only leaves the lambda, but the failure is still
  // recorded.
  QTimer::singleShot(0, [this, seen] {
    QWidget* options = QApplication::activeModalWidget();
    ASSERT_NE(options, nullptr);
    auto* sizes = options->findChild<QComboBox*>("ComboBoxWSize");
    ASSERT_NE(sizes, nullptr);
    // Full screen fits every screen, the offscreen one too.
    ASSERT_GE(sizes->findData(2), 0);
    sizes->setCurrentIndex(sizes->findData(2));
    *seen = window.size();
    qobject_cast<QDialog*>(options)->accept();
  });
  QTest::mouseClick(window.Menu().OptionsButton(), Qt::LeftButton);
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  // The screen must differ from the start size, or the size check could pass without any resize.
  ASSERT_NE(screen, QSize(760, 500));
  EXPECT_EQ(*seen, screen) << "while the options window is still open";
  EXPECT_EQ(options.general.windowSize, WindowSize::FullScreen);
  EXPECT_EQ(window.Menu().MemberButton(1)->geometry(), window.Menu().Places().members[0]);
  // Reading the file back from the test's own program folder shows that the choice reached the
  // disk as well as the options object.
  const std::optional<std::string> saved = ReadWholeFile(files.Path("Mervolina3.ini"), 1 << 16);
  ASSERT_TRUE(saved) << "the options are written when their window closes";
  EXPECT_EQ(ReadOptions(*saved, "Mr.X").options.general.windowSize, WindowSize::FullScreen);
}

// Answers the next welcome dialog with a password; `name`, when given, is
// typed as a new player's name and repeated password.
void AnswerTheWelcome(const QString& password, const QString& name = {}) {
  // This is queued as a zero-delay single shot so that it runs inside the welcome dialog's modal
  // loop once the next click opens the dialog. It must therefore be called before that click.
  QTimer::singleShot(0, [password, name] {
    QWidget* welcome = QApplication::activeModalWidget();
    ASSERT_NE(welcome, nullptr);
    ASSERT_EQ(welcome->objectName(), "FormPassword");
    // Edit1 and Edit3 are filled only for a new player; a member's welcome gets only Edit2.
    if (!name.isEmpty()) {
      welcome->findChild<QLineEdit*>("Edit1")->setText(name);
      welcome->findChild<QLineEdit*>("Edit3")->setText(password);
    }
    welcome->findChild<QLineEdit*>("Edit2")->setText(password);
    QTest::mouseClick(welcome->findChild<QAbstractButton*>("Button1"), Qt::LeftButton);
    // If Button1 left the dialog open, as a refused password may, the dialog is rejected so that
    // the click that opened it returns.
    if (welcome->isVisible()) qobject_cast<QDialog*>(welcome)->reject();
  });
}

// A member of the club list passes the welcome dialog with his password and
// plays under his name; the free rows below him do nothing.
TEST_F(MenuWindowTest, AMemberOfTheClubStartsAGame) {
  const std::string list = files.Path(kLocalPlayerListName);
  // The member line is stored in row 0 of the test's own list before the intro ends, so the first
  // member button shows Anna.
  ASSERT_TRUE(StorePlayerInFile(list, 0, ComposeMemberLine("Anna", 1.5, 12, 40, PasswordCode("pw")), false, false)
                  .ok);
  EndIntro();
  EXPECT_TRUE(window.Menu().MemberButton(1)->text().startsWith("Anna"));
  // Row 2 is free, so a click on it opens nothing and the menu stays.
  QTest::mouseClick(window.Menu().MemberButton(2), Qt::LeftButton);
  EXPECT_EQ(window.Showing(), Scene::Menu);
  // "xx" is not the password whose code was stored.
  AnswerTheWelcome("xx");
  QTest::mouseClick(window.Menu().MemberButton(1), Qt::LeftButton);
  EXPECT_EQ(window.Showing(), Scene::Menu) << "a wrong password keeps the menu";
  AnswerTheWelcome("pw");
  QTest::mouseClick(window.Menu().MemberButton(1), Qt::LeftButton);
  EXPECT_EQ(window.Showing(), Scene::Table);
  EXPECT_EQ(window.Game().SeatNames[kPlayerSeat], "Anna");
  // The stored 12 becomes deal 13 and the stored 40 the score base, so the member carries on from
  // his line.
  EXPECT_EQ(window.Game().deal.DealNumber, 13) << "the member's deals go on";
  EXPECT_EQ(window.Game().deal.ScoreBase, 40);
}

// A whole local game from the menu and back: a new player, one deal played
// by the tick to its end, "Exit to menu"; the club list then shows him.
TEST_F(MenuWindowTest, AWholeGameFromTheMenuAndBack) {
  EndIntro();
  // This is armed before the click: Boris and abc are typed into the new player's welcome.
  AnswerTheWelcome("abc", "Boris");
  QTest::mouseClick(window.Menu().NewPlayerButton(), Qt::LeftButton);
  ASSERT_EQ(window.Showing(), Scene::Table);
  EXPECT_EQ(options.lastName, "Boris");
  Match& m = window.Game();
  window.SetFlyCards(false);
  QTest::mouseClick(window.Button7(), Qt::LeftButton);
  // The guard caps the run at 2000 deal ticks, so a deal that never ends fails the assertion below
  // instead of hanging. On each pass the test plays for the player when it is his seat's turn,
  // then advances one deal tick.
  for (int guard = 0; guard < 2000 && !m.deal.DealOver; ++guard) {
    if (m.deal.SeatToMove == kPlayerSeat) PlayerTurn(m);
    time.clock.Advance(kDealTickMs);
  }
  ASSERT_TRUE(m.deal.DealOver);
  // Button8 is clicked only once the deal is over. Boris then heads the member rows, which shows
  // the game stored him in the list.
  QTest::mouseClick(window.Button8(), Qt::LeftButton);
  EXPECT_EQ(window.Showing(), Scene::Menu);
  EXPECT_TRUE(window.Menu().MemberButton(1)->text().startsWith("Boris"));
}

// A click on the title steps its colour scheme, 7 back to 1.
TEST_F(MenuWindowTest, TheTitleStepsItsStyle) {
  // Starting from 6, one click gives 7 and the next wraps round to 1.
  options.general.captionStyle = 6;
  EndIntro();
  // The picture is copied before the click so that a repaint shows up as a different image.
  const QImage red = window.Menu().Caption()->Picture();
  QTest::mouseClick(window.Menu().Caption(), Qt::LeftButton);
  EXPECT_EQ(options.general.captionStyle, 7);
  EXPECT_NE(window.Menu().Caption()->Picture(), red);
  QTest::mouseClick(window.Menu().Caption(), Qt::LeftButton);
  EXPECT_EQ(options.general.captionStyle, 1);
}

TEST_F(MenuWindowTest, ModeSwitchesTheClubListAndItsHeader) {
  EndIntro();
  // Each click flips the mode and rebuilds the header: first ByRating with header 2, then ByScore
  // with header 1 again.
  QTest::mouseClick(window.Menu().ModeButton(), Qt::LeftButton);
  EXPECT_EQ(options.general.clubListMode, ClubListMode::ByRating);
  EXPECT_EQ(window.Menu().Header()->text(), QText(ClubHeaderText(2)));
  QTest::mouseClick(window.Menu().ModeButton(), Qt::LeftButton);
  EXPECT_EQ(options.general.clubListMode, ClubListMode::ByScore);
  EXPECT_EQ(window.Menu().Header()->text(), QText(ClubHeaderText(1)));
}

// The keyboard reaches every button: Tab walks the list, then the buttons.
TEST_F(MenuWindowTest, TabWalksTheListThenTheButtons) {
  EndIntro();
  // Focus starts on member row 1, so the first Tab must land on row 2.
  window.Menu().MemberButton(1)->setFocus();
  QWidget* order[] = {window.Menu().MemberButton(2), window.Menu().MemberButton(3), window.Menu().MemberButton(4),
                      window.Menu().MemberButton(5), window.Menu().NewPlayerButton(), window.Menu().TopTenButton(),
                      window.Menu().HistoryButton(), window.Menu().OptionsButton(), window.Menu().ModeButton(),
                      window.Menu().ExitButton()};
  std::vector<QWidget*> pictures;
  // The icons come first and the three named pictures after them, each joining the walk only when
  // it is visible. Hidden ones, such as the store icon and the news in the small menu, are not
  // reached by Tab.
  for (int k = 0; k < kMenuIcons; ++k) pictures.push_back(window.Menu().Icon(static_cast<MenuIcon>(k)));
  for (const char* name : {"ImRadio", "ImNews", "ImCaption"}) pictures.push_back(window.findChild<QWidget*>(name));
  std::vector<QWidget*> walk(std::begin(order), std::end(order));
  for (QWidget* picture : pictures)
    if (picture->isVisible()) walk.push_back(picture);
  ASSERT_GT(walk.size(), std::size(order) + 4) << "the icons and the title are on the way";
  for (QWidget* next : walk) {
    // Each Tab goes to whatever has focus now, so one step that goes astray also fails every later
    // expectation.
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), next) << next->objectName().toStdString();
  }
  const auto closed = CloseTheNextWindow();
  window.Menu().TopTenButton()->setFocus();
  QTest::keyClick(window.Menu().TopTenButton(), Qt::Key_Space);
  EXPECT_EQ(*closed, "FormTopTen") << "the focused button answers the space bar";
  // A picture answers Space and Enter as a button does, and is named by its hint.
  QWidget* tournament = window.Menu().Icon(MenuIcon::Tournament);
  EXPECT_EQ(tournament->accessibleName(), tournament->toolTip());
  // Both keys must open the same notice that a click opens when no one is logged in.
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    const auto notice = CloseTheNextWindow();
    tournament->setFocus();
    QTest::keyClick(tournament, key);
    EXPECT_EQ(*notice, "NoticeWindow") << "key " << key;
  }
}

// The start screen leaves the player's font choices as they are.
TEST_F(MenuWindowTest, TheFontsChosenSurviveTheStartScreen) {
  options.fonts.decor = {"Liberation Serif", 120};
  options.fonts.fixed = {"Courier New", 90};
  // The start screen is shown again after the fonts are set, so that it meets the chosen fonts.
  window.ShowStartScreen();
  EndIntro();
  EXPECT_EQ(options.fonts.decor, (FontRole{"Liberation Serif", 120}));
  EXPECT_EQ(options.fonts.fixed, (FontRole{"Courier New", 90}));
  // The button follows the decor font's 120 per cent: 20 × 1.2 = 24. The fixed font's 90 per cent
  // would have given 18.
  EXPECT_EQ(window.Menu().NewPlayerButton()->font().pixelSize(), 24) << "20 at 120 per cent";
}

TEST_F(MenuWindowTest, AnEmptyMemberRowDoesNothing) {
  EndIntro();
  // With no member stored in the test's own folder, row 5 is empty.
  QTest::mouseClick(window.Menu().MemberButton(5), Qt::LeftButton);
  EXPECT_EQ(window.Showing(), Scene::Menu);
}

TEST_F(MenuWindowTest, ExitClosesTheProgramsWindow) {
  EndIntro();
  // The menu's Exit closes the whole window, not just the menu scene.
  QTest::mouseClick(window.Menu().ExitButton(), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(MenuWindowTest, TheFlamesFlickerOnTheTick) {
  EndIntro();
  // One scene tick moves FlameStep one step modulo 6: from step s, one tick gives (s + 1) % 6 and
  // five more bring it back to s.
  const int step = window.Menu().FlameStep();
  // A replaced QImage has a new cacheKey, so comparing keys shows a new flame picture without
  // comparing pixels.
  const qint64 before = window.Menu().Flame(0, 1)->Picture().cacheKey();
  time.clock.Advance(kSceneTickMs);
  EXPECT_EQ(window.Menu().FlameStep(), (step + 1) % 6);
  EXPECT_NE(window.Menu().Flame(0, 1)->Picture().cacheKey(), before);
  time.clock.Advance(kSceneTickMs * 5);
  EXPECT_EQ(window.Menu().FlameStep(), step) << "six steps make a round";
}

TEST_F(MenuWindowTest, TheSmallMenuHasNoClockNoShelvesAndNoStoreIcon) {
  // The default window size is the small one, which has no clock, board or store icon.
  EndIntro();
  EXPECT_FALSE(window.Menu().Clock()->isVisible());
  EXPECT_FALSE(window.Menu().Board()->isVisible());
  EXPECT_FALSE(window.Menu().Icon(MenuIcon::Store)->isVisible());
  EXPECT_TRUE(window.Menu().Icon(MenuIcon::Help)->isVisible());
  EXPECT_EQ(window.Menu().Icon(MenuIcon::Account)->toolTip(), QText(msg::YouAreNotLoggedInTo));
  EXPECT_FALSE(window.findChild<QWidget*>("ImNews")->isVisible());
  EXPECT_FALSE(window.findChild<QWidget*>("RxGIFAnNews")->isVisible()) << "no siren with nothing waiting";
}

TEST_F(MenuWindowTest, TheCalendarShowsTheDaysHolidaysInTurnAndTurnsOverAtMidnight) {
  EndIntro();
  MenuScene& menu = window.Menu();
  // The layout made without the calendar gives the candle position to compare with; in the real
  // menu the calendar library is found.
  const int candleWithout = LayoutMenuScene(DisplayScale{}, 1, false).candleLeft.x();
  EXPECT_LT(menu.Places().candleLeft.x(), candleWithout) << "the candles make room for the calendar";

  const QDateTime thanksgiving(QDate(2024, 11, 28), QTime(12, 0));
  // Tick is given explicit times, so the calendar is checked apart from the manual clock.
  menu.Tick(thanksgiving);
  ASSERT_TRUE(menu.CalendarLeft()->isVisible());
  ASSERT_TRUE(menu.CalendarRight()->isVisible());
  EXPECT_EQ(menu.CalendarLeft()->toolTip(), "Sagittarius");
  EXPECT_EQ(menu.CalendarRight()->toolTip(), "Year Of The Dragon");
  // On this day the right leaf has two entries, ten seconds each: the first shows at :00 and :05,
  // the holiday at :10, and the first again at :20.
  menu.Tick(thanksgiving.addSecs(5));
  EXPECT_EQ(menu.CalendarRight()->toolTip(), "Year Of The Dragon") << "ten seconds to each entry";
  menu.Tick(thanksgiving.addSecs(10));
  EXPECT_TRUE(menu.CalendarRight()->toolTip().startsWith("Thanksgiving")) << menu.CalendarRight()->toolTip().toStdString();
  menu.Tick(thanksgiving.addSecs(20));
  EXPECT_EQ(menu.CalendarRight()->toolTip(), "Year Of The Dragon") << "and round again";

  const qint64 leafBefore = menu.CalendarLeft()->Picture().cacheKey();
  // One second before midnight the left leaf still shows the old sign; one second after it, the
  // new sign shows with a new picture.
  menu.Tick(QDateTime(QDate(2024, 12, 21), QTime(23, 59, 59)));
  EXPECT_EQ(menu.CalendarLeft()->toolTip(), "Sagittarius");
  menu.Tick(QDateTime(QDate(2024, 12, 22), QTime(0, 0, 1)));
  EXPECT_EQ(menu.CalendarLeft()->toolTip(), "Capricorn");
  EXPECT_NE(menu.CalendarLeft()->Picture().cacheKey(), leafBefore);
}

// The libraries are looked for in one folder of the test's own while it lasts.
struct LibrariesFrom {
  // Saves the current folders, then points both entries at the one given folder.
  explicit LibrariesFrom(const QString& folder) : before(CurrentLibraryFolders()) { SetLibraryFolders({folder, folder}); }
  // The saved folders are put back, so later tests find the delivered libraries again.
  ~LibrariesFrom() { SetLibraryFolders(before); }
  // Copying is deleted so that only one object ever puts the saved folders back.
  LibrariesFrom(const LibrariesFrom&) = delete;
  LibrariesFrom& operator=(const LibrariesFrom&) = delete;
  const LibraryFolders before;
};

TEST_F(MenuWindowTest, WithoutItsLibraryTheCalendarIsHiddenAndTheCandlesStayInside) {
  const LibraryFolders found = CurrentLibraryFolders();
  QTemporaryDir folder;
  // Every library in the delivered folder except the calendar's is linked into the temporary
  // folder, so only the calendar is missing.
  for (const QFileInfo& library : QDir(found.delivered).entryInfoList({"*.dll"}, QDir::Files))
    if (library.fileName() != kCalendarLibrary) {
      ASSERT_TRUE(QFile::link(library.absoluteFilePath(), folder.filePath(library.fileName())));
    }
  // This is declared before the intro ends so the menu is built against the reduced folder. The
  // folders come back when libraries leaves scope at the end of the test.
  const LibrariesFrom libraries(folder.path() + "/");
  EndIntro();
  MenuScene& menu = window.Menu();
  // Without the calendar, the candles keep the place the layout gives when there is no calendar.
  EXPECT_EQ(menu.Places().candleLeft.x(), LayoutMenuScene(DisplayScale{}, 1, false).candleLeft.x());
  const QDateTime evening(QDate(2024, 11, 28), QTime(23, 59, 50));
  // The times just before midnight, at it and after it cover both the entry change and the day
  // change, and the leaves stay hidden through all of them.
  for (const QDateTime& now : {evening, evening.addSecs(10), evening.addSecs(20)}) {
    menu.Tick(now);
    EXPECT_FALSE(menu.CalendarLeft()->isVisible()) << now.toString().toStdString();
    EXPECT_FALSE(menu.CalendarRight()->isVisible()) << now.toString().toStdString();
  }
}

TEST_F(MenuWindowTest, TheTournamentIconAsksToLogIn) {
  EndIntro();
  const auto closed = CloseTheNextWindow();
  // No one is logged in here, so the tournament icon only shows a notice.
  QTest::mouseClick(window.Menu().Icon(MenuIcon::Tournament), Qt::LeftButton);
  EXPECT_EQ(*closed, "NoticeWindow");
  EXPECT_EQ(window.Showing(), Scene::Menu);
}

// On the large window's shelf the sirens answer a click (the news and chat
// come with the online club and say so).
// The menu with the club's own server in-process and an account file of the
// test's own.
class MenuClubTest : public MenuWindowTest {
 protected:
  // server is declared before accountFile, so its folder exists when the account path is built.
  // The window is pointed at this server and file, and Boris's account is created on the server
  // for the log-ins below.
  MenuClubTest() : accountFile((server.Folder() / kAccountFileName).string()) {
    window.SetClubPlaces(server.Address(), accountFile);
    TZorUser member;
    member.nick = "Boris";
    member.pw = "secret1";
    member.city = "Moscow";
    member.eMail = "a@b.ru";
    HttpClubPoster poster(server.Address());
    // A failed creation is recorded without stopping the constructor.
    EXPECT_EQ(CreateAccount(poster, member), CreateAnswer::Created);
  }

  // Logs the saved account in as the program does at start-up.
  void LogInAtStart(const std::string& pw) {
    // The password is enciphered as the account file keeps it, and the window then logs in the way
    // it does at start-up.
    ASSERT_TRUE(SaveAccountFile(accountFile, {"Boris", EncipherPassword(pw)}));
    window.LogInSavedAccount();
    // Taking the answer, the window learns that the file is there.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.Club().accountFileExists; }, 10'000));
  }

  test::InProcessClubServer server;
  std::string accountFile;
};

TEST_F(MenuClubTest, TheSavedAccountLogsInQuietlyAtStartUp) {
  // The answers are collected from before the log-in, so any window the log-in put up would be
  // counted. Only the lobby is expected, after the tournament click.
  test::ModalAnswers answers;
  LogInAtStart("secret1");
  EXPECT_EQ(window.Club().state, AccountState::LoggedIn);
  EXPECT_EQ(window.Club().member.nick, "Boris");
  EndIntro();
  EXPECT_EQ(window.Menu().Icon(MenuIcon::Account)->toolTip(), QText(msg::YouAreLoggedInToYour));
  // A logged-in member's tournament icon opens the lobby.
  QTest::mouseClick(window.Menu().Icon(MenuIcon::Tournament), Qt::LeftButton);
  // Exactly one window was seen, and its text carries the MyResults message.
  ASSERT_EQ(answers.said.size(), 1);
  EXPECT_TRUE(answers.said[0].contains(QText(msg::MyResults))) << answers.said[0].toStdString();
}

TEST_F(MenuClubTest, AFailedLogInAtStartUpSaysNothing) {
  test::ModalAnswers answers;
  LogInAtStart("wrong12");
  // The wrong password leaves the member logged out and puts up no window at all.
  EXPECT_FALSE(LoggedIn(window.Club()));
  EXPECT_TRUE(answers.said.isEmpty());
}

TEST_F(MenuClubTest, TheAccountIconOpensTheAccountWindowAndShowsTheStateAfterIt) {
  EndIntro();
  test::ModalAnswers answers;
  // The account window is answered without logging in, so the icon's hint afterwards is still the
  // logged-out one.
  QTest::mouseClick(window.Menu().Icon(MenuIcon::Account), Qt::LeftButton);
  ASSERT_EQ(answers.said.size(), 1);
  EXPECT_TRUE(answers.said[0].contains(QText(msg::YourAccountInformation))) << answers.said[0].toStdString();
  EXPECT_EQ(window.Menu().Icon(MenuIcon::Account)->toolTip(), QText(msg::YouAreNotLoggedInTo));
}

TEST_F(MenuWindowTest, TheSirensOnTheShelfAnswerAClick) {
  // Only the large window shows the shelf with the sirens.
  options.general.windowSize = WindowSize::Large;
  EndIntro();
  QWidget* news = window.findChild<QWidget*>("RxGIFAnNews");
  ASSERT_TRUE(news->isVisible());
  // browser collects the addresses the program asks to open, so the news click is checked by the
  // address it opened.
  test::BrowserStandIn browser;
  QTest::mouseClick(news, Qt::LeftButton);
  ASSERT_EQ(browser.opened.size(), 1);
  EXPECT_TRUE(browser.opened.front().endsWith("club/news.html")) << browser.opened.front().toStdString();

  QWidget* chat = window.findChild<QWidget*>("RxGIFAnChat");
  ASSERT_TRUE(chat->isVisible());
  const auto closed = CloseTheNextWindow();
  QTest::mouseClick(chat, Qt::LeftButton);
  EXPECT_EQ(*closed, "FormChat");
}

TEST_F(MenuWindowTest, ThePopupsChatItemOpensTheChat) {
  EndIntro();
  // The chat item is enabled even with no one logged in, and it opens the chat window.
  QAction* chat = window.findChild<QAction*>("MChat");
  ASSERT_TRUE(chat);
  EXPECT_TRUE(chat->isEnabled());
  const auto closed = CloseTheNextWindow();
  chat->trigger();
  EXPECT_EQ(*closed, "FormChat");
}

// At start-up the program counts its start at the club and reads the remote
// configuration: here it pauses the chat and the world tables and carries a
// notice.
TEST_F(MenuWindowTest, TheGreetingCountsTheStartAndFollowsTheConfiguration) {
  test::TestHttpServer club;
  // The test server answers the statistics path and the configuration path with fixed bodies.
  club.Serve("/club/stats", {200, "$ok#"});
  club.Serve("/club/config.txt",
             {200, "CTGamesPause#WTGamesPause#NewsMerv35.3:Y#Line one#Line two#Line three#"});
  window.SetClubPlaces(club.Url("/"), "");
  // startNoticeSent is cleared so that this start is counted; it turns true once the count has
  // been sent.
  options.general.startNoticeSent = false;
  // The statistics address is stored enciphered with kAddressKey, as the options keep it, and
  // points at the test server.
  options.worldTopTen.statisticsAddressStored = Encipher(club.Url("/club/stats").toStdString(), kAddressKey);
  QStringList said;
  // The timer accepts every dialog that becomes modal and keeps its text, polling each millisecond
  // until the timer goes out of scope with the test.
  QTimer answers;
  answers.setInterval(1);
  QObject::connect(&answers, &QTimer::timeout, [&said] {
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      said << test::ModalAnswers::TextOf(*modal);
      modal->accept();
    }
  });
  answers.start();
  // "abc" counts a start, while "idd" does not, as TheDistributionIddCountsNoStart shows.
  window.GreetClub("abc");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !said.isEmpty(); }, 5000)) << "the notice";
  EXPECT_TRUE(said.front().contains("Line one")) << said.front().toStdString();
  EXPECT_TRUE(said.front().contains("Line three")) << said.front().toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return options.general.startNoticeSent; }, 5000)) << "a unique start counted";

  EndIntro();
  said.clear();
  // Both the world top ten icon and the chat item now only say they are paused, so exactly two
  // dialogs are seen, in the order of the clicks.
  QTest::mouseClick(window.Menu().Icon(MenuIcon::WorldTopTen), Qt::LeftButton);
  window.findChild<QAction*>("MChat")->trigger();
  ASSERT_EQ(said.size(), 2);
  EXPECT_TRUE(said[0].contains(QText(msg::WorldTopTenTournamentIsTemporarily))) << said[0].toStdString();
  EXPECT_TRUE(said[1].contains(QText(msg::ChatIsTemporarilyUnavailable))) << said[1].toStdString();
}

TEST_F(MenuWindowTest, TheDistributionIddCountsNoStart) {
  test::TestHttpServer club;
  club.Serve("/club/stats", {200, "$ok#"});
  club.Serve("/club/config.txt", {200, "nothing#"});
  window.SetClubPlaces(club.Url("/"), "");
  options.worldTopTen.statisticsAddressStored = Encipher(club.Url("/club/stats").toStdString(), kAddressKey);
  window.GreetClub("idd");
  // Waiting for the configuration request shows that the greeting ran. The extra 50 ms give a
  // statistics request, had one been sent, time to arrive before the check.
  ASSERT_TRUE(QTest::qWaitFor([&] { return club.paths.contains("/club/config.txt"); }, 5000));
  QTest::qWait(50);
  EXPECT_FALSE(club.paths.contains("/club/stats"));
}

// A club that takes the menu's requests and never answers holds up neither
// the menu's animation nor its clicks.
TEST_F(MenuWindowTest, TheMenuKeepsTickingWhileTheClubIsSilent) {
  // The server accepts connections and keeps their sockets without reading or answering, so every
  // request the menu sends stays pending.
  QTcpServer silentClub;
  ASSERT_TRUE(silentClub.listen(QHostAddress::LocalHost));
  std::vector<QTcpSocket*> held;
  QObject::connect(&silentClub, &QTcpServer::newConnection, [&] {
    while (QTcpSocket* socket = silentClub.nextPendingConnection()) held.push_back(socket);
  });
  window.SetClubPlaces(QStringLiteral("http://127.0.0.1:%1/").arg(silentClub.serverPort()), "");
  options.general.windowSize = WindowSize::Large;
  EndIntro();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !held.empty(); }, 5000)) << "the club was asked";
  // Three polling ticks and a minute of the board's turns, with every
  // request of them unanswered: a request that waited would take seconds.
  const int step = window.Menu().FlameStep();
  QElapsedTimer waited;
  waited.start();
  // The advance fires three polls and one scene tick. If any of them waited for its answer the
  // advance would block, so it must finish within 1.5 seconds.
  time.clock.Advance(kPollTickMs * 3 + kSceneTickMs);
  EXPECT_LT(waited.elapsed(), 1500);
  EXPECT_NE(window.Menu().FlameStep(), step) << "the flames moved on";
  EXPECT_EQ(window.Showing(), Scene::Menu);
}

TEST_F(MenuWindowTest, ALanguageSwitchRelabelsTheMenu) {
  EndIntro();
  // The switch relabels the menu at once, and the fixture's destructor puts English back.
  SetLanguage(RUS);
  EXPECT_EQ(window.Menu().NewPlayerButton()->text(), QText(TextIn(msg::NewPlayer, RUS)));
  EXPECT_EQ(window.Menu().ExitButton()->text(), QText(TextIn(msg::Exit, RUS)));
}

// The deck chosen in the options is the one the next game is dealt with.
TEST_F(MenuWindowTest, TheNextGameUsesTheDeckOfTheOptions) {
  EndIntro();
  const Card ace = CardFromNumber(1);
  // The first picture comes from the default deck style. The style is changed while the menu shows
  // and takes effect with the next StartGame.
  window.StartGame("Anna");
  const QImage first = window.Pictures().CardPicture(ace);
  window.ReturnToMenu();
  options.cards.deckStyle = 2;
  window.StartGame("Anna");
  EXPECT_EQ(options.cards.deckStyle, 2) << "the deck is there";
  EXPECT_NE(window.Pictures().CardPicture(ace), first);
  window.ReturnToMenu();
  // Back in the menu there is no player, so the ChangeName action is disabled.
  EXPECT_FALSE(window.findChild<QAction*>("ChangeName")->isEnabled()) << "no name to change in the menu";
}

// A game started from the menu hides it, and "Exit to menu" brings it back.
TEST_F(MenuWindowTest, AGameFromTheMenuReturnsToIt) {
  EndIntro();
  window.StartGame("Anna");
  EXPECT_EQ(window.Showing(), Scene::Table);
  EXPECT_FALSE(window.Menu().NewPlayerButton()->isVisible());
  EXPECT_TRUE(window.Button7()->isVisible());
  // The Quit action is enabled only while a game is on the table.
  EXPECT_TRUE(window.findChild<QAction*>("Quit")->isEnabled());
  window.ReturnToMenu();
  EXPECT_EQ(window.Showing(), Scene::Menu);
  EXPECT_TRUE(window.Menu().NewPlayerButton()->isVisible());
  EXPECT_FALSE(window.Button7()->isVisible());
}

// The clock and the board in the large window: the clock repaints only when
// its face changes; the board changes once in second 01.
TEST(MenuSceneClock, RepaintsOnlyWhatChanged) {
  InitProgramResources();
  QWidget parent;
  // 1520 by 1000 gives the parent room for the large layout's clock.
  parent.resize(1520, 1000);
  MenuScene menu(&parent, {});
  Options options;
  options.general.windowSize = WindowSize::Large;
  const QDate day(2026, 12, 13);
  // Laid out at 9:05:00.100 for the large window, the clock shows, and the board shows the item
  // for minute 5: 5 % 7 + 1 = 6.
  menu.Layout(ScaleForWindowSize(5, 0, 0), options, QImage(), MenuFacts{}, QDateTime(day, QTime(9, 5, 0, 100)));
  ASSERT_TRUE(menu.Places().clockShown);
  EXPECT_EQ(menu.BoardItem(), 5 % 7 + 1);
  const qint64 first = menu.Clock()->Picture().cacheKey();
  // At 300 ms the face is the same as at 100 ms, so the picture keeps its cache key; at 600 ms the
  // face changes and the picture is replaced.
  menu.Tick(QDateTime(day, QTime(9, 5, 0, 300)));
  EXPECT_EQ(menu.Clock()->Picture().cacheKey(), first) << "the same face is not painted again";
  menu.Tick(QDateTime(day, QTime(9, 5, 0, 600)));
  EXPECT_NE(menu.Clock()->Picture().cacheKey(), first) << "the colon shows";
  // Minute 6 moves the board on to 6 % 7 + 1 = 7.
  menu.Tick(QDateTime(day, QTime(9, 6, 1, 0)));
  EXPECT_EQ(menu.BoardItem(), 6 % 7 + 1);
}

}  // namespace
}  // namespace mt
