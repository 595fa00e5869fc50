/*
 * Reads and writes the chat and news files, each a few CRLF-ended lines, and finds the news number
 * in a fetched page. Negative or malformed numbers read as 0. A missing chat file is created on
 * the spot with 1 as last seen. Saves replace the whole file and try a second time when the first
 * write fails.
 */
#include "club/chat_news_files.h"

#include <cerrno>
#include <sys/stat.h>

#include "club/club_answers.h"
#include "util/durable_file.h"
#include "util/text_lines.h"

namespace mt {
namespace {

// Both files are three short lines; anything longer is not one of them.
constexpr std::size_t kFileLimit = 4096;

// Both negative numbers and lines that are not whole numbers give 0.
std::int64_t NumberOr0(std::string_view line) {
  const auto number = WholeNumber(line);
  return number && *number >= 0 ? *number : 0;
}

// Only a stat failure with ENOENT counts as missing; any other failure falls through to the read.
bool Missing(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

// The second write runs only when the first one fails.
bool Replace(const std::string& path, std::string_view bytes) {
  return ReplaceFile(path, bytes) || ReplaceFile(path, bytes);
}

}  // namespace

// The folder above the program's: "/opt/mt/bin/" with "chat.txt" gives "/opt/mt/chat.txt"; a
// folder with no slash gives just the name.
std::string FileAboveProgram(std::string_view programFolder, std::string_view name) {
  if (programFolder.ends_with('/')) programFolder.remove_suffix(1);
  const std::size_t slash = programFolder.rfind('/');
  std::string path(slash == std::string_view::npos ? "" : programFolder.substr(0, slash + 1));
  path += name;
  return path;
}

ChatFile ReadChatFile(const std::string& path) {
  if (Missing(path)) {
    const ChatFile fresh{1, false, false};
    SaveChatFile(path, fresh);
    return fresh;
  }
  const auto bytes = ReadWholeFile(path, kFileLimit);
  // A chat file that exists but can't be read gives the default ChatFile and is not rewritten.
  if (!bytes) return {};
  std::string_view rest = *bytes;
  ChatFile chat;
  chat.lastSeen = NumberOr0(NextLine(rest));
  // Any line other than exactly "1" reads as off, so does a missing line.
  chat.atBottom = NextLine(rest) == "1";
  chat.autoOpen = NextLine(rest) == "1";
  return chat;
}

bool SaveChatFile(const std::string& path, const ChatFile& chat) {
  std::string bytes = std::to_string(chat.lastSeen);
  bytes += chat.atBottom ? "\r\n1\r\n" : "\r\n0\r\n";
  bytes += chat.autoOpen ? "1\r\n" : "0\r\n";
  return Replace(path, bytes);
}

std::int64_t ReadNewsFile(const std::string& path) {
  const auto bytes = ReadWholeFile(path, kFileLimit);
  if (!bytes) return 0;
  std::string_view rest = *bytes;
  return NumberOr0(NextLine(rest));
}

bool SaveNewsFile(const std::string& path, std::int64_t number) {
  std::string bytes = std::to_string(number);
  bytes += "\r\n";
  return Replace(path, bytes);
}

std::int64_t NewsNumberInPage(std::string_view page) {
  constexpr std::string_view kKey = "ZorNews";
  const std::size_t at = page.find(kKey);
  if (at == std::string_view::npos) return 0;
  // Exactly five digits must follow the key: "ZorNews00042" gives 42, while fewer than five
  // characters or any non-digit among them gives 0.
  const std::string_view digits = page.substr(at + kKey.size(), 5);
  if (digits.size() < 5) return 0;
  for (const char c : digits)
    if (c < '0' || c > '9') return 0;
  return NumberOr0(digits);
}

}  // namespace mt
