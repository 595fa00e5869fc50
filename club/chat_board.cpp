/*
 * Turns the club's chat list into the board's ten rows for the window, builds the stamp of a
 * message sent now, and sends what a logged-in member typed after the list has been read again.
 */
#include "club/chat_board.h"

#include <ctime>

#include "club/chat_text.h"
#include "lang/language.h"
#include "util/cp1251.h"

namespace mt {

ChatFile ChatFileOf(const ChatState& chat) { return {chat.newest, chat.seen.atBottom, chat.seen.autoOpen}; }

std::vector<ChatBoardRow> ChatBoardRows(const std::vector<TZorRecord>& messages, bool atBottom, std::int64_t lastSeen) {
  std::vector<ChatBoardRow> rows;
  for (std::size_t k = 0; k < messages.size() && k < kChatBoardRows; ++k) {
    const TZorRecord& message = messages[k];
    if (message.nick == "#") continue;
    ChatBoardRow row;
    // The slot comes from the message's place in the list, not from the rows kept, so a skipped
    // "#" message leaves a gap; with `atBottom` the list runs upward, e.g. the newest (k 0) lands
    // in slot 9 and the fourth (k 3) in slot 6.
    row.slot = atBottom ? kChatBoardRows - 1 - static_cast<int>(k) : static_cast<int>(k);
    row.number = std::to_string(message.score);
    row.number += '.';
    row.country = message.country;
    if (!message.r07.empty()) row.sex = message.r07.front();
    std::string header = message.city;
    header += " : ";
    header += ShownChatText(message.r09);
    header += ' ';
    header += message.r08;
    header += " : ";
    header += message.nick;
    // The header is built in code page 1251 and converted to UTF-8 once, whole.
    row.header = Cp1251ToUtf8(header);
    row.text = Cp1251ToUtf8(ShownChatText(message.r10));
    // The message's number is its `score`, compared with the last number the player saw.
    row.unseen = message.score > lastSeen;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string ChatStampNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // When the title has no code page 1251 form, the English product title goes into the stamp
  // instead.
  const std::optional<std::string> title = Utf8ToCp1251(ProductTitle());
  return ChatStamp(local.tm_hour, local.tm_min, local.tm_sec, local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
                   title.value_or(std::string(TextIn(word::ProductTitle, ENG))));
}

std::optional<std::int64_t> PostChatMessage(ClubPoster& poster, std::string_view script, const PassportEntry& who,
                                            const ClubSession& session, std::string_view typed,
                                            std::string_view stamp) {
  if (!LoggedIn(session) || typed.empty()) return std::nullopt;
  const std::string text = FilterChatText(typed);
  // Nothing is sent unless the chat list can be read again first.
  if (!ReadScoreList(poster, script, kChatTable)) return std::nullopt;
  return SendChatMessage(poster, script, who, session.member.nick, session.member.pw, stamp, text);
}

}  // namespace mt
