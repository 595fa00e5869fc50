#pragma once
// What the account window's pages show and do, without drawing: the texts
// of the results page, the rows of a profile and what a click on them does,
// the question before a transfer and the text put on the clipboard for a
// refill. Shown texts are UTF-8, in the current language.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "club/club_records.h"
#include "club/club_session.h"
#include "lang/language.h"

namespace mt {

// A rating as the club's pages write it: three decimals after a ','.
std::string ClubRatingText(double rating);

struct ResultRow {
  Message label;
  std::string value;
};
// "Player", "Game", "Rating", "Place", "Played games", "My best score",
// "Played cycles", "Current Deal", "Current Score", each with its value:
// "No Connect" for a value the club did not give.
std::vector<ResultRow> ResultRows(const ClubSession& session);

// The rows of a profile as its pages list them, each with an icon.
enum class ProfileRow { About, Telephone, EMail, WebSite, Skype, OK, VK, Telegram, FaceBook, Twitter, Instagram, YouTube };
inline constexpr std::array<ProfileRow, 12> kProfileRows = {
    ProfileRow::About, ProfileRow::Telephone, ProfileRow::EMail,    ProfileRow::WebSite,
    ProfileRow::Skype, ProfileRow::OK,        ProfileRow::VK,       ProfileRow::Telegram,
    ProfileRow::FaceBook, ProfileRow::Twitter, ProfileRow::Instagram, ProfileRow::YouTube};

// Where the rows stand on a profile page: a text column from x 260 to 700,
// rows 31 pixels high from y 40.
inline constexpr int kProfileColumnLeft = 260;
inline constexpr int kProfileColumnRight = 700;
inline constexpr int kProfileRowsTop = 40;
inline constexpr int kProfileRowHeight = 31;

// The row under a click on the page; nothing outside the text column.
std::optional<ProfileRow> ProfileRowAt(int x, int y);
// The top of a row on the page.
int ProfileRowTop(ProfileRow row);

// The value of a row (code page 1251).
const std::string& ProfileValue(const TInfo14& info, ProfileRow row);

// The next row from `from`, `step` rows at a time (1 down, -1 up), that
// holds a value: a row without one has nothing to copy or open. From no row
// the first (going down) or the last (going up); nothing past either end.
std::optional<ProfileRow> NextFilledRow(const TInfo14& info, std::optional<ProfileRow> from, int step);

// What a click on a row does with its value: addresses open in the
// browser, everything else is copied to the clipboard.
enum class RowClick { Copy, Open };
RowClick ClickOf(ProfileRow row);

// The address a member's value opens: an http or https address as it is,
// one without a scheme as https. Nothing for an empty value, blanks, or any
// other scheme: a stranger's "file:" or "javascript:" value is copied, never
// opened.
std::optional<std::string> BrowserAddress(std::string_view value);

// "Do you really want to transfer to a club member "Anna" 5 Zors?", with the
// quotation marks and the question mark of the current language; the nick
// is code page 1251.
std::string TransferQuestion(std::string_view to, std::int64_t amount);

// The refill's comment for the payment: the nick, '#' and the hint (UTF-8).
std::string RefillComment(std::string_view nick);

}  // namespace mt
