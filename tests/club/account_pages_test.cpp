// What the account window's pages show and what a click on a profile row
// does, without the window.

#include "club/account_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mt {
namespace {

class AccountPages : public ::testing::Test {
 protected:
  // One test changes the current language, so every test ends by restoring English.
  ~AccountPages() override { SetCurrentLanguage(ENG); }
};

TEST_F(AccountPages, RatingsHaveThreeDecimalsAfterAComma) {
  // Ratings are rounded to three decimals and written with a comma: 0.0005 rounds up to 0,001,
  // 2.46364 becomes 2,464, and a negative value keeps its sign.
  const std::pair<double, const char*> cases[] = {
      {3, "3,000"}, {12.5, "12,500"}, {0.0005, "0,001"}, {-1.25, "-1,250"}, {2.46364, "2,464"}, {0, "0,000"},
  };
  for (const auto& [rating, text] : cases) EXPECT_EQ(ClubRatingText(rating), text) << rating;
}

TEST_F(AccountPages, TheResultsPageNamesWhatTheClubDidNotGive) {
  ClubSession session;
  // The nick is held as code page bytes; its row must show it converted to UTF-8.
  session.member.nick = "\xC1\xEE\xF0\xE8\xF1";  // Борис
  TZorGame game;
  game.kon = 40;
  game.best = 17;
  game.rating = 0.5;
  game.sessions = 2;
  game.konL = 3;
  game.score = -12;
  session.results = game;
  // The rows come in this order: player, game, rating, place, then kon, best, sessions, konL and
  // score. The session has no place, so the place row shows "No Connect".
  const std::vector<std::string> shown = {"Борис", "Mervolina-Terna", "0,500", "No Connect", "40", "17", "2", "3",
                                          "-12"};
  const std::vector<ResultRow> rows = ResultRows(session);
  ASSERT_EQ(rows.size(), shown.size());
  for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k].value, shown[k]) << k;
  EXPECT_EQ(rows[3].label, msg::PlaceClub);

  // Without results but with a known place, the place row shows "3". Every other row except player
  // and game falls back to "No Connect".
  session.results.reset();
  session.place = 3;
  for (const ResultRow& row : ResultRows(session)) {
    if (row.label == msg::PlayerClub || row.label == msg::GameClub) continue;
    EXPECT_EQ(row.value, row.label == msg::PlaceClub ? "3" : "No Connect") << Text(row.label);
  }
}

