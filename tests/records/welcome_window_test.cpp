// The welcome dialog driven offscreen: its fields for a member and for a new
// player, OK's complaints and where they send the player, the keys, the
// language, and the modal opening on a player list file; in network mode the
// role, the server fields and their filters, and the own address boxes.

#include "records/welcome_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "lang/apply_language.h"
#include "presentation/cards_button.h"
#include "presentation/resource_library.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/installed_clock.h"

namespace mt {
namespace {

namespace fs = std::filesystem;

// "Вера" in code page 1251.
const std::string kVeraCp1251 = "\xC2\xE5\xF0\xE0";

// Anna (password "abc") in slot 1, Вера (password "b") in slot 2, the rest free.
PlayerList SampleList() {
  // Every slot starts free and only the first two get members, so slot 3 onward reads as a free
  // line, which AMemberWithoutHisLineOpensNothing relies on.
  PlayerList list;
  list.members.fill(EmptyMemberLine());
  // Slot numbers are one-based while the array is zero-based, so slot 1 is members[0]; the tests
  // index back with slot - 1.
  list.members[0] = ComposeMemberLine("Anna", 3.5, 120, 40, PasswordCode("abc"));
  list.members[1] = ComposeMemberLine(kVeraCp1251, 0.5, 19, -7, PasswordCode("b"));
  // Each top-ten entry is 20 blanks followed by the six-wide field "     0", 26 characters in all.
  for (std::string& entry : list.topTen) entry = std::string(20, ' ') + "     0";
  list.signature = "\xA7}list of the local club....";
  list.check = "0MT-35lnx0" + std::string(18, '0');
  // Sealed only after every field is set, so nothing in the list changes after sealing;
  // ComposePlayerList later writes this same list to disk.
  SealPlayerList(list);
  return list;
}

// Each test builds its own window from a fresh SampleList, so typing or a failed OK in one case
// leaves nothing behind for the next.
class WelcomeWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitProgramResources();
    // English is set before every test because the expected texts below are the English ones.
    SetCurrentLanguage(ENG);
  }
  // Several tests switch the language, and that setting outlives the window, so English is
  // restored before the next test starts.
  void TearDown() override { SetCurrentLanguage(ENG); }

  // The last name defaults to "Gleb", which a new player's name field is preset to; members ignore
  // it and show their stored name.
  std::unique_ptr<TFormPassword> Make(const WelcomeRequest& request, const std::string& lastName = "Gleb") {
    return std::make_unique<TFormPassword>(request, SampleList(), lastName, design);
  }

  // The window is activated as well as shown, because the focus checks through
  // QApplication::focusWidget only hold in an active window.
  static void Show(TFormPassword& window) {
    window.show();
    test::Activate(window);
  }

  std::unique_ptr<TFormPassword> MakeNet(int slot = kNewPlayerSlot, const std::string& lastName = "Gleb") {
    WelcomeRequest request{slot};
    request.network = true;
    request.savedIp = "192.168.0.7";
    request.savedPort = "4321";
    request.deals = 2;
    return Make(request, lastName);
  }

  // Items are zero-based but object names are one-based: item 0 is "RadioButton1", the host role,
  // and item 1 is "RadioButton2", the client role.
  static QRadioButton* RoleItem(const QWidget& window, int item) {
    return window.findChild<QRadioButton*>("RadioButton" + QString::number(item + 1));
  }
  // Buttons 1 and 2 are OK and Cancel, 3 fetches the machine's own addresses, and 4 opens the
  // router help.
  static QAbstractButton* Button(const QWidget& window, int number) {
    return window.findChild<QAbstractButton*>("Button" + QString::number(number));
  }
  // The six read-only boxes that list the machine's own addresses once button 3 is pressed.
  static QLineEdit* Box(const QWidget& window, int number) {
    return window.findChild<QLineEdit*>("EditIP" + QString::number(number));
  }

  // Edits 1 to 3 are the name, password and repeated password; 4 and 5 are the server IP and port
  // in network mode.
  static QLineEdit* Edit(const QWidget& window, int number) {
    return window.findChild<QLineEdit*>("Edit" + QString::number(number));
  }
  // Label 4 is the status line where OK's complaints appear; labels 1 to 3 and 5 to 7 caption the
  // fields.
  static QLabel* Label(const QWidget& window, int number) {
    return window.findChild<QLabel*>("Label" + QString::number(number));
  }

  // OK was refused: the window stays open with the complaint shown and the
  // focus in the field to mend, and the next key there takes it away.
  static void ExpectComplaint(const TFormPassword& window, const QString& message, int focus, const char* what) {
    EXPECT_TRUE(window.isVisible()) << what;
    // An empty Result means OK did not accept, even though the window is still open.
    EXPECT_FALSE(window.Result().has_value()) << what;
    EXPECT_TRUE(Label(window, 4)->isVisible()) << what;
    EXPECT_EQ(Label(window, 4)->text(), message) << what;
    EXPECT_EQ(QApplication::focusWidget(), Edit(window, focus)) << what;
    QTest::keyClick(Edit(window, focus), Qt::Key_1);
    EXPECT_FALSE(Label(window, 4)->isVisible()) << what;
  }

