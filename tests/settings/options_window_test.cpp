// The options window driven offscreen with clicks and keys: each control
// shows its setting when the window opens and writes it back when changed,
// telling the program through the caller's actions.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "lang/apply_language.h"
#include "platform/clock.h"
#include "presentation/cards_button.h"
#include "presentation/library_download.h"
#include "presentation/resource_library.h"
#include "settings/options_window.h"
#include "tests/support/installed_clock.h"

namespace mt {
namespace {

using test::InstalledClock;

// Points the first library folder at the directory holding the test executable and leaves the
// second empty. Both the fixture's constructor and its destructor call it, so a test that pointed
// the folders at an empty temporary directory hands the next test working libraries again.
void UseLibrariesBesideTheTests() { SetLibraryFolders({QCoreApplication::applicationDirPath() + "/", QString()}); }

// Each test gets fresh options, window state and actions, and every action appends its name to
// calls. A test clicks or types in the window, then compares the fixture's options and the
// recorded calls with what it expects.
class OptionsWindowTest : public ::testing::Test {
 protected:
  OptionsWindowTest() {
    InitProgramResources();
    UseLibrariesBesideTheTests();
    SetCurrentLanguage(ENG);
    // Builds one recording action per name. The name is a string literal, so the captured pointer
    // stays valid for the whole test.
    const auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
    actions.sound = record("sound");
    actions.music = record("music");
    actions.gifAnimation = record("gif");
    actions.flyCards = record("fly");
    actions.ownCursor = record("cursor");
    actions.newButtons = record("buttons");
    actions.netGame = record("net");
    actions.windowSize = record("size");
    actions.language = record("language");
    actions.deck = record("deck");
    actions.backs = record("backs");
    actions.background = record("background");
    actions.fonts = record("fonts");
    actions.design = record("design");
    actions.salute = record("salute");
    actions.radioList = record("radio");
    actions.passport = record("passport");
    // Besides recording itself, the speed action writes 6 into the flight speed. This lets
    // SpeedButtonShowsTheSpeedAfterTheSpeedWindow check that the button relabels from the options
    // after the action returns.
    actions.speed = [this] {
      calls.push_back("speed");
      options.general.flightSpeed = 6;
    };
    // Records the library number as well, so a test can tell which button asked for which file,
    // for example "download 3" from ButtonDL3.
    actions.download = [this](int number) { calls.push_back("download " + std::to_string(number)); };
    // Messages go to notices rather than to calls, so the checks on calls ignore them.
    actions.notice = [this](const QString& line) { notices << line; };
  }
  // Tests change the global language (to RUS or JAP) and the library folders. Both are put back
  // here so that later tests start from English and the libraries beside the tests.
  ~OptionsWindowTest() override {
    SetCurrentLanguage(ENG);
    UseLibrariesBesideTheTests();
  }

  // The window is built on the fixture's own options, state and actions, and tests read options
  // afterwards to see what it wrote. The default 1920x1080 screen offers all five window sizes, as
  // the WindowSizesForScreen cases show.
  std::unique_ptr<TFormOptions> Open(QSize screen = {1920, 1080}) {
    auto window = std::make_unique<TFormOptions>(options, state, actions, screen);
    window->show();
    return window;
  }

  template <class T>
  static T* Find(QWidget& window, const QString& name) {
    // A missing control is a non-fatal failure that names the object. Callers that go on to
    // dereference the result guard it with ASSERT_NE first.
    T* control = window.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }

  static void ShowTab(QWidget& window, OptionsTab tab) {
    auto* tabs = Find<QTabWidget>(window, "PageControl1");
    // Clicks the centre of the tab's own rectangle in the bar, so each OptionsTab value must equal
    // its tab index. The ASSERT ends only this helper, not the calling test.
    const QRect place = tabs->tabBar()->tabRect(static_cast<int>(tab));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, place.center());
    ASSERT_EQ(tabs->currentIndex(), static_cast<int>(tab));
  }

  // Moves a closed list's choice with the arrow keys, as a player would:
  // every step is a choice of its own.
  static void Choose(QComboBox* box, int index) {
    // Focus comes first so the arrow keys reach the list. When the list already holds the wanted
    // index, no key is sent and no action fires. Going from 0 to 3 sends three keys and so three
    // changes.
    box->setFocus();
    while (box->currentIndex() < index) QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index) QTest::keyClick(box, Qt::Key_Up);
  }

