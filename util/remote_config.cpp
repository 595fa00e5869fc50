#include "util/remote_config.h"

#include <algorithm>

#include "util/utf8.h"

namespace mt {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Where the value of the key found at `at` starts: past the key and the one
// character after it.
size_t ValueStart(std::string_view document, size_t at, std::string_view key) {
  const size_t separator = at + key.size();
  if (separator >= document.size()) return document.size();
  return separator + std::max<size_t>(1, Utf8SequenceLength(document.substr(separator)));
}

}  // namespace

std::string DecodeConfigDocument(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const size_t length = Utf8SequenceLength(bytes);
    if (length == 0) {
      text += kReplacementCharacter;
      bytes.remove_prefix(1);
    } else {
      text += bytes.substr(0, length);
      bytes.remove_prefix(length);
    }
  }
  return text;
}

std::optional<std::string> ConfigValue(std::string_view document, std::string_view key) {
  const size_t at = document.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view rest = document.substr(ValueStart(document, at, key));
  return std::string(rest.substr(0, rest.find('#')));
}

RemoteNotice ParseRemoteNotice(std::string_view document) {
  RemoteNotice notice;
  notice.storeLink = ConfigValue(document, "Google_Play_Link_Mervolina-3").value_or("");
  notice.downloadLink = ConfigValue(document, "DownLoad_Link_Mervolina-3").value_or("");
  const std::string_view key = "NewsMerv35.3";
  const size_t at = document.find(key);
  if (at == std::string_view::npos) return notice;
  // The flag, then three lines, each ended by '#'.
  std::string_view rest = document.substr(ValueStart(document, at, key));
  std::string fields[4];
  for (std::string& field : fields) {
    const size_t end = rest.find('#');
    field = std::string(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  notice.show = fields[0] == "Y";
  for (int i = 0; i < 3; ++i) notice.lines[i] = fields[i + 1];
  return notice;
}

TopTenConfig ParseTopTenConfig(std::string_view document, int kind) {
  TopTenConfig config;
  config.firstFlag = document.find("CTGamesPause") == std::string_view::npos;
  if (document.find("WTGamesPause") != std::string_view::npos) {
    config.value = "pause";
  } else if (auto path = ConfigValue(document, kind == 2 ? "WTGamesPatt" : "WTGamesPath")) {
    config.value = *path;
  }
  return config;
}

}  // namespace mt
