#include "club/chat_text.h"

#include <cstdio>

namespace mt {
namespace {

bool Allowed(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  // 0xC0-0xFF are А-я in code page 1251; 0xA8 is Ё and 0xB8 ё.
  if (c >= 0xC0 || c == 0xA8 || c == 0xB8) return true;
  return std::string_view("!(),-.@_").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string FilterChatText(std::string_view text) {
  std::string filtered(text);
  for (char& c : filtered)
    if (!Allowed(static_cast<unsigned char>(c))) c = '_';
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
