// Writes the player list files the program is delivered with: a club
// without members and a top ten to beat, sealed. The program never creates
// them, so the build puts them beside it.
//
//   make_player_lists FOLDER

#include <cstdio>
#include <string>

#include "records/player_list.h"
#include "util/durable_file.h"

namespace {

struct Place {
  const char* name;
  int score;
};

constexpr Place kTopTen[] = {{"Mr.X", 120},      {"Lady Luck", 100},  {"Card Shark", 90}, {"Old Sailor", 80},
                             {"Clever Cat", 70}, {"Lucky Seven", 60}, {"Quiet Owl", 50},  {"Merry Jack", 40},
                             {"Busy Bee", 30},   {"Beginner", 20}};

std::string TopTenLine(const Place& place) {
  std::string line = place.name;
  line.resize(20, ' ');
  const std::string score = std::to_string(place.score);
  return line + std::string(6 - score.size(), ' ') + score;
}

mt::PlayerList DeliveredList() {
  mt::PlayerList list;
  list.members.fill(mt::EmptyMemberLine());
  for (std::size_t k = 0; k < list.topTen.size(); ++k) list.topTen[k] = TopTenLine(kTopTen[k]);
  list.signature = "\xA7}" + std::string("Mervolina-Terna local club");
  // Column 1 '0': the options file chooses the language; "lnx" is the label
  // of this distribution.
  list.check = "0MT3.5lnx ";
  mt::SealPlayerList(list);
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_player_lists FOLDER\n");
    return 2;
  }
  const std::string bytes = mt::ComposePlayerList(DeliveredList());
  if (const mt::ParsedPlayerList parsed = mt::ParsePlayerList(bytes); parsed.fault) {
    std::fprintf(stderr, "make_player_lists: the delivered list would be refused: %s\n",
                 mt::DescribeFault(*parsed.fault).c_str());
    return 1;
  }
  for (const char* name : {"Mervolina3.clb", "Mervolina3.net"}) {
    const std::string path = std::string(argv[1]) + "/" + name;
    std::string error;
    if (!mt::ReplaceFile(path, bytes, &error)) {
      std::fprintf(stderr, "make_player_lists: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
