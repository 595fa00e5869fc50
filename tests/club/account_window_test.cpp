// The account window and the profile editor driven offscreen: their
// controls by name, the lamps and what they allow, and log-ins, accounts,
// transfers, profiles and photos through the club's own server in-process.

#include "club/account_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "club/account_file.h"
#include "club/account_pages.h"
#include "club/countries.h"
#include "club/club_widgets.h"
#include "club/http_poster.h"
#include "club/profile_window.h"
#include "lang/apply_language.h"
#include "presentation/resource_library.h"
#include "presentation/table_painter.h"
#include "tests/support/browser_stand_in.h"
#include "tests/club/club_server_fixture.h"
#include "tests/club/fake_poster.h"
#include "tests/club/window_driving.h"
#include "tests/support/modal_answers.h"

namespace mt {
namespace {

using test::JpegOfSize;
using test::BrowserStandIn;
using test::Click;
using test::Find;
using test::ModalAnswers;
using test::Tick;
using test::Type;

// The fixture declares server first, so it is built before poster and accountFile, both of which
// read it in the initializer list. Members are initialized in declaration order, so moving server
// below them would use it unbuilt.
class AccountWindowTest : public ::testing::Test {
 protected:
  AccountWindowTest() : poster(server.Address()), accountFile((server.Folder() / kAccountFileName).string()) {
    // Resources and English are set before any window exists, because the tests compare English
    // captions and messages.
    InitProgramResources();
    SetCurrentLanguage(ENG);
  }
  // SetLanguage back to English, so a test that switched to Russian does not leave Russian texts
  // for the next test.
  ~AccountWindowTest() override { SetLanguage(ENG); }

  // A member of the club with `zors` on his account.
  void Member(const std::string& nick, std::int64_t zors = 0) {
    // Every member gets the password "secret1", the one LogInAs and President use. An ASSERT
    // inside this void helper ends only the helper, not the calling test.
    TZorUser member;
    member.nick = nick;
    member.pw = "secret1";
    member.city = "Moscow";
    member.eMail = "a@b.ru";
    member.dateR = "13.12.2026";
    ASSERT_EQ(CreateAccount(poster, member), CreateAnswer::Created);
    // Zors are credited straight in the server's store, not through a club request.
    if (zors > 0) {
      ASSERT_TRUE(server.Store().AddZors(nick, zors));
    }
  }

  // The only member with a rating, so the club's President, with `info` as his profile.
  void President(const std::string& nick, const TInfo14& info) {
    // Results are written straight into the store, then the profile is saved through the club with
    // the same password Member gave.
    Member(nick);
    club::GameResults results;
    results.kon = 20;
    results.rating = 3.5;
    ASSERT_TRUE(server.Store().SaveResults(nick, results));
    ASSERT_TRUE(SaveProfile(poster, nick, "secret1", info));
  }

  // LogInMember gives nullopt when the log-in succeeds, so anything else fails the test here.
  void LogInAs(const std::string& nick) { ASSERT_EQ(LogInMember(session, poster, nick, "secret1"), std::nullopt); }

  // ReadOnOpening fills the session from the server and the account file before the window is
  // built on that session. The payment address is the one the refill test expects to see opened.
  std::unique_ptr<TFAcc1> Open() {
    ReadOnOpening(session, poster, accountFile);
    auto window = std::make_unique<TFAcc1>(session, poster, accountFile, QUrl(server.Address() + "club/payment100"),
                                           design);
    window->show();
    QApplication::processEvents();
    return window;
  }

  // Types the four fields that have lamps. Edit3 and Edit6 (country and date) are filled by the
  // window itself and are not typed.
  static void Enter(const QWidget& window, const QString& nick, const QString& city, const QString& pw,
                    const QString& eMail) {
    Type(window, "Edit1", nick);
    Type(window, "Edit4", city);
    Type(window, "Edit2", pw);
    Type(window, "Edit5", eMail);
  }

