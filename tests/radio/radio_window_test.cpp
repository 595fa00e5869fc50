#include "radio/radio_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "club/country_flags.h"
#include "platform/fonts.h"
#include "presentation/resource_library.h"
#include "radio/radio_flags.h"

namespace mt {
namespace {

// Stations whose streams go nowhere: switching on loads nothing and fails quietly.
constexpr const char* kList =
    "# test list\n"
    "RUS#RUSONE1#Russia One#Russian Federation#http://127.0.0.1:1/one#RRADIO_LOGO_ONE\n"
    "RUS#RUSTWO2#Russia Two#Russian Federation#http://127.0.0.1:1/two#RRADIO_LOGO_TWO\n"
    "USA#USAONE1#America One#USA#http://127.0.0.1:1/usa#RRADIO_LOGO_USA\n";

DesignOptions Design(int design, bool dark = false) {
  return {.darkDesign = dark, .windowDesign = static_cast<WindowDesign>(design)};
}

class RadioWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    listPath_ = dir_.filePath("ZorRadio.rad");
    QFile list(listPath_);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(kList);
  }
  // "ZorRadio.ini" with the given station, on/off, volume and country.
  static std::string Ini(const char* station, bool on, int volume, int country) {
    return std::string(station) + "\nhttp://127.0.0.1:1/x\nSomewhere\nRRADIO_LOGO_X\n" + (on ? "1" : "0") + "\n" +
           std::to_string(volume) + "\n" + std::to_string(country) + "\n";
  }
  QTemporaryDir dir_;
  QString listPath_;
};

TEST_F(RadioWindowTest, SavedStationMissingFromTheCountrySwitchesToItsFirst) {
  struct Case {
    const char* saved;
    int country;
    const char* shown;
    int entries;
  };
  for (const Case& c : {Case{"Russia Two", 0, "Russia Two", 2}, Case{"Gone Station", 0, "Russia One", 2},
                        Case{"Russia Two", 12, "America One", 1}, Case{"America One", 12, "America One", 1}}) {
    InternetRadio radio;
    radio.SetUp(listPath_, Ini(c.saved, false, 30, c.country));
    TFormRadio window(radio, Design(2), {});
    const auto* stations = window.findChildren<QComboBox*>().at(1);
    EXPECT_EQ(stations->count(), c.entries) << c.saved;
    EXPECT_EQ(stations->currentText().toStdString(), c.shown) << c.saved;
    EXPECT_EQ(radio.Settings().stationName, c.shown) << c.saved;
  }
  // A station switched to takes its fields from the list.
  InternetRadio radio;
  radio.SetUp(listPath_, Ini("Gone Station", false, 30, 12));
  TFormRadio window(radio, Design(1), {});
  EXPECT_EQ(radio.Settings().stationUrl, "http://127.0.0.1:1/usa");
  EXPECT_EQ(radio.Settings().stationCountry, "USA");
  EXPECT_EQ(radio.Settings().stationLogo, "RRADIO_LOGO_USA");
}

TEST_F(RadioWindowTest, VolumeButtonsStopAtTheEnds) {
  struct Case {
    int start;
    const char* button;
    int presses;
    int volume;
    const char* picture;
  };
  for (const Case& c : {Case{90, "+", 3, 100, "RRADIO_VOLUME10"}, Case{10, "-", 3, 0, "RRADIO_VOLUME00"},
                        Case{20, "+", 1, 30, "RRADIO_VOLUME03"}, Case{50, "-", 1, 40, "RRADIO_VOLUME04"}}) {
    InternetRadio radio;
    radio.SetUp(listPath_, Ini("Russia One", false, c.start, 0));
    TFormRadio window(radio, Design(3), {});
    QPushButton* button = nullptr;
    for (QPushButton* b : window.findChildren<QPushButton*>())
      if (b->text() == c.button) button = b;
    ASSERT_NE(button, nullptr);
    for (int i = 0; i < c.presses; ++i) button->click();
    EXPECT_EQ(radio.Settings().volume, c.volume) << c.start;
    EXPECT_EQ(radio.Stream().Volume(), c.volume) << "the stream follows at once";
    bool painted = false;
    for (const QLabel* label : window.findChildren<QLabel*>()) painted |= label->accessibleName() == c.picture;
    EXPECT_TRUE(painted) << c.picture;
  }
}