  // Typing, as a keyboard of any language sends it.
  static void Type(QWidget* field, const QString& text) {
    // Key_unknown carrying text makes the line edit insert the text as given, so Cyrillic or CJK
    // characters arrive the way a foreign keyboard layout would send them.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(field, &key);
  }

  // Types into the fields that take text, then presses Enter in `enterIn`.
  static void Enter(TFormPassword& window, const std::vector<QString>& texts, int enterIn) {
    // texts[k] goes to Edit k+1; disabled fields (name and repeat for a member) are skipped, which
    // is why those cases pass "" there.
    for (std::size_t k = 0; k < texts.size(); ++k) {
      QLineEdit* edit = Edit(window, static_cast<int>(k) + 1);
      if (!edit->isEnabled()) continue;
      edit->setFocus();
      // Clearing first drops the preset text, such as the last name in Edit1, so the typed text
      // replaces it.
      edit->clear();
      Type(edit, texts[k]);
    }
    // Return is pressed in the chosen field, with focus there, because the tests check that Enter
    // from any field acts as OK.
    Edit(window, enterIn)->setFocus();
    QTest::keyClick(Edit(window, enterIn), Qt::Key_Return);
  }

  test::InstalledClock clock;
  DesignOptions design;
};

TEST_F(WelcomeWindowTest, TheFormHasItsControls) {
  auto window = Make({kNewPlayerSlot});
  Show(*window);
  EXPECT_EQ(window->objectName(), "FormPassword");
  EXPECT_EQ(window->windowTitle(), "Welcome!");
  EXPECT_EQ(window->height(), kWelcomeLocalHeight);
  EXPECT_EQ(Label(*window, 1)->text(), "Enter Your name:");
  EXPECT_EQ(Label(*window, 2)->text(), "Enter Your password:");
  EXPECT_EQ(Label(*window, 3)->text(), "And once again for check...");
  EXPECT_FALSE(Label(*window, 4)->isVisible());
  // 20 characters in local mode; network mode cuts the name to 6, as
  // TheNetworkControlsShowOnlyInNetworkMode checks.
  EXPECT_EQ(Edit(*window, 1)->maxLength(), 20);
  EXPECT_EQ(Edit(*window, 1)->echoMode(), QLineEdit::Normal);
  for (const int number : {2, 3}) {
    EXPECT_EQ(Edit(*window, number)->maxLength(), 5);
    EXPECT_EQ(Edit(*window, number)->echoMode(), QLineEdit::Password);
    // The style hint is checked as well as the echo mode, so the masking character is '#' and not
    // the platform default.
    EXPECT_EQ(Edit(*window, number)->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), '#');
  }
  EXPECT_EQ(window->findChild<QAbstractButton*>("Button1")->text(), "Ok");
  EXPECT_EQ(window->findChild<QAbstractButton*>("Button2")->text(), "Cancel");
}

TEST_F(WelcomeWindowTest, SetupFollowsTheSlot) {
  struct Case {
    const char* what;
    WelcomeRequest request;
    std::string lastName;
    QString name;
    bool newName;
  };
  // {1} opens member slot 1; the second field in {1, true} asks for a name change. A 21-character
  // last name exceeds the 20 limit, so "Mr.X" is offered; "  Gleb " is trimmed to "Gleb"; code
  // page 1251 bytes show as Unicode.
  const std::vector<Case> cases = {
      {"member 1", {1}, "Gleb", "Anna", false},
      {"member 2, Cyrillic", {2}, "Gleb", "Вера", false},
      {"new player", {kNewPlayerSlot}, "Gleb", "Gleb", true},
      {"new player, blanks round the last name", {kNewPlayerSlot}, "  Gleb ", "Gleb", true},
      {"new player, Cyrillic last name", {kNewPlayerSlot}, kVeraCp1251, "Вера", true},
      {"new player, last name too long", {kNewPlayerSlot}, std::string(21, 'n'), "Mr.X", true},
      {"name change of a member", {1, true}, "Anna", "Anna", true},
  };
  for (const Case& c : cases) {
    auto window = Make(c.request, c.lastName);
    Show(*window);
    EXPECT_EQ(Edit(*window, 1)->text(), c.name) << c.what;
    EXPECT_EQ(Edit(*window, 2)->text(), "") << c.what;
    EXPECT_EQ(Edit(*window, 3)->text(), "") << c.what;
    for (const int number : {1, 3}) {
      // Name and repeat are editable only when a name is being entered; a member only types the
      // password.
      EXPECT_EQ(Edit(*window, number)->isEnabled(), c.newName) << c.what << " Edit" << number;
      EXPECT_EQ(Label(*window, number)->isEnabled(), c.newName) << c.what << " Label" << number;
    }
    EXPECT_TRUE(Edit(*window, 2)->isEnabled()) << c.what;
    // Focus starts in the first field the player has to fill: the name for a new name, the
    // password for a member.
    EXPECT_EQ(QApplication::focusWidget(), Edit(*window, c.newName ? 1 : 2)) << c.what;
  }
}

