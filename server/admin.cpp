/*
 * Splits the command line into a database path (default club.sqlite) and command words, opens the
 * club store with one connection, and picks the command by its first word and by the word count.
 * Each command makes one store call and prints one line on success with exit code 0. A store call
 * that refuses or fails writes a message to stderr and gives 1. Wrong arguments print the usage
 * text and give 2. News and tournament text are checked as UTF-8, and passwords and tournament
 * text must also convert to code page 1251.
 */
#include "server/admin.h"

#include <cstdio>
#include <string>
#include <vector>

#include "server/club_store.h"
#include "server/member_checks.h"
#include "server/passwords.h"
#include "util/cp1251.h"
#include "util/utf8.h"

namespace mt::club {
namespace {

// Prints the reason and the command summary to stderr. Every caller returns its 2, which keeps
// wrong usage apart from the 1 that store failures give.
int Usage(const char* why) {
  std::fprintf(stderr,
               "mervolina-club-server admin: %s\n"
               "usage: mervolina-club-server admin --db DB list|add-zors NICK N|reset-password NICK PW|remove NICK|\n"
               "       news TEXT|tournament on|off|tournament text TEXT\n",
               why);
  return 2;
}

// The news page is UTF-8: a text that is not would spoil it.
bool ValidUtf8(std::string_view text) {
  // An empty text is refused here, so callers need no separate check for their "not empty" rule.
  if (text.empty()) return false;
  while (!text.empty()) {
    const std::size_t length = Utf8SequenceLength(text);
    // A length of 0 from Utf8SequenceLength rejects the whole text. Any other length drops that
    // many bytes, and the loop goes on until nothing is left.
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

}  // namespace

int RunAdmin(int argc, char** argv) {
  std::string db = "club.sqlite";
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // The next argument is taken as the path only when one follows. A trailing --db stays among
    // the words and so ends in a usage error.
    if (arg == "--db" && i + 1 < argc) {
      db = argv[++i];
    } else {
      words.push_back(arg);
    }
  }
  if (words.empty()) return Usage("no command");
  std::string error;
  // Open also brings the schema up to date, so the first admin command on a new file creates the
  // tables.
  const auto store = ClubStore::Open(db, 1, &error);
  if (!store) {
    std::fprintf(stderr, "mervolina-club-server admin: cannot open %s: %s\n", db.c_str(), error.c_str());
    return 1;
  }
  const std::string& command = words[0];
  // Every command also checks its word count, so extra words fall through to the final usage error
  // and are never ignored.
  if (command == "list" && words.size() == 1) {
    for (const MemberRecord& m : store->Members())
      std::printf("%-12s %8lld %-15s %-15s %s\n", m.nick.c_str(), m.zors, m.city.c_str(), m.country1.c_str(),
                  m.dater.c_str());
    return 0;
  }
  if (command == "add-zors" && words.size() == 3) {
    long long amount = 0;
    try {
      std::size_t used = 0;
      amount = std::stoll(words[2], &used);
      // std::stoll stops at the first non-digit, so comparing used with the length rejects "10x",
      // which would otherwise pass as 10. Empty or out-of-range text throws and lands in the
      // catch.
      if (used != words[2].size()) return Usage("the amount must be a whole number");
    } catch (const std::exception&) {
      return Usage("the amount must be a whole number");
    }
    // Negative amounts are allowed. AddZors refuses any change that would leave the balance below
    // 0, so -5 on a balance of 3 fails here.
    if (!store->AddZors(words[1], amount)) {
      std::fprintf(stderr, "mervolina-club-server admin: no member %s, or the balance would go below 0\n",
                   words[1].c_str());
      return 1;
    }
    // The balance is read again after the change. value_or(0) covers a read that finds nothing.
    std::printf("%s: %lld Zors\n", words[1].c_str(), store->Zors(words[1]).value_or(0));
    return 0;
  }
  if (command == "reset-password" && words.size() == 3) {
    // The password is checked and hashed as its code page 1251 bytes. Text with a character that
    // code page lacks fails the conversion and gets the usage message.
    const std::optional<std::string> password = Utf8ToCp1251(words[2]);
    if (!password || !ValidPassword(*password)) return Usage("a password has 4-12 Latin letters, digits or !(),-.@_");
    const std::optional<std::string> hash = HashPassword(*password);
    // A failed hash and an unknown nick both give the same "no member" message.
    if (!hash || !store->SetPasswordHash(words[1], *hash)) {
      std::fprintf(stderr, "mervolina-club-server admin: no member %s\n", words[1].c_str());
      return 1;
    }
    std::printf("%s: password reset\n", words[1].c_str());
    return 0;
  }
  if (command == "remove" && words.size() == 2) {
    // Deleting the member row also removes that member's club games, tournament standing and seat,
    // through the ON DELETE CASCADE references on those tables.
    if (!store->RemoveMember(words[1])) {
      std::fprintf(stderr, "mervolina-club-server admin: no member %s\n", words[1].c_str());
      return 1;
    }
    std::printf("%s: removed\n", words[1].c_str());
    return 0;
  }
  if (command == "news" && words.size() == 2) {
    if (!ValidUtf8(words[1])) return Usage("the news is a text of UTF-8 characters, not empty");
    const std::optional<long long> number = store->AddNews(words[1]);
    if (!number) {
      std::fprintf(stderr, "mervolina-club-server admin: the news could not be stored\n");
      return 1;
    }
    std::printf("news %lld added\n", *number);
    return 0;
  }
  if (command == "tournament" && words.size() == 2 && (words[1] == "on" || words[1] == "off")) {
    if (!store->SetTourRunning(words[1] == "on")) {
      std::fprintf(stderr, "mervolina-club-server admin: the tournament's switch could not be stored\n");
      return 1;
    }
    std::printf("tournament %s\n", words[1].c_str());
    return 0;
  }
  if (command == "tournament" && words.size() == 3 && words[1] == "text") {
    // The program receives it in code page 1251.
    if (!ValidUtf8(words[2]) || !Utf8ToCp1251(words[2]))
      return Usage("the tournament's text is a text of UTF-8 characters that code page 1251 holds, not empty");
    if (!store->SetTourText(words[2])) {
      std::fprintf(stderr, "mervolina-club-server admin: the tournament's text could not be stored\n");
      return 1;
    }
    std::printf("tournament text set\n");
    return 0;
  }
  // The first word is echoed, so a mistyped command shows in the message.
  return Usage(("unknown command or wrong arguments: " + command).c_str());
}

}  // namespace mt::club
