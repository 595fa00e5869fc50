// The history window driven offscreen: what it lists, which file it chooses
// and keeps, the grid it fills, and its keys and language.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lang/apply_language.h"
#include "platform/clock.h"
#include "presentation/cards_button.h"
#include "presentation/resource_library.h"
#include "records/history_window.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/installed_clock.h"

namespace mt {
namespace {

namespace fs = std::filesystem;

// Every line written here shares this stamp, so each grid row shows 09:05 and 04.07.2025.
const HistoryStamp kStamp{9, 5, "04.07.2025"};

using test::InstalledClock;

HistoryEntry Game(std::string name, int deals, int result, double rating, HistoryKind kind) {
  return {std::move(name), deals, result, rating, kind};
}

class HistoryWindowTest : public ::testing::Test {
 protected:
  // The root name carries the process id and the test name, so runs never share folders; the
  // History folder is made here because WriteBytes creates no directories.
  void SetUp() override {
    InitProgramResources();
    SetCurrentLanguage(ENG);
    root = fs::temp_directory_path() / ("history_window_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "History");
    // Built directly instead of with HistoryPlaceIn, giving the folder and the base of the file
    // names.
    place = {(root / "History").string(), "Mervolina3"};
  }
  void TearDown() override {
    // Reset to English because one test switches to Russian and later tests expect English labels.
    SetCurrentLanguage(ENG);
    fs::remove_all(root);
  }

  void WriteFile(int number, const std::vector<HistoryEntry>& entries) const {
    std::string lines;
    for (const HistoryEntry& entry : entries) lines += ComposeHistoryLine(entry, kStamp) + "\r\n";
    WriteBytes(number, SealHistoryFile(lines));
  }
  void WriteBytes(int number, const std::string& bytes) const {
    std::ofstream(HistoryFilePath(place, number), std::ios::binary) << bytes;
  }

  // Widgets are found by object name; a missing child would be a null pointer here.
  static QStringList Items(const TFHistory& window) {
    const auto* list = window.findChild<QListWidget*>("ListBox1");
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
  }
  static QString ChosenItem(const TFHistory& window) {
    // Assumes the list has a current item.
    return window.findChild<QListWidget*>("ListBox1")->currentItem()->text();
  }
  static QTableWidget* Grid(const TFHistory& window) { return window.findChild<QTableWidget*>("SG"); }

  InstalledClock clock;
  fs::path root;
  HistoryPlace place;
  // Shared by every window built within one test, which is how a later window sees the choice an
  // earlier one kept.
  HistoryChoice choice;
  DesignOptions design;
};

TEST_F(HistoryWindowTest, ListsTheValidFilesOnlyAndChoosesTheLast) {
  const std::vector<HistoryEntry> one = {Game("Anna", 20, 35, 1.5, HistoryKind::Local)};
  WriteFile(1, one);
  WriteBytes(2, "not a history file\r\n");
  WriteFile(3, one);
  // All files in one test are written at about the same time, so file 1's check date serves both
  // items.
  const std::string date = CheckHistoryFile(place, 1).date;

  TFHistory window(place, choice, design);
  window.show();

  // File 2 is damaged and left out; the last valid file, 3, is chosen and stored in choice.
  const QStringList expected = {QString::fromStdString("File I0001 " + date),
                                QString::fromStdString("File I0003 " + date)};
  EXPECT_EQ(Items(window), expected);
  EXPECT_TRUE(window.findChild<QListWidget*>("ListBox1")->isEnabled());
  EXPECT_EQ(ChosenItem(window), expected[1]);
  EXPECT_EQ(choice.number, 3);
}

TEST_F(HistoryWindowTest, NoFilesShowsADisabledNoticeAndAnEmptyGrid) {
  TFHistory window(place, choice, design);
  window.show();
  const auto* list = window.findChild<QListWidget*>("ListBox1");
  EXPECT_EQ(Items(window), QStringList{"No History Files"});
  EXPECT_FALSE(list->isEnabled());
  EXPECT_EQ(Grid(window)->rowCount(), 0);
  // 180 is the list width without a scroll bar; a scroll bar widens it to 193.
  EXPECT_EQ(list->width(), 180);
}

TEST_F(HistoryWindowTest, FillsTheGridWithEveryKindInItsColour) {
  WriteFile(1, {Game("Anna", 20, 35, 1.5, HistoryKind::Local), Game("Boris", 7, -4, -0.25, HistoryKind::Network),
                Game("\xC2\xE5\xF0\xE0", 12, 100, 12.75, HistoryKind::Account),  // "Вера" in code page 1251
                Game("Gleb", 3, 0, 0, HistoryKind::Tournament)});
  TFHistory window(place, choice, design);
  window.show();
  QTableWidget* grid = Grid(window);

  QStringList heads;
  for (int c = 0; c < grid->columnCount(); ++c) heads << grid->horizontalHeaderItem(c)->text();
  EXPECT_EQ(heads, (QStringList{"Time", "Date", "Player", "Games", "Result", "Rating", "Type"}));
  for (int c = 0; c < kHistoryColumns; ++c) EXPECT_EQ(grid->columnWidth(c), kHistoryColumnWidths[c]) << c;

  struct Expected {
    QStringList cells;
    QColor colour;
  };
  // Local rows use the grid's normal text colour; the other kinds use fixed colours.
  const QColor windowText = grid->palette().color(QPalette::Text);
  const Expected rows[] = {
      {{"09:05", "04.07.2025", "Anna", "20", "35", "1,50", "Local"}, windowText},
      {{"09:05", "04.07.2025", "Boris", "7", "-4", "-0,25", "Net"}, QColor(0, 128, 0)},
      {{"09:05", "04.07.2025", "Вера", "12", "100", "12,75", "Account"}, QColor(255, 0, 0)},
      {{"09:05", "04.07.2025", "Gleb", "3", "0", "0,00", "Tourney"}, QColor(0, 0, 255)},
  };
  ASSERT_EQ(grid->rowCount(), 4);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < kHistoryColumns; ++c) {
      const QTableWidgetItem* item = grid->item(r, c);
      EXPECT_EQ(item->text(), rows[r].cells[c]) << r << "," << c;
      EXPECT_EQ(item->foreground().color(), rows[r].colour) << r << "," << c;
      const Qt::Alignment horizontal = Qt::Alignment(item->textAlignment()) & Qt::AlignHorizontal_Mask;
      // Only the player column (2) is left-aligned; every other column is centred.
      EXPECT_EQ(horizontal, c == 2 ? Qt::AlignLeft : Qt::AlignHCenter) << r << "," << c;
    }
  }
}

TEST_F(HistoryWindowTest, AChoiceIsKeptAndAnotherFileRefillsTheGrid) {
  WriteFile(1, {Game("Anna", 20, 35, 1.5, HistoryKind::Local), Game("Boris", 7, -4, 0, HistoryKind::Network)});
  WriteFile(2, {Game("Vera", 1, 2, 3, HistoryKind::Local)});
  {
    TFHistory window(place, choice, design);
    window.show();
    ASSERT_EQ(Grid(window)->rowCount(), 1);
    EXPECT_EQ(Grid(window)->item(0, 2)->text(), "Vera");
    auto* list = window.findChild<QListWidget*>("ListBox1");
    list->setFocus();
    // Moving up in the list picks file 1, stores it in choice and refills the grid with its two
    // rows.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(choice.number, 1);
    ASSERT_EQ(Grid(window)->rowCount(), 2);
    EXPECT_EQ(Grid(window)->item(1, 2)->text(), "Boris");
    Grid(window)->setFocus();
    QTest::keyClick(Grid(window), Qt::Key_Down);
    // The row moves from 0 to 1 and is stored in choice.row.
    EXPECT_EQ(choice.row, 1);
  }
  // A new window built on the same choice reopens file 1 at row 1.
  TFHistory again(place, choice, design);
  again.show();
  EXPECT_TRUE(ChosenItem(again).startsWith("File I0001 "));
  EXPECT_EQ(Grid(again)->currentRow(), 1);

  // Once file 1 is gone the kept number is no longer listed, so the window falls back to the last
  // file, 2.
  fs::remove(HistoryFilePath(place, 1));
  TFHistory without(place, choice, design);
  without.show();
  EXPECT_TRUE(ChosenItem(without).startsWith("File I0002 "));
  EXPECT_EQ(choice.number, 2);
}

TEST_F(HistoryWindowTest, TheListWidensForItsScrollBar) {
  // One file more than kHistoryListRows makes the list scroll; the list and the OK button both
  // widen to 193.
  for (int n = 1; n <= kHistoryListRows + 1; ++n) WriteFile(n, {Game("Anna", 1, 1, 1, HistoryKind::Local)});
  TFHistory window(place, choice, design);
  window.show();
  EXPECT_EQ(window.findChild<QListWidget*>("ListBox1")->width(), 193);
  EXPECT_EQ(window.findChild<TZorCardsButton*>("Button1")->width(), 193);
}

TEST_F(HistoryWindowTest, ManyRowsNarrowThePlayerColumnForTheScrollBar) {
  // 40 rows need a vertical scroll bar, and the player column narrows to make room for it.
  std::vector<HistoryEntry> games(40, Game("Anna", 1, 1, 1, HistoryKind::Local));
  WriteFile(1, games);
  TFHistory window(place, choice, design);
  window.show();
  EXPECT_EQ(Grid(window)->columnWidth(2), kHistoryPlayerWidthScrolled);
}

TEST_F(HistoryWindowTest, EscapeEnterAndOkClose) {
  WriteFile(1, {Game("Anna", 20, 35, 1.5, HistoryKind::Local)});
  test::ExpectEscapeEnterAndOkClose([&] { return std::make_unique<TFHistory>(place, choice, design); }, "Button1",
                                    "ListBox1");
}

TEST_F(HistoryWindowTest, AltOPressesOk) {
  TFHistory window(place, choice, design);
  test::ExpectAltOPressesOk(window, "Button1");
}

TEST_F(HistoryWindowTest, TabGoesFromTheListToTheGridToOk) {
  WriteFile(1, {Game("Anna", 20, 35, 1.5, HistoryKind::Local)});
  TFHistory window(place, choice, design);
  window.show();
  test::Activate(window);
  auto* list = window.findChild<QListWidget*>("ListBox1");
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Grid(window));
  QTest::keyClick(Grid(window), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window.findChild<TZorCardsButton*>("Button1"));
}

