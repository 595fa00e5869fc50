// The local account file and the log-in of a saved account at start-up.

#include "club/account_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/club/fake_poster.h"
#include "util/durable_file.h"

namespace mt {
namespace {

namespace fs = std::filesystem;
using test::FakePoster;

TEST(AccountFilePath, IsInTheFolderAboveTheProgramFolder) {
  struct Case {
    const char* programFolder;
    const char* path;
  };
  // The file lies in the parent of the program folder whether or not the path ends in '/'. A
  // program folder directly under the root puts the file at the root.
  const Case cases[] = {
      {"/home/ann/games/mervolina/", "/home/ann/games/ZorUser.zor"},
      {"/home/ann/games/mervolina", "/home/ann/games/ZorUser.zor"},
      {"/mervolina/", "/ZorUser.zor"},
  };
  for (const Case& c : cases) EXPECT_EQ(AccountFilePath(c.programFolder), c.path) << c.programFolder;
}

TEST(PasswordCipher, ReadsBackWhatItWrote) {
  // The third password is raw non-ASCII bytes with a space. The cipher text must differ from the
  // plain text and decipher back to it exactly, while "#$%" is not valid cipher text at all.
  for (const char* pw : {"secret", "a", "\xEF\xE0\xF0\xEE\xEB\xFC 12"}) {
    const std::string pwC = EncipherPassword(pw);
    EXPECT_NE(pwC, pw);
    EXPECT_EQ(DecipherPassword(pwC), pw);
  }
  EXPECT_EQ(DecipherPassword("#$%"), std::nullopt);
}

TEST(ParseAccountFile, TakesOnlyAWholeAccountFile) {
  const std::string pwC = EncipherPassword("secret");
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<AccountFile> account;
  };
  // A file is accepted only when its first line is exactly "Zor User File", with the same case and
  // no trailing blank, the nick line is not empty, and the password line deciphers. Both CR LF and
  // LF work, the final break is optional, and lines after the third are ignored.
  const std::vector<Case> cases = {
      {"CR LF lines", "Zor User File\r\nIvan_1\r\n" + pwC + "\r\n", AccountFile{"Ivan_1", pwC}},
      {"LF lines", "Zor User File\nIvan_1\n" + pwC + "\n", AccountFile{"Ivan_1", pwC}},
      {"no line break at the end", "Zor User File\r\nIvan_1\r\n" + pwC, AccountFile{"Ivan_1", pwC}},
      {"lines after the third", "Zor User File\r\nIvan_1\r\n" + pwC + "\r\nmore\r\n", AccountFile{"Ivan_1", pwC}},
      {"another first line", "Zor user file\r\nIvan_1\r\n" + pwC + "\r\n", std::nullopt},
      {"a first line with a blank after it", "Zor User File \r\nIvan_1\r\n" + pwC + "\r\n", std::nullopt},
      {"no password line", "Zor User File\r\nIvan_1\r\n", std::nullopt},
      {"an empty nick", "Zor User File\r\n\r\n" + pwC + "\r\n", std::nullopt},
      {"a password that does not decipher", "Zor User File\r\nIvan_1\r\n#secret#\r\n", std::nullopt},
      {"an empty file", "", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseAccountFile(c.bytes), c.account) << c.what;
}

TEST(ComposeAccountFile, WritesThreeLinesOrNothing) {
  const std::string pwC = EncipherPassword("secret");
  EXPECT_EQ(ComposeAccountFile({"Ivan_1", pwC}), "Zor User File\r\nIvan_1\r\n" + pwC + "\r\n");
  // An empty nick or password, or a line break inside either, would spoil the three-line layout,
  // so nothing is composed and the result is an empty string.
  for (const AccountFile& bad : {AccountFile{"", pwC}, AccountFile{"Ivan_1", ""}, AccountFile{"Ivan\r\n1", pwC},
                                 AccountFile{"Ivan_1", pwC + "\nX"}})
    EXPECT_EQ(ComposeAccountFile(bad), "") << bad.nick;
}

class AccountFileTest : public ::testing::Test {
 protected:
  AccountFileTest() {
    std::string pattern = (fs::temp_directory_path() / "account.XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why it is given the string's writable buffer.
    // Each test gets a fresh folder, and the destructor removes it with its contents.
    folder = ::mkdtemp(pattern.data());
    path = (folder / kAccountFileName).string();
  }
  ~AccountFileTest() override { fs::remove_all(folder); }
  fs::path folder;
  std::string path;
};

TEST_F(AccountFileTest, SavesReadsAndDeletes) {
  const AccountFile account{"Ivan_1", EncipherPassword("secret")};
  // With no file in the folder yet, reading yields no account.
  EXPECT_EQ(ReadAccountFile(path), std::nullopt);
  ASSERT_TRUE(SaveAccountFile(path, account));
  EXPECT_EQ(ReadAccountFile(path), account);
  EXPECT_TRUE(DeleteAccountFile(path));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(ReadAccountFile(path), std::nullopt);
  // Deleting a file that is already gone still reports success.
  EXPECT_TRUE(DeleteAccountFile(path)) << "nothing to delete is no failure";
}

TEST_F(AccountFileTest, ASaveThatCannotBeDoneLeavesNothing) {
  const std::string pwC = EncipherPassword("secret");
  // Saving into a missing folder fails, and so does a nick containing a line break. Neither leaves
  // a file behind.
  EXPECT_FALSE(SaveAccountFile((folder / "missing" / kAccountFileName).string(), {"Ivan_1", pwC}));
  EXPECT_FALSE(SaveAccountFile(path, {"Ivan\n1", pwC}));
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(AccountFileTest, AFileOfAnotherKindIsNoAccount) {
  // ReplaceFile writes the bytes as given. A wrong first line is refused, and so is a file whose
  // nick line is 5000 characters long.
  ASSERT_TRUE(ReplaceFile(path, "Some Other File\r\nIvan_1\r\n" + EncipherPassword("secret") + "\r\n"));
  EXPECT_EQ(ReadAccountFile(path), std::nullopt);
  ASSERT_TRUE(ReplaceFile(path, "Zor User File\r\n" + std::string(5000, 'x') + "\r\n"));
  EXPECT_EQ(ReadAccountFile(path), std::nullopt);
}

TEST_F(AccountFileTest, ASavedAccountLogsInAtStartUp) {
  // The fake poster gives its answers in order. This record is the answer the log-in receives, and
  // the member's r04 must come out of it as 15.
  const char* record = "$Moscow Russia 1-001 M i@m.ru 15.04.2019 xxx xxx xxx 15 0 0$";
  // The saved password contains a space, '#' and '$'. The log-in sends it with each of these
  // turned into '-', and the member keeps that changed form, both plain and enciphered.
  ASSERT_TRUE(SaveAccountFile(path, {"Ivan_1", EncipherPassword("se cr#t$")}));
  FakePoster poster({record});
  const auto member = LogInSavedAccount(poster, path);
  ASSERT_TRUE(member);
  EXPECT_EQ(member->nick, "Ivan_1");
  EXPECT_EQ(member->pw, "se-cr-t-");
  EXPECT_EQ(DecipherPassword(member->pwC), "se-cr-t-");
  EXPECT_EQ(member->r04, 15);
  ASSERT_EQ(poster.sent.size(), 1u);
  // Exactly one request goes out, with these three fields.
  EXPECT_EQ(poster.sent[0].fields, (ClubFields{{"nick", "Ivan_1"}, {"pw", "se-cr-t-"}, {"label0", "0"}}));
}

TEST_F(AccountFileTest, NoSavedAccountOrAFailedLogInGivesNoMember) {
  FakePoster withoutFile({"$Moscow$"});
  // Without a saved file nothing is posted at all.
  EXPECT_EQ(LogInSavedAccount(withoutFile, path), std::nullopt);
  EXPECT_TRUE(withoutFile.sent.empty());

  ASSERT_TRUE(SaveAccountFile(path, {"Ivan_1", EncipherPassword("secret")}));
  // An unexpected answer and no answer both give no member, but in both cases the single log-in
  // request has already been sent.
  for (const std::optional<std::string>& answer : {std::optional<std::string>("no"), std::optional<std::string>()}) {
    FakePoster poster({answer});
    EXPECT_EQ(LogInSavedAccount(poster, path), std::nullopt) << answer.value_or("no answer");
    EXPECT_EQ(poster.sent.size(), 1u);
  }
}

}  // namespace
}  // namespace mt
