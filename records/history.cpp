#include "records/history.h"

#include <dirent.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "records/check_sums.h"
#include "records/standing.h"
#include "util/cp1251.h"
#include "util/durable_file.h"

namespace mt {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kStoredLineLength = kHistoryLineLength + kLineEnd.size();
constexpr std::size_t kSummedLength = 99;
constexpr std::size_t kTotalsLength = 30;
// Ten times a full file; a bound on what one check reads.
constexpr std::size_t kLargestHistoryFile = 1 << 20;
// The "C" locale's short date format, used when the environment names a
// locale that is not installed.
constexpr const char* kPlainDateFormat = "%m/%d/%y";

// ---- Fields ------------------------------------------------------------------

// Blanks on the left up to `width`, then the first `width` characters.
std::string FilledLeft(std::string_view text, std::size_t width) {
  std::string field(width > text.size() ? width - text.size() : 0, ' ');
  field += text;
  field.resize(width);
  return field;
}

// Blanks on the right up to `width`, then the first `width` characters.
std::string FilledRight(std::string_view text, std::size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

// A line break or another control byte from a name (a peer's seat name comes
// over the network) would break the file's lines apart.
std::string Printable(std::string_view text) {
  std::string printable(text);
  for (char& c : printable) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return printable;
}

// `value` right-aligned in `width` columns, clamped to the numbers that fit
// there (a minus sign takes a column).
std::string NumberField(std::int64_t value, int width) {
  std::int64_t highest = 9;
  for (int i = 1; i < width; ++i) highest = highest * 10 + 9;
  const std::int64_t lowest = -(highest / 10);
  return FilledLeft(std::to_string(std::clamp(value, lowest, highest)), static_cast<std::size_t>(width));
}

char KindLetter(HistoryKind kind) {
  switch (kind) {
    case HistoryKind::Local: return 'L';
    case HistoryKind::Account: return 'A';
    case HistoryKind::Tournament: return 'T';
    case HistoryKind::Network: return 'N';
  }
  return '#';  // a value outside the four kinds leaves the field empty
}

HistoryKind KindOfLetter(char letter) {
  switch (letter) {
    case 'N': return HistoryKind::Network;
    case 'A': return HistoryKind::Account;
    case 'T': return HistoryKind::Tournament;
    default: return HistoryKind::Local;
  }
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string Column(std::string_view line, std::size_t from, std::size_t width) {
  if (from >= line.size()) return {};
  return Cp1251ToUtf8(Trimmed(line.substr(from, width)));
}

// ---- Sums --------------------------------------------------------------------

void Add(ThreeSums& total, const ThreeSums& sums) {
  total.all += sums.all;
  total.even += sums.even;
  total.third += sums.third;
}

std::string SumText(const ThreeSums& sums) {
  return ZeroPadded(sums.all, 5) + ZeroPadded(sums.even, 5) + ZeroPadded(sums.third, 5);
}

// The sums of a line's first 99 characters equal the numbers in its checksum
// columns whenever that line is sound, so the totals line adds these.
ThreeSums LineSums(std::string_view line) { return SumBytes(line.substr(0, kSummedLength)); }

std::string TotalsLine(const ThreeSums& totals) {
  return ZeroPadded(totals.all, 10) + ZeroPadded(totals.even, 10) + ZeroPadded(totals.third, 10);
}

std::string TrailerLine() {
  // 167 is the game-kind letter 'C' plus 100.
  std::string line{'$', '\xA7', '}'};
  line.resize(kSummedLength, '#');
  return line + HistoryLineSum(line);
}

// The line that starts at `at`, which moves past its CR LF; nothing when no
// CR LF ends it or a lone CR or LF comes first.
std::optional<std::string_view> NextLine(std::string_view bytes, std::size_t& at) {
  const std::size_t feed = bytes.find('\n', at);
  if (feed == std::string_view::npos || feed == at || bytes[feed - 1] != '\r') return std::nullopt;
  const std::string_view line = bytes.substr(at, feed - 1 - at);
  if (line.find('\r') != std::string_view::npos) return std::nullopt;
  at = feed + 1;
  return line;
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ---- Files ---------------------------------------------------------------------

// The number of a history file's name ("Mervolina3_I0042.hst" gives 42), or 0.
int HistoryNumberOf(std::string_view fileName, std::string_view base) {
  const std::string_view suffix = ".hst";
  const std::size_t digitsAt = base.size() + 2;
  if (fileName.size() != digitsAt + 4 + suffix.size() || !fileName.starts_with(base) ||
      fileName.substr(base.size(), 2) != "_I" || !fileName.ends_with(suffix)) {
    return 0;
  }
  const std::string_view digits = fileName.substr(digitsAt, 4);
  if (!AllDigits(digits)) return 0;
  int number = 0;
  for (const char digit : digits) number = number * 10 + (digit - '0');
  return number;
}

// The numbers of the history files in the folder, from one reading of its
// names; nothing when the folder cannot be read.
std::optional<std::vector<int>> HistoryNumbers(const HistoryPlace& place) {
  DIR* folder = ::opendir(place.folder.c_str());
  if (!folder) return std::nullopt;
  std::vector<int> numbers;
  errno = 0;
  while (const dirent* item = ::readdir(folder)) {
    if (const int number = HistoryNumberOf(item->d_name, place.base); number > 0) numbers.push_back(number);
  }
  const bool complete = errno == 0;
  ::closedir(folder);
  if (!complete) return std::nullopt;
  return numbers;
}

bool EnsureFolder(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0755) == 0) return true;
  struct stat info {};
  return errno == EEXIST && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Renames a damaged file to the first free name of "<file>.bad",
// "<file>.2.bad", …, so that no earlier copy is overwritten.
bool MoveAside(const std::string& path) {
  for (int copy = 1;; ++copy) {
    std::string aside = path;
    if (copy > 1) aside.append(".").append(std::to_string(copy));
    aside.append(".bad");
    struct stat info {};
    if (::lstat(aside.c_str(), &info) == 0) continue;
    if (errno != ENOENT) return false;
    return std::rename(path.c_str(), aside.c_str()) == 0;
  }
}

bool WriteHistoryFile(const HistoryPlace& place, int number, std::string_view entryLines) {
  return ReplaceFile(HistoryFilePath(place, number), SealHistoryFile(entryLines));
}

}  // namespace

// ---- Dates ---------------------------------------------------------------------

std::string ShortDateFormat() {
  const locale_t user = ::newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0)) return kPlainDateFormat;
  std::string format = ::nl_langinfo_l(D_FMT, user);
  ::freelocale(user);
  return format;
}

