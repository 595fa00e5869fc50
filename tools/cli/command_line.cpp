/*
 * Checks decimal numbers against a limit without overflowing, and walks the tool's arguments one
 * flag at a time through CommandLine. A caller takes a flag from NextFlag and then reads its value
 * with Number, Text or OneOf. It calls Unknown for a flag it does not know, and Refuse for its own
 * checks. The message in error_ is the shared state: once it is set, NextFlag returns nothing,
 * which ends the walk, and Error() holds the reason.
 */
#include "tools/cli/command_line.h"

namespace mt {

std::optional<unsigned long long> WholeNumber(std::string_view text, unsigned long long max) {
  if (text.empty()) return std::nullopt;
  unsigned long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const unsigned digit = static_cast<unsigned>(c - '0');
    // value * 10 + digit stays within max exactly when value ≤ (max − digit) / 10. For max 255 and
    // value 25, digit 6 gives 249 / 10 = 24 and is refused, while digit 5 gives 25 and yields 255.
    if (digit > max || value > (max - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::optional<std::string> CommandLine::NextFlag() {
  // After a fault no further flags are handed out, so the caller's loop stops.
  if (Failed() || next_ >= argc_) return std::nullopt;
  flag_ = argv_[next_++];
  return flag_;
}

std::optional<std::string> CommandLine::Value() {
  if (next_ >= argc_) {
    error_ = flag_ + " needs a value";
    return std::nullopt;
  }
  return std::string(argv_[next_++]);
}

std::optional<unsigned long long> CommandLine::Number(unsigned long long min, unsigned long long max) {
  const std::optional<std::string> text = Value();
  if (!text) return std::nullopt;
  const std::optional<unsigned long long> value = WholeNumber(*text, max);
  // A number above max is already refused inside WholeNumber. So both ends of the range give the
  // same message.
  if (!value || *value < min) {
    error_ = flag_ + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
             ", not \"" + *text + "\"";
    return std::nullopt;
  }
  return value;
}

std::optional<std::string> CommandLine::Text() { return Value(); }

std::optional<std::size_t> CommandLine::OneOf(std::span<const std::string_view> names) {
  const std::optional<std::string> text = Value();
  if (!text) return std::nullopt;
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == *text) return i;
    // The names are joined with commas for the message, which is built only when nothing matches.
    list += (i ? ", " : "") + std::string(names[i]);
  }
  error_ = flag_ + " needs one of " + list + ", not \"" + *text + "\"";
  return std::nullopt;
}

void CommandLine::Refuse(std::string message) {
  // A later fault never replaces the first one.
  if (!Failed()) error_ = std::move(message);
}

void CommandLine::Unknown() { error_ = "unknown argument \"" + flag_ + "\""; }

}  // namespace mt