TEST_F(WelcomeWindowTest, AFailedOkComplainsAndSendsThePlayerBack) {
  struct Case {
    const char* what;
    WelcomeRequest request;
    std::vector<QString> texts;
    QString message;
    int focus;
  };
  // Name problems send focus to Edit1 and password problems to Edit2. Anna already holds slot 1,
  // so a new player or a renamed slot 2 may not take that name, and text outside code page 1251 is
  // refused as a name.
  const std::vector<Case> cases = {
      {"empty name", {kNewPlayerSlot}, {"", "ab", "ab"}, "Incorrect name!", 1},
      {"name not in code page 1251", {kNewPlayerSlot}, {"日本", "ab", "ab"}, "Incorrect name!", 1},
      {"a member's name", {kNewPlayerSlot}, {"Anna", "ab", "ab"},
       "The club already has a player with the same Nick!", 1},
      {"passwords differ", {kNewPlayerSlot}, {"Gleb", "ab", "ba"}, "The passwords do not coincide!", 2},
      {"wrong password", {1}, {"", "abd", ""}, "The incorrect password!", 2},
      {"a name change to another member's name", {2, true}, {"Anna", "x", "x"},
       "The club already has a player with the same Nick!", 1},
  };
  for (const Case& c : cases) {
    auto window = Make(c.request);
    Show(*window);
    // Every case presses Return in the password field, which is enabled in every mode.
    Enter(*window, c.texts, 2);
    ExpectComplaint(*window, c.message, c.focus, c.what);
  }
}

// Every label's text fits its width, and each complaint fits the status line.
void ExpectLabelsAndComplaintsFit(QWidget& window, QLabel* status, int language,
                                  std::initializer_list<Message> complaints) {
  // The status line is left out of the one-line width check, since a complaint may wrap; it is
  // checked by height below instead.
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label == status) continue;
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
        << LanguageCode(language).data() << " " << label->objectName().toStdString();
  }
  for (const Message message : complaints) {
    status->setText(QText(message));
    // heightForWidth gives the height the wrapped text needs at the label's present width; it must
    // not exceed the height the label has.
    EXPECT_LE(status->heightForWidth(status->width()), status->height())
        << LanguageCode(language).data() << " " << status->text().toStdString();
  }
}

TEST_F(WelcomeWindowTest, EveryComplaintFitsItsLineInEveryLanguage) {
  auto window = Make({kNewPlayerSlot});
  Show(*window);
  QLabel* status = Label(*window, 4);
  for (const int language : {ENG, RUS, DEU, FRA, SPA, CHI, ITA, CZE, JAP, KOR}) {
    SetLanguage(language);
    // Lets everything queued by the switch run before the texts are measured.
    QApplication::processEvents();
    ExpectLabelsAndComplaintsFit(*window, status, language,
                                 {msg::IncorrectName, msg::TheClubAlreadyHasAPlayer, msg::ThePasswordsDoNotCoincide,
                                  msg::TheIncorrectPassword});
  }
}

TEST_F(WelcomeWindowTest, TheNetworkControlsShowOnlyInNetworkMode) {
  for (const bool network : {false, true}) {
    auto window = network ? MakeNet() : Make({kNewPlayerSlot});
    Show(*window);
    // The network form is taller to hold the extra controls, and the name limit falls from 20 to
    // 6.
    EXPECT_EQ(window->height(), network ? kWelcomeNetHeight : kWelcomeLocalHeight) << network;
    EXPECT_EQ(Edit(*window, 1)->maxLength(), network ? 6 : 20) << network;
    for (QWidget* part : std::initializer_list<QWidget*>{window->findChild<QGroupBox*>("RadioGroup1"), Edit(*window, 4),
                                                         Edit(*window, 5), Label(*window, 5), Label(*window, 6),
                                                         Label(*window, 7), window->findChild<QSpinBox*>("SpinEdit1"),
                                                         Button(*window, 3), Button(*window, 4)}) {
      // A missing child stops the case here instead of crashing on the null pointer in the next
      // line.
      ASSERT_NE(part, nullptr);
      EXPECT_EQ(part->isVisible(), network) << part->objectName().toStdString();
      // Inside the form, clear of the buttons below.
      if (network) {
        // Each network part must lie inside the window and not overlap OK, so a longer layout
        // cannot push controls over the buttons.
        EXPECT_TRUE(window->rect().contains(part->geometry())) << part->objectName().toStdString();
        EXPECT_FALSE(part->geometry().intersects(Button(*window, 1)->geometry())) << part->objectName().toStdString();
      }
    }
    // In both modes the address boxes stay hidden until button 3 has been pressed.
    for (int box = 1; box <= 6; ++box) EXPECT_FALSE(Box(*window, box)->isVisible()) << box;
  }
}

