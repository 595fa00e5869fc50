/*
 * Tests the club player list in two layers. The byte layer covers composing, parsing, sealing,
 * removing and storing members in memory, plus located faults. The file layer runs the same
 * operations on real files in a temporary folder. Fixtures build sealed sample lists from member
 * lines and top-ten entries, so each expected file can be recomposed and compared byte for byte.
 * Inotify counts and a file size limit confirm that each file operation reads and replaces the
 * file at most once. Failed writes must leave the old bytes in place. A seeded random round of
 * damaged files checks that every verdict, refusal and seal agrees with `ParsePlayerList`.
 */
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "records/check_sums.h"
#include "records/player_list.h"
#include "util/durable_file.h"

namespace mt {
namespace {

namespace fs = std::filesystem;

// One password code shared by all sample members, so lines built separately for the same player
// compare equal.
const std::string kCode = PasswordCode("abcde");

std::string Member(const std::string& name, double rating, std::int64_t deals, std::int64_t score) {
  return ComposeMemberLine(name, rating, deals, score, kCode);
}

std::string Entry(const std::string& name, int score) {
  std::string entry = name;
  entry.resize(20, ' ');
  const std::string digits = std::to_string(score);
  // A 26-byte top-ten line: the name padded with blanks to 20 columns and the score right-aligned
  // in the last six, e.g. Entry("Top01", 100) gives "Top01", fifteen blanks, then "   100". Scores
  // longer than six digits are not handled.
  return entry + std::string(6 - digits.size(), ' ') + digits;
}

// Place `k` (from 0) of the sample top ten: "Top01" 100 down to "Top10" 10.
std::string SampleTopTen(int k) {
  // The zero is added only for k below 9, so k = 8 gives "Top09" 20 and k = 9 gives "Top10" 10.
  // All names stay five characters wide.
  return Entry("Top" + std::string(k < 9 ? "0" : "") + std::to_string(k + 1), 100 - 10 * k);
}

// Members as given (the rest free), the sample top ten, sealed.
PlayerList Sample(const std::vector<std::string>& members, char language = '0') {
  PlayerList list;
  for (std::size_t k = 0; k < list.members.size(); ++k)
    list.members[k] = k < members.size() ? members[k] : EmptyMemberLine();
  for (int k = 0; k < kTopTenLines; ++k) list.topTen[static_cast<std::size_t>(k)] = SampleTopTen(k);
  // The signature line is kept as given; the fault cases below show that its first two columns are
  // checked.
  list.signature = "\xA7}list of the local club....";
  // Column 1 holds the language flag, which TableToRead reports as starting in Russian when it is
  // '1'. Columns 7-9 carry the label "lnx". The 18 zeros are placeholders that SealPlayerList
  // overwrites with the sums.
  list.check = std::string(1, language) + "MT-35lnx0" + std::string(18, '0');
  SealPlayerList(list);
  return list;
}

std::string Bytes(const PlayerList& list) { return ComposePlayerList(list); }

const std::vector<std::string> kFour = {Member("Anna", 3.5, 120, 40), Member("Boris", 1.25, 64, -12),
                                        Member("Vera", 0.5, 19, 7), Member("Gleb", -1, 33, 0)};

TEST(PlayerList, ComposedBytesParseBack) {
  const PlayerList list = Sample(kFour);
  const std::string bytes = Bytes(list);
  // Five member lines of 59 bytes, ten top-ten lines of 26 and two 28-byte lines (signature and
  // check), each followed by CR LF: 305 + 280 + 60 = 645 bytes.
  EXPECT_EQ(bytes.size(), 5u * 61 + 10u * 28 + 2u * 30);
  const ParsedPlayerList parsed = ParsePlayerList(bytes);
  // The fault is dereferenced only in the failure message, which gtest evaluates only when the
  // assertion fails.
  ASSERT_FALSE(parsed.fault.has_value()) << DescribeFault(*parsed.fault);
  EXPECT_EQ(parsed.list, list);
  // The last line may end the file without its CR LF.
  EXPECT_FALSE(ParsePlayerList(bytes.substr(0, bytes.size() - 2)).fault.has_value());
}

TEST(PlayerList, SealingSumsLinesOneToSixteen) {
  PlayerList list = Sample(kFour);
  EXPECT_EQ(list.check.size(), kCheckLineLength);
  EXPECT_EQ(list.check.substr(0, 10), "0MT-35lnx0") << "columns 1-10 stay";
  std::string lines;
  for (const std::string& m : list.members) lines += m;
  for (const std::string& t : list.topTen) lines += t;
  lines += list.signature;
  ASSERT_EQ(lines.size(), 583u);
  const ThreeSums sums = SumBytes(lines);
  // Columns 11-28 hold three zero-padded six-digit sums over those 583 bytes: all bytes, the even
  // positions, and the positions divisible by three.
  EXPECT_EQ(list.check.substr(10), ZeroPadded(sums.all, 6) + ZeroPadded(sums.even, 6) + ZeroPadded(sums.third, 6));
  // Position 2 (even, not divisible by 3) of line 1 one higher: the first
  // and second sums grow by one, the third stays.
  const std::string before = list.check;
  ++list.members[0][1];
  SealPlayerList(list);
  EXPECT_EQ(std::stoi(list.check.substr(10, 6)), std::stoi(before.substr(10, 6)) + 1);
  EXPECT_EQ(std::stoi(list.check.substr(16, 6)), std::stoi(before.substr(16, 6)) + 1);
  EXPECT_EQ(list.check.substr(22, 6), before.substr(22, 6));
}

// Every wrong file says where: the line and the column.
TEST(PlayerList, FaultsNameLineAndColumn) {
  const std::string good = Bytes(Sample(kFour));
  const auto at = [&](int line, int column) {  // offset of a line's column in `good`
    std::size_t offset = 0;
    for (int l = 1; l < line; ++l) offset = good.find("\r\n", offset) + 2;
    return offset + static_cast<std::size_t>(column - 1);
  };
  const auto replaced = [&](int line, int column, std::string_view with) {
    std::string bytes = good;
    // Overwrites in place with as many bytes as given, so the file length stays 645 and only the
    // content changes.
    bytes.replace(at(line, column), with.size(), with);
    return bytes;
  };
  // Lines edited and their sums made right again, so only the field itself
  // is wrong.
  const auto sealedWith = [&](int line, int column, std::string_view with) {
    std::string bytes = replaced(line, column, with);
    std::string lines = bytes.substr(0, at(17, 1));
    std::erase(lines, '\r');
    std::erase(lines, '\n');
    const ThreeSums sums = SumBytes(lines);
    // Rewrites all 18 sum digits, so any later fault must come from the edited field and not from
    // the check.
    return bytes.replace(at(17, 11), 18,
                         ZeroPadded(sums.all, 6) + ZeroPadded(sums.even, 6) + ZeroPadded(sums.third, 6));
  };
  // The first sum plus one, zero padded to its six columns, so the fault is a wrong sum and not a
  // wrong length.
  const std::string firstSumPlusOne = ZeroPadded(std::stoi(good.substr(at(17, 11), 6)) + 1, 6);
  const std::string sixteen = good.substr(0, at(17, 1));
  std::string lineFeedsOnly = good;
  lineFeedsOnly.erase(at(4, 60), 1);
  const struct {
    const char* name;
    std::string bytes;
    int line, column;
  } cases[] = {
      {"a letter in the check line", replaced(17, 12, "a"), 17, 12},
      {"a letter at the end of the sums", replaced(17, 28, "x"), 17, 28},
      {"first sum off by one", replaced(17, 11, firstSumPlusOne), 17, 11},
      {"second sum", replaced(17, 17, "999999"), 17, 17},
      {"third sum", replaced(17, 23, "000000"), 17, 23},
      {"a name changed without sealing", replaced(2, 1, "b"), 17, 11},
      {"signature byte", sealedWith(16, 1, "C"), 16, 1},
      {"signature brace", sealedWith(16, 2, "{"), 16, 2},
      {"a letter in the deals", sealedWith(2, 35, "x"), 2, 35},
      {"a letter in the score", sealedWith(3, 43, "o"), 3, 43},
      {"a rating that is no number", sealedWith(1, 22, "-1-"), 1, 21},
      {"a password code", sealedWith(4, 49, "x"), 4, 48},
      {"column 38", sealedWith(1, 38, "1"), 1, 38},
      {"a letter in a top-ten score", sealedWith(8, 24, "x"), 8, 24},
      {"a blank top-ten score", sealedWith(15, 21, "      "), 15, 26},
      {"a left-aligned top-ten score", sealedWith(10, 21, "60    "), 10, 23},
      {"a short member line", good.substr(0, at(3, 59)) + good.substr(at(3, 60)), 3, 59},
      {"a long top-ten line", good.substr(0, at(7, 27)) + "7" + good.substr(at(7, 27)), 7, 27},
      {"a line feed without carriage return", lineFeedsOnly, 4, 60},
      {"a carriage return alone", good.substr(0, at(4, 61)) + good.substr(at(4, 62)), 4, 60},
      {"sixteen lines", sixteen, 17, 1},
      {"an eighteenth line", good + "\r\n", 18, 1},
      {"an empty file", "", 1, 1},
      {"the file ends inside line 9", good.substr(0, at(9, 10)), 9, 10},
      {"a line break in a name", replaced(6, 4, "\n"), 6, 4},
  };
  // Each case must give exactly the expected line and column plus a non-empty reason. Unsealed
  // edits are reported at the first sum (17, 11), because the check runs before the fields are
  // read.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ParsedPlayerList parsed = ParsePlayerList(c.bytes);
    ASSERT_TRUE(parsed.fault.has_value());
    EXPECT_EQ(parsed.fault->line, c.line) << DescribeFault(*parsed.fault);
    EXPECT_EQ(parsed.fault->column, c.column) << DescribeFault(*parsed.fault);
    EXPECT_FALSE(parsed.fault->what.empty());
  }
  // A fault is rendered as "line L, column C: " followed by its text.
  EXPECT_EQ(DescribeFault({17, 12, "the sums (columns 11-28) are not all digits"}),
            "line 17, column 12: the sums (columns 11-28) are not all digits");
}

TEST(PlayerList, ShapeAloneIgnoresTheContent) {
  const std::string good = Bytes(Sample(kFour));
  EXPECT_EQ(CheckPlayerListShape(good), std::nullopt);
  std::string badSums = good;
  badSums[good.size() - 3] = 'z';
  EXPECT_EQ(CheckPlayerListShape(badSums), std::nullopt);
  EXPECT_EQ(CheckPlayerListShape(good.substr(5)), (ListFault{1, 55, "line 1 is 54 bytes long, not 59"}));
}

TEST(PlayerList, RemovingMovesTheMembersBelowUp) {
  const struct {
    int slot;
    std::vector<int> left;  // indices into kFour, top to bottom
  } cases[] = {{1, {1, 2, 3}},    {2, {0, 2, 3}},    {4, {0, 1, 2}},    {5, {0, 1, 2, 3}},
               {6, {0, 1, 2, 3}}, {7, {0, 1, 2, 3}}, {8, {0, 1, 2, 3}}, {0, {0, 1, 2, 3}}};
  // Slots 1-4 close the gap by moving later members up. Slot 5 is already free in kFour, and slots
  // 0, 6, 7 and 8 name no member line, so those leave the list as it was.
  for (const auto& c : cases) {
    PlayerList list = Sample(kFour);
    RemovePlayer(list, c.slot);
    std::vector<std::string> expected;
    for (int i : c.left) expected.push_back(kFour[static_cast<std::size_t>(i)]);
    PlayerList want = Sample(expected);
    // The check line is copied from the expected list so that only members and top ten are
    // compared.
    list.check = want.check;  // the byte functions leave sealing to the caller
    EXPECT_EQ(list, want) << "slot " << c.slot;
  }
}

// One in-memory store: the member list before, the slot removed first, the line stored and whether
// a cycle ended, with the expected members, top ten and result.
struct StoreCase {
  const char* name;
  std::vector<std::string> members;
  int slot;  // the player's own line, taken out first (6: a new player)
  std::string line;
  bool cycleComplete;
  std::vector<std::string> membersAfter;
  std::vector<std::string> topTenAfter;  // empty: unchanged
  // Read from the cases as {top-ten place, score}, with place 0 when the score does not enter the
  // top ten. Both stay 0 when no cycle ended.
  StoreResult result;
};

// The sample top ten with `entry` inserted at `place` (counted from 1) and the last line dropped.
// For place 10 the old 10th leaves, and place 0 leaves the sample unchanged.
std::vector<std::string> TopTenWith(int place, const std::string& entry) {
  std::vector<std::string> topTen;
  for (int k = 0; k < kTopTenLines; ++k) topTen.push_back(SampleTopTen(k));
  if (place > 0) {
    topTen.insert(topTen.begin() + place - 1, entry);
    topTen.pop_back();
  }
  return topTen;
}

TEST(PlayerList, StoringAPlayer) {
  const std::string five[] = {Member("One", 5, 10, 1), Member("Two", 4, 10, 2), Member("Three", 3, 10, 3),
                              Member("Four", 2, 10, 4), Member("Five", 1, 10, 5)};
  const std::vector<std::string> all(std::begin(five), std::end(five));
  // The player's line, the members and the top ten after, the result.
  const StoreCase cases[] = {
      {"cycle with a score equal to the 10th: place 10, the old 10th leaves", kFour, 3,
       Member("Vera", 0.6, 40, 10), true, {kFour[0], kFour[1], Member("Vera", 0.6, 40, 0), kFour[3]},
       TopTenWith(10, Entry("Vera", 10)), {10, 10}},
      {"cycle with a lower score: top ten unchanged, the score still starts again", kFour, 3,
       Member("Vera", 0.6, 40, 9), true, {kFour[0], kFour[1], Member("Vera", 0.6, 40, 0), kFour[3]}, {}, {0, 9}},
      {"cycle with the best score", kFour, 1, Member("Anna", 3.6, 140, 250), true,
       {Member("Anna", 3.6, 140, 0), kFour[1], kFour[2], kFour[3]}, TopTenWith(1, Entry("Anna", 250)), {1, 250}},
      {"cycle with a score equal to the 3rd goes above it", kFour, 2, Member("Boris", 1.25, 80, 80), true,
       {kFour[0], Member("Boris", 1.25, 80, 0), kFour[2], kFour[3]}, TopTenWith(3, Entry("Boris", 80)), {3, 80}},
      {"cycle with a negative score", kFour, 4, Member("Gleb", -1, 40, -5), true,
       {kFour[0], kFour[1], kFour[2], Member("Gleb", -1, 40, 0)}, {}, {0, -5}},
      {"no cycle: the score keeps growing", kFour, 3, Member("Vera", 0.6, 39, 500), false,
       {kFour[0], kFour[1], Member("Vera", 0.6, 39, 500), kFour[3]}, {}, {0, 0}},
      {"a new player among five members: line 5 leaves", all, 6, Member("New", 2.5, 3, 9), false,
       {five[0], five[1], five[2], Member("New", 2.5, 3, 9), five[3]}, {}, {0, 0}},
      {"a new player who ends up on line 5 still costs the member of line 5 his place", all, 6,
       Member("New", 0.5, 3, 9), false, {five[0], five[1], five[2], five[3], Member("New", 0.5, 3, 9)}, {}, {0, 0}},
      {"equal ratings place the newcomer above", kFour, 6, Member("New", 1.25, 8, 1), false,
       {kFour[0], Member("New", 1.25, 8, 1), kFour[1], kFour[2], kFour[3]}, {}, {0, 0}},
      {"a member moves up with his rating", kFour, 4, Member("Gleb", 2, 60, 11), false,
       {kFour[0], Member("Gleb", 2, 60, 11), kFour[1], kFour[2]}, {}, {0, 0}},
      {"a member moves down with his rating", kFour, 1, Member("Anna", 0.75, 130, 11), false,
       {kFour[1], Member("Anna", 0.75, 130, 11), kFour[2], kFour[3]}, {}, {0, 0}},
      {"the first player of an empty club", {}, 6, Member("First", -3, 1, -3), false,
       {Member("First", -3, 1, -3)}, {}, {0, 0}},
  };
  // Removing before storing mirrors a finished game: the player's old line goes, then his new line
  // is placed by rating. After a completed cycle the stored line has its score reset to 0, as the
  // expected member lines show. Slot 6 removes nothing.
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerList list = Sample(c.members);
    RemovePlayer(list, c.slot);
    const std::optional<StoreResult> result = StorePlayer(list, c.line, c.cycleComplete);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, c.result);
    PlayerList want = Sample(c.membersAfter);
    // Only the expected top-ten lines are overwritten; members come from Sample.
    if (!c.topTenAfter.empty()) std::copy(c.topTenAfter.begin(), c.topTenAfter.end(), want.topTen.begin());
    // The sums are not compared; StorePlayer is not expected to reseal.
    list.check = want.check;
    EXPECT_EQ(list.members, want.members);
    EXPECT_EQ(list.topTen, want.topTen);
  }
}