  test::InProcessClubServer server;
  HttpClubPoster poster;
  std::string accountFile;
  ClubSession session;
  DesignOptions design;
};

// On a fresh server: six pages, the country list starts at index 1 ("1-001"), the date shows zeros
// because there is no account yet, and the member count is 0.
TEST_F(AccountWindowTest, HasTheSixPagesAndTheirControls) {
  const auto window = Open();
  EXPECT_EQ(window->windowTitle(), "CLUB \"CITADEL GAMES\"");
  auto* pages = Find<QTabWidget>(*window, "PageControl1");
  ASSERT_EQ(pages->count(), kAccountPages);
  EXPECT_EQ(pages->currentIndex(), 0);
  const QStringList names = {"My account", "My results", "Top Ten", "Zors", "About me", "President"};
  for (int k = 0; k < pages->count(); ++k) EXPECT_EQ(pages->tabText(k), names[k]);
  for (const char* edit : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "EditZorsAddUs"})
    Find<QLineEdit>(*window, edit);
  for (const char* button : {"Button1", "Button2", "Button3", "Button4", "ButtonRef2", "ButtonRef3", "ButtonRef4",
                             "ButtonZorsAddMe", "ButtonZorsAddUs", "ButtonAva1"})
    Find<QAbstractButton>(*window, button);
  for (const char* box : {"CheckBox1", "CheckBox2"}) Find<QCheckBox>(*window, box);
  for (const char* combo : {"ComboBox1", "ComboBox2", "ComboBox3"}) Find<QComboBox>(*window, combo);
  Find<QSpinBox>(*window, "SpinZorsAddUs");
  EXPECT_EQ(Find<QComboBox>(*window, "ComboBox1")->count(), 6);
  // 49 entries for Europe, counting the entry for an unknown country at index 0.
  EXPECT_EQ(Find<QComboBox>(*window, "ComboBox2")->count(), 49) << "Europe, the unknown country included";
  EXPECT_EQ(Find<QComboBox>(*window, "ComboBox2")->currentIndex(), 1) << "a new account starts in 1-001";
  EXPECT_EQ(Find<QLineEdit>(*window, "Edit3")->text(), "Russia");
  EXPECT_EQ(Find<QLineEdit>(*window, "Edit6")->text(), "00.00.0000");
  EXPECT_EQ(Find<QLabel>(*window, "LabelMembers")->text(), "Club members: 0");
}

// Reading the cases: logging in needs only a nick and password that pass their lamps, while
// creating needs all four fields. A Cyrillic nick and a password of three letters block both
// buttons. A bad e-mail or an empty city blocks only creating. A Cyrillic city is accepted.
TEST_F(AccountWindowTest, TheLampsDecideWhatTheButtonsAllow) {
  struct Case {
    const char* nick;
    const char* city;
    const char* pw;
    const char* eMail;
    bool create;
    bool logIn;
  };
  const Case cases[] = {
      {"", "", "", "", false, false},
      {"Boris", "Moscow", "secret1", "a@b.ru", true, true},
      {"Boris", "Москва", "secret1", "a@b.ru", true, true},
      {"Ян", "Moscow", "secret1", "a@b.ru", false, false},
      {"Boris", "Moscow", "abc", "a@b.ru", false, false},
      {"Boris", "Moscow", "secret1", "@b.ru", false, true},
      {"Boris", "Moscow", "secret1", "ab.ru@", false, true},
      {"Boris", "", "secret1", "a@b.ru", false, true},
  };
  const auto window = Open();
  // All cases run on one window. Enter retypes all four fields each time, so nothing carries over
  // from one case to the next.
  for (const Case& c : cases) {
    Enter(*window, c.nick, c.city, c.pw, c.eMail);
    EXPECT_EQ(Find<QAbstractButton>(*window, "Button1")->isEnabled(), c.create) << c.nick << c.city << c.pw << c.eMail;
    EXPECT_EQ(Find<QAbstractButton>(*window, "Button2")->isEnabled(), c.logIn) << c.nick << c.city << c.pw << c.eMail;
  }
  // The last case's lamps: nick green, city red, password green, e-mail green.
  const std::pair<QPoint, const char*> lamps[] = {
      {{180, 91}, "LampG24"}, {{410, 91}, "LampR24"}, {{180, 165}, "LampG24"}, {{410, 165}, "LampG24"}};
  // Each lamp is checked by comparing the page pixel at an offset of (12, 12) inside the lamp with
  // the same pixel of the lamp picture. For the last case, the empty city shows the red lamp.
  const QImage& page = Find<PagePicture>(*window, "ImageAcc1")->Picture();
  for (const auto& [at, lamp] : lamps)
    EXPECT_EQ(page.pixel(at + QPoint(12, 12)), ProgramPicture(lamp).pixel(12, 12)) << lamp;
}

// The nick is cut at 12 characters, the e-mail at 30, and the city drops characters it cannot
// keep. The password is hidden until CheckBox1 is ticked.
TEST_F(AccountWindowTest, FieldsTakeOnlyWhatTheClubCanKeep) {
  const auto window = Open();
  Type(*window, "Edit1", "Abcdefghijklm");
  EXPECT_EQ(Find<QLineEdit>(*window, "Edit1")->text(), "Abcdefghijkl") << "12 characters at most";
  Type(*window, "Edit4", "Tōkyō");
  EXPECT_EQ(Find<QLineEdit>(*window, "Edit4")->text(), "Tky") << "code page 1251 has no ō";
  Type(*window, "Edit5", QString(31, 'a'));
  EXPECT_EQ(Find<QLineEdit>(*window, "Edit5")->text().size(), 30);
  EXPECT_EQ(Find<QLineEdit>(*window, "Edit2")->echoMode(), QLineEdit::Password);
  Tick(*window, "CheckBox1");
  EXPECT_EQ(Find<QLineEdit>(*window, "Edit2")->echoMode(), QLineEdit::Normal);
}

// Worked code: region index 5 with country index 3 gives "6-003", that is, the region number plus
// one, then the country index in three digits. Choosing only the region gives "6-000", and the
// start state gives "1-001". Sex index 1 gives 'W'.
TEST_F(AccountWindowTest, ChoosingARegionAndCountryGivesTheirCodeAndKey) {
  const auto window = Open();
  auto* regions = Find<QComboBox>(*window, "ComboBox1");
  auto* countries = Find<QComboBox>(*window, "ComboBox2");
  regions->setCurrentIndex(5);
  EXPECT_EQ(countries->count(), 55) << "Africa";
  EXPECT_EQ(session.member.country2, "6-000");
  countries->setCurrentIndex(3);
  EXPECT_EQ(session.member.country2, "6-003");
  EXPECT_EQ(session.member.country1, CountryAt({Region::Africa, 3}).key);
  EXPECT_EQ(Find<QLineEdit>(*window, "Edit3")->text(), QString::fromLatin1(CountryAt({Region::Africa, 3}).key));
  EXPECT_FALSE(countries->itemIcon(3).isNull()) << "each country with its flag";
  Find<QComboBox>(*window, "ComboBox3")->setCurrentIndex(1);
  EXPECT_EQ(session.member.sex, 'W');
}

// A wrong password leaves the session LoggedOut. The right one loads the member's record from the
// club, including r04 (the balance of 15), and locks nick, password and city. CheckBox2 toggles
// between LoggedIn and RatingGame. Signing out clears r04 and disables the check box again.
TEST_F(AccountWindowTest, LogsInAndOutThroughTheClub) {
  Member("Boris", 15);
  const auto window = Open();
  Enter(*window, "Boris", "", "wrong1", "");
  {
    // answers collects the texts of the message boxes shown while it lives. The braces end it
    // before the next clicks.
    ModalAnswers answers;
    Click(*window, "Button2");
    EXPECT_EQ(answers.said, QStringList{"Login failed!"});
  }
  EXPECT_EQ(session.state, AccountState::LoggedOut);

  // Only the password is retyped; the nick from Enter stays.
  Type(*window, "Edit2", "secret1");
  Click(*window, "Button2");
  EXPECT_EQ(session.state, AccountState::LoggedIn);
  EXPECT_EQ(session.member.r04, 15);
  EXPECT_EQ(Find<QAbstractButton>(*window, "Button2")->text(), "Sign out");
  EXPECT_EQ(Find<QLineEdit>(*window, "Edit4")->text(), "Moscow") << "the member's record";
  for (const char* entry : {"Edit1", "Edit2", "Edit4"}) EXPECT_FALSE(Find<QWidget>(*window, entry)->isEnabled());
  EXPECT_FALSE(Find<QAbstractButton>(*window, "Button1")->isEnabled());
  EXPECT_TRUE(Find<QAbstractButton>(*window, "ButtonZorsAddUs")->isEnabled());

  ASSERT_TRUE(Find<QCheckBox>(*window, "CheckBox2")->isEnabled());
  Tick(*window, "CheckBox2");
  EXPECT_EQ(session.state, AccountState::RatingGame);
  Tick(*window, "CheckBox2");
  EXPECT_EQ(session.state, AccountState::LoggedIn);

  Click(*window, "Button2");
  EXPECT_EQ(session.state, AccountState::LoggedOut);
  EXPECT_EQ(session.member.r04, 0);
  EXPECT_EQ(Find<QAbstractButton>(*window, "Button2")->text(), "Login to account");
  EXPECT_TRUE(Find<QWidget>(*window, "Edit1")->isEnabled());
  EXPECT_FALSE(Find<QCheckBox>(*window, "CheckBox2")->isEnabled());
}

// Creating an account logs the member in, stamps today's date and raises the member count to 1.
// The Cyrillic city reaches the store as typed. After signing out, "BORIS" is refused as the same
// nick as "Boris", so nicks compare without regard to case, and the date goes back to zeros.
TEST_F(AccountWindowTest, CreatesAnAccountOnceForANick) {
  const auto window = Open();
  Enter(*window, "Boris", "Москва", "secret1", "a@b.ru");
  {
    ModalAnswers answers;
    Click(*window, "Button1");
    EXPECT_EQ(answers.said, QStringList{"Your account has been successfully created!"});
  }
  EXPECT_EQ(session.state, AccountState::LoggedIn);
  EXPECT_EQ(Find<QLineEdit>(*window, "Edit6")->text(), QDate::currentDate().toString("dd.MM.yyyy"));
  EXPECT_EQ(Find<QLabel>(*window, "LabelMembers")->text(), "Club members: 1");
  EXPECT_EQ(server.Store().Member("Boris")->city, "Москва");

  Click(*window, "Button2");
  Type(*window, "Edit1", "BORIS");
  ModalAnswers answers;
  Click(*window, "Button1");
  EXPECT_EQ(answers.said, QStringList{"The club already has a player with the same Nick!"});
  EXPECT_EQ(session.state, AccountState::LoggedOut);
  EXPECT_EQ(Find<QLineEdit>(*window, "Edit6")->text(), "00.00.0000");
}

// The two buttons swap: with no file, only saving is allowed; once the file exists, only deleting
// is allowed, and deleting removes it from disk.
TEST_F(AccountWindowTest, SavesAndDeletesTheAccountFile) {
  Member("Boris");
  LogInAs("Boris");
  const auto window = Open();
  auto* save = Find<QAbstractButton>(*window, "Button3");
  auto* remove = Find<QAbstractButton>(*window, "Button4");
  EXPECT_TRUE(save->isEnabled());
  EXPECT_FALSE(remove->isEnabled());
  Click(*window, "Button3");
  const std::optional<AccountFile> saved = ReadAccountFile(accountFile);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->nick, "Boris");
  EXPECT_FALSE(save->isEnabled());
  EXPECT_TRUE(remove->isEnabled());
  Click(*window, "Button4");
  EXPECT_FALSE(std::filesystem::exists(accountFile));
  EXPECT_TRUE(save->isEnabled());
  EXPECT_FALSE(remove->isEnabled());
}