TEST_F(RadioWindowTest, SwitchTogglesTheRadioAndTellsTheShelf) {
  InternetRadio radio;
  radio.SetUp(listPath_, Ini("Russia One", false, 40, 0));
  TFormRadio window(radio, Design(2, true), {});
  int told = 0;
  window.onSwitch = [&] { ++told; };
  QLabel* switchPicture = nullptr;
  for (QLabel* label : window.findChildren<QLabel*>())
    if (label->accessibleName().startsWith("RRADIO_MAIN")) switchPicture = label;
  ASSERT_NE(switchPicture, nullptr);
  EXPECT_EQ(switchPicture->accessibleName(), "RRADIO_MAINR");
  for (const bool on : {true, false, true}) {
    QTest::mouseClick(&window, Qt::LeftButton, {}, switchPicture->geometry().center());
    EXPECT_EQ(radio.On(), on);
    EXPECT_EQ(switchPicture->accessibleName(), on ? "RRADIO_MAING" : "RRADIO_MAINR");
    EXPECT_EQ(radio.Stream().Opened(), true) << "the stream stays open, paused, until the next station";
  }
  EXPECT_EQ(told, 3);
  EXPECT_EQ(radio.Stream().Volume(), 40);
}

TEST_F(RadioWindowTest, NoListMeansNoRadio) {
  // With the list from the server asked for and no connection, the delivered
  // list beside the program keeps the radio going; without either there is none.
  const auto exists = [](const std::string& path) { return QFile::exists(QString::fromStdString(path)); };
  const std::string fetched = dir_.filePath("ZorRadio.ser").toStdString();
  const std::optional<std::string> file = StationListFile(true, false, fetched, {listPath_.toStdString()}, exists);
  ASSERT_TRUE(file.has_value());
  InternetRadio offline;
  offline.SetUp(QString::fromStdString(*file), Ini("Russia One", false, 40, 0));
  EXPECT_TRUE(offline.Available());
  EXPECT_EQ(offline.Stations(0).size(), 3U);
  EXPECT_FALSE(StationListFile(true, false, fetched, {dir_.filePath("none.rad").toStdString()}, exists));

  InternetRadio radio;
  radio.SetUp(std::nullopt, Ini("Russia One", true, 40, 0));
  EXPECT_FALSE(radio.Available());
  EXPECT_FALSE(radio.On());
  radio.Toggle();
  EXPECT_FALSE(radio.On());
  EXPECT_TRUE(radio.Stations(0).empty());

  // A list that went away since: the window's station list stays empty.
  InternetRadio later;
  later.SetUp(listPath_, Ini("Russia One", false, 40, 0));
  ASSERT_TRUE(QFile::remove(listPath_));
  TFormRadio window(later, Design(2), {});
  EXPECT_EQ(window.findChildren<QComboBox*>().at(1)->count(), 0);
  EXPECT_EQ(later.Settings().stationName, "Russia One");
}

TEST(DeliveredStationList, EveryLineIsAStationAndTheClubIsThere) {
  QFile file(MT_DELIVERED_LIST);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  const std::vector<Station> stations = ParseStationList(text.toStdString());
  int lines = 0;
  for (const QByteArray& line : text.split('\n')) lines += !line.isEmpty() && !line.startsWith('#');
  EXPECT_EQ(static_cast<int>(stations.size()), lines) << "a line was refused";
  bool club = false, defaultStation = false;
  for (const Station& s : stations) {
    club |= s.url == "http://127.0.0.1:25680/musik/stream";
    defaultStation |= s.name == DefaultRadioSettings().stationName && s.url == DefaultRadioSettings().stationUrl;
    EXPECT_TRUE(s.logo.starts_with("RRADIO_LOGO_")) << s.name;
  }
  EXPECT_TRUE(club);
  EXPECT_TRUE(defaultStation);
}

}  // namespace
}  // namespace mt