  InstalledClock clock;
  // The settings the window shows on opening and changes in place as controls are used.
  Options options;
  // Outlives a single window. OpensOnTheTabShownLastInThisRun shows that a second window built on
  // the same state reopens on the last tab shown, while a fresh state opens on tab 0.
  OptionsWindowState state;
  OptionsWindowActions actions;
  // Names of the actions called, in order, as pushed by the recorders set up in the constructor.
  std::vector<std::string> calls;
  QStringList notices;
};

// ---------------------------------------------------------------- check boxes

struct CheckCase {
  const char* name;
  OptionsTab tab;
  // Returns a reference into the given Options. The same entry can therefore seed the value before
  // the window opens and read it back after the click.
  bool& (*setting)(Options&);
  // Empty means the click must record no call at all. Otherwise it must record exactly this one
  // name.
  const char* action;  // "" when nothing is called
};

// Captureless lambdas convert to the plain function pointer in CheckCase. Both design boxes share
// the "salute" action.
const CheckCase kChecks[] = {
    {"CheckBox1", OptionsTab::General, [](Options& o) -> bool& { return o.general.soundOn; }, "sound"},
    {"CheckBox2", OptionsTab::General, [](Options& o) -> bool& { return o.general.musicOn; }, "music"},
    {"CheckBox3", OptionsTab::General, [](Options& o) -> bool& { return o.general.gifAnimation; }, "gif"},
    {"CheckBox4", OptionsTab::General, [](Options& o) -> bool& { return o.general.flyCards; }, "fly"},
    {"CheckBoxCur", OptionsTab::General, [](Options& o) -> bool& { return o.general.ownCursor; }, "cursor"},
    {"CheckBoxBut", OptionsTab::General, [](Options& o) -> bool& { return o.design.newButtons; }, "buttons"},
    {"CheckBoxSpeak", OptionsTab::General, [](Options& o) -> bool& { return o.general.spokenCards; }, ""},
    {"CheckBoxNet", OptionsTab::General, [](Options& o) -> bool& { return o.general.netGame; }, "net"},
    {"CheckBox5", OptionsTab::Game, [](Options& o) -> bool& { return o.cards.figuresHavePoints; }, ""},
    {"CheckBoxSG1", OptionsTab::SaveGames, [](Options& o) -> bool& { return o.gif.saveGames; }, ""},
    {"CheckBoxD1", OptionsTab::Design, [](Options& o) -> bool& { return o.design.saluteButtons; }, "salute"},
    {"CheckBoxD2", OptionsTab::Design, [](Options& o) -> bool& { return o.design.saluteCards; }, "salute"},
};

TEST_F(OptionsWindowTest, EachCheckBoxShowsItsSettingAndWritesItBack) {
  ASSERT_TRUE(ClickEffectsAvailable());
  for (const CheckCase& check : kChecks) {
    // Each box is tried from off and from on, so both directions of the toggle are checked.
    for (const bool before : {false, true}) {
      SCOPED_TRACE(std::string(check.name) + (before ? " on" : " off"));
      // Options and calls are reset so that each case differs from the defaults only in the one
      // setting under test.
      options = Options{};
      calls.clear();
      check.setting(options) = before;
      auto window = Open();
      ShowTab(*window, check.tab);
      auto* box = Find<QCheckBox>(*window, check.name);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->isChecked(), before);
      // Clicks six pixels from the left edge at half height, which lands on the box whatever the
      // length of its label.
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
      EXPECT_EQ(check.setting(options), !before);
      // Expects an empty list when the case names no action, and a one-element list otherwise.
      EXPECT_EQ(calls, std::string(check.action).empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{check.action});
    }
  }
}