std::string DateText(const std::tm& day, std::string_view format) {
  std::string ascii;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const bool outside = static_cast<unsigned char>(format[i]) >= 0x80;
    if (!outside) {
      ascii += format[i];
    } else if (i == 0 || static_cast<unsigned char>(format[i - 1]) < 0x80) {
      ascii += '.';
    }
  }
  // Names in the format come out the same whatever locale the program runs in.
  static const locale_t plain = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  char text[256];
  const std::size_t size = plain != static_cast<locale_t>(0)
                               ? ::strftime_l(text, sizeof text, ascii.c_str(), &day, plain)
                               : std::strftime(text, sizeof text, ascii.c_str(), &day);
  return std::string(text, size);
}

HistoryStamp LocalStamp(std::time_t moment) {
  std::tm local {};
  ::localtime_r(&moment, &local);
  return {local.tm_hour, local.tm_min, DateText(local, ShortDateFormat())};
}

// ---- Lines and files as bytes --------------------------------------------------

std::string HistoryLineSum(std::string_view text) { return SumText(SumBytes(text)); }

std::string ComposeHistoryLine(const HistoryEntry& entry, const HistoryStamp& stamp) {
  std::string line = ZeroPadded(stamp.hour, 2) + ":" + ZeroPadded(stamp.minute, 2);
  line += FilledLeft(Printable(stamp.date), 10);
  line += FilledRight(Printable(entry.name), 51);
  line += NumberField(entry.deals, 3);
  line += NumberField(entry.result, 10);
  line += ShortRatingText(10, entry.rating);
  line += KindLetter(entry.kind);
  line.resize(kSummedLength, '#');
  return line + HistoryLineSum(line);
}

