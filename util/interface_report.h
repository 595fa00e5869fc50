#pragma once
// The report of the machine's IPv4 interfaces that the network game setup
// shows, and the addresses it offers.

#include <array>
#include <string>
#include <vector>

namespace mt {

struct InterfaceInfo {
  std::string address;    // dotted decimal
  std::string mask;
  std::string broadcast;
  bool up = false;
  bool broadcastSupported = false;
  bool loopback = false;
};

inline constexpr int kOwnAddresses = 6;

struct InterfaceReport {
  std::string report;  // one line per interface, each ended by CR LF
  std::array<std::string, kOwnAddresses> ownAddresses;  // the first six addresses
  bool failed = false;
};

InterfaceReport BuildInterfaceReport(const std::vector<InterfaceInfo>& interfaces);

}  // namespace mt
