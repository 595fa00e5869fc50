#pragma once

#include "util/interface_report.h"

namespace mt {

// The machine's IPv4 interfaces in the platform's order, as a report and the
// first six addresses. Failed only when the platform lists no interface.
InterfaceReport ListLocalInterfaces();

}  // namespace mt