// Anna starts with 40 and Boris with 0. An amount of 41 and an empty amount are refused before any
// question is asked. "Nobody" is asked about, then refused by the club. 40 to Boris moves the
// whole balance. After every step, session.member.r04 equals Anna's balance in the store. Page 3
// is the Zors page.
TEST_F(AccountWindowTest, TransfersZorsToAnotherMember) {
  Member("Anna", 40);
  Member("Boris");
  LogInAs("Anna");
  const auto window = Open();
  Find<QTabWidget>(*window, "PageControl1")->setCurrentIndex(3);
  auto* amount = Find<QSpinBox>(*window, "SpinZorsAddUs");
  struct Step {
    const char* to;
    int amount;
    QStringList said;
    long long anna, boris;
  };
  const Step steps[] = {
      {"Boris", 41, {"You do not have enough Zors to transfer!"}, 40, 0},
      {"Boris", 0, {"I can not make an empty transfer!"}, 40, 0},
      {"Nobody", 5,
       {"Do you really want to transfer to a club member \"Nobody\" 5 Zors?", "There is no club member with that nick!"},
       40, 0},
      {"Boris", 40, {"Do you really want to transfer to a club member \"Boris\" 40 Zors?", "Transfer is successful!"}, 0,
       40},
  };
  for (const Step& step : steps) {
    Type(*window, "EditZorsAddUs", step.to);
    amount->setValue(step.amount);
    // With the default answer the confirmation goes through, as the last step's done transfer
    // shows.
    ModalAnswers answers;
    Click(*window, "ButtonZorsAddUs");
    EXPECT_EQ(answers.said, step.said) << step.to << " " << step.amount;
    EXPECT_EQ(server.Store().Zors("Anna"), step.anna) << step.amount;
    EXPECT_EQ(server.Store().Zors("Boris"), step.boris) << step.amount;
    EXPECT_EQ(session.member.r04, step.anna);
  }
}