TEST_F(OptionsWindowTest, EachComputerSeatShowsItsStrengthAndWritesItBack) {
  constexpr ComputerStrength C = ComputerStrength::Classic, E = ComputerStrength::Expert;
  // All four pairings of the two seats, so a change to either seat is checked against both values
  // of the other.
  const std::array<ComputerStrength, 2> cases[] = {{C, C}, {E, C}, {C, E}, {E, E}};
  for (const auto& before : cases) {
    options = Options{};
    options.cards.computerStrengths = before;
    auto window = Open();
    ShowTab(*window, OptionsTab::Game);
    for (std::size_t i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      auto* list = Find<QComboBox>(*window, i == 0 ? "ComboBoxStrength1" : "ComboBoxStrength2");
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(list->count(), 2);
      EXPECT_EQ(list->itemText(0), "Classic");
      EXPECT_EQ(list->itemText(1), "Expert");
      EXPECT_EQ(list->currentIndex(), before[i] == E ? 1 : 0);
      // Copied before the change, so the next check proves that only seat i moved.
      const std::array<ComputerStrength, 2> other = options.cards.computerStrengths;
      // Selects the other entry directly, without keys. Within one window, seat 0 is changed
      // before seat 1 is tested.
      list->setCurrentIndex(before[i] == E ? 0 : 1);
      EXPECT_EQ(options.cards.computerStrengths[i], before[i] == E ? C : E);
      EXPECT_EQ(options.cards.computerStrengths[1 - i], other[1 - i]) << "the other seat keeps its strength";
    }
  }
}

// ---------------------------------------------------------------- window size

struct ScreenCase {
  QSize screen;
  int current;
  // Expected size numbers in list order for the given screen and current size.
  std::vector<int> sizes;
};

TEST(OptionsWindowSizes, EntriesTheScreenCanHold) {
  // The current size stays in the list even when the screen cannot hold it. On 1280x1024, current
  // 1 gives {1, 2, 3}, but current 5 gives {1, 2, 3, 5}. On 989x900, current 2 gives {1, 2}.
  const ScreenCase cases[] = {
      {{1280, 1024}, 1, {1, 2, 3}},       {{1920, 1080}, 1, {1, 2, 3, 4, 5}}, {{1024, 768}, 1, {1, 2, 3}},
      {{1520, 1019}, 1, {1, 2, 3, 4}},    {{1290, 870}, 1, {1, 2, 3, 4}},     {{989, 900}, 2, {1, 2}},     {{1400, 669}, 1, {1, 2}},
      {{1280, 1024}, 5, {1, 2, 3, 5}},
  };
  for (const ScreenCase& c : cases)
    EXPECT_EQ(WindowSizesForScreen(c.screen, c.current), c.sizes) << c.screen.width() << "x" << c.screen.height();
}

// On 1280x1024 only sizes 1 to 3 fit, so the list has three entries in size order. The tooltip
// gives the pixel size of the current entry.
TEST_F(OptionsWindowTest, SizeListOnASmallScreenOffersThreeSizes) {
  auto window = Open({1280, 1024});
  auto* list = Find<QComboBox>(*window, "ComboBoxWSize");
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->itemText(0), "Small window");
  EXPECT_EQ(list->itemText(1), "Full screen");
  EXPECT_EQ(list->itemText(2), "Average window 1");
  EXPECT_EQ(list->toolTip(), "760 x 500");
}

// On the default 1920x1080 screen the list holds sizes 1 to 5, so index 3 is size 4, Average2.
// Choosing it also clears saving, disables its box and changes the tooltip.
TEST_F(OptionsWindowTest, AnotherSizeSwitchesSavingOffAndDisablesIt) {
  options.gif.saveGames = true;
  auto window = Open();
  auto* save = Find<QCheckBox>(*window, "CheckBoxSG1");
  EXPECT_TRUE(save->isEnabled());
  EXPECT_TRUE(save->isChecked());
  Choose(Find<QComboBox>(*window, "ComboBoxWSize"), 3);  // "Average window 2"
  EXPECT_EQ(options.general.windowSize, WindowSize::Average2);
  EXPECT_FALSE(options.gif.saveGames);
  EXPECT_FALSE(save->isEnabled());
  EXPECT_FALSE(save->isChecked());
  EXPECT_EQ(Find<QComboBox>(*window, "ComboBoxWSize")->toolTip(), "1290 x 850");
  // Choose steps through indices 1 and 2 on the way to 3, so "size" may be recorded more than
  // once. The test checks only that it appears.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "size"), calls.end());
}

TEST_F(OptionsWindowTest, SavingIsOfferedOnlyInTheSmallWindow) {
  for (int size = 1; size <= 5; ++size) {
    // Casts the loop number straight to WindowSize, taking sizes 1 to 5 as its values. Only size 1
    // enables the saving box.
    options.general.windowSize = static_cast<WindowSize>(size);
    auto window = Open();
    EXPECT_EQ(Find<QCheckBox>(*window, "CheckBoxSG1")->isEnabled(), size == 1) << size;
  }
}

