#include "club/results_answers.h"

#include "club/record_fields.h"

namespace mt {

std::vector<TZorRecord> ParseScoreList(std::string_view answer, int table) {
  std::vector<TZorRecord> records;
  for (const std::vector<std::string>& fields : ListRecords(answer)) {
    TZorRecord record;
    record.gid = table;
    if (!TakeWhole(fields, 1, record.place) || !TakeWhole(fields, 3, record.score)) continue;
    TakeText(fields, 4, record.nick);
    TakeText(fields, 5, record.country);
    TakeText(fields, 6, record.city);
    TakeText(fields, 7, record.r07);
    TakeText(fields, 8, record.r08);
    TakeText(fields, 9, record.r09);
    TakeText(fields, 10, record.r10);
    records.push_back(std::move(record));
  }
  return records;
}

std::optional<TZorStat> ParseStats(std::string_view answer) {
  const std::vector<std::vector<std::string>> records = ListRecords(answer);
  if (records.empty() || records.front().size() < 16) return std::nullopt;
  const std::vector<std::string>& fields = records.front();
  TZorStat stat;
  bool numbers = TakeWhole(fields, 1, stat.stat1) && TakeWhole(fields, 2, stat.stat2) &&
                 TakeWhole(fields, 3, stat.stat3) && TakeWhole(fields, 17, stat.statY);
  for (std::size_t k = 0; k < stat.statX.size(); ++k) numbers = numbers && TakeWhole(fields, 5 + k, stat.statX[k]);
  if (!numbers) return std::nullopt;
  TakeText(fields, 4, stat.stat4);
  TakeText(fields, 18, stat.statZ);
  return stat;
}

bool ParseCounted(std::string_view answer) {
  const std::size_t dollar = answer.rfind('$');
  if (dollar == std::string_view::npos) return false;
  std::string_view after = answer.substr(dollar + 1);
  after = after.substr(0, after.find('#'));
  return after.starts_with("ok");
}

std::optional<ClubGameEnd> ParseClubGameEnd(std::string_view answer) {
  const auto record = FirstRecord(answer);
  if (!record) return std::nullopt;
  const std::vector<std::string> fields = SplitFields(*record, ' ');
  if (fields.size() < 11) return std::nullopt;
  std::string results;
  for (std::size_t k = 0; k < 8; ++k) (results += k ? " " : "$") += fields[k];
  results += '$';
  ClubGameEnd end;
  const auto game = ParseOwnResults(results);
  if (!game || !TakeWhole(fields, 9, end.place) || !TakeWhole(fields, 10, end.reward) ||
      !TakeWhole(fields, 11, end.zors))
    return std::nullopt;
  end.results = *game;
  return end;
}

}  // namespace mt