// Answering No to the one question sends nothing, and Anna keeps her 40.
TEST_F(AccountWindowTest, ATransferNotConfirmedSendsNothing) {
  Member("Anna", 40);
  Member("Boris");
  LogInAs("Anna");
  const auto window = Open();
  Type(*window, "EditZorsAddUs", "Boris");
  Find<QSpinBox>(*window, "SpinZorsAddUs")->setValue(10);
  ModalAnswers answers(QMessageBox::No);
  Click(*window, "ButtonZorsAddUs");
  EXPECT_EQ(answers.said.size(), 1);
  EXPECT_EQ(server.Store().Zors("Anna"), 40);
}

// The clipboard gets the nick, a '#', then the hint text. The message adds a second line. The
// browser is sent to the payment address given in Open.
TEST_F(AccountWindowTest, ARefillPutsTheCommentOnTheClipboardAndOpensThePaymentPage) {
  Member("Anna");
  LogInAs("Anna");
  const auto window = Open();
  BrowserStandIn browser;
  ModalAnswers answers;
  Click(*window, "ButtonZorsAddMe");
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "Anna#Add a comment when you pay, simply by inserting it from the clipboard!");
  EXPECT_EQ(answers.said, QStringList{"Add a comment when you pay, simply by inserting it from the clipboard!\n"
                                      "In case of payment, Zors will be credited to the account within 24 hours."});
  EXPECT_EQ(browser.opened, QStringList{server.Address() + "club/payment100"});
}

