// The tournament's table script over real HTTP on loopback, on each engine:
// the tables, taking and leaving seats, the standings and their lists, the
// operator's switch, and forms that are refused.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "server/admin.h"
#include "server/answers.h"
#include "server/table_script.h"
#include "tests/server/club_server_fixture.h"
#include "tests/server/server_process.h"
#include "tests/server/table_forms.h"

namespace mt::club {
namespace {

using test::Fields;
using test::SeatWrite;
using test::TokenOf;

constexpr const char* kFreeSeat = " X 0 0 0 X X X X";

// A table's record with its three seats ("" for a free one, else the seat's
// fields as sent).
std::string TableLine(int table, const std::string& host, int basePort, int freeSeats,
                      const std::array<std::string, 3>& seats = {}) {
  std::string line = test::Numbered("$", table);
  line += ' ';
  line += host;
  line += ' ';
  line += std::to_string(basePort + table);
  line += ' ';
  line += std::to_string(freeSeats);
  line += " 0 X";
  for (const std::string& s : seats) {
    if (s.empty()) {
      line += kFreeSeat;
    } else {
      line += ' ';
      line += s;
    }
  }
  line += '*';
  return line;
}

std::string EmptyTables(const std::string& host, int basePort) {
  std::string text;
  for (int t = kTourTables; t >= 1; --t) text += TableLine(t, host, basePort, 3);
  return text;
}

// A seat of a member made by Create, with his standing.
std::string Seated(const std::string& nick, const std::string& standing = "0 0 0") {
  std::string fields = nick;
  fields += ' ';
  fields += standing;
  fields += " 1-001 Moscow W X";
  return fields;
}

std::string SeatRecord(const std::string& fields) {
  std::string record(1, '$');
  record += fields;
  record += '$';
  return record;
}

class TableScriptTest : public test::ClubServerFixture {
 protected:
  std::string Tables(const Fields& fields) { return Script("tables", fields); }
  std::string AllTables() { return Tables({{"gid", "67"}, {"readtable310", "0"}}); }
  std::string Take(const std::string& nick, int table, int seat) { return Tables(SeatWrite(nick, table, seat, 1)); }
  std::string ReadSeat(int table, int seat) {
    return Tables({{"gid", "67"}, {test::Numbered("readclient", seat), "0"}, {"num", std::to_string(table)}});
  }
  // The script called as the router calls it, for a caller at `peer`.
  std::string Direct(const Fields& fields, const std::string& peer, const GameServerPlace& game = {}) {
    ScriptContext context{*store, limits, peer};
    return AnswerTables(FormFields::Parse(test::Form(fields)), context, game);
  }
  void Members(std::initializer_list<const char*> nicks) {
    for (const char* nick : nicks) ASSERT_EQ(Create(nick, "secret1"), "ok") << nick;
  }
  int Admin(std::vector<std::string> words) {
    words.insert(words.begin(), {"admin", "--db", db});
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    return RunAdmin(static_cast<int>(argv.size()), argv.data());
  }
};

TEST_P(TableScriptTest, TheTablesAnswerHoldsTenTablesTenFirstWithTheGameServersPorts) {
  EXPECT_EQ(AllTables(), EmptyTables("127.0.0.1", kGamePort)) << "the host the request was addressed to";
  EXPECT_EQ(Direct({{"readtable310", "0"}}, "127.0.0.1", {"games.example.org", 30000}),
            EmptyTables("games.example.org", 30000))
      << "the published address and base port; no gid is needed";
  Members({"Anna", "Boris"});
  ASSERT_FALSE(TokenOf(Take("Anna", 3, 1)).empty());
  ASSERT_FALSE(TokenOf(Take("Boris", 3, 2)).empty());
  ASSERT_TRUE(store->WriteStanding("Anna", 12, 4, 1.5));
  const std::string tables = AllTables();
  const std::string three = TableLine(3, "127.0.0.1", kGamePort, 1, {Seated("Anna", "12 4 1.5"), Seated("Boris")});
  EXPECT_NE(tables.find(three), std::string::npos) << tables;
  EXPECT_EQ(std::count(tables.begin(), tables.end(), '*'), kTourTables);
  EXPECT_EQ(tables.find("127.0.0.1 0"), std::string::npos) << "no member's address is published";
}

TEST(TableScriptHost, TheAddressedHostLosesItsPortAndAnythingUndialableIsLoopback) {
  const std::pair<const char*, const char*> cases[] = {
      {"club.example.org:25680", "club.example.org"}, {"10.1.2.3", "10.1.2.3"}, {"[::1]:25680", "::1"},
      {"", "127.0.0.1"}, {"a b", "127.0.0.1"}, {"x$y*:80", "127.0.0.1"}, {"[::1", "127.0.0.1"},
      {":80", "127.0.0.1"}};
  for (const auto& [header, host] : cases) EXPECT_EQ(AddressedHost(header), host) << header;
}

TEST(TableScriptOptions, TheServerPublishesTheGameServerItWasToldOf) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("club-tables-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string db = (folder / "club.sqlite").string();
  {
    test::ServerProcess server(db, {"--game-address", "games.example.org", "--game-port", "30000"});
    ASSERT_NE(server.Port(), 0);
    EXPECT_EQ(test::Post(server.Port(), "/club/tables", test::Form({{"readtable310", "0"}})).body,
              EmptyTables("games.example.org", 30000));
  }
  for (const char* port : {"0", "65530", "x"}) {
    test::ServerProcess refused(db, {"--game-port", port});
    EXPECT_EQ(refused.Port(), 0) << "a table's port would not fit: " << port;
  }
  std::filesystem::remove_all(folder);
}

TEST_P(TableScriptTest, SeatsFillInOrderOnePerMemberAndEachTokenNamesItsSeat) {
  Members({"Anna", "Boris", "Vera", "Gleb"});
  struct Step {
    const char* nick;
    int table, seat;
    const char* answer;  // "ok": a token
  };
  const Step steps[] = {
      {"Boris", 1, 2, "is"},  // seat 1 is free
      {"Anna", 1, 1, "ok"},   {"Anna", 2, 1, "is"},  // one seat per member
      {"Boris", 1, 1, "is"},  // taken
      {"Boris", 1, 3, "is"},  // seat 2 is free
      {"Boris", 1, 2, "ok"},  {"Vera", 1, 3, "ok"}, {"Gleb", 1, 3, "is"},
      {"Gleb", 2, 1, "ok"},   // two from 127.0.0.1 may share a table
  };
  for (const Step& s : steps) {
    const std::string answer = Take(s.nick, s.table, s.seat);
    if (std::string(s.answer) != "ok") {
      EXPECT_EQ(answer, s.answer) << s.nick << " " << s.table << "/" << s.seat;
      continue;
    }
    const std::string token = TokenOf(answer);
    ASSERT_FALSE(token.empty()) << s.nick << " " << answer;
    const std::optional<SeatHolder> holder = store->SeatOfToken(token);
    ASSERT_TRUE(holder) << s.nick;
    EXPECT_EQ(holder->table, s.table);
    EXPECT_EQ(holder->seat, s.seat);
    EXPECT_EQ(holder->nick, s.nick);
  }
  EXPECT_EQ(ReadSeat(1, 3), SeatRecord(Seated("Vera")));
  EXPECT_EQ(ReadSeat(2, 2), SeatRecord(kFreeSeat + 1));
  EXPECT_FALSE(store->SeatOfToken("aaaaaaaaaaa"));
}

TEST_P(TableScriptTest, AWrongPasswordOrUnknownMemberIsAnsweredNoAndTakesNothing) {
  Members({"Anna"});
  EXPECT_EQ(Tables(SeatWrite("Anna", 1, 1, 1, "wrong1")), "no");
  EXPECT_EQ(Tables(SeatWrite("Nobody", 1, 1, 1)), "no");
  EXPECT_EQ(Tables(SeatWrite("Anna", 1, 1, 1, "")), "no");
  EXPECT_EQ(AllTables(), EmptyTables("127.0.0.1", kGamePort));
}

TEST_P(TableScriptTest, ASecondSeatAtATableFromOneAddressIsRefusedButForLoopback) {
  Members({"Anna", "Boris", "Vera"});
  const std::string away = "10.0.0.5";
  EXPECT_FALSE(TokenOf(Direct(SeatWrite("Anna", 1, 1, 1), away)).empty());
  EXPECT_EQ(Direct(SeatWrite("Boris", 1, 2, 1), away), "ip");
  EXPECT_EQ(ReadSeat(1, 2), SeatRecord(kFreeSeat + 1)) << "nothing taken";
  EXPECT_FALSE(TokenOf(Direct(SeatWrite("Boris", 2, 1, 1), away)).empty()) << "another table";
  EXPECT_FALSE(TokenOf(Direct(SeatWrite("Vera", 1, 2, 1), "10.0.0.6")).empty()) << "another address";
}

TEST_P(TableScriptTest, SeatsAreLeftByTheirHoldersOrTheFirstSeatAndNeverDuringPlay) {
  Members({"Anna", "Boris", "Vera", "Gleb"});
  ASSERT_FALSE(TokenOf(Take("Anna", 1, 1)).empty());
  const std::string borisToken = TokenOf(Take("Boris", 1, 2));
  ASSERT_FALSE(borisToken.empty());
  ASSERT_FALSE(TokenOf(Take("Vera", 1, 3)).empty());
  struct Leave {
    const char* nick;
    int table, seat, can;
    const char* answer;
  };
  const Leave refused[] = {
      {"Vera", 1, 2, 0, "no"},  // neither the holder nor the first seat
      {"Boris", 1, 1, 2, "no"}, {"Boris", 1, 1, 0, "no"}, {"Gleb", 1, 3, 0, "no"},
      {"Anna", 1, 3, 2, "no"},  // giving up is the holder's alone
      {"Anna", 2, 1, 0, "no"},  // a free seat
  };
  for (const Leave& l : refused)
    EXPECT_EQ(Tables(SeatWrite(l.nick, l.table, l.seat, l.can)), l.answer) << l.nick << " " << l.seat << " " << l.can;
  EXPECT_EQ(ReadSeat(1, 3), SeatRecord(Seated("Vera")));

  EXPECT_EQ(Tables(SeatWrite("Anna", 1, 3, 0)), "ok") << "the first seat clears another";
  EXPECT_EQ(ReadSeat(1, 3), SeatRecord(kFreeSeat + 1));
  ASSERT_TRUE(store->SetTablePlaying(1, true));
  EXPECT_EQ(Tables(SeatWrite("Boris", 1, 2, 2)), "no");
  EXPECT_EQ(Tables(SeatWrite("Anna", 1, 1, 2)), "no");
  EXPECT_EQ(Take("Gleb", 1, 3), "is") << "a table in play takes nobody";
  EXPECT_TRUE(store->SeatOfToken(borisToken));
  ASSERT_TRUE(store->SetTablePlaying(1, false));
  EXPECT_EQ(Tables(SeatWrite("Anna", 1, 1, 2)), "ok");
  EXPECT_EQ(AllTables(), EmptyTables("127.0.0.1", kGamePort)) << "the first seat given up frees the table";
  EXPECT_FALSE(store->SeatOfToken(borisToken));
  EXPECT_FALSE(store->SetTablePlaying(11, true));
}

TEST_P(TableScriptTest, TheGameServerClearsASeatAndTheFirstClearsTheTable) {
  Members({"Anna", "Boris", "Vera"});
  for (const auto& [nick, seat] : {std::pair{"Anna", 1}, {"Boris", 2}, {"Vera", 3}})
    ASSERT_FALSE(TokenOf(Take(nick, 4, seat)).empty()) << nick;
  ASSERT_TRUE(store->SetTablePlaying(4, true));
  EXPECT_TRUE(store->ClearSeat(4, 2)) << "even in play";
  EXPECT_FALSE(store->ClearSeat(4, 2)) << "already free";
  EXPECT_EQ(ReadSeat(4, 2), SeatRecord(kFreeSeat + 1));
  EXPECT_EQ(ReadSeat(4, 3), SeatRecord(Seated("Vera")));
  EXPECT_TRUE(store->ClearSeat(4, 1));
  EXPECT_EQ(ReadSeat(4, 3), SeatRecord(kFreeSeat + 1));
  EXPECT_FALSE(store->ClearSeat(11, 1));
}

TEST_P(TableScriptTest, OwnStandingIsMinusOneWithoutARecord) {
  Members({"Anna"});
  const Fields read{{"gid", "67"}, {"readrating67", "0"}, {"nick", "Anna"}};
  EXPECT_EQ(Tables(read), "$-1 0 0$");
  ASSERT_TRUE(store->WriteStanding("Anna", -7, 3, 2.25));
  EXPECT_EQ(Tables(read), "$-7 3 2.25$");
  ASSERT_TRUE(store->WriteStanding("anna", 15, 5, -0.5)) << "the nick's case does not matter";
  EXPECT_EQ(Tables(read), "$15 5 -0.5$");
  EXPECT_EQ(Tables({{"gid", "67"}, {"readrating67", "0"}, {"nick", "Nobody"}}), "$-1 0 0$");
  EXPECT_FALSE(store->WriteStanding("Nobody", 1, 1, 1)) << "only a member has a standing";
}

TEST_P(TableScriptTest, PlacesAndTopTensOfEachKindCountTheRecordedMembers) {
  // m1..m12 in order of their first record; scores pair up, so ties go to
  // the earlier record.
  struct Seed {
    long long score, kon;
    double rating;
  };
  std::vector<Seed> seeds;
  for (int i = 1; i <= 12; ++i) {
    ASSERT_EQ(Create(test::Numbered("m", i), "secret1"), "ok");
    const Seed seed{10 * (i / 2), 13 - i, (i % 5) * 1.25};
    seeds.push_back(seed);
    ASSERT_TRUE(store->WriteStanding(test::Numbered("m", i), seed.score, seed.kon, seed.rating));
  }
  ASSERT_EQ(Create("Idle", "secret1"), "ok");  // no record: never counted
  struct Kind {
    char letter;
    const char* field;  // where the value to be placed is sent
    std::function<double(const Seed&)> value;
    std::function<std::string(const Seed&)> text;
  };
  const Kind kinds[] = {
      {'s', "score1", [](const Seed& s) { return double(s.score); },
       [](const Seed& s) { return std::to_string(s.score); }},
      {'k', "kon1", [](const Seed& s) { return double(s.kon); }, [](const Seed& s) { return std::to_string(s.kon); }},
      {'r', "rating1", [](const Seed& s) { return s.rating; }, [](const Seed& s) { return RealText(s.rating); }},
  };
  for (const Kind& k : kinds) {
    std::vector<int> order(seeds.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return k.value(seeds[std::size_t(a)]) > k.value(seeds[std::size_t(b)]); });
    std::string expected;
    for (std::size_t place = 1; place <= 10; ++place) {
      const int i = order[place - 1];
      expected += test::Numbered("$", static_cast<long long>(place)) + " " + test::Numbered("m", i + 1) +
                  " Moscow 1-001 W " + k.text(seeds[std::size_t(i)]) + "*";
    }
    EXPECT_EQ(Tables({{std::string("top10") + k.letter + "67", "0"}, {"nick", "z"}}), expected) << k.letter;
    for (const double probe : {-1.0, 0.0, 2.5, 3.0, 30.0, 1000.0}) {
      const long long above =
          std::count_if(seeds.begin(), seeds.end(), [&](const Seed& s) { return k.value(s) > probe; });
      EXPECT_EQ(Tables({{"gid", "67"}, {std::string("place") + k.letter + "67", "0"}, {k.field, RealText(probe)}}),
                test::NumberReply(above + 1))
          << k.letter << " " << probe;
    }
  }
  // Worked by hand: scores 60 (m12), 50 50 (m10 m11), 40 40, …; ratings 5 (m4, m9), 3.75 (m3, m8), …
  EXPECT_EQ(Tables({{"places67", "0"}, {"score1", "50"}}), "$2$");
  EXPECT_EQ(Tables({{"places67", "0"}, {"score1", "49,5"}}), "$4$") << "both 50s stand above";
  EXPECT_EQ(Tables({{"placer67", "0"}, {"rating1", "3.75"}}), "$3$");
  EXPECT_EQ(Tables({{"top10s67", "0"}}).substr(0, 28), "$1 m12 Moscow 1-001 W 60*$2 ");
}

TEST_P(TableScriptTest, ServerInfoFollowsTheOperatorsSwitchAndText) {
  const Fields info{{"gid", "67"}, {"serverinforead", "0"}};
  EXPECT_EQ(Tables(info), "$Y Welcome_to_the_World_Online_Tournament!$");
  EXPECT_EQ(Admin({"tournament", "off"}), 0);
  EXPECT_EQ(Tables(info), "$N Welcome_to_the_World_Online_Tournament!$");
  EXPECT_EQ(Admin({"tournament", "text", "Cup tonight \xD0\x9A\xD1\x83\xD0\xB1\xD0\xBE\xD0\xBA"}), 0);
  EXPECT_EQ(Tables(info), "$N Cup_tonight_\xCA\xF3\xE1\xEE\xEA$") << "sent in code page 1251";
  EXPECT_EQ(Admin({"tournament", "on"}), 0);
  EXPECT_EQ(Tables(info), "$Y Cup_tonight_\xCA\xF3\xE1\xEE\xEA$");
  const std::vector<std::string> refused[] = {{"tournament", "maybe"}, {"tournament", "text", ""},
                                              {"tournament", "text", "caf\xE9"},
                                              {"tournament", "text", "smile \xF0\x9F\x98\x80"}, {"tournament"}};
  for (const auto& words : refused) EXPECT_EQ(Admin(words), 2) << words.back();
  EXPECT_EQ(Tables(info), "$Y Cup_tonight_\xCA\xF3\xE1\xEE\xEA$");
}

TEST_P(TableScriptTest, MalformedFormsAreRefusedAndStoreNothing) {
  Members({"Anna"});
  const Fields bad[] = {
      {{"gid", "67"}, {"client3on1", "0"}, {"num", "0"}, {"can", "1"}, {"nick", "Anna"}, {"pw", "secret1"}},
      {{"gid", "67"}, {"client3on1", "0"}, {"num", "11"}, {"can", "1"}, {"nick", "Anna"}, {"pw", "secret1"}},
      {{"gid", "67"}, {"client3on1", "0"}, {"num", "1x"}, {"can", "1"}, {"nick", "Anna"}, {"pw", "secret1"}},
      {{"gid", "67"}, {"client3on1", "0"}, {"can", "1"}, {"nick", "Anna"}, {"pw", "secret1"}},
      {{"gid", "67"}, {"client3on4", "0"}, {"num", "1"}, {"can", "1"}, {"nick", "Anna"}, {"pw", "secret1"}},
      {{"gid", "67"}, {"client3on0", "0"}, {"num", "1"}, {"can", "1"}, {"nick", "Anna"}, {"pw", "secret1"}},
      {{"gid", "67"}, {"client3on", "0"}, {"num", "1"}, {"can", "1"}, {"nick", "Anna"}, {"pw", "secret1"}},
      {{"gid", "67"}, {"client3on1", "0"}, {"num", "1"}, {"can", "3"}, {"nick", "Anna"}, {"pw", "secret1"}},
      {{"gid", "67"}, {"client3on1", "0"}, {"num", "1"}, {"nick", "Anna"}, {"pw", "secret1"}},
      {{"gid", "68"}, {"client3on1", "0"}, {"num", "1"}, {"can", "1"}, {"nick", "Anna"}, {"pw", "secret1"}},
      {{"gid", "67"}, {"readclient4", "0"}, {"num", "1"}},
      {{"gid", "67"}, {"readclient1", "0"}, {"num", "-1"}},
      {{"gid", "67"}, {"readrating67", "0"}, {"nick", "a'--"}},
      {{"gid", "67"}, {"readrating67", "0"}},
      {{"gid", "67"}, {"placex67", "0"}, {"score1", "1"}},
      {{"gid", "67"}, {"places68", "0"}, {"score1", "1"}},
      {{"gid", "67"}, {"places67", "0"}, {"score1", "abc"}},
      {{"gid", "67"}, {"places67", "0"}, {"score1", "1e300"}},
      {{"gid", "67"}, {"places67", "0"}, {"score1", "nan"}},
      {{"gid", "67"}, {"places67", "0"}},
      {{"gid", "67"}, {"placer67", "0"}, {"score1", "1"}},
      {{"gid", "67"}, {"top10x67", "0"}},
      {{"gid", "67"}, {"top10s6", "0"}},
      {{"gid", "67"}},
      {{"gid", "abc"}, {"readtable310", "0"}},
  };
  for (const Fields& form : bad) EXPECT_EQ(Tables(form), "fail") << test::Form(form);
  const char* nicks[] = {"Anna' OR '1'='1", "x'; DROP TABLE tour_seats;--", "Anna\"--", "A%00nna"};
  for (const char* nick : nicks) EXPECT_EQ(Tables(SeatWrite(nick, 1, 1, 1)), "no") << nick;
  EXPECT_EQ(AllTables(), EmptyTables("127.0.0.1", kGamePort));
  EXPECT_EQ(Tables({{"readrating67", "0"}, {"nick", "Anna"}}), "$-1 0 0$");
  EXPECT_FALSE(TokenOf(Take("Anna", 1, 1)).empty()) << "the tables still work";
}

INSTANTIATE_TEST_SUITE_P(Engines, TableScriptTest, ::testing::ValuesIn(test::Engines()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace mt::club