namespace mt {
namespace {

TEST(RadioPictures, TheLibraryHoldsEveryPictureTheRadioNames) {
  QFile file(MT_DELIVERED_LIST);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  struct Want {
    QString name;
    QSize size;
  };
  std::vector<Want> wanted = {{"RRADIO_MAING", {145, 90}}, {"RRADIO_MAINR", {145, 90}},
                              {"RRADIO_RAMKA", {180, 180}}, {"RRADIO_LOGO_RADIOUN", {150, 150}}};
  for (int step = 0; step <= 10; ++step)
    wanted.push_back({QString::fromStdString(RadioVolumePicture(step * 10)), {78, 30}});
  for (const Station& s : ParseStationList(file.readAll().toStdString()))
    wanted.push_back({QString::fromStdString(s.logo), {150, 150}});
  for (const Want& w : wanted) EXPECT_EQ(RadioPicture(w.name).size(), w.size) << w.name.toStdString();
  EXPECT_TRUE(RadioPicture("RRADIO_LOGO_NONE").isNull());
}

}  // namespace
}  // namespace mt

namespace mt {
namespace {

// Whether any pixel of the picture is not fully transparent.
bool Drawn(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (qAlpha(picture.pixel(x, y)) != 0) return true;
  return false;
}

TEST_F(RadioWindowTest, RowsAndHeaderFollowTheDesign) {
  struct Case {
    int design;
    bool dark;
    int client, header, countries, ok;
  };
  for (const Case& c : {Case{1, false, 279, 48, 159, 244}, Case{2, false, 295, 64, 175, 260},
                        Case{3, false, 325, 90, 205, 290}, Case{1, true, 320, 0, 205, 290},
                        Case{2, true, 320, 0, 205, 290}}) {
    InternetRadio radio;
    radio.SetUp(listPath_, Ini("Russia One", false, 30, 0));
    TFormRadio window(radio, Design(c.design, c.dark), {});
    window.show();
    const std::string which = std::to_string(c.design) + (c.dark ? " dark" : "");
    EXPECT_EQ(window.size(), QSize(340, c.client)) << which;
    EXPECT_EQ(window.findChild<QComboBox*>("ComboBox1")->y(), c.countries) << which;
    EXPECT_EQ(window.findChild<QComboBox*>("ComboBox2")->y(), c.countries + 25) << which;
    EXPECT_EQ(window.findChild<QWidget*>("ButtonMinus")->y(), c.countries + 50) << which;
    EXPECT_EQ(window.findChild<QWidget*>("Button1")->y(), c.ok) << which;
    // The switch and the logo share the row under the header, clear of the lists.
    for (const char* picture : {"Image1", "Image2"}) {
      const QRect place = window.findChild<QLabel*>(picture)->geometry();
      EXPECT_GE(place.top(), c.header) << which << " " << picture;
      EXPECT_LT(place.bottom(), c.countries) << which << " " << picture;
      EXPECT_TRUE(window.rect().contains(place)) << which << " " << picture;
    }
    const auto* header = window.findChild<QLabel*>("Image0");
    EXPECT_EQ(header->isVisible(), !c.dark) << which;
    if (!c.dark) {
      EXPECT_EQ(header->pixmap().size(), QSize(340, c.header)) << which;
      EXPECT_TRUE(Drawn(header->pixmap().toImage())) << which << ": the header's pictures are missing";
    }
  }
}

TEST_F(RadioWindowTest, DarkDesignWithoutItsBackdropShowsTheSecond) {
  // A whole skin library that lacks the radio's backdrop.
  QTemporaryDir skin;
  ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/SmallLibrary.dll", skin.filePath("ZorCGraph1.dll")));
  SetLibraryFolders({skin.path() + "/", skin.path() + "/"});
  InternetRadio radio;
  radio.SetUp(listPath_, Ini("Russia One", false, 30, 0));
  const DesignOptions dark = Design(3, true);
  TFormRadio window(radio, dark, {});
  SetLibraryFolders({QCoreApplication::applicationDirPath() + "/", QString()});
  window.show();
  EXPECT_EQ(window.height(), 295);
  EXPECT_TRUE(window.findChild<QLabel*>("Image0")->isVisible());
  EXPECT_EQ(window.findChild<QWidget*>("Button1")->y(), 260);
}

TEST_F(RadioWindowTest, FontsAreTheSerifRolesAtItsScale) {
  FontOptions fonts;
  fonts.serif = {"Courier New", 150};
  fonts.decor = {"Comic Sans MS", 50};
  InternetRadio radio;
  radio.SetUp(listPath_, Ini("Russia One", false, 30, 0));
  TFormRadio window(radio, Design(2), fonts);
  const QString serif = ProgramFont("Courier New", 10).family();
  ASSERT_NE(serif, ProgramFont("Comic Sans MS", 10).family()) << "the two roles must differ to tell them apart";
  struct Case {
    const QWidget* control;
    int pixels;
    bool bold;
  };
  for (const Case& c : {Case{&window, 36, false}, Case{window.findChild<QWidget*>("Button1"), 36, true},
                        Case{window.findChild<QWidget*>("ComboBox1"), 24, false},
                        Case{window.findChild<QWidget*>("ComboBox2"), 24, false}}) {
    EXPECT_EQ(c.control->font().family(), serif) << c.control->objectName().toStdString();
    EXPECT_EQ(c.control->font().pixelSize(), c.pixels) << c.control->objectName().toStdString();
    EXPECT_EQ(c.control->font().bold(), c.bold) << c.control->objectName().toStdString();
  }
}

TEST_F(RadioWindowTest, BothListsCarryTheCountrysFlag) {
  InternetRadio radio;
  radio.SetUp(listPath_, Ini("Russia One", false, 30, 0));
  TFormRadio window(radio, Design(1), {});
  auto* countries = window.findChild<QComboBox*>("ComboBox1");
  ASSERT_EQ(countries->count(), 28);
  for (int i = 0; i < countries->count(); ++i)
    EXPECT_FALSE(countries->itemIcon(i).isNull()) << countries->itemText(i).toStdString();
  const QImage russia = RadioCountryFlag("RUS");
  EXPECT_EQ(countries->itemIcon(0).pixmap(russia.size()).toImage().convertToFormat(russia.format()), russia);

  // The USA's list: its stations show the USA's flag, not Russia's.
  countries->setCurrentIndex(12);
  emit countries->activated(12);
  auto* stations = window.findChild<QComboBox*>("ComboBox2");
  ASSERT_EQ(stations->count(), 1);
  const QImage usa = RadioCountryFlag("USA");
  EXPECT_EQ(stations->itemIcon(0).pixmap(usa.size()).toImage().convertToFormat(usa.format()), usa);
  EXPECT_NE(usa, russia);
}

TEST(RadioFlags, EveryRadioCountryHasItsOwnFlag) {
  const QImage unknown = CountryFlag(CountryPlace{});
  ASSERT_FALSE(unknown.isNull());
  std::vector<QImage> seen;
  for (const RadioCountry& country : kRadioCountries) {
    ASSERT_TRUE(FindCountryIso(country.iso).has_value()) << country.code;
    const QImage flag = RadioCountryFlag(country.code);
    EXPECT_EQ(flag.size(), kFlagSize) << country.code;
    EXPECT_NE(flag, unknown) << country.code;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), flag), 0) << country.code << " repeats a flag";
    seen.push_back(flag);
  }
  for (const char* code : {"XYZ", "", "RU"}) EXPECT_EQ(RadioCountryFlag(code), unknown) << code;
}

TEST_F(RadioWindowTest, OkAndEscapeClose) {
  InternetRadio radio;
  radio.SetUp(listPath_, Ini("Russia One", false, 30, 0));
  {
    TFormRadio window(radio, Design(2), {});
    window.show();
    QTest::mouseClick(window.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
  }
  TFormRadio window(radio, Design(2), {});
  window.show();
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace mt
