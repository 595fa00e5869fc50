#include "records/player_list.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "records/check_sums.h"
#include "util/blanks.h"
#include "util/durable_file.h"

namespace mt {
namespace {

constexpr int kLines = 17;
constexpr int kSignatureLine = 16;
constexpr int kCheckLine = 17;
constexpr unsigned char kSignatureByte = 167;  // the game-kind letter 'C' plus 100
constexpr std::size_t kSumsColumn = 11;        // the sums fill columns 11–28 of the check line

std::size_t LengthOfLine(int line) {
  if (line <= kMemberLines) return kMemberLineLength;
  if (line <= kMemberLines + kTopTenLines) return kTopTenLineLength;
  return line == kSignatureLine ? kSignatureLength : kCheckLineLength;
}

// Line `line` (1–17) of a list, const or not.
template <typename List>
auto& LineOf(List& list, int line) {
  // The reference keeps the list's constness, so SplitLines writes through it while
  // ComposePlayerList only reads; any line above 16 gives the check line, so callers keep to 1–17.
  if (line <= kMemberLines) return list.members[static_cast<std::size_t>(line - 1)];
  if (line <= kMemberLines + kTopTenLines) return list.topTen[static_cast<std::size_t>(line - kMemberLines - 1)];
  return line == kSignatureLine ? list.signature : list.check;
}

std::string Numbered(int line) { return "line " + std::to_string(line); }

// Splits the bytes into the 17 lines, each checked for its CR LF and length.
std::optional<ListFault> SplitLines(std::string_view bytes, PlayerList& list) {
  std::size_t at = 0;
  for (int line = 1; line <= kLines; ++line) {
    if (at == bytes.size())
      return ListFault{line, 1, "the file ends after " + std::to_string(line - 1) + " lines; a player list has 17"};
    // The line runs to the first CR or LF, or to the end of the bytes when the last line has no
    // break.
    const std::size_t end = std::min(bytes.find_first_of("\r\n", at), bytes.size());
    const std::string_view text = bytes.substr(at, end - at);
    const int breakColumn = static_cast<int>(text.size() + 1);
    if (end < bytes.size()) {
      if (bytes[end] == '\n') return ListFault{line, breakColumn, "a line feed without the carriage return before it"};
      // A CR that is the very last byte, or that is followed by anything but LF, counts as a lone
      // carriage return.
      if (end + 1 == bytes.size() || bytes[end + 1] != '\n')
        return ListFault{line, breakColumn, "a carriage return without the line feed after it"};
    }
    const std::size_t length = LengthOfLine(line);
    // Length is checked before an early end, so a short last line reports its length. A line that
    // is too long is reported at its first extra byte, one that is too short just after its text:
    // a 60-byte member line gives column 60, a 50-byte one column 51.
    if (text.size() != length)
      return ListFault{
          line, static_cast<int>(std::min(text.size(), length) + 1),
          Numbered(line) + " is " + std::to_string(text.size()) + " bytes long, not " + std::to_string(length)};
    if (end == bytes.size() && line < kLines)
      return ListFault{line, breakColumn, "the file ends in " + Numbered(line) + "; a player list has 17 lines"};
    LineOf(list, line) = text;
    at = std::min(end + 2, bytes.size());
  }
  if (at < bytes.size()) return ListFault{kLines + 1, 1, "the file goes on after line 17"};
  return std::nullopt;
}

std::string SumsOf(const PlayerList& list) {
  std::string lines;
  for (const std::string& member : list.members) lines += member;
  for (const std::string& entry : list.topTen) lines += entry;
  lines += list.signature;
  const ThreeSums sums = SumBytes(lines);
  return ZeroPadded(sums.all, 6) + ZeroPadded(sums.even, 6) + ZeroPadded(sums.third, 6);
}

// Columns 21–26 of a 26-byte top-ten line, read as a signed, right-aligned number.
FieldNumber TopTenScore(std::string_view entry) { return ReadWholeField(entry.substr(20, 6), true); }

// Everything after the shape, from the top; the sums last when `withSums`.
std::optional<ListFault> CheckFields(const PlayerList& list, bool withSums) {
  for (int k = 0; k < kMemberLines; ++k) {
    if (const std::optional<FieldFault> fault = CheckMemberLine(list.members[static_cast<std::size_t>(k)]))
      return ListFault{k + 1, fault->column, fault->what};
  }
  for (int k = 0; k < kTopTenLines; ++k) {
    // The field's column counts from 1, so adding 20 gives the column in the line: an all-blank
    // score field is reported at column 26.
    if (const FieldNumber score = TopTenScore(list.topTen[static_cast<std::size_t>(k)]); score.wrongColumn != 0)
      return ListFault{kMemberLines + k + 1, 20 + score.wrongColumn,
                       "the top-ten score (columns 21-26) is not a right-aligned whole number"};
  }
  // The cast keeps the comparison with 167 right where char is signed.
  if (static_cast<unsigned char>(list.signature[0]) != kSignatureByte)
    return ListFault{kSignatureLine, 1, "the signature's first byte is not 167"};
  if (list.signature[1] != '}') return ListFault{kSignatureLine, 2, "the signature's second byte is not '}'"};
  // Sealing stops here, because it checks everything except the sums it is about to rewrite.
  if (!withSums) return std::nullopt;
  const std::string_view stored = std::string_view(list.check).substr(kSumsColumn - 1);
  const std::size_t notDigit = stored.find_first_not_of("0123456789");
  // A non-digit at offset 3 of the stored sums is reported at column 14.
  if (notDigit != std::string_view::npos)
    return ListFault{kCheckLine, static_cast<int>(kSumsColumn + notDigit),
                     "the sums (columns 11-28) are not all digits"};
  const std::string sums = SumsOf(list);
  const char* const names[] = {"first", "second", "third"};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string_view mine = stored.substr(6 * i, 6);
    const std::string_view right = std::string_view(sums).substr(6 * i, 6);
    // The groups are compared as text, and the first group that differs is reported at its start
    // column: 11, 17 or 23.
    if (mine != right)
      return ListFault{
          kCheckLine, static_cast<int>(kSumsColumn + 6 * i),
          std::string("the ") + names[i] + " sum is " + std::string(mine) + ", lines 1-16 give " + std::string(right)};
  }
  return std::nullopt;
}

ParsedPlayerList Parse(std::string_view bytes, bool withSums) {
  ParsedPlayerList parsed;
  parsed.fault = SplitLines(bytes, parsed.list);
  // Fields are read only after the shape passes, because CheckFields indexes the lines by the
  // lengths SplitLines has checked.
  if (!parsed.fault) parsed.fault = CheckFields(parsed.list, withSums);
  return parsed;
}

std::string Field(std::string_view line, std::size_t first, std::size_t width) {
  return std::string(line.substr(first - 1, width));
}


bool WriteList(const std::string& path, PlayerList& list, std::string* error) {
  // Sealing comes first, so the written sums match the new lines and the next ParsePlayerList
  // accepts the file.
  SealPlayerList(list);
  return ReplaceFile(path, ComposePlayerList(list), error);
}

bool IsMemberSlot(int slot) { return slot >= 1 && slot <= kMemberLines; }

// The file keeps its bytes when its mode allows nobody to write it (as a
// read-only attribute would), or when this process could not replace it:
// the new bytes take its place from a temporary file in its folder.
bool WriteProtected(const std::string& path) {
  struct stat info {};
  // A file whose mode stat cannot read is treated as protected, so it is never written.
  if (::stat(path.c_str(), &info) != 0 || (info.st_mode & 0222) == 0) return true;
  std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare file name has no parent folder, so the current folder is checked instead.
  if (folder.empty()) folder = ".";
  return ::access(path.c_str(), W_OK) != 0 || ::access(folder.c_str(), W_OK | X_OK) != 0;
}

}  // namespace