TEST_F(OptionsWindowTest, SavingControlsFollowTheCheckBoxAndTheDelayIsKept) {
  auto window = Open();
  ShowTab(*window, OptionsTab::SaveGames);
  auto* delay = Find<QSpinBox>(*window, "SpinEditSG1");
  // The delay runs from 10 to 5000 ms with 1000 by default. Like the source list, it stays
  // disabled until saving is switched on.
  EXPECT_EQ(delay->minimum(), 10);
  EXPECT_EQ(delay->maximum(), 5000);
  EXPECT_EQ(delay->value(), 1000);
  EXPECT_FALSE(delay->isEnabled());
  EXPECT_FALSE(Find<QComboBox>(*window, "ComboBoxSG1")->isEnabled());
  auto* save = Find<QCheckBox>(*window, "CheckBoxSG1");
  QTest::mouseClick(save, Qt::LeftButton, {}, QPoint(6, save->height() / 2));
  EXPECT_TRUE(delay->isEnabled());
  EXPECT_TRUE(Find<QLabel>(*window, "LabelSG1")->isEnabled());
  delay->setFocus();
  // The existing text is selected first so the typed digits replace it. The final value is then
  // 250, not 1000 with digits appended.
  delay->selectAll();
  QTest::keyClicks(delay, "250");
  EXPECT_EQ(options.gif.delayMs, 250);
  // Index 1 of the source list is GifSource::Screen.
  Choose(Find<QComboBox>(*window, "ComboBoxSG1"), 1);
  EXPECT_EQ(options.gif.source, GifSource::Screen);
}

// ---------------------------------------------------------------- general

TEST_F(OptionsWindowTest, SpeedButtonShowsTheSpeedAfterTheSpeedWindow) {
  options.general.flightSpeed = 2;
  auto window = Open();
  // The label is built from flightSpeed, so 2 shows as "Speed=2".
  auto* speed = Find<TZorCardsButton>(*window, "Button3");
  EXPECT_EQ(speed->text(), "Speed=2");
  QTest::mouseClick(speed, Qt::LeftButton);
  // The speed action set 6, so the button rereads the options after its action returns.
  EXPECT_EQ(speed->text(), "Speed=6");
  QTest::mouseClick(Find<TZorCardsButton>(*window, "Button4"), Qt::LeftButton);
  // Button4 calls the passport action. The two names appear in click order.
  EXPECT_EQ(calls, (std::vector<std::string>{"speed", "passport"}));
}

TEST_F(OptionsWindowTest, LanguageSwitchRelabelsTheWindow) {
  auto window = Open();
  auto* tabs = Find<QTabWidget>(*window, "PageControl1");
  EXPECT_EQ(tabs->tabText(0), "General");
  // Uses the language value itself as the list index, so the entries follow the language
  // numbering.
  Choose(Find<QComboBox>(*window, "ComboBoxLan"), RUS);
  EXPECT_EQ(options.general.language, RUS);
  EXPECT_EQ(CurrentLanguage(), RUS);
  // The tab, title and check box texts come from the RUS entries of the message tables, not from
  // the English strings.
  EXPECT_EQ(tabs->tabText(0), QText(TextIn(msg::General, RUS)));
  EXPECT_NE(tabs->tabText(0), "General");
  EXPECT_EQ(window->windowTitle(), QText(TextIn(msg::Options, RUS)));
  EXPECT_EQ(Find<QCheckBox>(*window, "CheckBox1")->text(), QText(TextIn(msg::Sound, RUS)));
  EXPECT_EQ(calls, std::vector<std::string>{"language"});
}

TEST_F(OptionsWindowTest, OpensInTheLanguageInForce) {
  // Set before opening and left out of options, so this shows the list and labels follow the
  // language in force rather than the stored setting.
  SetCurrentLanguage(JAP);
  auto window = Open();
  EXPECT_EQ(Find<QComboBox>(*window, "ComboBoxLan")->currentIndex(), JAP);
  // Tab 4 is the fonts tab.
  EXPECT_EQ(Find<QTabWidget>(*window, "PageControl1")->tabText(4), QText(TextIn(msg::Fonts, JAP)));
}

