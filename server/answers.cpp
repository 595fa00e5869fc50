/*
 * Builds the answer texts. Each field passes through RecordField, fields are joined by single
 * blanks, and the result is framed by a leading '$' and a closing '$' (a single record) or '*'
 * (each record of a list). Integers go out through std::to_string, and reals in fixed form with
 * trailing zeros trimmed.
 */
#include "server/answers.h"

#include <charconv>
#include <cmath>

namespace mt::club {

std::string RecordField(std::string_view value) {
  // An empty value would put two blanks side by side and shift every later field, so it goes out
  // as "#".
  if (value.empty()) return "#";
  std::string field(value);
  for (char& c : field)
    if (c == ' ' || c == '$' || c == '*' || c == '\r' || c == '\n' || c == '\t') c = '_';
  return field;
}

namespace {

std::string Joined(const std::vector<std::string>& fields) {
  std::string text;
  for (const std::string& f : fields) {
    if (!text.empty()) text += ' ';
    text += RecordField(f);
  }
  return text;
}

std::string Framed(std::string_view inner, char close) {
  std::string text(1, '$');
  text += inner;
  text += close;
  return text;
}

}  // namespace

std::string Record(const std::vector<std::string>& fields) { return Framed(Joined(fields), '$'); }

std::string RecordList(const std::vector<std::vector<std::string>>& records) {
  std::string text;
  // Records follow one another with nothing between them: "$a b*$c d*".
  for (const auto& r : records) text += Framed(Joined(r), '*');
  return text;
}

std::string NumberAnswer(long long n) { return Framed(std::to_string(n), '$'); }

std::string RealText(double value) {
  // NaN, infinities and sizes under 0.00001 all give "0". Five fixed places would print those
  // small sizes as 0.00000 or -0.00000.
  if (!std::isfinite(value) || std::fabs(value) < 0.00001) return "0";
  // Whatever the locale: always '.'.
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 5).ptr;
  std::string out(text, end);
  // Trailing zeros say nothing.
  out.erase(out.find_last_not_of('0') + 1);
  if (out.back() == '.') out.pop_back();
  return out;
}

}  // namespace mt::club
