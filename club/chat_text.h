#pragma once
// The chat's texts as they travel: a message keeps only the characters the
// board shows, every other one (the blank too) becomes '_', and '_' shows as
// a blank again. Code page 1251 bytes.

#include <string>
#include <string_view>

namespace mt {

// The longest message the chat's field takes.
inline constexpr int kChatMessageLimit = 80;

// Latin letters, the Cyrillic letters of code page 1251 (Ё and ё too),
// digits and ! ( ) , - . @ _ pass; anything else becomes '_'.
std::string FilterChatText(std::string_view text);

// The message's stamp "12:05:33_09.10.2022_Mervolina-Terna": always this
// format, whatever the system's, so it holds no blank and no other field
// separator.
std::string ChatStamp(int hour, int minute, int second, int day, int month, int year, std::string_view title);

// What a stamp or a message shows: every '_' a blank.
std::string ShownChatText(std::string_view text);

}  // namespace mt
