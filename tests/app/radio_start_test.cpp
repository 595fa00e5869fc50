// The radio on the real window: its files in the player's download folder,
// the list the options ask for, and the radio of the last run starting again
// as the start screen ends.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "presentation/resource_library.h"
#include "tests/support/installed_clock.h"
#include "tests/support/own_program_folder.h"

namespace mt {
namespace {

void Write(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

class RadioStartTest : public ::testing::Test {
 protected:
  RadioStartTest() {
    InitProgramResources();
    SetLibraryFolders({ExecutableFolder(), downloads.path() + "/"});
    // The current folder is looked in first; the one the tests run in has a list.
    QDir::setCurrent(downloads.path());
    // A station whose address refuses at once: nothing waits on the network.
    Write(downloads.filePath("ZorRadio.rad"),
          "# one station\nRUS#TEST001#Test One#Russian Federation#http://127.0.0.1:1/live#RRADIO_LOGO_RADIOUN\n");
  }
  ~RadioStartTest() override {
    QDir::setCurrent(started);
    SetLibraryFolders(folders);
  }

  std::unique_ptr<TForm1> OpenWindow() {
    auto window = std::make_unique<TForm1>(1, 7);
    window->SetSoundOn(false);
    window->UseOptions(options);
    window->ShowStartScreen();
    window->show();
    return window;
  }

  QByteArray Ini(bool radioOn) const {
    return "Test One\nhttp://127.0.0.1:1/live\nRussian Federation\nRRADIO_LOGO_RADIOUN\n" +
           QByteArray(radioOn ? "1" : "0") + "\n40\n0\n";
  }

  const QString started = QDir::currentPath();
  const LibraryFolders folders = CurrentLibraryFolders();
  test::OwnProgramFolder files;
  test::InstalledClock time;
  QTemporaryDir downloads;
  Options options;
};

TEST_F(RadioStartTest, TheRadioOfTheLastRunTakesOverFromTheMusicAsTheStartScreenEnds) {
  struct Case {
    bool radioOn, musicOn;
    bool musicAfter;
  };
  for (const Case& c : {Case{true, true, false}, Case{true, false, false}, Case{false, true, true}}) {
    Write(downloads.filePath("ZorRadio.ini"), Ini(c.radioOn));
    options.general.musicOn = c.musicOn;
    options.general.radioListFromServer = false;
    {
      const std::unique_ptr<TForm1> window = OpenWindow();
      ASSERT_TRUE(window->Radio().Available());
      EXPECT_EQ(options.general.musicOn, c.musicOn) << "the start screen keeps its tune";
      EXPECT_FALSE(window->Radio().Stream().Opened()) << "no radio behind the start screen";
      QTest::keyClick(window.get(), Qt::Key_Space);
      ASSERT_EQ(window->Showing(), Scene::Menu);
      EXPECT_EQ(options.general.musicOn, c.musicAfter) << c.radioOn << c.musicOn;
      EXPECT_EQ(window->Radio().On(), c.radioOn);
      EXPECT_EQ(window->Radio().Stream().Opened(), c.radioOn);
    }
    // The window saved its radio where it read it, on as it was.
    QFile ini(downloads.filePath("ZorRadio.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), Ini(c.radioOn));
  }
}

// The list from the club is asked for and the club does not answer (or is
// not there): the delivered list keeps the radio.
TEST_F(RadioStartTest, WithoutTheClubTheDeliveredListServes) {
  options.general.radioListFromServer = true;
  const std::unique_ptr<TForm1> window = OpenWindow();
  EXPECT_TRUE(window->Radio().Available());
  ASSERT_EQ(window->Radio().Stations(0).size(), 1U);
  EXPECT_EQ(window->Radio().Stations(0)[0].name, "Test One");
}

}  // namespace
}  // namespace mt