std::string DescribeFault(const ListFault& fault) {
  // A fault without a line, such as the unreadable file that VerifyPlayerList reports, gives only
  // its text.
  if (fault.line == 0) return fault.what;
  return Numbered(fault.line) + ", column " + std::to_string(fault.column) + ": " + fault.what;
}

std::optional<ListFault> CheckPlayerListShape(std::string_view bytes) {
  PlayerList list;
  return SplitLines(bytes, list);
}

ParsedPlayerList ParsePlayerList(std::string_view bytes) { return Parse(bytes, true); }

void SealPlayerList(PlayerList& list) {
  std::string check = list.check.substr(0, kSumsColumn - 1);
  check.resize(kSumsColumn - 1, ' ');
  list.check = check + SumsOf(list);
}

std::string ComposePlayerList(const PlayerList& list) {
  std::string bytes;
  for (int line = 1; line <= kLines; ++line) bytes += LineOf(list, line) + "\r\n";
  return bytes;
}

SealedBytes SealPlayerListBytes(std::string_view bytes) {
  // Parsed without the sums, so a file whose only fault is stale sums is resealed; any other fault
  // returns empty bytes.
  ParsedPlayerList parsed = Parse(bytes, false);
  if (parsed.fault) return {{}, parsed.fault};
  SealPlayerList(parsed.list);
  return {ComposePlayerList(parsed.list), std::nullopt};
}