// Refused lines: a letter at column 41, a free line, a line one byte short, and a line with a CR
// LF inside its name. Each leaves the list unchanged.
TEST(PlayerList, StoringRefusesALineThatWouldSpoilTheFile) {
  std::string broken = Member("Anna", 1, 1, 1);
  // Index 40 is column 41, which lies inside a numeric field.
  broken[40] = 'x';
  for (const std::string& line :
       {broken, EmptyMemberLine(), Member("Anna", 1, 1, 1).substr(1), "Ann\r\n" + Member("Anna", 1, 1, 1).substr(5)}) {
    PlayerList list = Sample(kFour);
    const PlayerList before = list;
    EXPECT_EQ(StorePlayer(list, line, true), std::nullopt) << line;
    EXPECT_EQ(list, before);
  }
}

// The rating is printed with a decimal comma and six places. Free lines show "(free)", and the
// label and language come from the check line.
TEST(PlayerList, TableToRead) {
  PlayerList list = Sample({Member("Anna", 3.5, 120, 40)}, '1');
  const std::string table = PlayerListTable(list);
  EXPECT_EQ(table,
            "Members, best rating first:\n"
            "  1  Anna                  rating   3,500000  deals     120  score     40\n"
            "  2  (free)\n  3  (free)\n  4  (free)\n  5  (free)\n"
            "Top ten, best score first:\n"
            "   1  Top01                    100\n   2  Top02                     90\n"
            "   3  Top03                     80\n   4  Top04                     70\n"
            "   5  Top05                     60\n   6  Top06                     50\n"
            "   7  Top07                     40\n   8  Top08                     30\n"
            "   9  Top09                     20\n  10  Top10                     10\n"
            "Distribution label \"lnx\"; starts in Russian: yes\n");
}

