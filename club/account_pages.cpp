#include "club/account_pages.h"

#include <charconv>
#include <cmath>

#include "util/cp1251.h"

namespace mt {
namespace {

std::string Shown(std::string_view text) { return std::string(text); }

std::string ValueOr(const std::optional<std::int64_t>& value) {
  return value ? std::to_string(*value) : Shown(Text(msg::NoConnect));
}

struct QuestionMarks {
  std::string_view open;
  std::string_view close;
  std::string_view question;
};

// French sets its question mark off with a narrow no-break space; Chinese
// and Japanese write full-width marks and corner brackets, Korean curly
// quotation marks.
QuestionMarks MarksOf(int language) {
  switch (language) {
    case FRA: return {"\"", "\"", "\u202F?"};
    case CHI:
    case JAP: return {"「", "」", "？"};
    case KOR: return {"“", "”", "?"};
    default: return {"\"", "\"", "?"};
  }
}

}  // namespace

std::string ClubRatingText(double rating) {
  if (!std::isfinite(rating)) rating = 0;
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rating, std::chars_format::fixed, 3);
  std::string text(buffer, ec == std::errc() ? end : buffer);
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

std::vector<ResultRow> ResultRows(const ClubSession& session) {
  const std::optional<TZorGame>& game = session.results;
  const auto field = [&game](std::int64_t TZorGame::*member) {
    return game ? std::to_string((*game).*member) : Shown(Text(msg::NoConnect));
  };
  return {
      {msg::PlayerClub, Cp1251ToUtf8(session.member.nick)},
      {msg::GameClub, Shown(ProductTitle())},
      {msg::RatingClub, game ? ClubRatingText(game->rating) : Shown(Text(msg::NoConnect))},
      {msg::PlaceClub, ValueOr(session.place)},
      {msg::PlayedGames, field(&TZorGame::kon)},
      {msg::MyBestScore, field(&TZorGame::best)},
      {msg::PlayedCycles, field(&TZorGame::sessions)},
      {msg::CurrentDeal, field(&TZorGame::konL)},
      {msg::CurrentScore, field(&TZorGame::score)},
  };
}

std::optional<ProfileRow> ProfileRowAt(int x, int y) {
  if (x < kProfileColumnLeft || x > kProfileColumnRight || y < kProfileRowsTop) return std::nullopt;
  const int row = (y - kProfileRowsTop) / kProfileRowHeight;
  if (row >= static_cast<int>(kProfileRows.size())) return std::nullopt;
  return kProfileRows[static_cast<std::size_t>(row)];
}

int ProfileRowTop(ProfileRow row) { return kProfileRowsTop + static_cast<int>(row) * kProfileRowHeight; }

std::optional<ProfileRow> NextFilledRow(const TInfo14& info, std::optional<ProfileRow> from, int step) {
  const int count = static_cast<int>(kProfileRows.size());
  int k = from ? static_cast<int>(*from) + step : (step > 0 ? 0 : count - 1);
  for (; k >= 0 && k < count; k += step) {
    const ProfileRow row = kProfileRows[static_cast<std::size_t>(k)];
    if (!ProfileValue(info, row).empty()) return row;
  }
  return std::nullopt;
}

const std::string& ProfileValue(const TInfo14& info, ProfileRow row) {
  switch (row) {
    case ProfileRow::About: return info.about;
    case ProfileRow::Telephone: return info.telephone;
    case ProfileRow::EMail: return info.eMailO;
    case ProfileRow::WebSite: return info.webSite;
    case ProfileRow::Skype: return info.skype;
    case ProfileRow::OK: return info.ok;
    case ProfileRow::VK: return info.vk;
    case ProfileRow::Telegram: return info.telegram;
    case ProfileRow::FaceBook: return info.faceBook;
    case ProfileRow::Twitter: return info.twitter;
    case ProfileRow::Instagram: return info.instagramm;
    case ProfileRow::YouTube: return info.youTube;
  }
  return info.about;
}

RowClick ClickOf(ProfileRow row) {
  switch (row) {
    case ProfileRow::About:
    case ProfileRow::Telephone:
    case ProfileRow::EMail:
    case ProfileRow::Skype:
    case ProfileRow::Telegram: return RowClick::Copy;
    default: return RowClick::Open;
  }
}

std::optional<std::string> BrowserAddress(std::string_view value) {
  if (value.empty() || value.find_first_of(" \t\r\n") != std::string_view::npos) return std::nullopt;
  if (value.starts_with("http://") || value.starts_with("https://")) return std::string(value);
  // "name:..." with a scheme of its own, or "//host".
  const std::size_t colon = value.find(':');
  const std::size_t slash = value.find('/');
  if ((colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash)) || slash == 0)
    return std::nullopt;
  return "https://" + std::string(value);
}

std::string TransferQuestion(std::string_view to, std::int64_t amount) {
  const QuestionMarks marks = MarksOf(CurrentLanguage());
  std::string question(Text(msg::DoYouReallyWantToTransfer));
  question += ' ';
  question += marks.open;
  question += Cp1251ToUtf8(to);
  question += marks.close;
  question += ' ';
  question += std::to_string(amount);
  question += ' ';
  question += Text(msg::Zors);
  question += marks.question;
  return question;
}

std::string RefillComment(std::string_view nick) {
  std::string comment = Cp1251ToUtf8(nick);
  comment += '#';
  comment += Text(msg::AddACommentWhenYouPay);
  return comment;
}

}  // namespace mt