TEST_F(AccountPages, AClickFindsTheRowInTheTextColumn) {
  struct Case {
    int x, y;
    std::optional<ProfileRow> row;
  };
  // The text column spans x from 260 to 700, and rows start at y = 40 and are 31 pixels tall.
  // About covers 40 to 70, Telephone starts at 71, WebSite is the fourth row at 40+3·31 = 133, and
  // YouTube, the twelfth, ends at 40+12·31−1 = 411.
  const Case cases[] = {
      {260, 40, ProfileRow::About},      {700, 70, ProfileRow::About},      {400, 71, ProfileRow::Telephone},
      {400, 133, ProfileRow::WebSite},   {400, 411, ProfileRow::YouTube},   {400, 412, std::nullopt},
      {259, 100, std::nullopt},          {701, 100, std::nullopt},          {400, 39, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ProfileRowAt(c.x, c.y), c.row) << c.x << "," << c.y;
}

TEST_F(AccountPages, TheKeysStepOverRowsWithoutAValue) {
  TInfo14 info;
  info.telephone = "123";
  info.skype = "anna.s";
  info.youTube = "yt/anna";
  struct Case {
    std::optional<ProfileRow> from;
    int step;
    std::optional<ProfileRow> next;
  };
  // Only rows with a value count, and stepping does not wrap: past either end gives nothing. With
  // no start, +1 goes to the first filled row and −1 to the last. A start on an empty row still
  // moves: About forward reaches Telephone, and Twitter back reaches Skype.
  const Case cases[] = {
      {std::nullopt, 1, ProfileRow::Telephone},       {std::nullopt, -1, ProfileRow::YouTube},
      {ProfileRow::Telephone, 1, ProfileRow::Skype},  {ProfileRow::Skype, 1, ProfileRow::YouTube},
      {ProfileRow::YouTube, 1, std::nullopt},         {ProfileRow::YouTube, -1, ProfileRow::Skype},
      {ProfileRow::Telephone, -1, std::nullopt},      {ProfileRow::About, 1, ProfileRow::Telephone},
      {ProfileRow::Twitter, -1, ProfileRow::Skype},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextFilledRow(info, c.from, c.step), c.next)
        << (c.from ? static_cast<int>(*c.from) : -1) << " step " << c.step;
  EXPECT_EQ(NextFilledRow(TInfo14{}, std::nullopt, 1), std::nullopt) << "an empty profile has no row to frame";
  // Clicking a row's top edge at the column's left boundary must select that very row.
  for (const ProfileRow row : kProfileRows)
    EXPECT_EQ(ProfileRowAt(kProfileColumnLeft, ProfileRowTop(row)), row) << "a row's top lies in the row";
}

TEST_F(AccountPages, ContactsAreCopiedAndAddressesOpened) {
  const std::vector<ProfileRow> copied = {ProfileRow::About, ProfileRow::Telephone, ProfileRow::EMail,
                                          ProfileRow::Skype, ProfileRow::Telegram};
  // The rows listed in copied copy their value; every other row opens it.
  for (const ProfileRow row : kProfileRows) {
    const bool copy = std::find(copied.begin(), copied.end(), row) != copied.end();
    EXPECT_EQ(ClickOf(row), copy ? RowClick::Copy : RowClick::Open) << static_cast<int>(row);
  }
  // TInfo14 fields are filled in declaration order. The first two, n1 and n2, appear in no row, so
  // the values list starts at "about".
  const TInfo14 info{"n1", "n2", "about", "tel", "mail", "skype", "web", "ok", "vk", "tg", "fb", "tw", "in", "yt"};
  const std::vector<std::string> values = {"about", "tel", "mail", "web", "skype", "ok",
                                           "vk",    "tg",  "fb",   "tw",  "in",    "yt"};
  for (std::size_t k = 0; k < kProfileRows.size(); ++k) EXPECT_EQ(ProfileValue(info, kProfileRows[k]), values[k]);
}

TEST_F(AccountPages, OnlyWebAddressesOpenInTheBrowser) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"https://vk.com/anna", "https://vk.com/anna"},
      {"http://site.ru/?a=1&b=2", "http://site.ru/?a=1&b=2"},
      {"vk.com/anna", "https://vk.com/anna"},
      {"www.anna.ru", "https://www.anna.ru"},
      {"", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"mailto:a@b.ru", std::nullopt},
      {"//evil.example/x", std::nullopt},
      {"anna ru", std::nullopt},
  };
  for (const auto& [value, address] : cases) EXPECT_EQ(BrowserAddress(value), address) << value;
}

TEST_F(AccountPages, TheTransferQuestionIsWrittenAsEachLanguageWritesIt) {
  // Each language uses its own quotation marks and question mark: a leading ¿ in Spanish, a narrow
  // no-break space before the French '?', corner brackets and a full-width '？' in Chinese.
  const std::pair<int, const char*> cases[] = {
      {ENG, "Do you really want to transfer to a club member \"Anna\" 5 Zors?"},
      {SPA, "¿De verdad quieres transferir al miembro del club \"Anna\" 5 Zors?"},
      {FRA, "Voulez-vous vraiment effectuer un virement au membre du club \"Anna\" 5 Zors\u202F?"},
      {CHI, "您確定要轉帳給俱樂部會員 「Anna」 5 Zors？"},
      {KOR, "정말로 이 클럽 회원에게 이체하시겠습니까 “Anna” 5 Zors?"},
  };
  for (const auto& [language, question] : cases) {
    SetCurrentLanguage(language);
    EXPECT_EQ(TransferQuestion("Anna", 5), question) << LanguageCode(language);
  }
}

TEST_F(AccountPages, TheRefillCommentStartsWithTheNick) {
  // The code page nick is converted to UTF-8 and followed by '#' and the fixed reminder text.
  EXPECT_EQ(RefillComment("\xC1\xEE\xF0\xE8\xF1"),
            "Борис#Add a comment when you pay, simply by inserting it from the clipboard!");
}

}  // namespace
}  // namespace mt
