/*
 * Copies the text and turns each byte that ClubCharacter rejects into '_', letting ':' through in
 * stamps only, so the length never changes.
 */
#include "server/chat_filter.h"

#include "server/member_checks.h"

namespace mt::club {
namespace {

std::string Filtered(std::string_view text, bool keepColon) {
  std::string out(text);
  for (char& c : out)
    if (!ClubCharacter(c) && !(keepColon && c == ':')) c = '_';
  return out;
}

}  // namespace

std::string ChatText(std::string_view text) { return Filtered(text, false); }
std::string ChatStamp(std::string_view stamp) { return Filtered(stamp, true); }

}  // namespace mt::club
