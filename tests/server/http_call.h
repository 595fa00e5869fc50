#pragma once
// A small HTTP/1.1 client for the club server's tests: one request on a
// fresh connection, the answer's status and body.

#include <string>
#include <utility>
#include <vector>

namespace mt::club::test {

struct HttpResult {
  int status = 0;  // 0: no answer
  std::string body;
};

HttpResult Call(unsigned short port, const std::string& method, const std::string& target, const std::string& body = {});
inline HttpResult Post(unsigned short port, const std::string& target, const std::string& body) {
  return Call(port, "POST", target, body);
}
inline HttpResult Get(unsigned short port, const std::string& target) { return Call(port, "GET", target); }

using Fields = std::vector<std::pair<std::string, std::string>>;

// "name=value&..." with every byte but letters and digits percent-encoded.
std::string Form(const Fields& fields);

// A club member created through the account script: its answer ("ok").
std::string CreateMember(unsigned short port, const std::string& nick, const std::string& pw = "secret1");

}  // namespace mt::club::test
