#include "club/world_stats.h"

#include <array>

#include "util/cp1251.h"

namespace mt {
namespace {

constexpr std::array<Message, 10> kStatLabels = {
    msg::NumberOfStarts,     msg::NumberOfUniqueStarts,    msg::Likes,
    msg::LastLike,           msg::GamesPlayedWithPC,       msg::CyclesPlayedWithPC,
    msg::WinningPeopleGameWithPC, msg::LossOfPeopleGameWithPC, msg::GamesPlayedNet,
    msg::GamesPlayedOnline,
};

}  // namespace

std::vector<StatRow> StatRows(const std::optional<TZorStat>& stats) {
  std::vector<StatRow> rows;
  for (const Message label : kStatLabels) rows.push_back({label, {}});
  if (!stats) {
    rows[0].value = Text(msg::NoConnect);
    return rows;
  }
  rows[0].value = std::to_string(stats->stat1);
  rows[1].value = std::to_string(stats->stat2);
  rows[2].value = std::to_string(stats->stat3);
  // "#" stands for nobody, before the first like.
  if (stats->stat4 != "#") rows[3].value = Cp1251ToUtf8(stats->stat4);
  for (std::size_t k = 0; k < 6; ++k) rows[4 + k].value = std::to_string(stats->statX[k]);
  return rows;
}

void CountOwnLike(TZorStat& stats, std::string_view nick) {
  ++stats.stat3;
  stats.stat4 = nick;
}

}  // namespace mt
