#include "util/interface_report.h"

namespace mt {

InterfaceReport BuildInterfaceReport(const std::vector<InterfaceInfo>& interfaces) {
  InterfaceReport result;
  for (size_t i = 0; i < interfaces.size(); ++i) {
    const InterfaceInfo& it = interfaces[i];
    result.report += " IP=" + it.address + "," + " Mask=" + it.mask + "," + " Broadcast=" + it.broadcast + "," +
                     (it.up ? " Interface UP," : " Interface DOWN,") +
                     (it.broadcastSupported ? " Broadcasts supported," : " Broadcasts NOT supported,") +
                     (it.loopback ? " Loopback interface" : " Network interface") + "\r\n";
    if (i < kOwnAddresses) result.ownAddresses[i] = it.address;
  }
  return result;
}

}  // namespace mt