TEST_F(WelcomeWindowTest, NetworkSetupPresetsTheHost) {
  auto window = MakeNet();
  Show(*window);
  EXPECT_EQ(window->findChild<QGroupBox*>("RadioGroup1")->title(), "Server / Client");
  EXPECT_EQ(RoleItem(*window, 0)->text(), "Server create the game");
  EXPECT_EQ(RoleItem(*window, 1)->text(), "Client enters to game");
  // Host is the preset role, so the server IP field and its label start disabled and empty.
  EXPECT_TRUE(RoleItem(*window, 0)->isChecked());
  EXPECT_EQ(Label(*window, 5)->text(), "Enter IP of server:");
  EXPECT_EQ(Label(*window, 6)->text(), "Enter Port of server:");
  EXPECT_EQ(Label(*window, 7)->text(), "Number games:");
  EXPECT_EQ(Button(*window, 3)->text(), "To receive the IP-addresses");
  EXPECT_EQ(Button(*window, 4)->text(), "?");
  EXPECT_FALSE(Edit(*window, 4)->isEnabled());
  EXPECT_FALSE(Label(*window, 5)->isEnabled());
  EXPECT_EQ(Edit(*window, 4)->text(), "");
  EXPECT_EQ(Edit(*window, 5)->text(), "4321");
  EXPECT_EQ(Edit(*window, 5)->maxLength(), 5);
  auto* deals = window->findChild<QSpinBox*>("SpinEdit1");
  EXPECT_EQ(deals->minimum(), 1);
  // The deals spinner ranges from 1 to 30 and shows the saved 2, but is read-only and disabled
  // here.
  EXPECT_EQ(deals->maximum(), 30);
  EXPECT_EQ(deals->value(), 2);
  EXPECT_TRUE(deals->isReadOnly());
  EXPECT_FALSE(deals->isEnabled());
  EXPECT_FALSE(Label(*window, 7)->isEnabled());
  EXPECT_EQ(Edit(*window, 1)->text(), "Gleb");
  // A last name too long for the network goes the way of any too long name.
  auto longName = MakeNet(kNewPlayerSlot, "Glebova");
  EXPECT_EQ(Edit(*longName, 1)->text(), "Mr.X");
}

TEST_F(WelcomeWindowTest, TheRoleSwitchesTheServerAddress) {
  auto window = MakeNet();
  Show(*window);
  // Clicks near the left edge at half height, where the radio button's indicator sits, rather than
  // in the middle of its text.
  QTest::mouseClick(RoleItem(*window, 1), Qt::LeftButton, {}, QPoint(8, RoleItem(*window, 1)->height() / 2));
  EXPECT_TRUE(RoleItem(*window, 1)->isChecked());
  EXPECT_TRUE(Edit(*window, 4)->isEnabled());
  EXPECT_TRUE(Label(*window, 5)->isEnabled());
  // Choosing client enables the IP field and fills in the saved address; going back to host
  // disables the field and empties it again.
  EXPECT_EQ(Edit(*window, 4)->text(), "192.168.0.7");
  QTest::mouseClick(RoleItem(*window, 0), Qt::LeftButton, {}, QPoint(8, RoleItem(*window, 0)->height() / 2));
  EXPECT_TRUE(RoleItem(*window, 0)->isChecked());
  EXPECT_FALSE(Edit(*window, 4)->isEnabled());
  EXPECT_FALSE(Label(*window, 5)->isEnabled());
  EXPECT_EQ(Edit(*window, 4)->text(), "");
}

TEST_F(WelcomeWindowTest, TheServerFieldsUndoOnlyAStrayCharacter) {
  struct Case {
    int field;
    QString keys;
    QString text;
  };
  // The IP field keeps only digits and dots, the port only digits; ranges are not checked while
  // typing, so "999.9" stays and is only refused at OK. "10.0,0.1" loses its comma to become
  // "10.00.1", and "8.0" in the port becomes "80".
  const std::vector<Case> cases = {
      {4, "10.0.0.1", "10.0.0.1"}, {4, "10.0,0.1", "10.00.1"}, {4, "10 .1", "10.1"},
      {4, "999.9", "999.9"},       {4, "1a2b", "12"},          {5, "8080", "8080"},
      {5, "80x80", "8080"},        {5, "8.0", "80"},           {5, "6553", "6553"},
  };
  for (const Case& c : cases) {
    auto window = MakeNet();
    Show(*window);
    // Client role, so the IP field is enabled and can take keys.
    RoleItem(*window, 1)->click();
    QLineEdit* field = Edit(*window, c.field);
    field->setFocus();
    field->selectAll();
    // Selecting all and pressing Backspace empties the preset text, such as the port 4321, the way
    // a player would.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, c.keys);
    EXPECT_EQ(field->text(), c.text) << c.keys.toStdString();
    // A refused character leaves the cursor where typing goes on.
    QTest::keyClicks(field, "1");
    EXPECT_EQ(field->text(), c.text + "1") << c.keys.toStdString();
  }
  // In the middle of the text as well.
  auto window = MakeNet();
  Show(*window);
  QLineEdit* port = Edit(*window, 5);
  port->setFocus();
  port->setCursorPosition(2);
  QTest::keyClicks(port, "x9");
  // With the cursor after "43", the 'x' is refused and the '9' goes in at the cursor: "43" + "9" +
  // "21" gives "43921".
  EXPECT_EQ(port->text(), "43921");
}