// ---------------------------------------------------------------- tabs and closing

TEST_F(OptionsWindowTest, OpensOnTheTabShownLastInThisRun) {
  {
    auto window = Open();
    EXPECT_EQ(Find<QTabWidget>(*window, "PageControl1")->currentIndex(), 0);
    ShowTab(*window, OptionsTab::Fonts);
    QTest::keyClick(window.get(), Qt::Key_Escape);
  }
  auto again = Open();
  EXPECT_EQ(Find<QTabWidget>(*again, "PageControl1")->currentIndex(), static_cast<int>(OptionsTab::Fonts));
  OptionsWindowState restarted;
  // A new OptionsWindowState on the same options opens on the first tab, so the tab lives in the
  // state and not in the options.
  TFormOptions fresh(options, restarted, actions, {1920, 1080});
  fresh.show();
  EXPECT_EQ(Find<QTabWidget>(fresh, "PageControl1")->currentIndex(), 0);
}

TEST_F(OptionsWindowTest, EscapeEnterAndOkClose) {
  // Escape, Return and Button1 each close the window.
  const std::function<void(TFormOptions&)> closers[] = {
      [](TFormOptions& w) { QTest::keyClick(&w, Qt::Key_Escape); },
      [](TFormOptions& w) { QTest::keyClick(&w, Qt::Key_Return); },
      [](TFormOptions& w) { QTest::mouseClick(w.findChild<TZorCardsButton*>("Button1"), Qt::LeftButton); },
  };
  for (const auto& close : closers) {
    // Sound is reset before each closer so the check after closing covers every one of them.
    options.general.soundOn = false;
    auto window = Open();
    ASSERT_TRUE(window->isVisible());
    close(*window);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(options.general.soundOn);  // closing changes nothing
  }
}

// ---------------------------------------------------------------- fonts

TEST(OptionsFontScale, TakesOnlyFiftyToOneHundredFifty) {
  // Both ends, 50 and 150, are taken. 49, 151 and 0 are refused and return false.
  const std::pair<int, bool> cases[] = {{49, false}, {50, true}, {100, true}, {150, true}, {151, false}, {0, false}};
  for (const auto& [percent, taken] : cases) {
    FontRole role{"Arial", 80};
    EXPECT_EQ(SetFontScale(role, percent), taken) << percent;
    // A refused scale leaves the role at its earlier 80.
    EXPECT_EQ(role.scale, taken ? percent : 80) << percent;
  }
}

TEST_F(OptionsWindowTest, EachFontRoleShowsAndTakesItsFaceAndScale) {
  // Each role gets its own scale (60, 70, 80, 90), so a wrong role shows up as a wrong number.
  options.fonts.decor = {"Arial", 60};
  options.fonts.serif = {"Times New Roman", 70};
  options.fonts.fixed = {"Fixedsys", 80};
  options.fonts.courier = {"Courier New", 90};
  auto window = Open();
  ShowTab(*window, OptionsTab::Fonts);
  auto* role = Find<QComboBox>(*window, "ComboBoxFont");
  auto* face = Find<QComboBox>(*window, "FontComboBox1");
  auto* scale = Find<QSpinBox>(*window, "SpinEdit1");
  EXPECT_EQ(scale->minimum(), 50);
  EXPECT_EQ(scale->maximum(), 150);
  const std::pair<const char*, int> shown[] = {{"Arial", 60}, {"Times New Roman", 70}, {"Fixedsys", 80},
                                               {"Courier New", 90}};
  for (int r = 0; r < kFontRoles; ++r) {
    Choose(role, r);
    EXPECT_EQ(face->currentText(), shown[r].first) << r;
    EXPECT_EQ(scale->value(), shown[r].second) << r;
    scale->setFocus();
    // One Up step raises the chosen role's scale by one, for example decor from 60 to 61.
    QTest::keyClick(scale, Qt::Key_Up);
    EXPECT_EQ(FontRoleAt(options.fonts, r).scale, shown[r].second + 1) << r;
  }
  // Exactly one "fonts" per role, from the Up keys alone. Switching the role list records nothing.
  EXPECT_EQ(calls, std::vector<std::string>(kFontRoles, "fonts"));
  Choose(role, 0);
  Choose(face, face->findText("Comic Sans MS"));
  // A new face for the decor role leaves the serif role's face as it was.
  EXPECT_EQ(options.fonts.decor.face, "Comic Sans MS");
  EXPECT_EQ(options.fonts.serif.face, "Times New Roman");

  calls.clear();
  // Button2 puts every font role back to the FontOptions defaults and records one "fonts" call.
  QTest::mouseClick(Find<TZorCardsButton>(*window, "Button2"), Qt::LeftButton);
  EXPECT_EQ(options.fonts, FontOptions{});
  // The scale box shows the reset scale of 100, while the face list keeps showing the face chosen
  // before the reset.
  EXPECT_EQ(scale->value(), 100);
  EXPECT_EQ(face->currentText(), "Comic Sans MS");
  EXPECT_EQ(calls, std::vector<std::string>{"fonts"});
  EXPECT_FALSE(Find<QLabel>(*window, "LabelAttention")->text().isEmpty());
}

