/*
 * Reads, writes and deletes the local account file, and logs its member in from it.
 * ParseAccountFile and ComposeAccountFile convert between the three-line text and an AccountFile,
 * whose password stays enciphered under kPasswordKey. ReadAccountFile and SaveAccountFile add the
 * file access, with a size cap when reading and a whole-file replacement when saving, and
 * LogInSavedAccount chains reading, deciphering and LogIn.
 */
#include "club/account_file.h"

#include <unistd.h>

#include <cerrno>

#include "club/chat_news_files.h"
#include "util/durable_file.h"
#include "util/text_lines.h"
#include "util/scrambler.h"

namespace mt {
namespace {

// An account file is three short lines; anything much larger is not one.
constexpr std::size_t kMostAccountFileBytes = 4096;

bool HoldsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

std::string EncipherPassword(std::string_view pw) { return Encipher(pw, kPasswordKey); }

std::optional<std::string> DecipherPassword(std::string_view pwC) { return Decipher(pwC, kPasswordKey); }

std::string AccountFilePath(std::string_view programFolder) {
  return FileAboveProgram(programFolder, kAccountFileName);
}

std::optional<AccountFile> ParseAccountFile(std::string_view bytes) {
  if (NextLine(bytes) != kAccountFileHeader) return std::nullopt;
  // Braced initialization evaluates left to right, so the nick line is read before the password
  // line.
  AccountFile account{std::string(NextLine(bytes)), std::string(NextLine(bytes))};
  // Rejecting an undecipherable password here is what lets LogInSavedAccount dereference
  // DecipherPassword without a check.
  if (account.nick.empty() || account.pwC.empty() || !DecipherPassword(account.pwC)) return std::nullopt;
  return account;
}

std::string ComposeAccountFile(const AccountFile& account) {
  // Without the line-break check, a nick or password holding CR or LF would split into extra lines
  // and not read back as the same account.
  if (account.nick.empty() || account.pwC.empty() || HoldsLineBreak(account.nick) || HoldsLineBreak(account.pwC))
    return {};
  return std::string(kAccountFileHeader) + "\r\n" + account.nick + "\r\n" + account.pwC + "\r\n";
}

std::optional<AccountFile> ReadAccountFile(const std::string& path) {
  const auto bytes = ReadWholeFile(path, kMostAccountFileBytes);
  return bytes ? ParseAccountFile(*bytes) : std::nullopt;
}

bool SaveAccountFile(const std::string& path, const AccountFile& account) {
  const std::string bytes = ComposeAccountFile(account);
  return !bytes.empty() && ReplaceFile(path, bytes);
}

// ENOENT counts as success, so deleting an absent file returns true.
bool DeleteAccountFile(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

std::optional<TZorUser> LogInSavedAccount(ClubPoster& poster, const std::string& path) {
  const auto account = ReadAccountFile(path);
  if (!account) return std::nullopt;
  std::string pw = *DecipherPassword(account->pwC);
  for (char& c : pw)
    if (c == ' ' || c == '#' || c == '$') c = '-';
  auto member = LogIn(poster, account->nick, pw);
  // The member's stored form is built from the altered password, the one that actually logged in.
  if (member) member->pwC = EncipherPassword(pw);
  return member;
}

}  // namespace mt
