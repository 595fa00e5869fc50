#include "util/remote_config.h"

namespace mt {

std::optional<std::string> ConfigValue(std::string_view document, std::string_view key) {
  const size_t at = document.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  const size_t start = at + key.size() + 1;  // the separator is skipped whatever it is
  if (start > document.size()) return std::string();
  const size_t end = document.find('#', start);
  return std::string(document.substr(start, end == std::string_view::npos ? end : end - start));
}

RemoteNotice ParseRemoteNotice(std::string_view document) {
  RemoteNotice notice;
  notice.storeLink = ConfigValue(document, "Google_Play_Link_Mervolina-3").value_or("");
  notice.downloadLink = ConfigValue(document, "DownLoad_Link_Mervolina-3").value_or("");
  const std::string_view key = "NewsMerv35.3";
  const size_t at = document.find(key);
  if (at == std::string_view::npos) return notice;
  // The flag, then three lines, each ended by '#'.
  std::string_view rest = document.substr(std::min(document.size(), at + key.size() + 1));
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