std::string SealHistoryFile(std::string_view entryLines) {
  ThreeSums totals;
  for (std::size_t at = 0; at < entryLines.size();) {
    const std::size_t end = std::min(entryLines.find(kLineEnd, at), entryLines.size());
    Add(totals, LineSums(entryLines.substr(at, end - at)));
    at = end + kLineEnd.size();
  }
  const std::string trailer = TrailerLine();
  Add(totals, LineSums(trailer));
  std::string file(entryLines);
  file.reserve(entryLines.size() + 2 * kStoredLineLength);
  file.append(trailer).append(kLineEnd).append(TotalsLine(totals)).append(kLineEnd);
  return file;
}

HistoryContents ParseHistoryFile(std::string_view bytes) {
  HistoryContents contents;
  int lineNumber = 0;
  const auto fault = [&](HistoryFault why, int column) {
    contents.fault = why;
    contents.faultLine = lineNumber;
    contents.faultColumn = column;
    contents.entries.clear();
    return contents;
  };
  // The first column where `line` differs from `expected`, from 1.
  const auto firstDifference = [](std::string_view line, std::string_view expected) {
    std::size_t i = 0;
    while (i < line.size() && i < expected.size() && line[i] == expected[i]) ++i;
    return static_cast<int>(i) + 1;
  };
  ThreeSums totals;
  std::size_t at = 0;
  std::optional<std::string_view> line;
  for (;;) {
    ++lineNumber;
    if (at == bytes.size()) return fault(HistoryFault::NoTrailer, 1);
    line = NextLine(bytes, at);
    if (!line) return fault(HistoryFault::LineBreak, 1);
    if (line->starts_with('$')) break;
    if (line->size() != kHistoryLineLength)
      return fault(HistoryFault::EntryLength, static_cast<int>(std::min(line->size(), std::size_t{kHistoryLineLength})) + 1);
    const ThreeSums sums = LineSums(*line);
    if (line->substr(kSummedLength) != SumText(sums))
      return fault(HistoryFault::EntrySum, firstDifference(*line, std::string(line->substr(0, kSummedLength)) + SumText(sums)));
    Add(totals, sums);
    contents.entries.push_back(*line);
  }
  if (*line != TrailerLine()) return fault(HistoryFault::Trailer, firstDifference(*line, TrailerLine()));
  Add(totals, LineSums(*line));
  ++lineNumber;
  if (at == bytes.size()) return fault(HistoryFault::NoTotals, 1);
  line = NextLine(bytes, at);
  if (!line) return fault(HistoryFault::LineBreak, 1);
  if (line->size() != kTotalsLength || !AllDigits(*line))
    return fault(HistoryFault::TotalsShape, firstDifference(*line, TotalsLine(totals)));
  if (*line != TotalsLine(totals)) return fault(HistoryFault::TotalsDiffer, firstDifference(*line, TotalsLine(totals)));
  ++lineNumber;
  if (at != bytes.size()) return fault(HistoryFault::BytesAfterEnd, 1);
  return contents;
}

std::string_view DescribeHistoryFault(HistoryFault fault) {
  switch (fault) {
    case HistoryFault::None: return "none";
    case HistoryFault::LineBreak: return "a line without CR LF, or a lone CR or LF";
    case HistoryFault::EntryLength: return "an entry line that is not 114 characters";
    case HistoryFault::EntrySum: return "an entry's checksum does not match its first 99 characters";
    case HistoryFault::NoTrailer: return "the lines end before the trailer";
    case HistoryFault::Trailer: return "the trailer is not the one the program writes";
    case HistoryFault::NoTotals: return "nothing after the trailer";
    case HistoryFault::TotalsShape: return "the totals line is not 30 digits";
    case HistoryFault::TotalsDiffer: return "the totals are not the sums of the lines before them";
    case HistoryFault::BytesAfterEnd: return "bytes after the totals line";
  }
  return "unknown";
}

HistoryRow HistoryRowOf(std::string_view entryLine) {
  HistoryRow row;
  row.time = Column(entryLine, 0, 5);
  row.date = Column(entryLine, 5, 10);
  row.player = Column(entryLine, 15, 51);
  row.games = Column(entryLine, 66, 3);
  row.result = Column(entryLine, 69, 10);
  row.rating = Column(entryLine, 79, 10);
  row.kind = KindOfLetter(entryLine.size() > 89 ? entryLine[89] : 'L');
  return row;
}

