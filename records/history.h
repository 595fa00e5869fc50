#pragma once
// The history of finished games: numbered text files "<base>_I0001.hst" …
// "<base>_I9999.hst" in the folder "History" beside the program, at most 840
// entries each, one 114-character line per game, then a trailer line and a
// totals line that let a damaged file be recognised. Code page 1251 bytes,
// lines ended by CR LF.
//
// The first half composes and parses bytes; the second half reads and
// replaces the files.

#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mt {

inline constexpr int kHistoryLineLength = 114;
inline constexpr int kHistoryFileEntries = 840;  // a file holding this many is full
inline constexpr int kLastHistoryNumber = 9999;

// `Ac`: the kind of game, written as the letter of column 90.
enum class HistoryKind : std::uint8_t {
  Local = 0,       // 'L', against the computer
  Account = 1,     // 'A', a club account game
  Tournament = 2,  // 'T'
  Network = 3,     // 'N'
};

// `HisStr`: one finished game.
struct HistoryEntry {
  std::string name;         // `HName`, code page 1251
  std::int32_t deals = 0;   // `HKon`
  std::int32_t result = 0;  // `HRes`
  double rating = 0;        // `HRei`
  HistoryKind kind = HistoryKind::Local;
};

// When the game ended, as the entry line shows it.
struct HistoryStamp {
  int hour = 0;
  int minute = 0;
  std::string date;  // in the short date format
};

// ---- Dates -----------------------------------------------------------------

// The user's short date format: the date format (strftime directives) of the
// LC_TIME locale the environment names, "%m/%d/%y" in the "C" locale and
// whenever the named locale is not installed. Read through a locale object
// of its own, so the program's locale is never changed.
std::string ShortDateFormat();

// `day` in `format` with the "C" locale's month and day names. Each run of
// bytes outside ASCII in the format (the words of a format such as
// "%Y年%m月%d日") becomes one '.', since code page 1251 cannot be assumed to
// hold them: that one gives "2025.07.04.".
std::string DateText(const std::tm& day, std::string_view format);

// `moment` in local time, its date in the user's short date format.
HistoryStamp LocalStamp(std::time_t moment);

// ---- Lines and files as bytes ----------------------------------------------

// The 15 digits of the line checksum over `text` (the first 99 characters of
// a line): the three sums of check_sums.h, five digits each.
std::string HistoryLineSum(std::string_view text);

// The entry line, 114 characters without its line end. Columns: time
// "hh:nn"; the date filled with blanks on the left and cut to 10; the name
// filled with blanks and cut to 51; `HKon` in 3 and `HRes` in 10,
// right-aligned; `HRei` as `ShortRatingText` of width 10 (kept within
// ±99.99); the kind letter and nine '#'; the line checksum. A number wider
// than its column is clamped to the nearest one the column holds, and a
// control byte in the name or the date becomes a blank, so the line always
// keeps its 114 characters.
std::string ComposeHistoryLine(const HistoryEntry& entry, const HistoryStamp& stamp);

// The whole file: `entryLines` (entry lines, each with its CR LF) followed by
// the trailer and the totals line.
std::string SealHistoryFile(std::string_view entryLines);

// Why a file's bytes are not a history file.
enum class HistoryFault : std::uint8_t {
  None,
  LineBreak,      // a line without CR LF, or a lone CR or LF
  EntryLength,    // an entry line that is not 114 characters
  EntrySum,       // an entry's checksum does not match its first 99 characters
  NoTrailer,      // the lines end before the trailer
  Trailer,        // the trailer differs from the one the program writes
  NoTotals,       // nothing after the trailer
  TotalsShape,    // the totals line is not 30 digits
  TotalsDiffer,   // the totals are not the sums of the lines before them
  BytesAfterEnd,  // anything after the totals line
};

struct HistoryContents {
  HistoryFault fault = HistoryFault::None;
  // Where the fault was found: line and column from 1; 0 in a valid file.
  int faultLine = 0;
  int faultColumn = 0;
  // The entry lines without their line ends, within the parsed bytes; empty
  // unless the file is valid.
  std::vector<std::string_view> entries;
  bool valid() const { return fault == HistoryFault::None; }
};

// Checks every byte of a history file: each entry line exactly as the program
// writes it, its checksum, the trailer, the totals and nothing after them.
HistoryContents ParseHistoryFile(std::string_view bytes);

// The fault in words, for a person reading a check's report.
std::string_view DescribeHistoryFault(HistoryFault fault);

// One entry as the history window and the records tool show it: the columns
// of its line without their filling blanks, the name in UTF-8.
struct HistoryRow {
  std::string time, date, player, games, result, rating;
  HistoryKind kind = HistoryKind::Local;
};

// The row of an entry line as `ParseHistoryFile` returns it.
HistoryRow HistoryRowOf(std::string_view entryLine);

// "Local", "Net", "Account", "Tourney": the same in every language.
std::string_view HistoryKindWord(HistoryKind kind);

// ---- The files ----------------------------------------------------------------

// Where the history files of a player list file live.
struct HistoryPlace {
  std::string folder;  // ".../History"
  std::string base;    // "Mervolina3": file n is folder/base_I000n.hst
};

// The folder "History" in `programFolder`, the base named after the local
// player list file ("Mervolina3.clb" gives "Mervolina3").
HistoryPlace HistoryPlaceIn(std::string_view programFolder, std::string_view playerListName);

std::string HistoryFilePath(const HistoryPlace& place, int number);

// `CheckHistoryFile`.
struct HistoryFileCheck {
  bool valid = false;
  int entries = 0;
  std::string date;  // last modification, short date format; empty when missing
};
HistoryFileCheck CheckHistoryFile(const std::string& path);
HistoryFileCheck CheckHistoryFile(const HistoryPlace& place, int number);

// The rows of a history file; nothing when it cannot be read or is damaged.
std::optional<std::vector<HistoryRow>> ReadHistoryRows(const std::string& path);

struct ValidHistoryFile {
  int number = 0;
  int entries = 0;
  std::string date;
};
// Every valid history file, in number order: what the history window lists.
// Damaged and missing numbers are left out and do not end the list.
std::vector<ValidHistoryFile> ValidHistoryFiles(const HistoryPlace& place);

// `AddHistory`: appends the entries to the current file, the one with the
// highest number, found from the folder's names without reading the others;
// a full one is followed by the next number, which is also where a file goes
// on when it fills up on the way. A damaged current file is never
// overwritten: it is renamed beside itself to a free name (".bad", ".2.bad",
// …) and the next number is started. Creates the folder when missing. False
// when anything could not be written (the caller shows "Cann`t save
// history!"), and when the numbers are used up: file 9999 is full or damaged,
// which leaves every file as it was. Entries written before a failure stay.
bool AddHistory(const HistoryPlace& place, std::span<const HistoryEntry> entries,
                const HistoryStamp& stamp);

}  // namespace mt
