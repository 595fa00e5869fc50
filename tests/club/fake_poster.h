#pragma once
// A ClubPoster that keeps every request and gives canned answers in turn;
// once they run out, a request gets no answer, as with no connection.

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "club/account_requests.h"

namespace mt::test {

struct SentRequest {
  std::string method;
  std::string path;
  ClubFields fields;
  bool operator==(const SentRequest&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SentRequest& request) {
  out << request.method << ' ' << request.path;
  for (const auto& [name, value] : request.fields) out << " [" << name << '=' << value << ']';
  return out;
}

class FakePoster final : public ClubPoster {
 public:
  explicit FakePoster(std::deque<std::optional<std::string>> answers = {}) : answers_(std::move(answers)) {}

  std::optional<std::string> Post(std::string_view path, const ClubFields& fields) override {
    sent.push_back({"POST", std::string(path), fields});
    return Next();
  }
  std::optional<std::string> Get(std::string_view path) override {
    sent.push_back({"GET", std::string(path), {}});
    return Next();
  }

  std::vector<SentRequest> sent;

 private:
  std::optional<std::string> Next() {
    if (answers_.empty()) return std::nullopt;
    auto answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
  }
  std::deque<std::optional<std::string>> answers_;
};

}  // namespace mt::test
