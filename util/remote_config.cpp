#include "util/remote_config.h"

#include <algorithm>

namespace mt {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence `text` starts with; 0 when it starts
// with none (a stray continuation byte, an overlong form, a surrogate, a code
// point above U+10FFFF or a sequence cut short).
size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char secondLow = 0x80, secondHigh = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) secondLow = 0xA0;
    if (lead == 0xED) secondHigh = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondLow = 0x90;
    if (lead == 0xF4) secondHigh = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < secondLow || byte(1) > secondHigh) return 0;
  for (size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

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