TEST_F(HistoryWindowTest, RelabelsOnALanguageSwitch) {
  TFHistory window(place, choice, design);
  window.show();
  SetLanguage(RUS);
  // Lets the language-change event reach the window before its labels are read.
  QApplication::processEvents();
  EXPECT_EQ(window.windowTitle(), "История игр");
  QTableWidget* grid = Grid(window);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Время");
  EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Игрок");
  EXPECT_EQ(grid->horizontalHeaderItem(6)->text(), "Тип");
}

TEST(ChooseHistoryFile, KeptWhileListedElseTheLast) {
  // Each file is given as number, entry count, date.
  const std::vector<ValidHistoryFile> files = {{1, 3, "d"}, {4, 2, "d"}, {7, 1, "d"}};
  // 0 means no kept choice, so the last number, 7, wins; an unlisted number (5) falls back the
  // same way, and an empty list gives 0.
  EXPECT_EQ(ChooseHistoryFile(files, 0), 7);
  EXPECT_EQ(ChooseHistoryFile(files, 4), 4);
  EXPECT_EQ(ChooseHistoryFile(files, 5), 7);
  EXPECT_EQ(ChooseHistoryFile({}, 4), 0);
}

TEST(HistoryItemText, NumberInFourDigitsAndTheDate) {
  // The number is padded to four digits; 1234 fills them exactly.
  EXPECT_EQ(HistoryItemText({3, 10, "04.07.2025"}), "File I0003 04.07.2025");
  EXPECT_EQ(HistoryItemText({1234, 10, "x"}), "File I1234 x");
}

}  // namespace
}  // namespace mt
