#include "util/remote_config_reader.h"

#include <optional>
#include <string>

#include "util/club_addresses.h"
#include "util/http_client.h"

namespace mt {
namespace {

std::optional<std::string> FetchDocument(const QString& storedAddress) {
  const QString address = StoredAddress(storedAddress.toLatin1().constData());
  if (address.isEmpty()) return std::nullopt;
  const HttpResponse response = HttpGet(address);
  if (!response.ok) return std::nullopt;
  return response.body.toStdString();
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
  return response.ok ? QString::fromUtf8(response.body) : QString();
}

QString GetPublicAddress() { return GetPublicAddress(ClubServerAddress()); }

}  // namespace mt
