#include "settings/options_file.h"

#include "util/durable_file.h"

namespace mt {
namespace {

// Far beyond any options file the program writes; a larger one is not read.
constexpr std::size_t kLargestOptionsFile = 1 << 20;

}  // namespace

OptionsReading ReadOptionsFile(const std::string& path, std::string_view defaultName) {
  std::optional<std::string> bytes = ReadWholeFile(path, kLargestOptionsFile);
  if (!bytes) bytes = ReadWholeFile(path, kLargestOptionsFile);
  OptionsReading reading = ReadOptions(bytes.value_or(std::string()), defaultName);
  reading.verdict.fileRead = bytes.has_value();
  return reading;
}

bool WriteOptions(const std::string& path, const Options& options, std::string_view defaultName) {
  const std::string bytes = ComposeOptions(options, defaultName);
  return ReplaceFile(path, bytes) || ReplaceFile(path, bytes);
}

}  // namespace mt
