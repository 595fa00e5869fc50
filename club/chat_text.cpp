#include "club/chat_text.h"

#include <cstdio>

#include "club/account_checks.h"

namespace mt {

// The chat takes what a nick or a city may hold.
std::string FilterChatText(std::string_view text) {
  std::string filtered(text);
  for (char& c : filtered)
    if (!FieldCharacter(static_cast<unsigned char>(c))) c = '_';
  return filtered;
}

std::string ChatStamp(int hour, int minute, int second, int day, int month, int year, std::string_view title) {
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d_%02d.%02d.%04d_", hour, minute, second, day, month, year);
  std::string text(stamp);
  text += FilterChatText(title);
  return text;
}

std::string ShownChatText(std::string_view text) {
  std::string shown(text);
  for (char& c : shown)
    if (c == '_') c = ' ';
  return shown;
}

}  // namespace mt
