#include "util/local_interfaces.h"

#include <QNetworkInterface>

namespace mt {

InterfaceReport ListLocalInterfaces() {
  const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
  std::vector<InterfaceInfo> interfaces;
  for (const QNetworkInterface& it : all) {
    for (const QNetworkAddressEntry& entry : it.addressEntries()) {
      if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol) continue;
      const auto flags = it.flags();
      interfaces.push_back({entry.ip().toString().toStdString(), entry.netmask().toString().toStdString(),
                            entry.broadcast().isNull() ? "0.0.0.0" : entry.broadcast().toString().toStdString(),
                            flags.testFlag(QNetworkInterface::IsUp), flags.testFlag(QNetworkInterface::CanBroadcast),
                            flags.testFlag(QNetworkInterface::IsLoopBack)});
    }
  }
  InterfaceReport report = BuildInterfaceReport(interfaces);
  report.failed = all.isEmpty();
  return report;
}

}  // namespace mt
