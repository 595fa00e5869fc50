#pragma once
// The options file "Mervolina3.ini": 35 lines of code page 1251 text ending
// in CR LF. Every value is found by its line number and, in the general
// flags line, by its position; the section lines ("<# General>", …) are for
// the reader's eye and never checked.

#include <string>
#include <string_view>
#include <vector>

#include "settings/options.h"

namespace mt {

inline constexpr char kOptionsFileName[] = "Mervolina3.ini";
inline constexpr int kOptionsLineCount = 35;

// A value the reading could not take as written, so that its setting kept
// the default (or, for the nick and the city, was cut to its limit): its
// line and the position in the line where it starts, both from 1.
struct UnreadValue {
  int line = 0;
  int column = 0;
  bool operator==(const UnreadValue&) const = default;
};

struct OptionsVerdict {
  bool fileRead = true;  // false when the file could not be opened or read
  int lineCount = 0;     // the lines the file holds, counted up to 35
  // The first line the reading did not take, 0 when it went through to
  // line 35: the line after the last of a short file (nothing is then taken
  // from it), line 6 when it is too short, or the first absent line of the
  // chain that follows line 8.
  int stoppedAtLine = 0;
  std::vector<UnreadValue> unread;

  bool Complete() const { return stoppedAtLine == 0; }
  // What a command-line check accepts: complete, and every value readable.
  bool Clean() const { return Complete() && unread.empty(); }
};

struct OptionsReading {
  Options options;
  OptionsVerdict verdict;
};

// `defaultName` is the current language's default player name, the
// `LastName` of a file that does not give one. Every setting the file does
// not give keeps its default, the world top ten values and the club
// addresses included, so that the club works from the first run on.
// A line ends at CR LF, LF or CR; lines after the 35th are ignored.
OptionsReading ReadOptions(std::string_view bytes, std::string_view defaultName);

// The 35 lines with CR LF, each value written so that ReadOptions takes it
// back: line breaks inside texts become blanks, the nick and the city are
// cut to their limits, and a value the reading would refuse or that would
// end its chain (an empty text, a one-character font face, a number outside
// its range, an unknown country code, an address that does not decipher) is
// written as its default, `defaultName` for an empty `LastName`.
std::string ComposeOptions(const Options& options, std::string_view defaultName);

// The region digit ('1'-'6'), '-' and the three-digit index of a country of
// that region's table, such as "1-001".
bool IsCountryCode(std::string_view code);

// Reads the file at `path` (one retry when it cannot be opened). A missing
// or unreadable file gives the defaults with `fileRead` false.
OptionsReading ReadOptionsFile(const std::string& path, std::string_view defaultName);

// Replaces the file with ComposeOptions' bytes, one more attempt after a
// failure. False when both failed: the old file is then untouched, and the
// caller reports "Can`t save options!".
bool WriteOptions(const std::string& path, const Options& options, std::string_view defaultName);

}  // namespace mt