TEST_F(WelcomeWindowTest, ASavedValueTheFilterRefusesIsNotOffered) {
  WelcomeRequest request{kNewPlayerSlot};
  request.network = true;
  request.savedIp = "server.lan";
  request.savedPort = "80 ";
  auto window = Make(request);
  Show(*window);
  // "80 " has a blank the port filter refuses, so the field starts empty rather than showing a
  // value the filter would not accept.
  EXPECT_EQ(Edit(*window, 5)->text(), "");
  RoleItem(*window, 1)->click();
  EXPECT_EQ(Edit(*window, 4)->text(), "");
  QTest::keyClicks(Edit(*window, 4), "10.0.0.1");
  // After refusing the saved "server.lan", the IP field still takes a valid address typed in.
  EXPECT_EQ(Edit(*window, 4)->text(), "10.0.0.1");
}

TEST_F(WelcomeWindowTest, OkChecksTheServerAndSendsThePlayerToIt) {
  struct Case {
    const char* what;
    bool client;
    QString ip, port;
    QString message;  // empty: accepted
    int focus;
  };
  // For a client the IP must be four dot-separated groups of at most 255; the address is checked
  // before the port, so "1.2.3" with an empty port complains about the IP. A host skips the IP
  // check, and the port must lie between 1 and 65535.
  const std::vector<Case> cases = {
      {"client, no address", true, "", "25666", "Incorrect IP-address!", 4},
      {"client, a trailing dot", true, "192.168.0.", "25666", "Incorrect IP-address!", 4},
      {"client, a group above 255", true, "999.999.999.999", "25666", "Incorrect IP-address!", 4},
      {"client, the address before the port", true, "1.2.3", "", "Incorrect IP-address!", 4},
      {"host, empty port", false, "", "", "Incorrect Port!", 5},
      {"host, port 0", false, "", "0", "Incorrect Port!", 5},
      {"client, port above 65535", true, "10.0.0.1", "65536", "Incorrect Port!", 5},
      {"host", false, "", "25666", "", 0},
      {"client", true, "10.0.0.1", "2000", "", 0},
  };
  for (const Case& c : cases) {
    auto window = MakeNet();
    Show(*window);
    RoleItem(*window, c.client ? 1 : 0)->click();
    // A host leaves the disabled IP field empty, so its expected choice carries "" as the IP.
    if (c.client) Edit(*window, 4)->setText(c.ip);
    Edit(*window, 5)->setText(c.port);
    // A new player with the same password typed twice, so only the server fields can make OK fail.
    Enter(*window, {"Vera", "pw", "pw"}, 2);
    if (c.message.isEmpty()) {
      ASSERT_TRUE(window->Result().has_value()) << c.what;
      const NetChoice choice{c.client ? NetRole::SecondParticipant : NetRole::Host, c.ip.toStdString(),
                             c.port.toStdString()};
      EXPECT_EQ(window->Result()->network, choice) << c.what;
      // The name comes back padded with blanks to 20 bytes: 4 for "Vera" and 16 blanks.
      EXPECT_EQ(window->Result()->player.name, "Vera" + std::string(16, ' ')) << c.what;
      continue;
    }
    ExpectComplaint(*window, c.message, c.focus, c.what);
  }
}

TEST_F(WelcomeWindowTest, EnterInAServerFieldIsOk) {
  for (const int field : {4, 5}) {
    auto window = MakeNet();
    Show(*window);
    RoleItem(*window, 1)->click();
    Enter(*window, {"Vera", "", ""}, field);
    EXPECT_TRUE(window->Result().has_value()) << "Edit" << field;
  }
}

TEST_F(WelcomeWindowTest, TheOwnAddressesFillTheBoxesInOrder) {
  std::vector<AddressBox> found = {{"192.168.1.5", ""}, {"10.0.0.2", ""}, {"203.0.113.7", "club.example"}};
  auto window = MakeNet();
  Show(*window);
  // The address lookup is replaced by the captured list, which the test can shrink before the next
  // click.
  window->SetAddressSource([&found] { return found; });
  Button(*window, 3)->click();
  const std::vector<std::pair<QString, QString>> shown = {
      {"192.168.1.5", ""}, {"10.0.0.2", ""}, {"203.0.113.7", "club.example"}, {"127.0.0.1", "Loop"}};
  for (int box = 1; box <= 6; ++box) {
    // Four boxes are filled here and the other two stay hidden; every box is read-only whether
    // shown or not.
    const bool filled = box <= static_cast<int>(shown.size());
    EXPECT_EQ(Box(*window, box)->isVisible(), filled) << box;
    EXPECT_TRUE(Box(*window, box)->isReadOnly()) << box;
    if (!filled) continue;
    EXPECT_EQ(Box(*window, box)->text(), shown[static_cast<std::size_t>(box - 1)].first) << box;
    EXPECT_EQ(Box(*window, box)->toolTip(), shown[static_cast<std::size_t>(box - 1)].second) << box;
  }
  // Asked again after the machine lost an interface, the spare box goes.
  found.erase(found.begin());
  Button(*window, 3)->click();
  EXPECT_EQ(Box(*window, 1)->text(), "10.0.0.2");
  EXPECT_EQ(Box(*window, 3)->text(), "127.0.0.1");
  EXPECT_FALSE(Box(*window, 4)->isVisible());
}