TEST_F(AccountWindowTest, ThePresidentsRowsAreCopiedOrOpened) {
  TInfo14 info;
  info.name1 = "Anna";
  info.telegram = "@anna";
  info.vk = "vk.com/anna";
  info.webSite = "file:///etc/passwd";
  President("Anna", info);
  const auto window = Open();
  ASSERT_TRUE(session.president);
  auto* picture = Find<PagePicture>(*window, "ImageAcc6");
  const auto rowAt = [](int row) { return QPoint(300, kProfileRowsTop + row * kProfileRowHeight + 10); };
  BrowserStandIn browser;
  ModalAnswers answers;
  QTest::mouseClick(picture, Qt::LeftButton, {}, rowAt(7));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "@anna");
  QTest::mouseClick(picture, Qt::LeftButton, {}, rowAt(6));
  EXPECT_EQ(browser.opened, QStringList{"https://vk.com/anna"});
  QTest::mouseClick(picture, Qt::LeftButton, {}, rowAt(3));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "file:///etc/passwd") << "copied, not opened";
  EXPECT_EQ(browser.opened.size(), 1);
  EXPECT_EQ(answers.said, QStringList({"Copied to clipboard!", "Copied to clipboard!"}));
}

// Rows are framed by a child named "FocusRing". framedRow turns the ring's top back into a row
// number by integer division. Focus starts on the first row that has a value. Up and Down skip
// empty rows and stop at either end. Return opens the row and Space copies it. accessibleName
// follows the framed row's value.
TEST_F(AccountWindowTest, ThePresidentsRowsAnswerTheKeys) {
  TInfo14 info;
  info.telephone = "+7 900";
  info.vk = "vk.com/anna";
  info.telegram = "@anna";
  President("Anna", info);
  const auto window = Open();
  ASSERT_TRUE(session.president);
  Find<QTabWidget>(*window, "PageControl1")->setCurrentIndex(5);
  auto* picture = Find<PagePicture>(*window, "ImageAcc6");
  picture->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(picture->hasFocus()) << "the page takes the keyboard";
  const auto ring = [&] { return picture->findChild<QWidget*>("FocusRing"); };
  ASSERT_NE(ring(), nullptr);
  const auto framedRow = [&] { return (ring()->geometry().top() - kProfileRowsTop) / kProfileRowHeight; };
  EXPECT_TRUE(ring()->isVisible());
  EXPECT_EQ(framedRow(), static_cast<int>(ProfileRow::Telephone)) << "the first row with a value";
  EXPECT_EQ(picture->accessibleName(), "+7 900");

  BrowserStandIn browser;
  ModalAnswers answers;
  QTest::keyClick(picture, Qt::Key_Up);
  EXPECT_EQ(framedRow(), static_cast<int>(ProfileRow::Telephone)) << "nothing above the first";
  QTest::keyClick(picture, Qt::Key_Down);
  EXPECT_EQ(framedRow(), static_cast<int>(ProfileRow::VK)) << "rows without a value are passed over";
  QTest::keyClick(picture, Qt::Key_Return);
  EXPECT_EQ(browser.opened, QStringList{"https://vk.com/anna"});
  QTest::keyClick(picture, Qt::Key_Down);
  QTest::keyClick(picture, Qt::Key_Down);
  EXPECT_EQ(framedRow(), static_cast<int>(ProfileRow::Telegram)) << "nothing below the last";
  EXPECT_EQ(picture->accessibleName(), "@anna");
  QTest::keyClick(picture, Qt::Key_Space);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "@anna");
  EXPECT_EQ(answers.said, QStringList{"Copied to clipboard!"});
  EXPECT_EQ(browser.opened.size(), 1);

  // Once focus leaves, the ring is hidden.
  picture->clearFocus();
  QApplication::processEvents();
  EXPECT_FALSE(ring()->isVisible()) << "the frame shows only with the focus";
}

