#include "tests/server/club_server_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>

namespace mt::club::test {

std::vector<std::string> Engines() {
  std::vector<std::string> engines{"sqlite"};
  if (std::getenv("MERVOLINA_TEST_POSTGRES")) engines.push_back("postgresql");
  return engines;
}

std::string NumberReply(long long n) {
  std::string text(1, '$');
  text += std::to_string(n);
  text += '$';
  return text;
}

std::string Numbered(const std::string& prefix, long long n) {
  std::string text = prefix;
  text += std::to_string(n);
  return text;
}

void ClubServerFixture::SetUp() {
  static int made = 0;
  ++made;
  folder = std::filesystem::temp_directory_path() / ("club-test-" + std::to_string(::getpid()) + "-" + std::to_string(made));
  std::filesystem::create_directories(folder / "club");
  db = (folder / "club.sqlite").string();
  if (GetParam() == "postgresql") {
    // A schema of its own, since tests run side by side on one database.
    postgres = std::getenv("MERVOLINA_TEST_POSTGRES");
    schema = "t" + std::to_string(::getpid()) + "_" + std::to_string(made);
    soci::session admin(*soci::factory_postgresql(), postgres);
    admin << "CREATE SCHEMA " + schema;
    db = postgres + "&options=-c%20search_path%3D" + schema;
  }
  std::string error;
  store = ClubStore::Open(db, 4, &error);
  ASSERT_TRUE(store) << error;
  site.emplace(Site{*store, limits, folder.string(), GameServerPlace{}});
  options.port = 0;
  options.threads = 4;
  options.headerTimeout = std::chrono::milliseconds(300);
  options.bodyTimeout = std::chrono::milliseconds(300);
  server.emplace(options, [this](const Request& request) { return Route(request, *site); });
  ASSERT_TRUE(server->Start(&error)) << error;
  port = server->Port();
  runner = std::thread([this] { server->Run(); });
}

void ClubServerFixture::TearDown() {
  if (server) server->Stop();
  if (runner.joinable()) runner.join();
  server.reset();
  store.reset();
  std::filesystem::remove_all(folder);
  if (!schema.empty()) {
    soci::session admin(*soci::factory_postgresql(), postgres);
    admin << "SET client_min_messages = warning";
    admin << "DROP SCHEMA " + schema + " CASCADE";
  }
}

std::string ClubServerFixture::Script(const std::string& script, const Fields& fields) {
  return Post(port, "/club/" + script, Form(fields)).body;
}

std::string ClubServerFixture::Create(const std::string& nick, const std::string& pw, const std::string& city) {
  return Account({{"nick", nick}, {"pw", pw}, {"city", city}, {"country1", "Russia"}, {"country2", "1-001"},
                  {"sex", "W"}, {"email", "a@b.ru"}, {"dater", "13.12.2026"}, {"R01", "xxx"}, {"R02", "xxx"},
                  {"R03", "xxx"}, {"R04", "999"}, {"R05", "0"}, {"R06", "0"}});
}

}  // namespace mt::club::test