TEST_F(WelcomeWindowTest, TheRouterHelpOpensWhatItIsGiven) {
  auto window = MakeNet();
  Show(*window);
  // The help button stays disabled until SetRouterHelp gives it something to open.
  EXPECT_FALSE(Button(*window, 4)->isEnabled());
  int opened = 0;
  window->SetRouterHelp([&opened] { ++opened; });
  EXPECT_TRUE(Button(*window, 4)->isEnabled());
  QTest::mouseClick(Button(*window, 4), Qt::LeftButton);
  EXPECT_EQ(opened, 1);
}

TEST_F(WelcomeWindowTest, TheNetworkFormFitsEveryLanguage) {
  auto window = MakeNet();
  Show(*window);
  // Client role and a filled address list, so every network control is visible while it is
  // measured.
  RoleItem(*window, 1)->click();
  Button(*window, 3)->click();
  QLabel* status = Label(*window, 4);
  for (const int language : {ENG, RUS, DEU, FRA, SPA, CHI, ITA, CZE, JAP, KOR}) {
    SetLanguage(language);
    QApplication::processEvents();
    ExpectLabelsAndComplaintsFit(*window, status, language, {msg::IncorrectIPAddress, msg::IncorrectPort});
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
      EXPECT_LE(button->sizeHint().width(), button->width())
          << LanguageCode(language).data() << " " << button->objectName().toStdString();
    auto* roles = window->findChild<QGroupBox*>("RadioGroup1");
    // The group box title needs 20 pixels to spare inside the box's width.
    EXPECT_LE(roles->fontMetrics().horizontalAdvance(roles->title()) + 20, roles->width())
        << LanguageCode(language).data();
  }
}

TEST_F(WelcomeWindowTest, TheRightPasswordLetsTheMemberIn) {
  struct Case {
    const char* what;
    int slot;
    QString password;
    std::string filled;
  };
  // Trailing blanks after a password are accepted; the returned password is padded with blanks to
  // five: "abc" plus 2, "b" plus 4.
  const std::vector<Case> cases = {
      {"as stored", 1, "abc", "abc  "},
      {"with blanks after it", 1, "abc  ", "abc  "},
      {"a one-letter password", 2, "b", "b    "},
  };
  // A separate SampleList, built only for comparison with what the window returns.
  const PlayerList list = SampleList();
  for (const Case& c : cases) {
    auto window = Make({c.slot});
    Show(*window);
    Enter(*window, {"", c.password, ""}, 2);
    EXPECT_FALSE(window->isVisible()) << c.what;
    EXPECT_EQ(window->result(), QDialog::Accepted) << c.what;
    ASSERT_TRUE(window->Result().has_value()) << c.what;
    EXPECT_EQ(window->Result()->slot, c.slot) << c.what;
    EXPECT_EQ(window->Result()->password, c.filled) << c.what;
    EXPECT_EQ(window->Result()->player, PlayerFromMemberLine(list.members[static_cast<std::size_t>(c.slot - 1)]))
        << c.what;
    // The last name takes the member's stored bytes, in code page 1251 for Вера.
    EXPECT_EQ(window->LastName(), c.slot == 1 ? "Anna" : kVeraCp1251) << c.what;
  }
}

TEST_F(WelcomeWindowTest, EnterInAnyFieldIsOk) {
  for (const int field : {1, 2, 3}) {
    auto window = Make({kNewPlayerSlot});
    Show(*window);
    // "Вера Н." is 7 characters, so the returned name is 7 code page 1251 bytes followed by 13
    // blanks, 20 in all.
    Enter(*window, {"Вера Н.", "pw", "pw"}, field);
    EXPECT_FALSE(window->isVisible()) << "Edit" << field;
    ASSERT_TRUE(window->Result().has_value()) << "Edit" << field;
    EXPECT_EQ(window->Result()->slot, kNewPlayerSlot);
    EXPECT_EQ(window->Result()->player.name, kVeraCp1251 + " \xCD." + std::string(13, ' '));
    EXPECT_EQ(window->Result()->player.passwordCode, PasswordCode("pw"));
    // A new player starts with the deals count "  0" (three wide) and the score "     0" (six
    // wide).
    EXPECT_EQ(window->Result()->player.dealsText, "  0");
    EXPECT_EQ(window->Result()->player.scoreText, "     0");
  }
}

TEST_F(WelcomeWindowTest, AClickOnOkChecksToo) {
  auto window = Make({1});
  Show(*window);
  QTest::keyClicks(Edit(*window, 2), "abc");
  // Clicking OK runs the same checks as Return; "abc" is slot 1's password, so the dialog accepts
  // and closes.
  QTest::mouseClick(window->findChild<QAbstractButton*>("Button1"), Qt::LeftButton);
  EXPECT_TRUE(window->Result().has_value());
  EXPECT_FALSE(window->isVisible());
}