// ---------------------------------------------------------------- cards and decks

TEST_F(OptionsWindowTest, DeckListSetsTheDeckAndRedrawsThePreview) {
  // Starts from deck 0, the first of the 48 entries, "Classical-1".
  options.cards.deckStyle = 0;
  auto window = Open();
  ShowTab(*window, OptionsTab::Cards);
  auto* decks = Find<QComboBox>(*window, "ComboBox1");
  auto* preview = Find<QLabel>(*window, "ImagePreview");
  EXPECT_EQ(decks->count(), 48);
  EXPECT_EQ(decks->currentText(), "Classical-1");
  // The preview picture of deck 0, kept to compare with the one drawn after the change.
  const QImage classical = preview->pixmap().toImage();
  ASSERT_FALSE(classical.isNull());
  // Moving from 0 to 2 passes through entry 1, which is why two "deck" calls are expected.
  Choose(decks, 2);
  EXPECT_EQ(options.cards.deckStyle, 2);
  EXPECT_EQ(calls, std::vector<std::string>(2, "deck"));
  EXPECT_NE(preview->pixmap().toImage(), classical);
}

TEST_F(OptionsWindowTest, DeckThatCannotBeLoadedReturnsToClassical) {
  QTemporaryDir empty;
  // Both library folders point at an empty directory, so no deck library can be found.
  SetLibraryFolders({empty.path() + "/", empty.path() + "/"});
  auto window = Open();
  auto* decks = Find<QComboBox>(*window, "ComboBox1");
  decks->setFocus();
  QTest::keyClick(decks, Qt::Key_End);  // "Czech", of "ZorCards06C.dll"
  // The deck that failed to load is not kept. Both the setting and the list return to deck 0.
  EXPECT_EQ(options.cards.deckStyle, 0);
  EXPECT_EQ(decks->currentIndex(), 0);
  EXPECT_EQ(decks->currentText(), "Classical-1");
}

struct BackCase {
  int style;
  // The modification choice before the back style changes.
  int choiceBefore;
  ModificationState after;
};

// Styles 8 and 9 force choice 2 and leave only the third item enabled. Any other style enables the
// first two items and turns choice 2 into 0, as in {3, 2}, while choices 0 and 1 stay, as in {12,
// 1}.
TEST(OptionsModification, BackStylesOfTenBacksForceRandom) {
  const BackCase cases[] = {
      {9, 0, {2, {false, false, true}}}, {8, 1, {2, {false, false, true}}}, {3, 2, {0, {true, true, false}}},
      {12, 1, {1, {true, true, false}}}, {0, 0, {0, {true, true, false}}},
  };
  for (const BackCase& c : cases) {
    const ModificationState state = ModificationAfterBackStyle(c.style, c.choiceBefore);
    EXPECT_EQ(state.choice, c.after.choice) << c.style;
    EXPECT_EQ(state.enabled, c.after.enabled) << c.style;
  }
}

