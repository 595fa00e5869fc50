#pragma once
// Reading the command lines of the developer tools, so that a refused
// argument is named in the message.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mt {

// A whole decimal number from 0 to `max`: digits only, no sign, no blanks.
std::optional<unsigned long long> WholeNumber(std::string_view text, unsigned long long max);

// Walks the arguments flag by flag. The first fault stops the walk and is
// kept as a message that names the argument.
class CommandLine {
 public:
  CommandLine(int argc, char** argv) : argc_(argc), argv_(argv) {}

  // The next flag, or nothing at the end or after a fault.
  std::optional<std::string> NextFlag();
  // The value of the flag just read, as a whole number from `min` to `max`.
  std::optional<unsigned long long> Number(unsigned long long min, unsigned long long max);
  // The value of the flag just read, as it stands.
  std::optional<std::string> Text();
  // The value of the flag just read as one of `names`: its index.
  std::optional<std::size_t> OneOf(std::span<const std::string_view> names);
  // A fault the tool finds in what it read; the first one counts.
  void Refuse(std::string message);
  // The flag just read is not one of the tool's.
  void Unknown();

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

 private:
  std::optional<std::string> Value();

  int argc_;
  char** argv_;
  int next_ = 1;
  std::string flag_;
  std::string error_;
};

}  // namespace mt
