/*
 * Exercises the history record format and its files through the records/history API. Each game
 * becomes a 114-byte line of fixed columns ending in three five-digit sums of its first 99 bytes.
 * SealHistoryFile adds a fixed trailer line and a 30-digit totals line, and ParseHistoryFile
 * either returns every entry line or names one fault with its line and column. File tests run in a
 * fresh temporary folder under TZ=UTC and LC_ALL=C, and AddHistory appends to the highest-numbered
 * file, rolls over at 840 entries and renames damaged files to .bad names. Two seeded mutation
 * loops check that every damaged input gets a clear verdict and that anything judged valid is byte
 * for byte what sealing produces.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <random>

#include "records/history.h"
#include "util/durable_file.h"

namespace mt {
namespace {

namespace fs = std::filesystem;

// Every stored line ends in this pair, so a stored entry takes 114 + 2 = 116 bytes, the stride
// used for byte offsets throughout the tests below.
constexpr std::string_view kCrLf = "\r\n";

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  // tzset runs after each change so a new TZ reaches later local-time conversions in this process.
  // Only the name pointer is kept, so it must outlive the object; every caller here passes a
  // string literal.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv can overwrite it; an unset variable leaves old_ empty,
    // and the destructor then unsets instead of restoring.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
    ::tzset();
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
    ::tzset();
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Pads with blanks up to width, or cuts a longer text down to width, matching how a name fills its
// 51-byte column.
std::string PaddedRight(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Only the calendar date is set; the time-of-day and weekday fields stay zero, and the formats
// used on this value read only year, month and day.
std::tm Day(int year, int month, int day) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  return tm;
}

// One fixed stamp for every generated entry, so lines composed twice compare equal.
const HistoryStamp kStamp{9, 5, "04.07.2025"};

HistoryEntry Game(int n) {
  // Spreads values over every column: deals cycle through 1..40, the result runs from negative
  // (n=1 gives -43) to positive from n=8, and the rating moves in eighths, so hundredths land on
  // exact halves and exercise the rounding rule (n=1 gives -2.875). The kind cycles through the
  // values 0..3.
  return {"Player " + std::to_string(n), n % 40 + 1, n * 7 - 50, n / 8.0 - 3, static_cast<HistoryKind>(n % 4)};
}

// Entry lines 1..count, each with its CR LF.
std::string EntryLines(int count) {
  std::string lines;
  for (int n = 1; n <= count; ++n) lines += ComposeHistoryLine(Game(n), kStamp) + std::string(kCrLf);
  return lines;
}

std::vector<std::string_view> Lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  // Splits on CR LF only; bytes after the last CR LF are dropped, so a file without its final
  // break yields one line fewer.
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find(kCrLf, at);
    if (end == std::string_view::npos) break;
    lines.push_back(bytes.substr(at, end - at));
    // Skips both bytes of the CR LF.
    at = end + 2;
  }
  return lines;
}

// std::stol throws when the text has no leading number; it is used only on fields the tests know
// hold digits.
long Number(std::string_view digits) { return std::stol(std::string(digits)); }

// ---- Lines ---------------------------------------------------------------------

TEST(HistoryLineSum, ThreeFiveDigitSums) {
  // Each sum is five digits over 1-based positions: all bytes, bytes at even positions, bytes at
  // positions divisible by 3. For "abc" that is 97+98+99=294, then 98 for 'b' at position 2, then
  // 99 for 'c' at position 3.
  const struct {
    std::string text;
    std::string sum;
  } cases[] = {
      {"abc", "002940009800099"},
      {"", "000000000000000"},
      {std::string(99, '\xFF'), "252451249508415"},  // 99, 49 and 33 bytes of 255
  };
  for (const auto& c : cases) EXPECT_EQ(HistoryLineSum(c.text), c.sum) << c.text;
}

TEST(ComposeHistoryLine, FillsEveryColumn) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
  const std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
  // 52 characters, so the final 'Z' is what the 51-byte name column must cut away.
  const std::string longName = std::string(51, 'a') + "Z";
  // The first 99 bytes of each expected line are built column by column: time 5, date 10, name 51,
  // deals 3, result 10, rating 10 with a decimal comma, then the kind letter followed by nine '#'.
  // Numbers are right-aligned with blanks.
  const struct {
    const char* what;
    const char* name;
    std::int32_t deals;
    std::int32_t result;
    double rating;
    HistoryKind kind;
    int hour;
    int minute;
    const char* date;
    std::string first99;
  } cases[] = {
      {"a local game", "Mr.X", 20, 15, 1.25, HistoryKind::Local, 9, 5, "04.07.2025",
       "09:05" "04.07.2025" + PaddedRight("Mr.X", 51) + " 20" "        15" "      1,25" "L#########"},
      {"a 52-character name is cut to 51", longName.c_str(), 1, 0, 0, HistoryKind::Network, 9, 5, "04.07.2025",
       "09:05" "04.07.2025" + std::string(51, 'a') + "  1" "         0" "      0,00" "N#########"},
      {"a long date is cut to 10", "B", 3, -4, -0.25, HistoryKind::Account, 23, 59, "Friday, July 4, 2025",
       "23:59" "Friday, Ju" + PaddedRight("B", 51) + "  3" "        -4" "     -0,25" "A#########"},
      {"a short date is filled on the left", "C", 999, 9999, 99.99, HistoryKind::Tournament, 0, 0, "7/4/25",
       "00:00" "    7/4/25" + PaddedRight("C", 51) + "999" "      9999" "     99,99" "T#########"},
      {"numbers too wide are clamped", "D", 1000, int32Min, 1e12, HistoryKind::Local, 9, 5, "04.07.2025",
       "09:05" "04.07.2025" + PaddedRight("D", 51) + "999" "-999999999" "     99,99" "L#########"},
      {"negative numbers too wide are clamped", "E", -1000, int32Max, -1e12, HistoryKind::Local, 9, 5,
       "04.07.2025",
       "09:05" "04.07.2025" + PaddedRight("E", 51) + "-99" "2147483647" "    -99,99" "L#########"},
      {"hundredths round halves to even", "F", -99, 0, 0.125, HistoryKind::Local, 9, 5, "04.07.2025",
       "09:05" "04.07.2025" + PaddedRight("F", 51) + "-99" "         0" "      0,12" "L#########"},
      {"not a number", "G", 0, 0, nan, HistoryKind::Local, 9, 5, "04.07.2025",
       "09:05" "04.07.2025" + PaddedRight("G", 51) + "  0" "         0" "      0,00" "L#########"},
      {"line breaks in a name and a date become blanks", "a\r\nb\tc", 1, 1, 0.05, HistoryKind::Local, 7, 3,
       "1\n2",
       "07:03" "       1 2" + PaddedRight("a  b c", 51) + "  1" "         1" "      0,05" "L#########"},
      {"code page 1251 letters are kept", "\xCC\xE8\xF0", 1, 1, -1.5, HistoryKind::Local, 9, 5, "04.07.2025",
       "09:05" "04.07.2025" + PaddedRight("\xCC\xE8\xF0", 51) + "  1" "         1" "     -1,50" "L#########"},
      {"an unknown kind leaves the field empty", "H", 1, 1, 0, static_cast<HistoryKind>(9), 9, 5,
       "04.07.2025",
       "09:05" "04.07.2025" + PaddedRight("H", 51) + "  1" "         1" "      0,00" "##########"},
  };
  // Clamping keeps each number inside its column: deals 1000 becomes 999 and -1000 becomes -99,
  // INT32_MIN becomes -999999999, INT32_MAX still fits ten bytes, and ratings beyond ±99.99 become
  // 99,99 or -99,99. A NaN rating is written as 0,00, and an unknown kind leaves '#' where the
  // letter would be.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Guards the table itself, so a miscounted expectation shows up here and not as a content
    // mismatch.
    ASSERT_EQ(c.first99.size(), 99u);
    const HistoryEntry entry{c.name, c.deals, c.result, c.rating, c.kind};
    const std::string line = ComposeHistoryLine(entry, {c.hour, c.minute, c.date});
    // 114 = 99 column bytes + 15 sum digits; the sum covers only the first 99 bytes.
    ASSERT_EQ(line.size(), 114u);
    EXPECT_EQ(line.substr(0, 99), c.first99);
    EXPECT_EQ(line.substr(99), HistoryLineSum(c.first99));
  }
}

TEST(HistoryRowOf, TakesTheColumnsOfAnEntryLine) {
  const std::string line =
      ComposeHistoryLine({"Mr.X", 20, -15, 2.5, HistoryKind::Network}, HistoryStamp{23, 7, "12/31/25"});
  // Fields come back without their padding: '-15' loses its leading blanks and 'Mr.X' its trailing
  // ones, the rating stays as comma text and the kind letter is turned back into the enum.
  const HistoryRow row = HistoryRowOf(line);
  EXPECT_EQ(row.time, "23:07");
  EXPECT_EQ(row.date, "12/31/25");
  EXPECT_EQ(row.player, "Mr.X");
  EXPECT_EQ(row.games, "20");
  EXPECT_EQ(row.result, "-15");
  EXPECT_EQ(row.rating, "2,50");
  EXPECT_EQ(row.kind, HistoryKind::Network);
}

TEST(SealHistoryFile, TrailerAndTotals) {
  // '$', 167, '}' and 96 '#': all bytes 36 + 167 + 125 + 96 × 35; even
  // positions 167 + 48 × 35; positions divisible by 3: 125 + 32 × 35.
  const std::string trailer = std::string{'$', '\xA7', '}'} + std::string(96, '#') + "036880184701245";
  // An empty entry list still seals to a trailer and a totals line; the totals are then just the
  // trailer's own three sums, widened to ten digits each.
  EXPECT_EQ(SealHistoryFile(""), trailer + "\r\n" "000000368800000018470000001245" "\r\n");

  const std::string entries = EntryLines(3);
  const std::string file = SealHistoryFile(entries);
  ASSERT_TRUE(file.starts_with(entries));
  const std::vector<std::string_view> lines = Lines(file);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], trailer);
  long sums[3] = {};
  for (int i = 0; i < 4; ++i) {
    for (int k = 0; k < 3; ++k) sums[k] += Number(lines[i].substr(99 + 5 * k, 5));
  }
  ASSERT_EQ(lines[4].size(), 30u);
  // The totals line holds three ten-digit fields at offsets 0, 10 and 20.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Number(lines[4].substr(10 * k, 10)), sums[k]) << "sum " << k;
  EXPECT_TRUE(file.ends_with("\r\n"));
}

// ---- Parsing ---------------------------------------------------------------------

TEST(ParseHistoryFile, ReadsWhatSealWrites) {
  // 840 and 841 both parse, so parsing sets no entry limit; the 840-entry roll-over happens only
  // when adding.
  for (const int count : {0, 1, 3, 840, 841}) {
    const std::string entries = EntryLines(count);
    const std::string file = SealHistoryFile(entries);
    const HistoryContents contents = ParseHistoryFile(file);
    ASSERT_TRUE(contents.valid()) << count;
    ASSERT_EQ(contents.entries.size(), static_cast<std::size_t>(count));
    // Entries come back as the 114-byte lines without their CR LF.
    for (int n = 0; n < count; ++n) EXPECT_EQ(contents.entries[n], ComposeHistoryLine(Game(n + 1), kStamp));
  }
}

TEST(ParseHistoryFile, NamesTheFault) {
  const std::string good = SealHistoryFile(EntryLines(3));
  // Byte offsets of the trailer and totals lines, counted in 116-byte stored lines after three
  // entries.
  const std::size_t trailerAt = 3 * 116;
  const std::size_t totalsAt = 4 * 116;
  // Copies the sealed file and changes one byte, so every case starts from the same valid bytes.
  const auto edited = [&good](std::size_t at, char c) {
    std::string bytes = good;
    bytes[at] = c;
    return bytes;
  };
  // Offsets 116 + x fall in the second line: 20 is inside the name, 105 is a sum digit, and the
  // '9'/'8' choice makes sure the byte really changes. A letter in the totals is a shape fault,
  // reported ahead of comparing values, while a changed digit keeps the shape and fails only the
  // comparison. A lone CR inside a line counts as a line-break fault, not a length fault.
  const struct {
    const char* what;
    std::string bytes;
    HistoryFault fault;
  } cases[] = {
      {"one character of a name edited by hand", edited(116 + 20, 'x'), HistoryFault::EntrySum},
      {"a checksum digit changed", edited(116 + 105, good[116 + 105] == '9' ? '8' : '9'), HistoryFault::EntrySum},
      {"a totals digit changed", edited(totalsAt + 29, good[totalsAt + 29] == '9' ? '8' : '9'),
       HistoryFault::TotalsDiffer},
      {"a totals line with letters", edited(totalsAt + 3, 'x'), HistoryFault::TotalsShape},
      {"a totals line of 29 digits", good.substr(0, totalsAt + 29) + "\r\n", HistoryFault::TotalsShape},
      {"a totals line of 31 digits", good.substr(0, totalsAt + 30) + "0\r\n", HistoryFault::TotalsShape},
      {"no CR LF after the totals", good.substr(0, good.size() - 2), HistoryFault::LineBreak},
      {"a lone LF", good.substr(0, 114) + "\n" + good.substr(116), HistoryFault::LineBreak},
      {"a lone CR", edited(50, '\r'), HistoryFault::LineBreak},
      {"an entry line lengthened", good.substr(0, 114) + "7" + good.substr(114), HistoryFault::EntryLength},
      {"an entry line shortened", good.substr(0, 113) + good.substr(114), HistoryFault::EntryLength},
      {"entries without a trailer", EntryLines(3), HistoryFault::NoTrailer},
      {"an empty file", "", HistoryFault::NoTrailer},
      {"a trailer edited", edited(trailerAt + 40, '*'), HistoryFault::Trailer},
      {"no totals line", good.substr(0, totalsAt), HistoryFault::NoTotals},
      {"bytes after the totals", good + "x", HistoryFault::BytesAfterEnd},
      {"a line after the totals", good + good.substr(0, 116), HistoryFault::BytesAfterEnd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const HistoryContents contents = ParseHistoryFile(c.bytes);
    // Whatever the fault, no entries leak out: a caller gets all lines or none.
    EXPECT_EQ(contents.fault, c.fault);
    EXPECT_FALSE(contents.valid());
    EXPECT_TRUE(contents.entries.empty());
  }
}

// ---- Dates -----------------------------------------------------------------------

TEST(DateText, FormatsInAscii) {
  // Each group of non-ASCII bytes in these formats comes out as a single '.', so the date text
  // stays ASCII; %e pads a one-digit day with a blank.
  const struct {
    const char* format;
    const char* text;
  } cases[] = {
      {"%m/%d/%y", "07/04/25"},
      {"%d.%m.%Y", "04.07.2025"},
      {"%Y-%m-%d", "2025-07-04"},
      {"%b %e, %Y", "Jul  4, 2025"},
      {"%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5", "2025.07.04."},  // years, months and days in Japanese
      {"%Y\xEB\x85\x84 %m\xEC\x9B\x94 %d\xEC\x9D\xBC", "2025. 07. 04."},  // the same in Korean
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DateText(Day(2025, 7, 4), c.format), c.text) << c.format;
}

TEST(ShortDateFormat, TheEnvironmentsLocaleOrTheC) {
  // "%m/%d/%y" is the fallback for C, POSIX and a locale that is not installed; ScopedEnv changes
  // LC_ALL in the environment, and that is what ShortDateFormat is expected to follow.
  const struct {
    const char* locale;
    const char* format;
  } cases[] = {
      {"C", "%m/%d/%y"},
      {"POSIX", "%m/%d/%y"},
      {"xx_NOWHERE.UTF-8", "%m/%d/%y"},  // not installed
  };
  for (const auto& c : cases) {
    // Declared inside the loop so each locale is undone before the next case.
    const ScopedEnv locale("LC_ALL", c.locale);
    EXPECT_EQ(ShortDateFormat(), c.format) << c.locale;
  }
}

TEST(ShortDateFormat, AnotherInstalledLocale) {
  const ScopedEnv locale("LC_ALL", "de_DE.UTF-8");
  // newlocale with "" takes LC_ALL from the environment and fails when that locale is absent,
  // which decides whether the test can run at all.
  const locale_t german = ::newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  if (german == static_cast<locale_t>(0)) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  ::freelocale(german);
  EXPECT_EQ(ShortDateFormat(), "%d.%m.%Y");
  EXPECT_EQ(DateText(Day(2025, 7, 4), ShortDateFormat()), "04.07.2025");
}

TEST(LocalStamp, LocalTimeAndShortDate) {
  const ScopedEnv zone("TZ", "UTC");
  const ScopedEnv locale("LC_ALL", "C");
  // 1751620500 gives 09:15 in UTC per the expected stamp; adding 14 h 44 min 59 s reaches 23:59:59
  // of the same day, so seconds are dropped and never rounded into the next minute or day.
  const struct {
    std::time_t moment;
    int hour;
    int minute;
    const char* date;
  } cases[] = {
      {0, 0, 0, "01/01/70"},
      {1751620500, 9, 15, "07/04/25"},
      {1751620500 + 14 * 3600 + 44 * 60 + 59, 23, 59, "07/04/25"},
  };
  for (const auto& c : cases) {
    const HistoryStamp stamp = LocalStamp(c.moment);
    EXPECT_EQ(stamp.hour, c.hour) << c.moment;
    EXPECT_EQ(stamp.minute, c.minute) << c.moment;
    EXPECT_EQ(stamp.date, c.date) << c.moment;
  }
}

// ---- Places ------------------------------------------------------------------------

TEST(HistoryPlace, FolderBaseAndNumberedNames) {
  // The folder is the given directory plus History, with or without a trailing slash, and the base
  // is the name without its extension; file names put the number in four digits after _I, followed
  // by .hst.
  const HistoryPlace place = HistoryPlaceIn("/games/mt/", "Mervolina3.clb");
  EXPECT_EQ(place.folder, "/games/mt/History");
  EXPECT_EQ(place.base, "Mervolina3");
  EXPECT_EQ(HistoryPlaceIn("/games/mt", "Mervolina3.clb").folder, "/games/mt/History");
  EXPECT_EQ(HistoryFilePath(place, 1), "/games/mt/History/Mervolina3_I0001.hst");
  EXPECT_EQ(HistoryFilePath(place, 42), "/games/mt/History/Mervolina3_I0042.hst");
  EXPECT_EQ(HistoryFilePath(place, 9999), "/games/mt/History/Mervolina3_I9999.hst");
}

// ---- Files -------------------------------------------------------------------------

class HistoryFiles : public ::testing::Test {
 protected:
  HistoryFiles() {
    // mkdtemp replaces the X's in place, so the pattern must be a writable buffer; the result is a
    // new folder used by this test alone.
    std::string pattern = (fs::temp_directory_path() / "history.XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    place = HistoryPlaceIn(root.string() + "/", "Mervolina3.clb");
  }
  ~HistoryFiles() override { fs::remove_all(root); }

  std::string Path(int number) const { return HistoryFilePath(place, number); }
  void Write(const std::string& path, std::string_view bytes) const {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  void WriteEntries(int number, int count) const { Write(Path(number), SealHistoryFile(EntryLines(count))); }
  // Reads at most 1 << 22 bytes (4 MiB); when ReadWholeFile gives no value the result is
  // "<missing>", which no expected content equals.
  std::string Read(const std::string& path) const { return ReadWholeFile(path, 1 << 22).value_or("<missing>"); }
  bool Add(const HistoryEntry& entry) const { return AddHistory(place, std::span(&entry, 1), kStamp); }
  // Sorted so comparisons do not depend on directory order; an absent folder gives an empty list.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    if (fs::is_directory(place.folder)) {
      for (const auto& item : fs::directory_iterator(place.folder)) names.push_back(item.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Members are built in declaration order, so TZ and LC_ALL are set before the constructor body
  // runs and are restored only after the destructor's remove_all.
  const ScopedEnv zone{"TZ", "UTC"};
  const ScopedEnv locale{"LC_ALL", "C"};
  fs::path root;
  HistoryPlace place;
};

TEST_F(HistoryFiles, TheFirstGameEverCreatesTheFolderAndFile0001) {
  ASSERT_FALSE(fs::exists(place.folder));
  const HistoryEntry game{"Mr.X", 3, 12, 4.0, HistoryKind::Local};
  ASSERT_TRUE(Add(game));
  EXPECT_EQ(Names(), std::vector<std::string>{"Mervolina3_I0001.hst"});
  const std::string line = ComposeHistoryLine(game, kStamp);
  EXPECT_EQ(Read(Path(1)), SealHistoryFile(line + "\r\n"));

  // A newly created file checks as valid with its one entry.
  const HistoryFileCheck check = CheckHistoryFile(place, 1);
  EXPECT_TRUE(check.valid);
  EXPECT_EQ(check.entries, 1);
  struct stat info {};
  ASSERT_EQ(::stat(Path(1).c_str(), &info), 0);
  std::tm modified{};
  ::gmtime_r(&info.st_mtime, &modified);
  // The check's date is the file's modification day in the short date format; under TZ=UTC and
  // LC_ALL=C that equals gmtime formatted with "%m/%d/%y".
  EXPECT_EQ(check.date, DateText(modified, "%m/%d/%y"));
}

TEST_F(HistoryFiles, LaterGamesAreAppended) {
  ASSERT_TRUE(Add(Game(1)));
  ASSERT_TRUE(Add(Game(2)));
  const HistoryEntry both[] = {Game(3), Game(4)};
  // A batch of two is appended like single entries, and the file equals one sealed from all four
  // lines, so the old trailer and totals are replaced, not kept.
  ASSERT_TRUE(AddHistory(place, both, kStamp));
  EXPECT_EQ(Read(Path(1)), SealHistoryFile(EntryLines(4)));
  EXPECT_EQ(Names().size(), 1u);
}

TEST_F(HistoryFiles, AFileOf840EntriesRollsOverToTheNextNumber) {
  // 839 entries leave room for exactly one more; the 841st entry then starts file 2.
  WriteEntries(1, 839);
  ASSERT_TRUE(Add(Game(840)));
  EXPECT_EQ(Read(Path(1)), SealHistoryFile(EntryLines(840)));
  ASSERT_TRUE(Add(Game(841)));
  EXPECT_EQ(Read(Path(1)), SealHistoryFile(EntryLines(840))) << "a full file is left alone";
  EXPECT_EQ(Read(Path(2)), SealHistoryFile(ComposeHistoryLine(Game(841), kStamp) + "\r\n"));

  // Files are listed by ascending number, each with its entry count.
  const std::vector<ValidHistoryFile> files = ValidHistoryFiles(place);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].number, 1);
  EXPECT_EQ(files[0].entries, 840);
  EXPECT_EQ(files[1].number, 2);
  EXPECT_EQ(files[1].entries, 1);
}

TEST_F(HistoryFiles, EntriesThatOverfillAFileGoOnInTheNext) {
  // 838 + 5: two entries fill file 1 to 840, and the other three begin file 2.
  WriteEntries(1, 838);
  std::vector<HistoryEntry> games;
  for (int n = 839; n <= 843; ++n) games.push_back(Game(n));
  ASSERT_TRUE(AddHistory(place, games, kStamp));
  EXPECT_EQ(CheckHistoryFile(place, 1).entries, 840);
  EXPECT_EQ(Read(Path(2)), SealHistoryFile(EntryLines(843).substr(840 * 116)));
}

TEST_F(HistoryFiles, ADamagedFileIsMovedAsideAndTheNextNumberStarted) {
  struct Case {
    const char* what;
    std::vector<std::string> badBefore;  // copies of earlier damage already beside it
    std::string movedTo;
  };
  const Case cases[] = {
      {"the first damage", {}, "Mervolina3_I0001.hst.bad"},
      {"an earlier copy is kept", {"Mervolina3_I0001.hst.bad"}, "Mervolina3_I0001.hst.2.bad"},
      {"two earlier copies are kept", {"Mervolina3_I0001.hst.bad", "Mervolina3_I0001.hst.2.bad"},
       "Mervolina3_I0001.hst.3.bad"},
  };
  // Each case starts from an empty folder plus any earlier .bad copies, and the damaged file takes
  // the first free name among .bad, .2.bad and .3.bad.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(place.folder);
    for (const std::string& name : c.badBefore) Write(place.folder + "/" + name, "older damage " + name);
    std::string damaged = SealHistoryFile(EntryLines(5));
    damaged[2 * 116 + 30] = 'Q';  // one character of a name edited by hand
    Write(Path(1), damaged);
    // Confirms the edit broke the file before anything is added.
    EXPECT_FALSE(CheckHistoryFile(place, 1).valid);

    // Adding moves the damaged file aside unchanged and writes the new entry to file 2 instead of
    // reusing number 1.
    ASSERT_TRUE(Add(Game(6)));
    EXPECT_EQ(Read(place.folder + "/" + c.movedTo), damaged) << "every byte is kept";
    for (const std::string& name : c.badBefore) EXPECT_EQ(Read(place.folder + "/" + name), "older damage " + name);
    EXPECT_FALSE(fs::exists(Path(1)));
    EXPECT_EQ(Read(Path(2)), SealHistoryFile(ComposeHistoryLine(Game(6), kStamp) + "\r\n"));
    const std::vector<ValidHistoryFile> files = ValidHistoryFiles(place);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].number, 2);
  }
}

TEST_F(HistoryFiles, WhatHoldsTheCurrentNumberButIsNoHistoryFileIsMovedAside) {
  // A directory under file 1's name is renamed to .bad the same way, and the entry goes to file 2.
  fs::create_directories(Path(1));  // a folder with the file's name
  ASSERT_TRUE(Add(Game(1)));
  EXPECT_TRUE(fs::is_directory(Path(1) + ".bad"));
  EXPECT_EQ(CheckHistoryFile(place, 2).entries, 1);
}

TEST_F(HistoryFiles, OnlyTheHighestNumberIsRead) {
  // Each case writes two-entry valid files and unreadable ones; adding one entry goes to the
  // highest-numbered file, giving it 3 entries, and every other file, including damaged lower
  // ones, stays as written.
  const struct {
    const char* what;
    std::vector<int> valid;
    std::vector<int> damaged;
    int continued;
  } cases[] = {
      {"a gap below", {1, 5}, {}, 5},
      {"damaged earlier files are not touched", {3}, {1, 2}, 3},
      {"high numbers", {9990}, {}, 9990},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(place.folder);
    for (const int n : c.valid) WriteEntries(n, 2);
    for (const int n : c.damaged) Write(Path(n), "not a history file");
    ASSERT_TRUE(Add(Game(3)));
    EXPECT_EQ(CheckHistoryFile(place, c.continued).entries, 3);
    for (const int n : c.damaged) EXPECT_EQ(Read(Path(n)), "not a history file");
    // No file was added or renamed, so the count equals the files written.
    EXPECT_EQ(Names().size(), c.valid.size() + c.damaged.size());
  }
}

TEST_F(HistoryFiles, OtherNamesInTheFolderAreNotHistoryFiles) {
  // Each name differs from a history file name in one respect: a suffix, five digits or number 0,
  // a non-digit, another base or letter, or letter case. None of them counts, so adding starts
  // file 1.
  for (const char* name : {"Mervolina3_I0007.hst.bad", "Mervolina3_I12345.hst", "Mervolina3_I0000.hst",
                           "Mervolina3_I00a8.hst", "Mervolina3_I0009.hst.Ab12Cd", "Other_I0009.hst",
                           "Mervolina3_N0009.hst", "mervolina3_I0009.hst", "Mervolina3_I0009.HST"}) {
    Write(place.folder + "/" + name, "something else");
  }
  ASSERT_TRUE(Add(Game(1)));
  EXPECT_EQ(CheckHistoryFile(place, 1).entries, 1);
  // The nine foreign names plus the new file 1.
  EXPECT_EQ(Names().size(), 10u) << "nothing else moved or written";
}

TEST_F(HistoryFiles, WhenTheNumbersAreUsedUpNothingIsWrittenAndFailureReported) {
  // 9999 is the highest number; when that file cannot take the entry there is no number left, so
  // the add fails and even a damaged file 9999 stays where it is.
  const struct {
    const char* what;
    std::string last;  // the bytes of file 9999
    bool added;
  } cases[] = {
      {"file 9999 full", SealHistoryFile(EntryLines(840)), false},
      {"file 9999 damaged", "damaged", false},
      {"file 9999 with room for one", SealHistoryFile(EntryLines(839)), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(place.folder);
    Write(Path(9999), c.last);
    // With 839 entries already present, Game(840) fills file 9999 to exactly 840.
    EXPECT_EQ(Add(Game(840)), c.added);
    EXPECT_EQ(Read(Path(9999)), c.added ? SealHistoryFile(EntryLines(840)) : c.last);
    EXPECT_EQ(Names(), std::vector<std::string>{"Mervolina3_I9999.hst"});
  }
}

TEST_F(HistoryFiles, AFailedWriteIsReportedAndNothingLost) {
  // "History" is a file: no folder can be made.
  Write(place.folder, "a file in the folder's place");
  // Creating the folder fails, the add reports false and the file standing in the folder's place
  // is untouched.
  EXPECT_FALSE(Add(Game(1)));
  EXPECT_EQ(Read(place.folder), "a file in the folder's place");

  // The file cannot be created where its name points.
  fs::remove(place.folder);
  HistoryPlace nowhere = place;
  // The base now points into a subfolder that does not exist, so the history file itself cannot be
  // created.
  nowhere.base = "missing/Mervolina3";
  EXPECT_FALSE(AddHistory(nowhere, std::vector<HistoryEntry>{Game(1)}, kStamp));
  EXPECT_TRUE(Names().empty());
}

TEST_F(HistoryFiles, AnEmptyBatchChangesNothing) {
  std::string damaged = SealHistoryFile(EntryLines(2));
  damaged[10] = 'x';
  Write(Path(4), damaged);
  // An empty span returns true, and the damaged file 4 is not moved aside.
  EXPECT_TRUE(AddHistory(place, std::span<const HistoryEntry>(), kStamp));
  EXPECT_EQ(Names(), std::vector<std::string>{"Mervolina3_I0004.hst"});
}

TEST_F(HistoryFiles, CheckingMissingAndListingValidFiles) {
  // A missing file is invalid, with no entries and an empty date.
  const HistoryFileCheck missing = CheckHistoryFile(place, 1);
  EXPECT_FALSE(missing.valid);
  EXPECT_EQ(missing.entries, 0);
  EXPECT_EQ(missing.date, "");
  EXPECT_TRUE(ValidHistoryFiles(place).empty()) << "no folder";

  // Written out of order; ValidHistoryFiles still returns ascending numbers and skips the damaged
  // file 2.
  WriteEntries(10, 1);
  WriteEntries(3, 7);
  Write(Path(2), "damaged");
  WriteEntries(1, 2);
  const HistoryFileCheck damaged = CheckHistoryFile(place, 2);
  EXPECT_FALSE(damaged.valid);
  EXPECT_FALSE(damaged.date.empty()) << "a damaged file still has its date";
  const std::vector<ValidHistoryFile> files = ValidHistoryFiles(place);
  ASSERT_EQ(files.size(), 3u);
  const int numbers[] = {1, 3, 10};
  const int entries[] = {2, 7, 1};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(files[i].number, numbers[i]);
    EXPECT_EQ(files[i].entries, entries[i]);
    EXPECT_EQ(files[i].date, CheckHistoryFile(place, numbers[i]).date);
  }
}

// ---- Damaged files of every shape --------------------------------------------------

std::string Mutated(std::string bytes, std::mt19937& random) {
  // Draws from 0..n-1; n == 0 returns 0, because 0..n-1 would wrap around for an unsigned n.
  const auto below = [&random](std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  // One to three mutations, each of one of seven kinds.
  const int mutations = 1 + static_cast<int>(below(3));
  for (int i = 0; i < mutations; ++i) {
    switch (below(7)) {
      case 0:  // truncated
        // below(size + 1) may pick the full size and leave the bytes unchanged.
        bytes.resize(below(bytes.size() + 1));
        break;
      case 1:  // a bit flipped
        if (!bytes.empty()) bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
        break;
      case 2:  // a line lengthened
        // Inserts one byte of any value, CR and LF included.
        bytes.insert(below(bytes.size() + 1), 1, static_cast<char>(below(256)));
        break;
      case 3:  // a digit or anything else replaced by a letter
        if (!bytes.empty()) bytes[below(bytes.size())] = static_cast<char>('A' + below(26));
        break;
      case 4: {  // a CR or an LF missing
        std::vector<std::size_t> breaks;
        for (std::size_t at = 0; at < bytes.size(); ++at) {
          if (bytes[at] == '\r' || bytes[at] == '\n') breaks.push_back(at);
        }
        if (!breaks.empty()) bytes.erase(breaks[below(breaks.size())], 1);
        break;
      }
      case 5:  // something appended
        bytes += below(2) ? "\r\n" : "0000000000";
        break;
      default: {  // a line taken out
        // Erases from a random offset through the next LF, or to the end when none follows; the
        // cut may start mid-line and so join two lines.
        const std::size_t from = below(bytes.size() + 1);
        const std::size_t end = bytes.find('\n', from);
        bytes.erase(from, end == std::string::npos ? std::string::npos : end + 1 - from);
        break;
      }
    }
  }
  return bytes;
}

TEST(HistoryFuzz, EveryMutationGetsAClearVerdict) {
  // A fixed seed makes the 20000 inputs the same on every run.
  std::mt19937 random(20250704);
  const std::string good = SealHistoryFile(EntryLines(6));
  int valid = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string bytes = Mutated(good, random);
    const HistoryContents contents = ParseHistoryFile(bytes);
    if (!contents.valid()) {
      EXPECT_TRUE(contents.entries.empty());
      continue;
    }
    // A file judged sound is exactly what the program would write.
    ++valid;
    std::string entries;
    for (const std::string_view line : contents.entries) entries.append(line).append(kCrLf);
    // Re-sealing the returned entries must reproduce the input, so acceptance means canonical
    // form: no altered sum, padding or totals passes as valid.
    ASSERT_EQ(SealHistoryFile(entries), bytes) << i;
  }
  // Fewer than 2000 of 20000, under 10%; some inputs stay valid, for example a truncation that
  // picks the full size.
  EXPECT_LT(valid, 2000) << "most mutations damage the file";
}

TEST_F(HistoryFiles, AddingAfterAnyMutationKeepsEveryByte) {
  std::mt19937 random(7042025);
  const std::string good = SealHistoryFile(EntryLines(4));
  for (int i = 0; i < 150; ++i) {
    SCOPED_TRACE(i);
    // A separate folder per round (h0, h1, ...) keeps files from earlier rounds out of the way.
    place.folder = (root / "h").string() + std::to_string(i);
    const std::string bytes = Mutated(good, random);
    Write(Path(1), bytes);
    const HistoryContents contents = ParseHistoryFile(bytes);
    // CheckHistoryFile and ParseHistoryFile must agree on every mutation.
    EXPECT_EQ(CheckHistoryFile(place, 1).valid, contents.valid());

    ASSERT_TRUE(Add(Game(99)));
    const std::string added = ComposeHistoryLine(Game(99), kStamp) + "\r\n";
    if (contents.valid()) {
      // A valid file keeps its first entries × 116 bytes and gains the new line under a fresh
      // trailer and totals.
      EXPECT_EQ(Read(Path(1)), SealHistoryFile(bytes.substr(0, contents.entries.size() * 116) + added));
      EXPECT_EQ(Names().size(), 1u);
    } else {
      // Otherwise every mutated byte goes to the .bad copy and the entry starts file 2.
      EXPECT_EQ(Read(Path(1) + ".bad"), bytes);
      EXPECT_EQ(Read(Path(2)), SealHistoryFile(added));
      EXPECT_EQ(Names().size(), 2u);
    }
  }
}

}  // namespace
}  // namespace mt

namespace mt {
namespace {

// A checking tool says where a file is wrong: the line and column of the
// first byte that breaks it.
TEST(HistoryFaultPlace, NamesTheLineAndColumn) {
  const HistoryEntry entry{"Mr.X", 3, 5, 1.5, HistoryKind::Local};
  const HistoryStamp stamp{12, 30, "01/02/25"};
  const std::string line = ComposeHistoryLine(entry, stamp) + "\r\n";
  const std::string file = SealHistoryFile(line + line);
  constexpr std::size_t kStored = 116;  // a line with its CR LF
  struct Case {
    std::size_t offset;
    HistoryFault fault;
    int line, column;
  };
  const Case cases[] = {
      {kStored + 104, HistoryFault::EntrySum, 2, 105},
      {100, HistoryFault::EntrySum, 1, 101},
      {2 * kStored + 4, HistoryFault::Trailer, 3, 5},
      {3 * kStored + 6, HistoryFault::TotalsDiffer, 4, 7},
  };
  ASSERT_TRUE(ParseHistoryFile(file).valid());
  EXPECT_EQ(ParseHistoryFile(file).faultLine, 0);
  for (const Case& c : cases) {
    std::string damaged = file;
    damaged[c.offset] = damaged[c.offset] == '7' ? '8' : '7';
    const HistoryContents contents = ParseHistoryFile(damaged);
    EXPECT_EQ(contents.fault, c.fault) << c.offset;
    EXPECT_EQ(contents.faultLine, c.line) << c.offset;
    EXPECT_EQ(contents.faultColumn, c.column) << c.offset;
  }
  // A changed name no longer matches its sum: the first sum digit that
  // disagrees is named.
  std::string renamed = file;
  renamed[kStored + 19] = 'Q';
  const HistoryContents contents = ParseHistoryFile(renamed);
  EXPECT_EQ(contents.faultLine, 2);
  EXPECT_GE(contents.faultColumn, 100);
  EXPECT_LE(contents.faultColumn, 114);
}

}  // namespace
}  // namespace mt
