// Where the program keeps its files, beside the executable or installed, and
// the installed program's first run, in folders of the test's own.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "util/durable_file.h"
#include "util/program_places.h"

namespace mt {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string_view> kLists = {"Mervolina3.clb", "Mervolina3.net"};

TEST(ProgramPlaces, BesideTheDeliveredListEverythingStaysInTheExecutablesFolder) {
  const ProgramPlaces places = PlacesFor({.executableFolder = "/src/build/program/",
                                          .dataFolder = "/src/build/program/../share/games/mervolina-terna/",
                                          .deliveredBeside = true,
                                          .xdgDataHome = "/home/ann/data",
                                          .home = "/home/ann"});
  EXPECT_FALSE(places.installed);
  EXPECT_EQ(places.playerFolder, "/src/build/program/");
  EXPECT_EQ(places.deliveredFolder, "/src/build/program/");
  EXPECT_EQ(places.downloadFolder, "/src/build/") << "shared with sibling programs, as before";
}

TEST(ProgramPlaces, InstalledThePlayersFilesLiveInTheUsersDataFolder) {
  struct Case {
    const char* what;
    const char* xdgDataHome;
    const char* home;
    const char* playerFolder;
  };
  const Case cases[] = {
      {"the default", "", "/home/ann", "/home/ann/.local/share/mervolina-terna/"},
      {"XDG_DATA_HOME", "/srv/ann-data", "/home/ann", "/srv/ann-data/mervolina-terna/"},
      {"XDG_DATA_HOME with a trailing slash", "/srv/ann-data/", "/home/ann", "/srv/ann-data/mervolina-terna/"},
      {"a relative XDG_DATA_HOME counts as unset", "data", "/home/ann/", "/home/ann/.local/share/mervolina-terna/"},
      {"no folder at all", "", "", ""},
      {"a relative HOME", "", "ann", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramPlaces places = PlacesFor({.executableFolder = "/usr/games/",
                                            .dataFolder = "/usr/games/../share/games/mervolina-terna/",
                                            .deliveredBeside = false,
                                            .xdgDataHome = c.xdgDataHome,
                                            .home = c.home});
    EXPECT_TRUE(places.installed);
    EXPECT_EQ(places.playerFolder, c.playerFolder);
    EXPECT_EQ(places.deliveredFolder, "/usr/share/games/mervolina-terna/");
    EXPECT_EQ(places.downloadFolder, c.playerFolder);
  }
}

class FirstRunTest : public ::testing::Test {
 protected:
  FirstRunTest() {
    std::string pattern = (fs::temp_directory_path() / "places.XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(Data());
    EXPECT_TRUE(ReplaceFile(Data() + "Mervolina3.clb", "delivered local\r\n"));
    EXPECT_TRUE(ReplaceFile(Data() + "Mervolina3.net", "delivered network\r\n"));
  }
  ~FirstRunTest() override {
    for (const auto& entry : fs::recursive_directory_iterator(root_))
      if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root_);
  }

  std::string Data() const { return (root_ / "prefix/share/games/mervolina-terna/").string(); }
  ProgramPlaces Installed(const std::string& xdgDataHome) const {
    return PlacesFor({.executableFolder = (root_ / "prefix/games/").string(),
                      .dataFolder = (root_ / "prefix/games/../share/games/mervolina-terna/").string(),
                      .deliveredBeside = false,
                      .xdgDataHome = xdgDataHome,
                      .home = (root_ / "home").string()});
  }
  static std::string Read(const std::string& path) { return ReadWholeFile(path, 1 << 20).value_or("(none)"); }

  fs::path root_;
};

TEST_F(FirstRunTest, CopiesTheDeliveredListsIntoANewFolder) {
  const ProgramPlaces places = Installed("");
  ASSERT_EQ(places.playerFolder, (root_ / "home/.local/share/mervolina-terna/").string());
  const FolderReport report = SettlePlayerFolder(places, kLists);
  EXPECT_EQ(report.fault, FolderFault::None) << report.path << ": " << report.reason;
  EXPECT_EQ(Read(places.playerFolder + "Mervolina3.clb"), "delivered local\r\n");
  EXPECT_EQ(Read(places.playerFolder + "Mervolina3.net"), "delivered network\r\n");
  EXPECT_EQ(Read(Data() + "Mervolina3.clb"), "delivered local\r\n") << "the delivered file stays";
}

TEST_F(FirstRunTest, KeepsThePlayersOwnFiles) {
  const ProgramPlaces places = Installed((root_ / "xdg").string());
  fs::create_directories(places.playerFolder);
  ASSERT_TRUE(ReplaceFile(places.playerFolder + "Mervolina3.clb", "played for a year\r\n"));
  // Even a name the player broke stays his; the start-up checks report it.
  fs::create_symlink(root_ / "nowhere", places.playerFolder + "Mervolina3.net");

  const FolderReport report = SettlePlayerFolder(places, kLists);
  EXPECT_EQ(report.fault, FolderFault::None) << report.path << ": " << report.reason;
  EXPECT_EQ(Read(places.playerFolder + "Mervolina3.clb"), "played for a year\r\n");
  EXPECT_TRUE(fs::is_symlink(places.playerFolder + "Mervolina3.net"));

  // A later run copies what went missing, and only that.
  fs::remove(places.playerFolder + "Mervolina3.net");
  EXPECT_EQ(SettlePlayerFolder(places, kLists).fault, FolderFault::None);
  EXPECT_EQ(Read(places.playerFolder + "Mervolina3.clb"), "played for a year\r\n");
  EXPECT_EQ(Read(places.playerFolder + "Mervolina3.net"), "delivered network\r\n");
}

TEST_F(FirstRunTest, AFolderThatCannotBeMadeIsReported) {
  // A file where the data folder should be: no folder can be made, whoever
  // runs the test.
  ASSERT_TRUE(ReplaceFile((root_ / "xdg").string(), "a file\n"));
  const ProgramPlaces places = Installed((root_ / "xdg").string());
  const FolderReport report = SettlePlayerFolder(places, kLists);
  EXPECT_EQ(report.fault, FolderFault::CannotWrite);
  EXPECT_EQ(report.path, places.playerFolder);
  EXPECT_FALSE(report.reason.empty());
}

TEST_F(FirstRunTest, AFolderThatCannotBeWrittenIsReported) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
  const ProgramPlaces places = Installed((root_ / "xdg").string());
  fs::create_directories(places.playerFolder);
  fs::permissions(places.playerFolder, fs::perms::owner_read | fs::perms::owner_exec);
  const FolderReport report = SettlePlayerFolder(places, kLists);
  EXPECT_EQ(report.fault, FolderFault::CannotWrite);
  EXPECT_EQ(report.path, places.playerFolder + "Mervolina3.clb");
  EXPECT_FALSE(report.reason.empty());
  EXPECT_FALSE(fs::exists(places.playerFolder + "Mervolina3.clb"));
}

TEST_F(FirstRunTest, AMissingDeliveredListIsNamed) {
  fs::remove(Data() + "Mervolina3.net");
  const ProgramPlaces places = Installed("");
  const FolderReport report = SettlePlayerFolder(places, kLists);
  EXPECT_EQ(report.fault, FolderFault::DeliveredMissing);
  EXPECT_EQ(report.path, Data() + "Mervolina3.net");
  EXPECT_EQ(Read(places.playerFolder + "Mervolina3.clb"), "delivered local\r\n");
  EXPECT_FALSE(fs::exists(places.playerFolder + "Mervolina3.net"));
}

TEST_F(FirstRunTest, NoFolderNamedIsReported) {
  ProgramPlaces places = Installed("");
  places.playerFolder.clear();
  EXPECT_EQ(SettlePlayerFolder(places, kLists).fault, FolderFault::NoFolder);
}

TEST_F(FirstRunTest, BesideTheExecutableNothingIsWritten) {
  const fs::path program = root_ / "program";
  fs::create_directories(program);
  const ProgramPlaces places = PlacesFor({.executableFolder = program.string() + "/",
                                          .dataFolder = (root_ / "share/games/mervolina-terna/").string(),
                                          .deliveredBeside = true,
                                          .xdgDataHome = (root_ / "xdg").string(),
                                          .home = (root_ / "home").string()});
  EXPECT_EQ(SettlePlayerFolder(places, kLists).fault, FolderFault::None);
  EXPECT_TRUE(fs::is_empty(program));
  EXPECT_FALSE(fs::exists(root_ / "xdg"));
  EXPECT_FALSE(fs::exists(root_ / "home"));
}

}  // namespace
}  // namespace mt
