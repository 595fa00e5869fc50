#pragma once
// The local account file "ZorUser.zor": three lines, "Zor User File", the
// nick and the password enciphered, in the folder above the program's, where
// the maker's other programs find it too. With it the program logs its
// member in at start-up.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "club/account_requests.h"
#include "club/club_records.h"

namespace mt {

inline constexpr char kAccountFileName[] = "ZorUser.zor";
inline constexpr char kAccountFileHeader[] = "Zor User File";
// The scrambler's key of the stored password.
inline constexpr std::uint16_t kPasswordKey = 0x6B2D;

std::string EncipherPassword(std::string_view pw);
// Nothing when the text is not an enciphered password.
std::optional<std::string> DecipherPassword(std::string_view pwC);

// The file in the folder above `programFolder`, which ends in '/'.
std::string AccountFilePath(std::string_view programFolder);

struct AccountFile {
  std::string nick;
  std::string pwC;
  bool operator==(const AccountFile&) const = default;
};

// Lines end in CR LF; LF alone is read too, and lines after the third are
// not looked at. Nothing when the first line is not the header, when nick or
// password is missing or empty, or when the password does not decipher.
std::optional<AccountFile> ParseAccountFile(std::string_view bytes);
// Empty when nick or password is empty or holds a line break.
std::string ComposeAccountFile(const AccountFile& account);

// Nothing when the file is missing, unreadable or not an account file.
std::optional<AccountFile> ReadAccountFile(const std::string& path);
// Replaces the file whole, or leaves the old one; false when nothing was
// saved.
bool SaveAccountFile(const std::string& path, const AccountFile& account);
// True when the file is gone, also when there was none.
bool DeleteAccountFile(const std::string& path);

// The log-in of a saved account at start-up: the password deciphered, every
// blank, '#' and '$' in it made '-', and the member logged in with it. The
// member comes back with that password and its enciphered form; nothing
// when there is no account file or the log-in failed.
std::optional<TZorUser> LogInSavedAccount(ClubPoster& poster, const std::string& path);

}  // namespace mt
