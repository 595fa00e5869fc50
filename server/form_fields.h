#pragma once
// A posted form as the club's scripts receive it: "name=value&..." with the
// values percent-encoded code page 1251 bytes. Raw bytes are taken as they
// come, since older clients did not escape their values.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mt::club {

class FormFields {
 public:
  // Later fields of the same name replace earlier ones.
  static FormFields Parse(std::string_view body);

  bool Has(std::string_view name) const { return fields_.count(std::string(name)) != 0; }
  // The value as sent (code page 1251 bytes), or nothing.
  std::optional<std::string> Get(std::string_view name) const;
  // The value, or `fallback` when the field is missing.
  std::string Value(std::string_view name, std::string_view fallback = {}) const;
  // The first field whose name starts with `prefix`, as (name, value).
  std::optional<std::pair<std::string, std::string>> WithPrefix(std::string_view prefix) const;

 private:
  std::map<std::string, std::string, std::less<>> fields_;
};

// Percent-decoding of one name or value; '+' is a blank, as browsers send it.
std::string DecodeFormText(std::string_view text);

// A value that is a whole number from `least` to `most` and nothing else.
std::optional<long long> WholeNumber(std::string_view text, long long least, long long most);
// A value that is a real number, with '.' or ',' before its fraction.
std::optional<double> RealNumber(std::string_view text);

}  // namespace mt::club