TEST_F(OptionsWindowTest, BackListAndModificationGroup) {
  // With alwaysOneBack set, the window opens on item 1, and item 2 is disabled under the opening
  // back style.
  options.cards.alwaysOneBack = true;
  auto window = Open();
  ShowTab(*window, OptionsTab::Decks);
  auto* backs = Find<QComboBox>(*window, "ComboBox2");
  auto* always = Find<QRadioButton>(*window, "RadioGroup2Item1");
  auto* random = Find<QRadioButton>(*window, "RadioGroup2Item2");
  EXPECT_TRUE(always->isChecked());
  EXPECT_FALSE(random->isEnabled());
  // Style 9 forces item 2, disables item 1 and clears alwaysOneBack.
  Choose(backs, 9);  // "Flowers": ten backs
  EXPECT_EQ(options.cards.backStyle, 9);
  EXPECT_TRUE(random->isChecked());
  EXPECT_FALSE(always->isEnabled());
  EXPECT_FALSE(options.cards.alwaysOneBack);
  Choose(backs, 3);
  // Leaving the ten-back style turns the forced choice 2 into 0, so item 0 is now checked.
  EXPECT_TRUE(Find<QRadioButton>(*window, "RadioGroup2Item0")->isChecked());
  QTest::mouseClick(always, Qt::LeftButton, {}, QPoint(6, always->height() / 2));
  EXPECT_TRUE(options.cards.alwaysOneBack);
  EXPECT_FALSE(Find<QLabel>(*window, "ImageBack")->pixmap().isNull());
}

// ---------------------------------------------------------------- background, libraries, design

TEST_F(OptionsWindowTest, BackgroundListsSetKindAndColour) {
  auto window = Open();
  ShowTab(*window, OptionsTab::Background);
  auto* kind = Find<QComboBox>(*window, "ComboBoxBG1");
  auto* colour = Find<QComboBox>(*window, "ComboBoxBG2");
  // List index is kind minus one, so index 6 below stores kind 7.
  EXPECT_EQ(kind->currentIndex(), 1);  // kind 2
  Choose(kind, 6);
  Choose(colour, 2);
  EXPECT_EQ(options.background, (Background{7, 2}));
  // Kind moves from index 1 to 6 in five steps and colour from 0 to 2 in two, giving seven
  // "background" calls.
  EXPECT_EQ(calls, std::vector<std::string>(5 + 2, "background"));
}

TEST_F(OptionsWindowTest, BackgroundListsIdleWhileMenuAndTableWearTheSkin) {
  // Both lists are disabled only when menu and table design are both 1.
  const std::pair<std::pair<int, int>, bool> cases[] = {{{0, 0}, true}, {{1, 0}, true}, {{0, 1}, true}, {{1, 1}, false}};
  for (const auto& [designs, enabled] : cases) {
    options.design.menuDesign = designs.first;
    options.design.tableDesign = designs.second;
    auto window = Open();
    EXPECT_EQ(Find<QComboBox>(*window, "ComboBoxBG1")->isEnabled(), enabled);
    EXPECT_EQ(Find<QComboBox>(*window, "ComboBoxBG2")->isEnabled(), enabled);
  }
}

TEST_F(OptionsWindowTest, DownloadButtonsOnlyForMissingFiles) {
  QTemporaryDir empty;
  // Empty folders make every library count as missing.
  SetLibraryFolders({empty.path() + "/", empty.path() + "/"});
  auto window = Open();
  ShowTab(*window, OptionsTab::Libraries);
  auto* backgrounds = Find<TZorCardsButton>(*window, "ButtonDL3");
  EXPECT_TRUE(backgrounds->isEnabled());
  // KLightSB reads 0 on an enabled download button and 50 on a disabled one.
  EXPECT_EQ(backgrounds->KLightSB(), 0);
  QTest::mouseClick(backgrounds, Qt::LeftButton);
  EXPECT_EQ(calls, std::vector<std::string>{"download 3"});
  // Without libraries, the first design check box is disabled.
  EXPECT_FALSE(Find<QCheckBox>(*window, "CheckBoxD1")->isEnabled());

  // With the libraries back, the same button is disabled.
  UseLibrariesBesideTheTests();
  auto present = Open();
  EXPECT_FALSE(Find<TZorCardsButton>(*present, "ButtonDL3")->isEnabled());
  EXPECT_EQ(Find<TZorCardsButton>(*present, "ButtonDL3")->KLightSB(), 50);
}

