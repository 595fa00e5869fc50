#pragma once
// The club server on loopback for the tests that talk to it over real HTTP:
// one fresh database for each test, on SQLite and, when the test run
// provides one (MERVOLINA_TEST_POSTGRES), on PostgreSQL in a schema of its
// own. The parameter names the engine.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "server/http_server.h"
#include "tests/server/http_call.h"

namespace mt::club::test {

std::vector<std::string> Engines();

// "$n$", a number's answer.
std::string NumberReply(long long n);
// `prefix` and n: "m1", "m2", … for members and passports made in bulk.
std::string Numbered(const std::string& prefix, long long n);

class ClubServerFixture : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The answer's body of a form posted to a script ("account", "records", "stats").
  std::string Script(const std::string& script, const Fields& fields);
  std::string Account(const Fields& fields) { return Script("account", fields); }
  std::string Create(const std::string& nick, const std::string& pw, const std::string& city = "Moscow");
  std::string Balance(const std::string& nick) { return Account({{"nick", nick}, {"labelzorread", "0"}}); }

  std::filesystem::path folder;
  std::string db;  // as the server's --db takes it
  std::string postgres, schema;
  std::unique_ptr<ClubStore> store;
  LoginLimits limits;
  std::optional<Site> site;
  ServerOptions options;
  std::optional<HttpServer> server;
  unsigned short port = 0;
  std::thread runner;
};

}  // namespace mt::club::test