// A poster with no answers stands for an unreachable club. The count reads "No Connect", no top
// ten is loaded, and a log-in fails with the same message as a wrong password. The payment address
// is left empty.
TEST_F(AccountWindowTest, WithoutTheClubThePagesSayNoConnect) {
  test::FakePoster silent;
  ReadOnOpening(session, silent, accountFile);
  TFAcc1 window(session, silent, accountFile, QUrl(), design);
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(Find<QLabel>(window, "LabelMembers")->text(), "Club members: No Connect");
  EXPECT_FALSE(session.topTen);
  Type(window, "Edit1", "Boris");
  Type(window, "Edit2", "secret1");
  ModalAnswers answers;
  Click(window, "Button2");
  EXPECT_EQ(answers.said, QStringList{"Login failed!"});
}

// Switching to Russian while the window is open relabels its title, tabs and region names, and the
// chosen country index does not change.
TEST_F(AccountWindowTest, RelabelsItselfInAnotherLanguage) {
  const auto window = Open();
  SetLanguage(RUS);
  EXPECT_EQ(window->windowTitle(), QText(TextIn(msg::CLUBCITADELGAMES, RUS)));
  EXPECT_EQ(Find<QTabWidget>(*window, "PageControl1")->tabText(0), QText(TextIn(msg::MyAccount, RUS)));
  EXPECT_EQ(Find<QComboBox>(*window, "ComboBox1")->itemText(0), QText(TextIn(msg::Europe, RUS)));
  EXPECT_EQ(Find<QComboBox>(*window, "ComboBox2")->currentIndex(), 1) << "the country stays chosen";
}

// Each profile test starts with Boris logged in, and photos are written into the server's folder.
class ProfileWindowTest : public AccountWindowTest {
 protected:
  ProfileWindowTest() {
    Member("Boris");
    LogInAs("Boris");
    photoFolder = server.Folder();
  }

  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the path is returned and read.
  QString PhotoFile(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path path = photoFolder / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return QString::fromStdString(path.string());
  }

  std::filesystem::path photoFolder;
};

