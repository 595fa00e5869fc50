#include "club/club_answers.h"

#include <charconv>
#include <cmath>

#include "club/record_fields.h"
#include "util/parse_number.h"

namespace mt {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsToken(std::string_view answer, std::string_view token) { return Trimmed(answer) == token; }

std::optional<std::string_view> FirstRecord(std::string_view answer) {
  const std::size_t open = answer.find('$');
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t close = answer.find('$', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return answer.substr(open + 1, close - open - 1);
}

std::vector<std::string> SplitFields(std::string_view record, char separator) {
  std::vector<std::string> fields;
  for (;;) {
    const std::size_t end = record.find(separator);
    fields.emplace_back(record.substr(0, end));
    if (end == std::string_view::npos) return fields;
    record.remove_prefix(end + 1);
  }
}

std::vector<std::vector<std::string>> ListRecords(std::string_view answer) {
  std::vector<std::vector<std::string>> records;
  std::size_t at = 0;
  while (records.size() < kListRecordLimit) {
    const std::size_t open = answer.find('$', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = answer.find('*', open + 1);
    if (close == std::string_view::npos) break;
    records.push_back(SplitFields(answer.substr(open + 1, close - open - 1), ' '));
    at = close + 1;
  }
  return records;
}

std::optional<std::int64_t> LastNumber(std::string_view answer) {
  answer = Trimmed(answer);
  if (answer.size() < 2) return std::nullopt;
  const std::size_t dollar = answer.rfind('$', answer.size() - 2);
  if (dollar == std::string_view::npos) return std::nullopt;
  std::string_view digits = answer.substr(dollar + 1);
  std::size_t count = 0;
  while (count < digits.size() && IsDigit(digits[count])) ++count;
  if (count == 0) return std::nullopt;
  return WholeNumber(digits.substr(0, count));
}

std::optional<std::int64_t> WholeNumber(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<double> RealNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string WriteReal(double value) {
  if (!std::isfinite(value) || std::fabs(value) < 0.00001) return "0";
  // The largest double takes 309 digits before the point; no value at or
  // above 0.00001 needs more than 22 after it.
  char text[400];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return error == std::errc() ? std::string(text, end) : "0";
}

CreateAnswer ParseCreate(std::string_view answer) {
  if (IsToken(answer, "ok")) return CreateAnswer::Created;
  if (IsToken(answer, "is")) return CreateAnswer::NickTaken;
  return CreateAnswer::Failed;
}

std::optional<TZorUser> ParseLogIn(std::string_view answer) {
  const auto record = FirstRecord(answer);
  if (!record) return std::nullopt;
  const std::vector<std::string> fields = SplitFields(*record, ' ');
  TZorUser member;
  for (std::string* text : {&member.city, &member.country1, &member.country2, &member.eMail, &member.r01, &member.r02,
                            &member.r03})
    text->assign(1, '#');
  member.sex = '#';
  TakeText(fields, 1, member.city);
  TakeText(fields, 2, member.country1);
  TakeText(fields, 3, member.country2);
  TakeFirstByte(fields, 4, member.sex);
  TakeText(fields, 5, member.eMail);
  TakeText(fields, 6, member.dateR);
  TakeText(fields, 7, member.r01);
  TakeText(fields, 8, member.r02);
  TakeText(fields, 9, member.r03);
  if (!TakeWhole(fields, 10, member.r04) || !TakeWhole(fields, 11, member.r05) || !TakeWhole(fields, 12, member.r06))
    return std::nullopt;
  return member;
}

std::optional<TZorGame> ParseOwnResults(std::string_view answer) {
  const auto record = FirstRecord(answer);
  if (!record) return std::nullopt;
  const std::vector<std::string> fields = SplitFields(*record, ' ');
  if (fields.size() < 8) return std::nullopt;
  TZorGame game;
  const auto rating = ParseNumber(fields[2], std::nan(""));
  if (!std::isfinite(rating)) return std::nullopt;
  game.rating = rating;
  game.r2 = fields[7];
  if (!TakeWhole(fields, 1, game.kon) || !TakeWhole(fields, 2, game.best) || !TakeWhole(fields, 4, game.sessions) ||
      !TakeWhole(fields, 5, game.konL) || !TakeWhole(fields, 6, game.score) || !TakeWhole(fields, 7, game.r1))
    return std::nullopt;
  return game;
}

std::vector<TZorTop10> ParseTopTen(std::string_view answer) {
  std::vector<TZorTop10> lines;
  for (const std::vector<std::string>& fields : ListRecords(answer)) {
    TZorTop10 line;
    TakeText(fields, 2, line.nick);
    TakeText(fields, 3, line.city);
    TakeText(fields, 4, line.country);
    TakeText(fields, 5, line.country);
    TakeFirstByte(fields, 6, line.sex);
    if (const std::string* rating = Field(fields, 7)) line.rating = ParseNumber(*rating, 0);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<std::int64_t> ParseBalance(std::string_view answer) {
  const auto record = FirstRecord(answer);
  return record ? WholeNumber(*record) : std::nullopt;
}

std::optional<TInfo14> ParseProfile(std::string_view answer) {
  const auto record = FirstRecord(answer);
  if (!record) return std::nullopt;
  const std::vector<std::string> fields = SplitFields(*record, '~');
  TInfo14 info;
  std::string* const wireOrder[] = {&info.name1,    &info.name2,   &info.about,      &info.telephone, &info.eMailO,
                                    &info.webSite,  &info.skype,   &info.ok,         &info.vk,        &info.telegram,
                                    &info.faceBook, &info.twitter, &info.instagramm, &info.youTube};
  for (std::size_t i = 0; i < std::size(wireOrder); ++i) TakeText(fields, i + 1, *wireOrder[i]);
  return info;
}

TransferAnswer ParseTransfer(std::string_view answer) {
  if (IsToken(answer, "ok")) return TransferAnswer::Done;
  if (IsToken(answer, "no")) return TransferAnswer::Refused;
  if (IsToken(answer, "unknown")) return TransferAnswer::NoSuchMember;
  if (IsToken(answer, "short")) return TransferAnswer::NotEnough;
  return TransferAnswer::Failed;
}

PhotoAnswer ParsePhotoUpload(std::string_view answer) {
  if (IsToken(answer, "ok")) return PhotoAnswer::Done;
  if (IsToken(answer, "no")) return PhotoAnswer::Refused;
  if (IsToken(answer, "fail")) return PhotoAnswer::NotAPhoto;
  return PhotoAnswer::Failed;
}

}  // namespace mt