// --- Files ---

class PlayerListFiles : public ::testing::Test {
 protected:
  PlayerListFiles() {
    std::string pattern = (fs::temp_directory_path() / "playerlist.XXXXXX").string();
    // mkdtemp fills in the X's in place, so `pattern` must stay writable and sized; it returns a
    // new, unique folder.
    folder = ::mkdtemp(pattern.data());
    path = (folder / "Mervolina3.clb").string();
  }
  // Removes the folder with everything a test left in it, including files a failed write might
  // have left behind.
  ~PlayerListFiles() override { fs::remove_all(folder); }
  void Write(const std::string& bytes) const { ASSERT_TRUE(ReplaceFile(path, bytes)); }
  // Reads at most 1 MiB. An unreadable file yields a marker text, so a comparison fails instead of
  // throwing.
  std::string Read() const { return ReadWholeFile(path, 1 << 20).value_or("(unreadable)"); }
  fs::path folder;
  std::string path;
};

// Counts what happens to one file of a folder: how often it is opened and
// how often a new file takes its place.
class FileEvents {
 public:
  // Watches the folder rather than the file: a file replaced by renaming arrives as IN_MOVED_TO
  // under its name, and a watch on the old inode would miss it.
  FileEvents(const fs::path& folder, std::string name) : name_(std::move(name)) {
    // Non-blocking, so Take stops reading once no events are queued.
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_MOVED_TO);
  }
  ~FileEvents() { ::close(fd_); }
  // Events since the last call: {opened, replaced}.
  std::pair<int, int> Take() {
    std::pair<int, int> counts;
    alignas(inotify_event) char buffer[8192];
    // Reads until read returns 0 or -1 (EAGAIN when the queue is empty), so all events since the
    // last call are drained.
    for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* at = buffer; at < buffer + got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        // Events with len 0 concern the watched folder itself. Events on other names, such as a
        // temporary file written before a rename, are not counted.
        if (event->len > 0 && name_ == event->name) {
          if (event->mask & IN_OPEN) ++counts.first;
          if (event->mask & IN_MOVED_TO) ++counts.second;
        }
        // Each record is a fixed header followed by `len` bytes of padded name, so the next record
        // starts right after it.
        at += sizeof(inotify_event) + event->len;
      }
    }
    return counts;
  }

 private:
  int fd_;
  std::string name_;
};

