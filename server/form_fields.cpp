#include "server/form_fields.h"

#include <charconv>

namespace mt::club {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string DecodeFormText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      // A '%' without two hex digits, or a raw byte: kept as it is.
      out += c;
    }
  }
  return out;
}

FormFields FormFields::Parse(std::string_view body) {
  FormFields form;
  while (!body.empty()) {
    const std::size_t amp = body.find('&');
    const std::string_view pair = body.substr(0, amp);
    body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
    if (pair.empty()) continue;
    const std::size_t eq = pair.find('=');
    const std::string name = DecodeFormText(pair.substr(0, eq));
    const std::string value = eq == std::string_view::npos ? std::string() : DecodeFormText(pair.substr(eq + 1));
    form.fields_[name] = value;
  }
  return form;
}

std::optional<std::string> FormFields::Get(std::string_view name) const {
  const auto found = fields_.find(name);
  if (found == fields_.end()) return std::nullopt;
  return found->second;
}

std::string FormFields::Value(std::string_view name, std::string_view fallback) const {
  const auto found = fields_.find(name);
  return found == fields_.end() ? std::string(fallback) : found->second;
}

std::optional<std::pair<std::string, std::string>> FormFields::WithPrefix(std::string_view prefix) const {
  for (auto it = fields_.lower_bound(prefix); it != fields_.end() && it->first.starts_with(prefix); ++it)
    return *it;
  return std::nullopt;
}

std::optional<long long> WholeNumber(std::string_view text, long long least, long long most) {
  long long n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < least || n > most) return std::nullopt;
  return n;
}

std::optional<double> RealNumber(std::string_view text) {
  std::string t(text);
  for (char& c : t)
    if (c == ',') c = '.';
  double v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return v;
}

}  // namespace mt::club