// A library's button on its own tab does what the one on the "DLL" tab does.
TEST_F(OptionsWindowTest, DownloadButtonsOnTheTabsOfTheirPictures) {
  const std::pair<OptionsTab, const char*> cases[] = {
      {OptionsTab::Cards, "ButtonCardsDL1"}, {OptionsTab::Cards, "ButtonCardsDL2"},
      {OptionsTab::Cards, "ButtonCardsDL8"}, {OptionsTab::Decks, "ButtonDecksDL2"},
      {OptionsTab::Background, "ButtonBGDL3"}, {OptionsTab::Design, "ButtonDesignDL9"},
  };
  QTemporaryDir empty;
  SetLibraryFolders({empty.path() + "/", empty.path() + "/"});
  auto window = Open();
  for (const auto& [tab, name] : cases) {
    calls.clear();
    ShowTab(*window, tab);
    auto* button = Find<TZorCardsButton>(*window, name);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
    // The library number is the last character of the button name, which holds only because every
    // number here is one digit.
    const std::string number(1, std::string_view(name).back());
    EXPECT_EQ(calls, std::vector<std::string>{"download " + number}) << name;
  }
  UseLibrariesBesideTheTests();
  auto present = Open();
  // A fresh window with the libraries present disables each of these buttons.
  for (const auto& [tab, name] : cases) EXPECT_FALSE(Find<TZorCardsButton>(*present, name)->isEnabled()) << name;
}

TEST_F(OptionsWindowTest, RadioListSource) {
  auto window = Open();
  ShowTab(*window, OptionsTab::Libraries);
  auto* disk = Find<QRadioButton>(*window, "RGRadioItem1");
  // Item 0 is checked by default. Clicking item 1 clears radioListFromServer and records one
  // "radio".
  EXPECT_TRUE(Find<QRadioButton>(*window, "RGRadioItem0")->isChecked());
  QTest::mouseClick(disk, Qt::LeftButton, {}, QPoint(6, disk->height() / 2));
  EXPECT_FALSE(options.general.radioListFromServer);
  EXPECT_EQ(calls, std::vector<std::string>{"radio"});
}

struct DesignCase {
  int entry;
  bool dark;
  // The window design expected after choosing the entry.
  WindowDesign design;
};

TEST_F(OptionsWindowTest, WindowDesignListWithTheSkin) {
  // Entry 0 is Design2, 1 is Design1, 2 is Design3, and 3 is Design3 with dark on. The cases visit
  // them in the order 1, 2, 3, 0, and each check reads the state once Choose has reached the
  // entry.
  const DesignCase cases[] = {{1, false, WindowDesign::Design1}, {2, false, WindowDesign::Design3},
                              {3, true, WindowDesign::Design3}, {0, false, WindowDesign::Design2}};
  auto window = Open();
  ShowTab(*window, OptionsTab::Design);
  auto* list = Find<QComboBox>(*window, "ComboBoxD3");
  for (const DesignCase& c : cases) {
    Choose(list, c.entry);
    EXPECT_EQ(options.design.darkDesign, c.dark) << c.entry;
    EXPECT_EQ(options.design.windowDesign, c.design) << c.entry;
  }
  Choose(Find<QComboBox>(*window, "ComboBoxD1"), 1);
  EXPECT_EQ(options.design.menuDesign, 1);
  // With the libraries present, no notice is sent.
  EXPECT_TRUE(notices.isEmpty());
}

TEST_F(OptionsWindowTest, SkinDesignWithoutTheSkinLibraryGoesBack) {
  QTemporaryDir empty;
  SetLibraryFolders({empty.path() + "/", empty.path() + "/"});
  // Table design 0 is set before opening, so no background list starts disabled.
  options.design.tableDesign = 0;
  auto window = Open();
  ShowTab(*window, OptionsTab::Design);
  auto* list = Find<QComboBox>(*window, "ComboBoxD3");
  list->setFocus();
  QTest::keyClick(list, Qt::Key_End);  // the dark design
  // Without the skin library, the dark choice is undone: dark stays off, the design and menu
  // return to Design2 and 0, and the list returns to entry 0.
  EXPECT_FALSE(options.design.darkDesign);
  EXPECT_EQ(options.design.windowDesign, WindowDesign::Design2);
  EXPECT_EQ(options.design.menuDesign, 0);
  EXPECT_EQ(Find<QComboBox>(*window, "ComboBoxD3")->currentIndex(), 0);
  // A single notice names the missing library file.
  EXPECT_EQ(notices, QStringList{"Can`t find the file ZorCGraph1.dll"});
}

}  // namespace
}  // namespace mt