std::string_view HistoryKindWord(HistoryKind kind) {
  switch (kind) {
    case HistoryKind::Local: return "Local";
    case HistoryKind::Network: return "Net";
    case HistoryKind::Account: return "Account";
    case HistoryKind::Tournament: return "Tourney";
  }
  return "Local";
}

// ---- The files -------------------------------------------------------------------

HistoryPlace HistoryPlaceIn(std::string_view programFolder, std::string_view playerListName) {
  std::string folder(programFolder);
  if (!folder.empty() && folder.back() != '/') folder += '/';
  folder += "History";
  // The name without its last four characters, the ".clb".
  const std::size_t kept = playerListName.size() >= 4 ? playerListName.size() - 4 : 0;
  return {folder, std::string(playerListName.substr(0, kept))};
}

std::string HistoryFilePath(const HistoryPlace& place, int number) {
  return place.folder + "/" + place.base + "_I" + ZeroPadded(number, 4) + ".hst";
}

HistoryFileCheck CheckHistoryFile(const std::string& path) {
  HistoryFileCheck check;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return check;
  check.date = LocalStamp(info.st_mtime).date;
  const std::optional<std::string> bytes = ReadWholeFile(path, kLargestHistoryFile);
  if (!bytes) return check;
  const HistoryContents contents = ParseHistoryFile(*bytes);
  check.valid = contents.valid();
  check.entries = static_cast<int>(contents.entries.size());
  return check;
}

HistoryFileCheck CheckHistoryFile(const HistoryPlace& place, int number) {
  return CheckHistoryFile(HistoryFilePath(place, number));
}

std::optional<std::vector<HistoryRow>> ReadHistoryRows(const std::string& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path, kLargestHistoryFile);
  if (!bytes) return std::nullopt;
  const HistoryContents contents = ParseHistoryFile(*bytes);
  if (!contents.valid()) return std::nullopt;
  std::vector<HistoryRow> rows;
  rows.reserve(contents.entries.size());
  for (const std::string_view line : contents.entries) rows.push_back(HistoryRowOf(line));
  return rows;
}

std::vector<ValidHistoryFile> ValidHistoryFiles(const HistoryPlace& place) {
  std::vector<int> numbers = HistoryNumbers(place).value_or(std::vector<int>{});
  std::sort(numbers.begin(), numbers.end());
  std::vector<ValidHistoryFile> files;
  for (const int number : numbers) {
    HistoryFileCheck check = CheckHistoryFile(place, number);
    if (check.valid) files.push_back({number, check.entries, std::move(check.date)});
  }
  return files;
}

bool AddHistory(const HistoryPlace& place, std::span<const HistoryEntry> entries, const HistoryStamp& stamp) {
  if (!EnsureFolder(place.folder)) return false;
  const std::optional<std::vector<int>> numbers = HistoryNumbers(place);
  if (!numbers) return false;
  // The current file is the highest-numbered one; with none, a full file 0
  // stands before file 1. A damaged one counts as full, to be moved aside
  // when the first entry needs the next number.
  int number = numbers->empty() ? 0 : *std::max_element(numbers->begin(), numbers->end());
  int held = kHistoryFileEntries;
  std::string lines;  // the entry lines of file `number`, each with its CR LF
  bool damaged = false;
  if (number > 0) {
    const std::optional<std::string> bytes = ReadWholeFile(HistoryFilePath(place, number), kLargestHistoryFile);
    const HistoryContents contents = ParseHistoryFile(bytes ? std::string_view(*bytes) : std::string_view());
    damaged = !contents.valid();
    if (!damaged) {
      held = static_cast<int>(contents.entries.size());
      lines = bytes->substr(0, contents.entries.size() * kStoredLineLength);
    }
  }
  bool pending = false;  // `lines` holds entries file `number` does not have yet
  for (const HistoryEntry& entry : entries) {
    if (held >= kHistoryFileEntries) {
      if (pending && !WriteHistoryFile(place, number, lines)) return false;
      if (number == kLastHistoryNumber) return false;
      if (damaged && !MoveAside(HistoryFilePath(place, number))) return false;
      damaged = false;
      ++number;
      held = 0;
      lines.clear();
    }
    lines += ComposeHistoryLine(entry, stamp);
    lines += kLineEnd;
    ++held;
    pending = true;
  }
  return !pending || WriteHistoryFile(place, number, lines);
}

}  // namespace mt
