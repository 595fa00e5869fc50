#pragma once
// The two small files that carry what the player has seen of the chat and
// the news between runs, beside the account file in the folder above the
// program's: "ZorChatZor.ini" (the newest message seen, "Last message at the
// bottom", "Open this window when a new message") and "ZorNewsZor.ini" (the
// news number last opened).

#include <cstdint>
#include <string>
#include <string_view>

namespace mt {

inline constexpr char kChatFileName[] = "ZorChatZor.ini";
inline constexpr char kNewsFileName[] = "ZorNewsZor.ini";

// The file `name` in the folder above `programFolder` (which ends in '/').
std::string FileAboveProgram(std::string_view programFolder, std::string_view name);

struct ChatFile {
  std::int64_t lastSeen = 0;
  bool atBottom = false;
  bool autoOpen = false;
  bool operator==(const ChatFile&) const = default;
};

// Line 1 a number (0 when it is not one), lines 2 and 3 on only for exactly
// "1". A missing file is created with "1", "0", "0" and read as such; one
// that cannot be read counts as nothing seen.
ChatFile ReadChatFile(const std::string& path);
// False when the file could not be written, after a second try.
bool SaveChatFile(const std::string& path, const ChatFile& chat);

// 0 when the file is missing or its first line is not a number.
std::int64_t ReadNewsFile(const std::string& path);
bool SaveNewsFile(const std::string& path, std::int64_t number);

// The five characters after the first "ZorNews" of the news page, as a
// number; 0 when they are missing or not digits.
std::int64_t NewsNumberInPage(std::string_view page);

}  // namespace mt
