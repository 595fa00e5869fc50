#include "records/club_list.h"

#include <utility>

#include "records/standing.h"

namespace mt {
namespace {

constexpr std::size_t kNameColumns = 20;

// Columns `first`..`first + count - 1` (from 1) of a line, blanks where the
// line is shorter, so a damaged line still gives a row of the same shape.
std::string Columns(std::string_view line, std::size_t first, std::size_t count) {
  std::string columns(count, ' ');
  for (std::size_t k = 0; k < count; ++k)
    if (first - 1 + k < line.size()) columns[k] = line[first - 1 + k];
  return columns;
}

std::string RightAligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string RoundedText(double value) { return std::to_string(static_cast<std::int64_t>(RoundHalfEven(value))); }

// A club game's deal within the account's cycle: the cycle's deals before
// the game and this game's.
std::int64_t AccountCyclePosition(const GameStanding& standing) {
  return standing.accountCycleDeals + standing.dealNumber - standing.dealsBefore;
}

}  // namespace

TCount CountOf(CountGame game, const GameStanding& standing) {
  std::string konAll = std::to_string(standing.dealNumber);
  std::string scoBeg = std::to_string(standing.scoreBase);
  std::string scoCur = std::to_string(standing.balance);
  std::string scoAll = std::to_string(standing.scoreBase + standing.balance);
  if (game == CountGame::Tournament)
    return {std::move(konAll), "-", std::move(scoBeg), std::move(scoCur), std::move(scoAll),
            RoundedText(standing.ratingBase), "?"};
  // The club settles a club game's rating when it ends.
  if (game == CountGame::ClubAccount)
    return {std::move(konAll), std::to_string(AccountCyclePosition(standing)),
            std::move(scoBeg), std::move(scoCur),
            std::move(scoAll), RoundedText(standing.ratingBase),
            "?"};
  return {std::move(konAll),
          std::to_string(CyclePosition(standing.dealNumber)),
          std::move(scoBeg),
          std::move(scoCur),
          std::move(scoAll),
          ShortRatingText(6, standing.ratingBase),
          ShortRatingText(6, CurrentRating(standing.dealsBefore, standing.ratingBase, standing.balance,
                                           standing.dealNumber))};
}

std::vector<BalloonLine> DealBalloonLines(CountGame game, const GameStanding& standing) {
  const std::int64_t dealNumber = standing.dealNumber;
  const std::string deals = std::to_string(dealNumber);
  if (game == CountGame::Tournament)
    return {{BalloonLabel::GeneralNumberOfGame, deals}, {BalloonLabel::RoundInSession, "1 / 1"}};
  const std::int64_t inCycle =
      game == CountGame::ClubAccount ? AccountCyclePosition(standing) : CyclePosition(dealNumber);
  std::vector<BalloonLine> lines = {{BalloonLabel::GeneralNumberOfGame, deals},
                                    {BalloonLabel::RoundInCycle, std::to_string(inCycle) + " / 20"}};
  if (game == CountGame::Network || game == CountGame::ClubAccount) {
    const std::int64_t inSession = dealNumber % kDealsPerSession;
    lines.push_back({BalloonLabel::RoundInSession, std::to_string(inSession == 0 ? kDealsPerSession : inSession) +
                                                       " / " + std::to_string(kDealsPerSession)});
  }
  return lines;
}

std::string ShortenRow(std::string row, int limit, const TextWidth& width) {
  constexpr std::size_t kLastNameByte = kNameColumns - 1;  // position 20
  constexpr std::size_t kLowestDeleted = 3;                 // position 4
  std::size_t next = kLastNameByte;
  bool lostLetter = false;
  while (next >= kLowestDeleted && next < row.size() && width(row) >= limit) {
    const char lost = row[next];
    if (lost != ' ' && lost != '#') lostLetter = true;
    row.erase(next, 1);
    --next;
  }
  if (lostLetter) {
    const std::size_t lastDeleted = next + 1;
    for (std::size_t k = lastDeleted - 3; k < lastDeleted; ++k) row[k] = '.';
  }
  return row;
}

std::string ClubRowText(std::string_view memberLine, int mode) {
  const std::string name = Columns(memberLine, 1, kNameColumns);
  const std::string deals = Columns(memberLine, 31, 7);
  if (mode == 2) {
    std::string rating = "######";
    if (Columns(memberLine, 30, 1) != "#")
      rating = ShortRatingText(6, ReadRating(Columns(memberLine, 21, 10)).value_or(0));
    return name + "  " + deals + "  " + rating;
  }
  std::string cycle = "###";
  if (deals != "#######") cycle = RightAligned(std::to_string(ReadWholeField(deals, false).value % 20), 3);
  return name + "    " + cycle + "    " + Columns(memberLine, 39, 6);
}

std::array<std::string, kMemberLines> ClubRows(const PlayerList& list, int mode, const TextWidth& width) {
  std::array<std::string, kMemberLines> rows;
  for (std::size_t k = 0; k < rows.size(); ++k)
    rows[k] = ShortenRow(ClubRowText(list.members[k], mode), kClubRowWidthLimit, width);
  return rows;
}

std::array<std::string, 3> TopThreeRows(const PlayerList& list, const TextWidth& width) {
  std::array<std::string, 3> rows;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::string_view line = list.topTen[k];
    rows[k] = ShortenRow(Columns(line, 1, kNameColumns) + "  " + Columns(line, 21, 6), kTopRowWidthLimit, width);
  }
  return rows;
}

}  // namespace mt
