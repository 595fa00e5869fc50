#include "util/remote_config_reader.h"

#include <optional>
#include <string>
#include <string_view>

#include "util/club_addresses.h"
#include "util/dotted_address.h"
#include "util/http_client.h"

namespace mt {
namespace {

std::optional<std::string> FetchDocument(const QString& storedAddress) {
  const QString address = StoredAddress(storedAddress.toLatin1().constData());
  if (address.isEmpty()) return std::nullopt;
  const HttpResponse response = HttpGet(address);
  if (!response.ok) return std::nullopt;
  return DecodeConfigDocument(std::string_view(response.body.constData(), static_cast<size_t>(response.body.size())));
}

QString FetchValue(const QString& storedAddress, const char* key) {
  const auto document = FetchDocument(storedAddress);
  if (!document) return {};
  const auto value = ConfigValue(*document, key);
  return value ? QString::fromUtf8(value->data(), static_cast<qsizetype>(value->size())) : QString();
}

}  // namespace

void ReadRemoteNotice(const QString& storedAddress, RemoteNotice& notice) {
  const auto document = FetchDocument(storedAddress);
  if (!document) {
    notice.storeLink.clear();
    notice.downloadLink.clear();
    return;
  }
  notice = ParseRemoteNotice(*document);
}

TopTenConfig ReadTopTenConfig(const QString& storedAddress, int kind) {
  const auto document = FetchDocument(storedAddress);
  return document ? ParseTopTenConfig(*document, kind) : TopTenConfig{};
}

QString ReadStatPath(const QString& storedAddress) { return FetchValue(storedAddress, "StatPath"); }
QString ReadAccPath(const QString& storedAddress) { return FetchValue(storedAddress, "AccPath"); }

QString GetPublicAddress(const QString& serverAddress) {
  const HttpResponse response = HttpGet(serverAddress + "get_ip.php");
  if (!response.ok) return {};
  // An error page or a truncated answer is no address; peers are shown and
  // sent only a real one.
  const auto address =
      DottedIPv4(std::string_view(response.body.constData(), static_cast<size_t>(response.body.size())));
  return address ? QString::fromStdString(*address) : QString();
}

QString GetPublicAddress() { return GetPublicAddress(ClubServerAddress()); }

}  // namespace mt