// The profile fields' length limits, one line each, checked by name.
TEST_F(ProfileWindowTest, FieldsHaveTheirLimits) {
  TFAcc2 window(session, poster, design);
  const std::pair<const char*, int> limits[] = {
      {"EditName1", 20},     {"EditName2", 20}, {"EditAbout", 50},   {"EditTelephone", 20}, {"EditEMailO", 50},
      {"EditSkype", 50},     {"EditWebSite", 50}, {"EditOK", 50},    {"EditVK", 50},        {"EditTelegram", 50},
      {"EditFaceBook", 60},  {"EditTwitter", 50}, {"EditInstagramm", 50}, {"EditYouTube", 50},
  };
  for (const auto& [name, limit] : limits) EXPECT_EQ(Find<QLineEdit>(window, name)->maxLength(), limit) << name;
  EXPECT_EQ(window.windowTitle(), "My account");
}

// Only a JPEG of exactly 200x250 is taken. One pixel too tall or too wide, a PNG of the right
// size, and a missing file all get the same message and leave the send button off. A right photo
// only arms the button; the click uploads it, stores it in session.ownPhoto and turns the button
// off again.
TEST_F(ProfileWindowTest, TakesOnlyAJpegOfTheOneSizeAndSendsIt) {
  TFAcc2 window(session, poster, design);
  window.show();
  auto* send = Find<QAbstractButton>(window, "ButtonPhoto");
  QImage png(200, 250, QImage::Format_RGB32);
  png.fill(Qt::red);
  png.save(QString::fromStdString((photoFolder / "photo.png").string()));
  for (const QString& refused : {PhotoFile("tall.jpg", JpegOfSize(200, 251)), PhotoFile("wide.jpg", JpegOfSize(201, 250)),
                                 QString::fromStdString((photoFolder / "photo.png").string()),
                                 QString::fromStdString((photoFolder / "missing.jpg").string())}) {
    ModalAnswers answers;
    EXPECT_FALSE(window.TakePhotoFile(refused)) << refused.toStdString();
    EXPECT_EQ(answers.said, QStringList{"The photo must be in jpg format 200x250 pixels in size!"});
    EXPECT_FALSE(send->isEnabled());
  }
  const std::string photo = JpegOfSize(200, 250);
  ASSERT_TRUE(window.TakePhotoFile(PhotoFile("right.jpg", photo)));
  EXPECT_TRUE(send->isEnabled());
  EXPECT_EQ(server.Store().Photo("Boris"), std::nullopt) << "nothing is sent before the button";
  Click(window, "ButtonPhoto");
  EXPECT_EQ(server.Store().Photo("Boris"), photo);
  EXPECT_EQ(session.ownPhoto, photo);
  EXPECT_FALSE(send->isEnabled());
}

// Update stays off until a field changes and turns off again after saving. The saved name comes
// back as five bytes for five letters. The about field is refilled with '$' and '~' turned into
// blanks, as SaveProfile sends it.
TEST_F(ProfileWindowTest, UpdatesTheProfileWithThePassword) {
  TFAcc2 window(session, poster, design);
  window.show();
  auto* update = Find<QAbstractButton>(window, "ButtonUpdate");
  EXPECT_FALSE(update->isEnabled());
  Type(window, "EditName1", "Борис");
  Type(window, "EditAbout", "cards $ and ~ chess");
  ASSERT_TRUE(update->isEnabled());
  Click(window, "ButtonUpdate");
  EXPECT_FALSE(update->isEnabled());
  const std::optional<TInfo14> saved = ReadProfile(poster, "Boris");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->name1, "\xC1\xEE\xF0\xE8\xF1");
  EXPECT_EQ(Find<QLineEdit>(window, "EditAbout")->text(), "cards   and   chess") << "as the club keeps it";
}

// Only one message is checked here: the button on the About me page shows a notice that other
// members may see the information.
TEST_F(ProfileWindowTest, OpensFromTheAboutMePage) {
  const auto window = Open();
  ModalAnswers answers;
  Click(*window, "ButtonAva1");
  ASSERT_EQ(answers.said.size(), 1);
  EXPECT_TRUE(answers.said[0].contains("This information may be visible to other club members.")) << answers.said[0].toStdString();
}

}  // namespace
}  // namespace mt