std::string PlayerListTable(const PlayerList& list) {
  std::string table = "Members, best rating first:\n";
  for (int k = 0; k < kMemberLines; ++k) {
    const std::string& line = list.members[static_cast<std::size_t>(k)];
    table += "  " + std::to_string(k + 1) + "  ";
    if (IsEmptyMemberLine(line)) {
      table += "(free)\n";
      continue;
    }
    // The password code in columns 45–59 is left out of the table.
    table += Field(line, 1, 20) + "  rating " + Field(line, 21, 10) + "  deals " + Field(line, 31, 7) + "  score " +
             Field(line, 39, 6) + "\n";
  }
  table += "Top ten, best score first:\n";
  for (int k = 0; k < kTopTenLines; ++k) {
    const std::string& entry = list.topTen[static_cast<std::size_t>(k)];
    // Three blanks before places 1–9 and two before place 10 keep the names in one column.
    table +=
        (k < 9 ? "   " : "  ") + std::to_string(k + 1) + "  " + Field(entry, 1, 20) + "  " + Field(entry, 21, 6) + "\n";
  }
  table += "Distribution label \"" + Field(list.check, 7, 3) +
           "\"; starts in Russian: " + (list.check[0] == '1' ? "yes" : "no") + "\n";
  return table;
}

void RemovePlayer(PlayerList& list, int slot) {
  if (!IsMemberSlot(slot)) return;
  std::move(list.members.begin() + slot, list.members.end(), list.members.begin() + slot - 1);
  list.members.back() = EmptyMemberLine();
}

std::optional<StoreResult> StorePlayer(PlayerList& list, std::string_view line, bool cycleComplete) {
  if (CheckMemberLine(line) || IsEmptyMemberLine(line)) return std::nullopt;
  std::string entry(line);
  StoreResult result;
  if (cycleComplete) {
    // The score in columns 39–44 is read before it is reset.
    result.resultScore = ReadWholeField(entry.substr(38, 6), true).value;
    for (int k = 0; k < kTopTenLines; ++k) {
      auto place = list.topTen.begin() + k;
      // Places with a strictly higher score are passed, so an equal score goes above the older
      // entry; when all ten places are higher, the score is not entered and resultPlace stays 0.
      if (TopTenScore(*place).value > result.resultScore) continue;
      // Places from here to the ninth move down one and the tenth is overwritten; the new entry is
      // the name (20 bytes) plus the score (6 bytes).
      std::move_backward(place, list.topTen.end() - 1, list.topTen.end());
      *place = entry.substr(0, 20) + entry.substr(38, 6);
      result.resultPlace = k + 1;
      break;
    }
    // The reset comes after the top-ten entry has taken the old score.
    entry.replace(38, 6, "     0");
  }
  list.members.back() = EmptyMemberLine();
  const double rating = ReadRating(entry.substr(20, 10)).value_or(0.0);
  for (auto place = list.members.begin(); place != list.members.end(); ++place) {
    // The line takes the first place that is free or whose rating it reaches, so ties go above.
    // With members rated 3, 2, 2, 1, a newcomer rated 2 takes slot 2.
    if (!IsEmptyMemberLine(*place) && rating < ReadRating(place->substr(20, 10)).value_or(0.0)) continue;
    std::move_backward(place, list.members.end() - 1, list.members.end());
    *place = std::move(entry);
    break;
  }
  return result;
}

