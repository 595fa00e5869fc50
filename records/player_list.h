#pragma once
// The player list files ("Mervolina3.clb" for games against the computer,
// "Mervolina3.net" for network games): 17 lines of code page 1251, each
// ended by CR LF. Lines 1–5 are the club's members (59 bytes, best rating
// first), 6–15 the local top ten (26 bytes: name 20, score 6, best first),
// 16 the signature (28 bytes: byte 167, '}', then free), 17 the check line
// (28 bytes: column 1 '1' starts in Russian, 7–9 the distribution label,
// 11–28 the three six-digit sums over lines 1–16).
//
// The byte functions parse and compose; the file functions read a file
// whole, change it, and replace it whole through ReplaceFile, never
// writing a file the next start would refuse.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/standing.h"

namespace mt {

inline constexpr char kLocalPlayerListName[] = "Mervolina3.clb";
inline constexpr char kNetworkPlayerListName[] = "Mervolina3.net";

inline constexpr int kMemberLines = 5;
inline constexpr int kTopTenLines = 10;
inline constexpr std::size_t kTopTenLineLength = 26;
inline constexpr std::size_t kSignatureLength = 28;
inline constexpr std::size_t kCheckLineLength = 28;

struct PlayerList {
  std::array<std::string, kMemberLines> members;  // lines 1–5
  std::array<std::string, kTopTenLines> topTen;   // lines 6–15
  std::string signature;                          // line 16
  std::string check;                              // line 17
  bool operator==(const PlayerList&) const = default;
};

// Where a file is wrong: line and column from 1, and what is wrong there.
struct ListFault {
  int line = 0;
  int column = 0;
  std::string what;
  bool operator==(const ListFault&) const = default;
};

// "line 17, column 11: …", for messages and the command-line tool.
std::string DescribeFault(const ListFault& fault);

// The shape alone: exactly 17 lines of the lengths above, each ended by
// CR LF (the last may end the file without one).
std::optional<ListFault> CheckPlayerListShape(std::string_view bytes);

struct ParsedPlayerList {
  PlayerList list;                 // meaningful only without a fault
  std::optional<ListFault> fault;  // the first thing wrong, from the top
};

// The whole check: the shape, every member line (`CheckMemberLine`), every
// top-ten score a right-aligned whole number, the signature, and the three
// sums of the check line digits that match lines 1–16.
ParsedPlayerList ParsePlayerList(std::string_view bytes);

// Rewrites columns 11–28 of the check line with the sums of lines 1–16;
// columns 1–10 stay.
void SealPlayerList(PlayerList& list);

// The 17 lines, each ended by CR LF.
std::string ComposePlayerList(const PlayerList& list);

// After a deliberate edit: the file's bytes sealed anew, when everything but
// the sums is right; otherwise the fault.
struct SealedBytes {
  std::string bytes;  // meaningful only without a fault
  std::optional<ListFault> fault;
};
SealedBytes SealPlayerListBytes(std::string_view bytes);

// The records as a table to read: members, top ten, the label and the
// Russian start. Names are the file's bytes; lines end with '\n'.
std::string PlayerListTable(const PlayerList& list);

// Takes member `slot` (1–5) out: the lines below move up and line 5 becomes
// free. Other slots (a new player, the club account, a tournament seat)
// have no line, and nothing changes.
void RemovePlayer(PlayerList& list, int slot);

struct StoreResult {
  int resultPlace = 0;           // `ResultPlace`: 1–10 in the top ten, 0 when not entered
  std::int64_t resultScore = 0;  // `ResultScore`: the score that was ranked
  bool operator==(const StoreResult&) const = default;
};

// Enters the member line of the player who ends a game. With
// `cycleComplete` its score first takes the first top-ten place whose score
// it reaches (the lower places move down, the 10th leaves) and the score
// then starts again at "     0". Line 5 leaves the club, and the line takes
// the first member place whose rating it reaches or that is free. Ties place
// the newcomer above. Nothing when `line` does not pass `CheckMemberLine` or
// is free: the list is untouched. The list is not sealed.
std::optional<StoreResult> StorePlayer(PlayerList& list, std::string_view line, bool cycleComplete);

// --- Files ---

// The most bytes read of a player list file (a correct one has 645); a
// larger file is refused unread.
inline constexpr std::size_t kMostPlayerListBytes = 64 * 1024;

enum class ListState { Missing, Incorrect, Correct };

struct ListVerdict {
  ListState state = ListState::Missing;
  ListFault fault;            // Incorrect: where and what
  std::string label;          // Correct: the distribution label, columns 7–9 of line 17
  bool russianStart = false;  // Correct: column 1 of line 17 is '1'
  // Correct: the file may not be written (no write permission in its mode,
  // or none for this process on it or its folder); the program then never
  // writes it.
  bool writeProtected = false;
};

// The start-up check of either file, the network one included.
ListVerdict VerifyPlayerList(const std::string& path);

// A player list file read and checked whole; nothing, with `error` saying
// why, when it cannot be read or is incorrect.
std::optional<PlayerList> ReadPlayerListFile(const std::string& path, std::string* error = nullptr);

// `LoadPlayer`: slots 1–5 read the member line from the file (nothing, and
// `error` says why, when the file cannot be read or is incorrect); 6 is a
// new player and 7 or 8 the `outside` record, neither reading the file.
std::optional<LoadedPlayer> LoadPlayer(const std::string& path, int slot, const OutsideRecord& outside,
                                       std::string* error = nullptr);

// Abandoning a game: member `slot` (1–5) leaves the file, in one read and
// one write. Other slots, or a write-protected file, change nothing. False
// (with `error`) when the file cannot be read, is incorrect or cannot be
// written; the file is then as it was.
bool RemovePlayerFromFile(const std::string& path, int slot, bool writeProtected, std::string* error = nullptr);

struct FileStoreResult {
  bool ok = false;  // false: nothing was written (`error` says why)
  StoreResult result;
  std::string error;
};

// The end of a game: member `slot` (1–5; other slots have no line) is taken
// out and `line` stored by `StorePlayer`, in one read and one write, so a
// failure leaves the file as it was, the member's old line in it. A
// write-protected file is not written, but the place is still found.
FileStoreResult StorePlayerInFile(const std::string& path, int slot, std::string_view line, bool cycleComplete,
                                  bool writeProtected);

// The slot (1-5) of the member with this name (blanks at the end do not
// count), 0 when none.
int MemberSlotOf(const PlayerList& list, std::string_view name);

// The name change: member `slot` (1-5) takes a new name (columns 1-20) and
// password code (columns 45-59), deals and score as the file has them, and
// is stored again without completing a cycle, in one read and one write, so
// that a failure loses nothing. A name another member already has is
// refused. The member's slot afterwards, or 0 with `error` saying why.
struct RenameResult {
  int slot = 0;
  std::string error;
};
RenameResult RenamePlayerInFile(const std::string& path, int slot, std::string_view newName,
                                std::string_view newPasswordCode, bool writeProtected);

// Seals a file after a deliberate edit (`SealPlayerListBytes`).
bool SealPlayerListFile(const std::string& path, std::string* error = nullptr);

}  // namespace mt
