#pragma once
// The small fields every record is made of: decimal digits, seat digits and
// single-byte text.

#include <string>
#include <string_view>

namespace mt::net {

inline bool IsDigitByte(char c) { return c >= '0' && c <= '9'; }
inline int DigitValue(char c) { return c - '0'; }
inline char DigitByte(int digit) { return static_cast<char>('0' + digit); }

// Seats 1-3 as their digit; what a seat digit names is the caller's to judge.
inline bool IsSeatDigit(char c) { return c >= '1' && c <= '3'; }

// Text a peer shows as it came: control bytes have no place in it and mean
// the stream is out of step.
bool IsShownText(std::string_view text);

// The byte as the log shows it: itself when printable, else its code.
std::string ByteForLog(char c);

// The first `width` bytes of `text`, filled up with `fill` to `width`.
std::string Filled(std::string_view text, std::size_t width, char fill);

}  // namespace mt::net