ListVerdict VerifyPlayerList(const std::string& path) {
  ListVerdict verdict;
  const std::optional<std::string> bytes = ReadWholeFile(path, kMostPlayerListBytes);
  // A file that cannot be read but still exists, for example one that is too large, is Incorrect
  // with a fault on no line; a file stat cannot find stays Missing.
  if (!bytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return verdict;
    verdict.state = ListState::Incorrect;
    verdict.fault.what =
        "the file cannot be read as a player list of at most " + std::to_string(kMostPlayerListBytes) + " bytes";
    return verdict;
  }
  const ParsedPlayerList parsed = ParsePlayerList(*bytes);
  if (parsed.fault) {
    verdict.state = ListState::Incorrect;
    verdict.fault = *parsed.fault;
    return verdict;
  }
  // Label, Russian start and write protection are filled only for a correct file.
  verdict.state = ListState::Correct;
  verdict.label = Field(parsed.list.check, 7, 3);
  verdict.russianStart = parsed.list.check[0] == '1';
  verdict.writeProtected = WriteProtected(path);
  return verdict;
}

std::optional<LoadedPlayer> LoadPlayer(const std::string& path, int slot, const OutsideRecord& outside,
                                       std::string* error) {
  // Slots 6–8 never touch the file, so they load even when the file is missing or incorrect.
  if (slot == kMemberLines + 1) return NewPlayer();
  if (slot == kMemberLines + 2 || slot == kMemberLines + 3) return PlayerFromOutside(outside);
  if (!IsMemberSlot(slot)) {
    if (error) *error = "no player slot " + std::to_string(slot);
    return std::nullopt;
  }
  const std::optional<PlayerList> list = ReadPlayerListFile(path, error);
  if (!list) return std::nullopt;
  return PlayerFromMemberLine(list->members[static_cast<std::size_t>(slot - 1)]);
}

bool RemovePlayerFromFile(const std::string& path, int slot, bool writeProtected, std::string* error) {
  // Having nothing to do counts as success: a slot without a line, or a protected file, returns
  // true without writing.
  if (!IsMemberSlot(slot) || writeProtected) return true;
  std::optional<PlayerList> list = ReadPlayerListFile(path, error);
  if (!list) return false;
  RemovePlayer(*list, slot);
  return WriteList(path, *list, error);
}

FileStoreResult StorePlayerInFile(const std::string& path, int slot, std::string_view line, bool cycleComplete,
                                  bool writeProtected) {
  FileStoreResult stored;
  // The line is checked before the file is read, so a bad line fails without reading or writing
  // anything.
  if (const std::optional<FieldFault> fault = CheckMemberLine(line)) {
    stored.error = "the player's line, column " + std::to_string(fault->column) + ": " + fault->what;
    return stored;
  }
  if (IsEmptyMemberLine(line)) {
    stored.error = "the player's line is a free line";
    return stored;
  }
  std::optional<PlayerList> list = ReadPlayerListFile(path, &stored.error);
  if (!list) return stored;
  RemovePlayer(*list, slot);
  // StorePlayer refuses only lines that the two checks above have already ruled out, so its result
  // is always present here.
  stored.result = *StorePlayer(*list, line, cycleComplete);
  // A protected file counts as stored, with the place found in memory.
  stored.ok = writeProtected || WriteList(path, *list, &stored.error);
  return stored;
}

