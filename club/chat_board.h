#pragma once
// What the chat window shows and sends, without drawing: the ten rows of the
// board in either order, what the program knows of the chat while it runs,
// and a message's way to the club.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "club/chat_news_files.h"
#include "club/club_session.h"
#include "club/results_requests.h"

namespace mt {

inline constexpr int kChatBoardRows = 10;

// What the program knows of the chat while it runs: what the chat file
// says the player has seen, with the two options, and the newest message
// on the club (0 until read, or when the read failed).
struct ChatState {
  ChatFile seen;
  std::int64_t newest = 0;
  bool operator==(const ChatState&) const = default;
};

// What the chat file keeps of it: the newest message as seen.
ChatFile ChatFileOf(const ChatState& chat);

// A message as its row shows it (UTF-8).
struct ChatBoardRow {
  int slot = 0;         // 0 the top row
  std::string number;   // "12."
  std::string country;  // the flag's code
  char sex = 'M';
  std::string header;   // City : time date title version : Nick
  std::string text;
  bool unseen = false;  // newer than the last seen: marked "new"
  bool operator==(const ChatBoardRow&) const = default;
};

// The messages of the chat list (newest first) on the board's ten rows:
// the newest at the top, or at the bottom with `atBottom`; a message whose
// nick is still "#" leaves its row empty.
std::vector<ChatBoardRow> ChatBoardRows(const std::vector<TZorRecord>& messages, bool atBottom, std::int64_t lastSeen);

// The stamp of a message sent now (local time), with the program's title.
std::string ChatStampNow();

// Sends what the player typed (code page 1251) under the passport `who`, on
// the logged-in member's password: filtered to the chat's characters, after
// the list was read again. The number the club gave it; nothing when the
// list or the message failed, or nobody is logged in.
std::optional<std::int64_t> PostChatMessage(ClubPoster& poster, std::string_view script, const PassportEntry& who,
                                            const ClubSession& session, std::string_view typed,
                                            std::string_view stamp);

}  // namespace mt
