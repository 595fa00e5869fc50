#pragma once
// The club's requests over HTTP, and where the account file lives on this
// machine.

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "club/account_requests.h"
#include "util/http_client.h"

namespace mt {

// Where a club request goes: `path` below `serverAddress` (which ends in
// '/'), or `path` itself when it is a whole address, as the remote
// configuration and the options may name a script.
QString ClubUrl(const QString& serverAddress, std::string_view path);
// A form's fields as the HTTP client posts them: the bytes as they are.
std::vector<FormField> FormOf(const ClubFields& fields);

// Posts forms with the club's User-Agent (values percent-encoded as they
// are, code page 1251) and fetches with the ordinary one, both within the
// limits of a club answer.
class HttpClubPoster final : public ClubPoster {
 public:
  // The club's built-in server.
  HttpClubPoster();
  // `serverAddress` ends in '/'; an empty one fails every request.
  explicit HttpClubPoster(QString serverAddress);

  std::optional<std::string> Post(std::string_view path, const ClubFields& fields) override;
  std::optional<std::string> Get(std::string_view path) override;

 private:
  QString serverAddress_;
};

// "ZorUser.zor" above the folder of the player's files.
std::string AccountFilePathHere();

}  // namespace mt