// Writes fail past `bytes` bytes per file while it lives, even for root.
class FileSizeLimit {
 public:
  // Lowers only the soft limit, leaving the hard one. Unlike file permissions, the limit also
  // binds root.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Without this, exceeding the limit raises SIGXFSZ, which ends the process by default;
    // ignored, the write fails with EFBIG instead.
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the limit and then the previous handler, so later tests write normally again.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = nullptr;
};

// Checks the verdict for a missing file, correct files in both languages and two incorrect ones.
// The label is expected only for a correct file, and none of these files is expected to count as
// write-protected.
TEST_F(PlayerListFiles, Verdicts) {
  const std::string good = Bytes(Sample(kFour));
  std::string letter = good;
  letter[good.size() - 10] = 'A';
  const struct {
    const char* name;
    std::optional<std::string> bytes;  // nothing: no file
    ListState state;
    int faultLine;
    bool russian;
  } cases[] = {
      {"missing", std::nullopt, ListState::Missing, 0, false},
      {"correct", good, ListState::Correct, 0, false},
      {"correct, starting in Russian", Bytes(Sample(kFour, '1')), ListState::Correct, 0, true},
      {"a letter among the sums", letter, ListState::Incorrect, 17, false},
      {"malformed", good.substr(0, good.size() - 30), ListState::Incorrect, 17, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from no file; cases with bytes then write theirs.
    fs::remove(path);
    if (c.bytes) Write(*c.bytes);
    const ListVerdict verdict = VerifyPlayerList(path);
    EXPECT_EQ(verdict.state, c.state);
    EXPECT_EQ(verdict.fault.line, c.faultLine);
    EXPECT_EQ(verdict.russianStart, c.russian);
    EXPECT_EQ(verdict.label, c.state == ListState::Correct ? "lnx" : "");
    EXPECT_FALSE(verdict.writeProtected);
  }
  // A folder at the path is reported as incorrect with a reason, not as missing.
  const ListVerdict folderVerdict = VerifyPlayerList(folder.string());
  EXPECT_EQ(folderVerdict.state, ListState::Incorrect) << "a folder is no player list";
  EXPECT_FALSE(folderVerdict.fault.what.empty());
}

// The network file is held to the same shape as the local one.
TEST_F(PlayerListFiles, TheNetworkFileHasItsShapeChecked) {
  const std::string net = (folder / "Mervolina3.net").string();
  PlayerList list = Sample(kFour);
  // Line 6 one byte short and the sums made to match the short lines.
  list.topTen[0].pop_back();
  std::string joined;
  for (const std::string& m : list.members) joined += m;
  for (const std::string& t : list.topTen) joined += t;
  joined += list.signature;
  // The joined text is only 582 bytes here, so substr takes all of it; the sums then match the
  // shortened lines.
  const ThreeSums sums = SumBytes(joined.substr(0, 583));
  list.check =
      list.check.substr(0, 10) + ZeroPadded(sums.all, 6) + ZeroPadded(sums.even, 6) + ZeroPadded(sums.third, 6);
  ASSERT_TRUE(ReplaceFile(net, ComposePlayerList(list)));
  const ListVerdict verdict = VerifyPlayerList(net);
  EXPECT_EQ(verdict.state, ListState::Incorrect);
  EXPECT_EQ(verdict.fault.line, 6);
  EXPECT_EQ(verdict.fault.column, 26);
}

// With all write bits cleared (0444), the verdict reports write protection; restoring 0644 clears
// it.
TEST_F(PlayerListFiles, AFileNobodyMayWriteIsWriteProtected) {
  Write(Bytes(Sample(kFour)));
  ::chmod(path.c_str(), 0444);
  EXPECT_TRUE(VerifyPlayerList(path).writeProtected);
  ::chmod(path.c_str(), 0644);
  EXPECT_FALSE(VerifyPlayerList(path).writeProtected);
}

// Slots 1-5 come from member lines (slot 5 from a free one), slot 6 is a new player, slots 7 and 8
// come from the outside record, and 0 and 9 give nothing.
TEST_F(PlayerListFiles, LoadingAPlayer) {
  Write(Bytes(Sample(kFour)));
  const OutsideRecord account{"Club", 41, -7, 1.25};
  const struct {
    int slot;
    std::optional<LoadedPlayer> player;
  } cases[] = {
      {2, PlayerFromMemberLine(kFour[1])},
      {5, PlayerFromMemberLine(EmptyMemberLine())},
      {6, NewPlayer()},
      {7, PlayerFromOutside(account)},
      {8, PlayerFromOutside(account)},
      {0, std::nullopt},
      {9, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadPlayer(path, c.slot, account), c.player) << "slot " << c.slot;
  // The score base is the member's stored score, here Boris's -12.
  EXPECT_EQ(LoadPlayer(path, 2, account)->scoreBase, -12);

  std::string error;
  EXPECT_EQ(LoadPlayer((folder / "none.clb").string(), 1, account, &error), std::nullopt);
  EXPECT_NE(error.find("cannot read"), std::string::npos);
  std::string bad = Read();
  bad[62] = 'x';
  Write(bad);
  EXPECT_EQ(LoadPlayer(path, 1, account, &error), std::nullopt);
  EXPECT_NE(error.find("line 17, column 11"), std::string::npos) << error;
  // Slot 6 succeeds even though the file is now incorrect.
  EXPECT_EQ(LoadPlayer(path, 6, account), NewPlayer()) << "a new player needs no file";
}

// Storing Vera's completed cycle with score 10 gives place 10. The file must parse cleanly and
// verify as correct afterwards.
TEST_F(PlayerListFiles, StoringWritesASealedFile) {
  Write(Bytes(Sample(kFour)));
  const FileStoreResult stored = StorePlayerInFile(path, 3, Member("Vera", 0.6, 40, 10), true, false);
  ASSERT_TRUE(stored.ok) << stored.error;
  EXPECT_EQ(stored.result, (StoreResult{10, 10}));
  const ParsedPlayerList after = ParsePlayerList(Read());
  ASSERT_FALSE(after.fault.has_value()) << DescribeFault(*after.fault);
  EXPECT_EQ(after.list.members[2], Member("Vera", 0.6, 40, 0));
  EXPECT_EQ(after.list.topTen[9], Entry("Vera", 10));
  EXPECT_EQ(VerifyPlayerList(path).state, ListState::Correct);
}

// Loading reads the file once; storing, even a completed cycle with its top
// ten, reads it once and writes it once.
TEST_F(PlayerListFiles, OneReadAndOneWritePerOperation) {
  Write(Bytes(Sample(kFour)));
  // Only events on the list's own name count, so the opening of any temporary file is ignored.
  FileEvents events(folder, "Mervolina3.clb");
  ASSERT_TRUE(LoadPlayer(path, 3, {}).has_value());
  EXPECT_EQ(events.Take(), std::make_pair(1, 0));
  ASSERT_TRUE(StorePlayerInFile(path, 3, Member("Vera", 0.6, 40, 95), true, false).ok);
  EXPECT_EQ(events.Take(), std::make_pair(1, 1));
  ASSERT_TRUE(StorePlayerInFile(path, 6, Member("New", 0.1, 2, 3), false, false).ok);
  EXPECT_EQ(events.Take(), std::make_pair(1, 1));
  ASSERT_TRUE(RemovePlayerFromFile(path, 2, false));
  EXPECT_EQ(events.Take(), std::make_pair(1, 1));
  ASSERT_TRUE(RemovePlayerFromFile(path, 7, false));
  // Slot 7 has no line to remove, so the file is neither opened nor replaced.
  EXPECT_EQ(events.Take(), std::make_pair(0, 0)) << "the club account has no line";
}

// A rewrite that fails is reported and leaves the old file whole.
TEST_F(PlayerListFiles, AFailedWriteIsReportedAndChangesNothing) {
  const std::string original = Bytes(Sample(kFour));
  Write(original);
  {
    // 100 bytes is below the 645 the list needs, so every rewrite fails while the limit lives.
    const FileSizeLimit limit(100);
    const FileStoreResult stored = StorePlayerInFile(path, 3, Member("Vera", 0.6, 40, 10), true, false);
    EXPECT_FALSE(stored.ok);
    EXPECT_FALSE(stored.error.empty());
    std::string error;
    EXPECT_FALSE(RemovePlayerFromFile(path, 1, false, &error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(Read(), original);
  // The folder holds only the list again: a failed rewrite removes its partial file.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary file is left";
}

// Taking the member out and putting his new line in is one change: when the
// new line cannot be stored, his old line is still there.
TEST_F(PlayerListFiles, AFailedStoreKeepsTheMember) {
  const std::string original = Bytes(Sample(kFour));
  std::string unreadable = Member("Boris", 1.3, 70, 5);
  // Index 32 is column 33, inside a numeric field of the line.
  unreadable[32] = 'x';
  const struct {
    const char* name;
    std::string line;
  } cases[] = {{"a line with a letter in the deals", unreadable},
               {"a free line", EmptyMemberLine()},
               {"a short line", Member("Boris", 1.3, 70, 5).substr(0, 58)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(original);
    // The member's old line survives each refusal, showing that the removal is not written on its
    // own.
    const FileStoreResult stored = StorePlayerInFile(path, 2, c.line, true, false);
    EXPECT_FALSE(stored.ok);
    EXPECT_FALSE(stored.error.empty());
    EXPECT_EQ(Read(), original);
  }
}

TEST_F(PlayerListFiles, AWriteProtectedFileIsLeftAloneButThePlaceIsFound) {
  const std::string original = Bytes(Sample(kFour));
  Write(original);
  // The last argument marks the file write-protected. The result still gives the top-ten place,
  // but neither call changes the file.
  const FileStoreResult stored = StorePlayerInFile(path, 1, Member("Anna", 3.6, 140, 250), true, true);
  EXPECT_TRUE(stored.ok);
  EXPECT_EQ(stored.result, (StoreResult{1, 250}));
  EXPECT_TRUE(RemovePlayerFromFile(path, 1, true));
  EXPECT_EQ(Read(), original);
}

TEST_F(PlayerListFiles, AbandoningAGame) {
  const struct {
    const char* name;
    int slot;
    std::vector<std::string> after;
  } cases[] = {
      {"member 2 of four: 3 and 4 move up, lines 4 and 5 are free", 2, {kFour[0], kFour[2], kFour[3]}},
      {"a new player changes nothing", 6, kFour},
      {"a club account game changes nothing", 7, kFour},
      {"a tournament game changes nothing", 8, kFour},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(Bytes(Sample(kFour)));
    ASSERT_TRUE(RemovePlayerFromFile(path, c.slot, false));
    // Each expected file is the sealed sample with the remaining members, so line order, free
    // lines and sums are all compared.
    EXPECT_EQ(Read(), Bytes(Sample(c.after)));
  }
}

// The name change keeps the member's deals, score and rating and stores him
// again where his rating puts him; a name another member has is refused,
// and so is anything that could not be written, with the file as it was.
TEST_F(PlayerListFiles, RenamingAMember) {
  const std::string newCode = PasswordCode("zz");
  Write(Bytes(Sample(kFour)));
  const RenameResult renamed = RenamePlayerInFile(path, 2, "Bogdan", newCode, false);
  ASSERT_EQ(renamed.slot, 2) << renamed.error;
  EXPECT_EQ(Read(), Bytes(Sample({kFour[0], ComposeMemberLine("Bogdan", 1.25, 64, -12, newCode), kFour[2], kFour[3]})));

  const std::string before = Read();
  const struct {
    const char* name;
    int slot;
    std::string newName;
  } refused[] = {
      {"another member's name", 3, "Anna"},
      {"another member's name with blanks after it", 3, "Anna   "},
      {"a free line", 5, "Dora"},
      {"no member at all", 6, "Dora"},
  };
  // Names are compared with trailing blanks ignored, so "Anna   " collides with Anna. Refusals
  // return slot 0 and leave the bytes unchanged.
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const RenameResult result = RenamePlayerInFile(path, c.slot, c.newName, newCode, false);
    EXPECT_EQ(result.slot, 0);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(Read(), before);
  }
  // Vera keeps her own name, which is not counted as a clash, and only her password code changes.
  EXPECT_EQ(RenamePlayerInFile(path, 3, "Vera", PasswordCode("new"), false).slot, 3) << "a new password alone";
  {
    FileSizeLimit limit(100);
    const std::string kept = Read();
    const RenameResult failed = RenamePlayerInFile(path, 1, "Anja", newCode, false);
    EXPECT_EQ(failed.slot, 0);
    EXPECT_FALSE(failed.error.empty());
    EXPECT_EQ(Read(), kept) << "a failed write loses nothing";
  }
}

TEST_F(PlayerListFiles, IncorrectFilesAreRefusedAndKept) {
  std::string bad = Bytes(Sample(kFour));
  bad[70] = '9';
  Write(bad);
  std::string error;
  EXPECT_FALSE(RemovePlayerFromFile(path, 1, false, &error));
  EXPECT_NE(error.find("is incorrect: line 17, column 11"), std::string::npos) << error;
  const FileStoreResult stored = StorePlayerInFile(path, 1, Member("Anna", 3.6, 140, 250), true, false);
  EXPECT_FALSE(stored.ok);
  EXPECT_EQ(Read(), bad);
}

TEST_F(PlayerListFiles, SealingAfterADeliberateEdit) {
  std::string edited = Bytes(Sample(kFour));
  edited.replace(0, 4, "Anya");
  Write(edited);
  ASSERT_EQ(VerifyPlayerList(path).state, ListState::Incorrect);
  std::string error;
  // Sealing recomputes the sums of an edited file whose fields still parse, keeping the edit.
  ASSERT_TRUE(SealPlayerListFile(path, &error)) << error;
  EXPECT_EQ(VerifyPlayerList(path).state, ListState::Correct);
  EXPECT_EQ(Read().substr(0, 4), "Anya");

  std::string wrong = Read();
  wrong.replace(61 + 34, 1, "?");  // line 2, column 35: the deals
  Write(wrong);
  EXPECT_FALSE(SealPlayerListFile(path, &error));
  EXPECT_NE(error.find("line 2, column 35"), std::string::npos) << error;
  EXPECT_EQ(Read(), wrong);
  EXPECT_FALSE(SealPlayerListFile((folder / "none").string(), &error));
}

// Thousands of damaged files: every one gets a clear verdict, no operation
// crashes, and a file an operation refuses keeps its bytes.
TEST_F(PlayerListFiles, DamagedFilesGetAVerdictAndAreNeverSpoilt) {
  const std::string good = Bytes(Sample(kFour));
  // A fixed seed makes every run see the same damaged files.
  std::mt19937 random(20240611);
  const auto below = [&](std::size_t n) {
    // Guards n = 0: the range 0 to n - 1 would wrap to the largest size_t.
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const auto byte = [&] { return static_cast<char>(below(256)); };
  const auto numericColumn = [&](std::string& bytes) {
    // A byte of a number replaced; the sums are made right again where the
    // file can still be sealed, so that the field check has to find it.
    const std::size_t line = below(15) + 1;
    const std::size_t offset = line <= 5 ? (line - 1) * 61 + 30 + below(29) : 5 * 61 + (line - 6) * 28 + 20 + below(6);
    bytes[offset] = "x- .,#"[below(6)];
    // Resealed only when the damaged bytes can still be sealed, so the sums do not hide the bad
    // field.
    const SealedBytes sealed = SealPlayerListBytes(bytes);
    if (!sealed.fault) bytes = sealed.bytes;
  };
  int refused = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string bytes = good;
    const int mutations = 1 + static_cast<int>(below(3));
    // Stops early if a cut left nothing, since the other cases index into the bytes.
    for (int m = 0; m < mutations && !bytes.empty(); ++m) {
      switch (below(9)) {
        case 0:
          bytes.resize(below(bytes.size()));
          break;
        case 1:
          bytes[below(bytes.size())] = byte();
          break;
        case 2:
          bytes.insert(below(bytes.size() + 1), 1, byte());
          break;
        case 3:
          bytes.erase(below(bytes.size()), 1);
          break;
        case 4:
          // Only a full-length file is damaged here, since the offsets assume the sample layout.
          if (bytes.size() == good.size()) numericColumn(bytes);
          break;
        case 5: {  // CR LF damage
          const std::size_t at = bytes.find("\r\n", below(bytes.size()));
          if (at != std::string::npos) bytes.erase(at + below(2), 1);
          break;
        }
        case 6: {  // a line lengthened before its end
          const std::size_t at = bytes.find("\r\n", below(bytes.size()));
          if (at != std::string::npos) bytes.insert(at, std::string(1 + below(3), 'a'));
          break;
        }
        case 7:
          // Appends a prefix of the file to itself, giving extra lines or a broken last line.
          bytes += bytes.substr(0, below(bytes.size()));
          break;
        case 8:
          // Replaces one byte with zero to three bare LFs, which deletes it or splits a line.
          bytes.replace(below(bytes.size()), 1, std::string(below(4), '\n'));
          break;
      }
    }
    const ParsedPlayerList parsed = ParsePlayerList(bytes);
    if (parsed.fault) {
      ++refused;
      ASSERT_GE(parsed.fault->line, 1);
      ASSERT_LE(parsed.fault->line, 18);
      ASSERT_GE(parsed.fault->column, 1);
      // A fault may point one column past the end, as when the file ends too early.
      ASSERT_LE(static_cast<std::size_t>(parsed.fault->column), bytes.size() + 1);
      ASSERT_FALSE(parsed.fault->what.empty());
      // Whenever the shape check reports a fault, parsing must report that same fault.
      if (const std::optional<ListFault> shape = CheckPlayerListShape(bytes)) {
        ASSERT_EQ(*shape, *parsed.fault);
      }
    } else {
      // A parsed list must compose to bytes that parse back to the same list.
      ASSERT_EQ(ParsePlayerList(ComposePlayerList(parsed.list)).list, parsed.list);
    }
    // The file operations on one in ten, as each correct file is written.
    if (round % 10 != 0) continue;
    Write(bytes);
    const ListVerdict verdict = VerifyPlayerList(path);
    // Every tenth round also runs the file operations; the verdict must agree with the parse.
    ASSERT_EQ(verdict.state, parsed.fault ? ListState::Incorrect : ListState::Correct);
    const bool stored =
        StorePlayerInFile(path, 1 + static_cast<int>(below(6)), Member("Zoya", 0.3, 21, 14), below(2) == 0, false).ok;
    // Storing succeeds exactly when the file parses. A correct file is rewritten here, which is
    // why it is only verified again afterwards.
    ASSERT_EQ(stored, !parsed.fault);
    if (parsed.fault) {
      ASSERT_FALSE(RemovePlayerFromFile(path, 2, false));
      ASSERT_FALSE(LoadPlayer(path, 1, {}).has_value());
      ASSERT_EQ(Read(), bytes);
      // Sealing either yields a correct file or refuses and leaves the bytes unchanged.
      if (SealPlayerListFile(path)) {
        ASSERT_EQ(VerifyPlayerList(path).state, ListState::Correct);
      } else {
        ASSERT_EQ(Read(), bytes);
      }
    } else {
      ASSERT_EQ(VerifyPlayerList(path).state, ListState::Correct);
    }
  }
  // Most of the 4000 rounds must end in a fault, which shows that the damage reaches the checks.
  EXPECT_GT(refused, 3000) << "the damage reaches the checks";
}

}  // namespace
}  // namespace mt
