#include "tests/server/table_forms.h"

#include <regex>

#include "tests/server/club_server_fixture.h"

namespace mt::club::test {

Fields SeatWrite(const std::string& nick, int table, int seat, int can, const std::string& pw) {
  return {{"gid", "67"}, {Numbered("client3on", seat), "0"}, {"num", std::to_string(table)},
          {"can", std::to_string(can)}, {"nick", nick}, {"pw", pw}};
}

std::string TokenOf(const std::string& answer) {
  static const std::regex shape(R"(\$ok ([a-z0-9]{11})\$)");
  std::smatch m;
  return std::regex_match(answer, m, shape) ? m[1].str() : std::string();
}

}  // namespace mt::club::test
