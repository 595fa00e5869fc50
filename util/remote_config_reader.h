#pragma once
// Reading the remote configuration document and the public address from the
// club's server. Every reader returns its documented default on any failure
// and shows nothing.

#include <QString>

#include "util/remote_config.h"

namespace mt {

// `storedAddress` is the document's address in its stored (enciphered) form.
// On a failed fetch the two links are empty and the notice is as it was.
void ReadRemoteNotice(const QString& storedAddress, RemoteNotice& notice);
// On a failed fetch: first flag true, value "old".
TopTenConfig ReadTopTenConfig(const QString& storedAddress, int kind);
// Empty on failure or when the key is absent.
QString ReadStatPath(const QString& storedAddress);
QString ReadAccPath(const QString& storedAddress);

// The machine's IPv4 address as the club's server sees it, dotted, without
// the line break the server sends after it; empty on any failure and when the
// answer is not such an address.
QString GetPublicAddress();
QString GetPublicAddress(const QString& serverAddress);

}  // namespace mt