std::optional<PlayerList> ReadPlayerListFile(const std::string& path, std::string* error) {
  const std::optional<std::string> bytes = ReadWholeFile(path, kMostPlayerListBytes);
  if (!bytes) {
    if (error) *error = "cannot read " + path;
    return std::nullopt;
  }
  ParsedPlayerList parsed = ParsePlayerList(*bytes);
  if (parsed.fault) {
    if (error) *error = path + " is incorrect: " + DescribeFault(*parsed.fault);
    return std::nullopt;
  }
  return std::move(parsed.list);
}

int MemberSlotOf(const PlayerList& list, std::string_view name) {
  // Trailing blanks of both names are ignored, and the first matching line that is not free wins.
  const std::string_view wanted = WithoutTrailingBlanks(name);
  for (int slot = 1; slot <= kMemberLines; ++slot) {
    const std::string& line = list.members[static_cast<std::size_t>(slot - 1)];
    if (!IsEmptyMemberLine(line) && WithoutTrailingBlanks(std::string_view(line).substr(0, 20)) == wanted)
      return slot;
  }
  return 0;
}

RenameResult RenamePlayerInFile(const std::string& path, int slot, std::string_view newName,
                                std::string_view newPasswordCode, bool writeProtected) {
  RenameResult renamed;
  if (slot < 1 || slot > kMemberLines) {
    renamed.error = "no member " + std::to_string(slot);
    return renamed;
  }
  std::optional<PlayerList> list = ReadPlayerListFile(path, &renamed.error);
  if (!list) return renamed;
  // This is a copy, because RemovePlayer below moves the line it would otherwise refer to.
  const std::string old = list->members[static_cast<std::size_t>(slot - 1)];
  if (IsEmptyMemberLine(old)) {
    renamed.error = "member " + std::to_string(slot) + " is a free line";
    return renamed;
  }
  const int holder = MemberSlotOf(*list, newName);
  // The member's own name is allowed, so the password code alone may change.
  if (holder != 0 && holder != slot) {
    renamed.error = "another member is called so";
    return renamed;
  }
  const LoadedPlayer player = PlayerFromMemberLine(old);
  const std::string line =
      ComposeMemberLine(newName, player.ratingBase, player.dealNumber, player.scoreBase, newPasswordCode);
  // A name longer than 20 bytes is cut, but a password code of the wrong form fails here, before
  // the file is touched.
  if (const std::optional<FieldFault> fault = CheckMemberLine(line)) {
    renamed.error = "the new line, column " + std::to_string(fault->column) + ": " + fault->what;
    return renamed;
  }
  RemovePlayer(*list, slot);
  StorePlayer(*list, line, false);
  if (!writeProtected && !WriteList(path, *list, &renamed.error)) return renamed;
  // The slot is looked up again by name, because storing puts the member above any equal rating: a
  // member at slot 3 rated like slot 2 comes back at slot 2.
  renamed.slot = MemberSlotOf(*list, newName);
  return renamed;
}

bool SealPlayerListFile(const std::string& path, std::string* error) {
  const std::optional<std::string> bytes = ReadWholeFile(path, kMostPlayerListBytes);
  if (!bytes) {
    if (error) *error = "cannot read " + path;
    return false;
  }
  // If there is any fault other than the sums, the file is left untouched.
  const SealedBytes sealed = SealPlayerListBytes(*bytes);
  if (sealed.fault) {
    if (error) *error = path + " cannot be sealed: " + DescribeFault(*sealed.fault);
    return false;
  }
  return ReplaceFile(path, sealed.bytes, error);
}

}  // namespace mt
