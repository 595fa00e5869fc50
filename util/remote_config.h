#pragma once
// The remote configuration document: entries of a key, one separator
// character, a value and "#". These functions read a fetched document; the
// fetching readers are in remote_config_reader.h.

#include <optional>
#include <string>
#include <string_view>

namespace mt {

// The fetched bytes as the text the parsers below read. The document is
// UTF-8. A byte that belongs to no valid UTF-8 sequence becomes U+FFFD, one
// character of its own, so a stray byte (a separator saved in another
// encoding, say) is skipped like any separator and nothing after it is lost.
std::string DecodeConfigDocument(std::string_view bytes);

// The parsers take the document as DecodeConfigDocument gives it.

// The value of `key`: from one character after the key (whatever character
// that is, however many bytes it takes) up to the next '#' (or the end).
// nullopt when the key does not occur.
std::optional<std::string> ConfigValue(std::string_view document, std::string_view key);

struct RemoteNotice {
  std::string storeLink;     // "Google_Play_Link_Mervolina-3"
  std::string downloadLink;  // "DownLoad_Link_Mervolina-3"
  bool show = false;         // "NewsMerv35.3": flag "Y"
  std::string lines[3];
};
RemoteNotice ParseRemoteNotice(std::string_view document);

// The world results switch for kind 1 or 2: (first flag, value), the value
// "pause", an address, or "old" to keep the stored one.
struct TopTenConfig {
  bool firstFlag = true;
  std::string value = "old";
  bool operator==(const TopTenConfig&) const = default;
};
TopTenConfig ParseTopTenConfig(std::string_view document, int kind);

}  // namespace mt