TEST_F(WelcomeWindowTest, EscapeAndCancelLetNobodyIn) {
  for (const bool escape : {true, false}) {
    auto window = Make({1});
    Show(*window);
    // The right password is typed first, so the test shows that Escape or Cancel refuses the
    // player even then.
    QTest::keyClicks(Edit(*window, 2), "abc");
    if (escape)
      QTest::keyClick(Edit(*window, 2), Qt::Key_Escape);
    else
      QTest::mouseClick(window->findChild<QAbstractButton*>("Button2"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible()) << escape;
    EXPECT_EQ(window->result(), QDialog::Rejected) << escape;
    EXPECT_FALSE(window->Result().has_value()) << escape;
  }
}

TEST_F(WelcomeWindowTest, RelabelsOnALanguageSwitch) {
  auto window = Make({kNewPlayerSlot});
  Show(*window);
  // All fields empty, so OK complains about the name, and that complaint must be translated with
  // the rest.
  Enter(*window, {"", "", ""}, 1);
  ASSERT_TRUE(Label(*window, 4)->isVisible());
  SetLanguage(RUS);
  QApplication::processEvents();
  EXPECT_EQ(window->windowTitle(), "Добро пожаловать!");
  EXPECT_EQ(Label(*window, 1)->text(), "Введите ваше имя:");
  EXPECT_EQ(Label(*window, 2)->text(), "Введите ваш пароль:");
  EXPECT_EQ(Label(*window, 3)->text(), "И еще раз для проверки...");
  EXPECT_EQ(Label(*window, 4)->text(), "Неверное имя!");
  EXPECT_EQ(window->findChild<QAbstractButton*>("Button2")->text(), "Отмена");
}

TEST_F(WelcomeWindowTest, RelabelsTheNetworkControlsOnALanguageSwitch) {
  auto window = MakeNet();
  Show(*window);
  // With the port emptied, OK in the preset host role complains about the port.
  Edit(*window, 5)->clear();
  Enter(*window, {"Vera", "", ""}, 1);
  ASSERT_EQ(Label(*window, 4)->text(), "Incorrect Port!");
  SetLanguage(RUS);
  QApplication::processEvents();
  EXPECT_EQ(window->findChild<QGroupBox*>("RadioGroup1")->title(), "Сервер / Клиент");
  EXPECT_EQ(RoleItem(*window, 0)->text(), "Сервер создает игру");
  EXPECT_EQ(RoleItem(*window, 1)->text(), "Клиент подключается к игре");
  EXPECT_EQ(Label(*window, 5)->text(), "Введите IP сервера:");
  EXPECT_EQ(Label(*window, 6)->text(), "Введите порт сервера:");
  EXPECT_EQ(Label(*window, 7)->text(), "Количество игр:");
  EXPECT_EQ(Button(*window, 3)->text(), "Получить IP-адреса");
  EXPECT_EQ(Label(*window, 4)->text(), "Неверный порт!");
}

class ShowWelcomeTest : public WelcomeWindowTest {
 protected:
  void SetUp() override {
    WelcomeWindowTest::SetUp();
    // The process id in the file name keeps runs of the test binary that share a temp directory
    // from using each other's file.
    path = (fs::temp_directory_path() / ("welcome_" + std::to_string(::getpid()) + ".clb")).string();
    std::ofstream(path, std::ios::binary) << ComposePlayerList(SampleList());
    // Preset so the tests can see whether ShowWelcome replaces the last name.
    options.lastName = "Gleb";
  }
  void TearDown() override {
    fs::remove(path);
    WelcomeWindowTest::TearDown();
  }

  // Runs `act` on the dialog once it is open; the dialog is closed if `act`
  // leaves it open, so that a failing case cannot hang.
  template <typename Act>
  static void WhenOpen(Act act) {
    // ShowWelcome does not return until its modal dialog closes, so the action is queued before
    // the call and runs from the event loop of the open dialog.
    QTimer::singleShot(0, [act] {
      auto* dialog = qobject_cast<TFormPassword*>(QApplication::activeModalWidget());
      // A failing ASSERT only leaves the lambda; the dialog is then left open and ShowWelcome does
      // not return.
      ASSERT_NE(dialog, nullptr);
      act(*dialog);
      if (dialog->isVisible()) dialog->reject();
    });
  }

  std::string path;
  Options options;
};

TEST_F(ShowWelcomeTest, AMemberComesInWithHisLine) {
  WhenOpen([](TFormPassword& dialog) { Enter(dialog, {"", "abc", ""}, 2); });
  // The saved last name changes to the member's name once he is let in.
  const std::optional<WelcomeResult> result = ShowWelcome({1}, path, options);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->slot, 1);
  EXPECT_EQ(result->player, PlayerFromMemberLine(SampleList().members[0]));
  EXPECT_EQ(options.lastName, "Anna");
}

