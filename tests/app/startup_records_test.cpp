// The checks of the record files before the window opens, on copies of the
// delivered player lists in a folder of the test's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "app/startup_records.h"
#include "lang/apply_language.h"
#include "presentation/resource_library.h"
#include "records/player_list.h"
#include "settings/options_file.h"
#include "util/durable_file.h"
#include "util/program_folder.h"
#include "util/program_places.h"

namespace mt {
namespace {

// Answers every message box with OK and keeps its text.
class MessageCatcher {
 public:
  // Every 5 ms the timer looks for a modal message box; QMessageBox's exec blocks the test, but
  // this timer still fires inside the box's own event loop.
  MessageCatcher() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // Only message boxes are answered; any other modal widget is left open.
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts.push_back(box->text());
        box->accept();
      }
    });
    timer_.start();
  }
  // Texts in the order the boxes were shown; tests clear it between cases.
  QStringList texts;

 private:
  // Started in the constructor and owned here, so boxes are answered for the catcher's whole
  // lifetime.
  QTimer timer_;
};

class StartupTest : public ::testing::Test {
 protected:
  // The delivered lists beside the test executable are copied into the test's own folder, so every
  // change a test makes hits only copies.
  StartupTest() {
    for (const char* name : {kLocalPlayerListName, kNetworkPlayerListName})
      QFile::copy(QCoreApplication::applicationDirPath() + "/" + name, Folder() + name);
  }
  ~StartupTest() override { SetLanguage(ENG); }

  QString Folder() const { return folder_.path() + "/"; }
  std::string Path(const char* name) const { return (Folder() + name).toStdString(); }
  // Reads at most 1 << 20 bytes; a missing or unreadable file gives an empty string.
  std::string Bytes(const char* name) const { return ReadWholeFile(Path(name), 1 << 20).value_or(""); }
  // Asserts inside a helper, so a failed write stops only this helper; the test goes on.
  void Put(const char* name, const std::string& bytes) { ASSERT_TRUE(ReplaceFile(Path(name), bytes)); }

  // Runs the whole startup check on the test folder; tests call it again after each change,
  // filling the same `records`.
  bool Start() { return ReadRecordsAtStart(Folder(), records); }

  QTemporaryDir folder_;
  StartupRecords records;
  // Declared last, so the catcher is answering boxes by the time any test calls Start.
  MessageCatcher messages;
};

TEST_F(StartupTest, TheDeliveredListsPassWithoutAWord) {
  // Guards that the copy worked; an empty list would make the rest of the test meaningless.
  ASSERT_FALSE(Bytes(kLocalPlayerListName).empty());
  EXPECT_TRUE(Start());
  EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(" | ").toStdString();
  EXPECT_FALSE(records.writeProtected);
  // No options file exists in the folder, so the records must equal what ReadOptions makes of
  // empty input.
  EXPECT_EQ(records.options, ReadOptions("", "Mr.X").options) << "no options file: the defaults";
  EXPECT_EQ(CurrentLanguage(), ENG);
}

TEST_F(StartupTest, AMissingOrIncorrectListEndsTheProgram) {
  struct Case {
    const char* name;
    const char* file;
    std::string bytes;  // empty: the file is removed
    QString message;
  };
  std::string letterInSums = Bytes(kLocalPlayerListName);
  letterInSums[letterInSums.size() - 5] = 'x';
  std::string shortLine = Bytes(kNetworkPlayerListName);
  shortLine.erase(5 * 61 + 3, 1);  // the first top-ten line one byte short
  const Case cases[] = {
      {"local missing", kLocalPlayerListName, "", "Can`t find the file"},
      {"network missing", kNetworkPlayerListName, "", "Can`t find the file"},
      {"a letter among the sums", kLocalPlayerListName, letterInSums, "The incorrect file"},
      {"the network list's shape", kNetworkPlayerListName, shortLine, "The incorrect file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The good bytes are kept so each case can restore the file and the next case starts from a
    // valid folder.
    const std::string good = Bytes(c.file);
    // Empty bytes mean the case removes the file instead of corrupting it.
    if (c.bytes.empty())
      QFile::remove(Folder() + c.file);
    else
      Put(c.file, c.bytes);
    messages.texts.clear();
    EXPECT_FALSE(Start());
    // Each broken file gives exactly one message, which names the full path of that file.
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith(c.message)) << messages.texts[0].toStdString();
    EXPECT_TRUE(messages.texts[0].contains(Folder() + c.file));
    // Put also recreates a file that the case removed.
    Put(c.file, good);
  }
}