TEST_F(ShowWelcomeTest, ANewPlayersNameBecomesTheLastNameEvenWhenSentBack) {
  // Passwords "ab" and "ba" differ, so OK is refused and WhenOpen rejects the dialog; the typed
  // name is saved as the last name all the same.
  WhenOpen([](TFormPassword& dialog) { Enter(dialog, {"Boris", "ab", "ba"}, 1); });
  EXPECT_FALSE(ShowWelcome({kNewPlayerSlot}, path, options).has_value());
  EXPECT_EQ(options.lastName, "Boris");
  // Escape on the preset "Boris" also returns nothing and keeps "Boris".
  WhenOpen([](TFormPassword& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  EXPECT_FALSE(ShowWelcome({kNewPlayerSlot}, path, options).has_value());
  EXPECT_EQ(options.lastName, "Boris");
}

TEST_F(ShowWelcomeTest, ANewPlayerNeedsNoList) {
  // With no list file there are no members, so "Anna" no longer clashes with anyone and the new
  // player is let in.
  fs::remove(path);
  WhenOpen([](TFormPassword& dialog) { Enter(dialog, {"Anna", "", ""}, 1); });
  const std::optional<WelcomeResult> result = ShowWelcome({kNewPlayerSlot}, path, options);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->player.name, "Anna" + std::string(16, ' '));
}

TEST_F(ShowWelcomeTest, ANetworkGameKeepsItsServer) {
  struct Case {
    const char* what;
    bool client;
    QString ip, port;
    NetworkAddress saved;
  };
  const std::vector<Case> cases = {
      {"host", false, "", "3000", {"10.1.1.1", "3000"}},
      {"client", true, "192.168.5.5", "4000", {"192.168.5.5", "4000"}},
  };
  for (const Case& c : cases) {
    // Reset on each pass, because the previous case has already replaced the saved address.
    options.general.netGame = true;
    options.network = {"10.1.1.1", "25666"};
    WhenOpen([&c](TFormPassword& dialog) {
      EXPECT_EQ(dialog.height(), kWelcomeNetHeight) << c.what;
      EXPECT_EQ(Edit(dialog, 5)->text(), "25666") << c.what;
      if (c.client) {
        RoleItem(dialog, 1)->click();
        EXPECT_EQ(Edit(dialog, 4)->text(), "10.1.1.1") << c.what;
        Edit(dialog, 4)->setText(c.ip);
      }
      Edit(dialog, 5)->setText(c.port);
      Enter(dialog, {"", "abc", ""}, 2);
    });
    const std::optional<WelcomeResult> result = ShowWelcome({1}, path, options);
    ASSERT_TRUE(result.has_value()) << c.what;
    ASSERT_TRUE(result->network.has_value()) << c.what;
    EXPECT_EQ(result->network->role, c.client ? NetRole::SecondParticipant : NetRole::Host) << c.what;
    EXPECT_EQ(options.network, c.saved) << c.what;
  }
}

TEST_F(ShowWelcomeTest, ANameChangeOrAFailedOkLeavesTheServerAlone) {
  options.general.netGame = true;
  options.network = {"10.1.1.1", "25666"};
  WhenOpen([](TFormPassword& dialog) {
    EXPECT_EQ(dialog.height(), kWelcomeLocalHeight);
    // A name change opens the local layout even in a network game, and its result carries no
    // server.
    Enter(dialog, {"Annette", "n", "n"}, 1);
  });
  const std::optional<WelcomeResult> renamed = ShowWelcome({1, true}, path, options);
  ASSERT_TRUE(renamed.has_value());
  EXPECT_FALSE(renamed->network.has_value());
  WhenOpen([](TFormPassword& dialog) {
    RoleItem(dialog, 1)->click();
    // "1.2.3" is refused at OK, so the dialog is rejected and the saved server stays as it was.
    Edit(dialog, 4)->setText("1.2.3");
    Edit(dialog, 5)->setText("7");
    Enter(dialog, {"", "abc", ""}, 2);
  });
  EXPECT_FALSE(ShowWelcome({1}, path, options).has_value());
  EXPECT_EQ(options.network, (NetworkAddress{"10.1.1.1", "25666"}));
}

TEST_F(ShowWelcomeTest, AMemberWithoutHisLineOpensNothing) {
  struct Case {
    const char* what;
    int slot;
    std::string bytes;  // the file; empty: no file
  };
  const std::vector<Case> cases = {
      {"no file", 1, ""},
      {"an incorrect file", 1, "not a player list"},
      {"a free line", 3, ComposePlayerList(SampleList())},
  };
  // Each case writes its own file, or none when the bytes are empty.
  for (const Case& c : cases) {
    fs::remove(path);
    if (!c.bytes.empty()) std::ofstream(path, std::ios::binary) << c.bytes;
    bool opened = false;
    // Notes and closes any modal window that does open, so a failing case neither hangs nor goes
    // unseen.
    QTimer::singleShot(0, [&opened] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        opened = true;
        modal->close();
      }
    });
    std::string error;
    EXPECT_FALSE(ShowWelcome({c.slot}, path, options, nullptr, &error).has_value()) << c.what;
    // Runs the queued timer now, in case ShowWelcome returned without running an event loop.
    QApplication::processEvents();
    EXPECT_FALSE(opened) << c.what;
    // A member whose line cannot be read gets an error message, no dialog, and an unchanged last
    // name.
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(options.lastName, "Gleb") << c.what;
  }
}

}  // namespace
}  // namespace mt