TEST_F(StartupTest, TheLanguageOfTheOptionsOrRussianFromTheList) {
  // Defaults with only the language changed are written to the folder's options file.
  Options options = ReadOptions("", "Mr.X").options;
  options.general.language = DEU;
  ASSERT_TRUE(WriteOptions(Path(kOptionsFileName), options, "Mr.X"));
  EXPECT_TRUE(Start());
  EXPECT_EQ(CurrentLanguage(), DEU);

  // Column 1 of the check line asks for Russian whatever the options say.
  std::string list = Bytes(kLocalPlayerListName);
  // The list is sealed again after the edit, before Start reads it.
  list[list.size() - 30] = '1';
  Put(kLocalPlayerListName, list);
  ASSERT_TRUE(SealPlayerListFile(Path(kLocalPlayerListName)));
  EXPECT_TRUE(Start());
  EXPECT_EQ(CurrentLanguage(), RUS);
}

TEST_F(StartupTest, AReadOnlyListIsNeverWrittenAndSaysSo) {
  // Read-only for everyone: the start still succeeds, but marks the records write-protected and
  // shows exactly one message.
  QFile::setPermissions(Folder() + kNetworkPlayerListName, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  EXPECT_TRUE(Start());
  EXPECT_TRUE(records.writeProtected);
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_TRUE(messages.texts[0].contains("has incorrect attributes")) << messages.texts[0].toStdString();
}

TEST_F(StartupTest, TheOptionsWrittenAtTheEndAreComplete) {
  // An options file much shorter than a full one: the start still succeeds and none of it is
  // applied.
  Put(kOptionsFileName, "<# General>\r\n1#########\r\n");
  ASSERT_TRUE(Start());
  EXPECT_EQ(CurrentLanguage(), ENG) << "nothing of a short file is applied";
  // Saving and then reading back with a clean verdict shows that the written file holds every
  // field.
  SaveOptions(Folder(), records.options);
  const std::string written = Bytes(kOptionsFileName);
  EXPECT_TRUE(ReadOptions(written, "Mr.X").verdict.Clean());
}

// The tests run beside the delivered lists, as the program runs from its
// build folder: everything stays there, whatever the environment says.
TEST_F(StartupTest, BesideTheDeliveredListsTheProgramKeepsItsFolder) {
  // The executable's folder with a trailing slash, the form ProgramFolder returns.
  const QString executable = QCoreApplication::applicationDirPath() + "/";
  QDir parent(executable);
  parent.cdUp();
  // XDG_DATA_HOME points at the test folder only for this call and is unset right after, so no
  // later test sees it.
  qputenv("XDG_DATA_HOME", Folder().toUtf8());
  EXPECT_TRUE(SettleProgramPlaces());
  qunsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(" | ").toStdString();
  EXPECT_EQ(ProgramFolder(), executable);
  EXPECT_EQ(CurrentLibraryFolders().delivered, executable);
  // Downloads go to the executable folder's parent.
  EXPECT_EQ(CurrentLibraryFolders().downloaded, parent.absolutePath() + "/");
  // Nothing is created under the XDG folder that was offered.
  EXPECT_FALSE(QFileInfo::exists(Folder() + kUserFolderName));
}

}  // namespace
}  // namespace mt
