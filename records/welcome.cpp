#include "records/welcome.h"

#include <algorithm>

#include "util/blanks.h"
#include "util/cp1251.h"

namespace mt {
namespace {

std::string_view WithoutBlanks(std::string_view text) {
  text = WithoutTrailingBlanks(text);
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string Filled(std::string_view text, int width) {
  std::string filled(text);
  filled.resize(static_cast<std::size_t>(width), ' ');
  return filled;
}

bool IsMemberSlot(int slot) { return slot >= 1 && slot <= kMemberLines; }

// A control byte would break the line structure of the files and the wire.
bool HasControlByte(std::string_view bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

// A typed name as the files keep it; nothing when they cannot keep it.
std::optional<std::string> FileName(std::string_view typed) {
  const std::optional<std::string> bytes = Utf8ToCp1251(typed);
  if (!bytes) return std::nullopt;
  const std::string_view name = WithoutBlanks(*bytes);
  if (name.empty() || name.size() > static_cast<std::size_t>(kNameLimit) || HasControlByte(name))
    return std::nullopt;
  return std::string(name);
}

std::optional<std::string> FilePassword(std::string_view typed) {
  std::optional<std::string> bytes = Utf8ToCp1251(typed);
  if (!bytes || bytes->size() > static_cast<std::size_t>(kPasswordLimit)) return std::nullopt;
  return bytes;
}

WelcomeCheck Refused(WelcomeCheck check, WelcomeFault fault) {
  check.fault = fault;
  return check;
}

WelcomeCheck CheckMember(int slot, const PlayerList& list, const WelcomeEntry& entry) {
  WelcomeCheck check;
  const std::string& line = list.members[static_cast<std::size_t>(slot - 1)];
  const LoadedPlayer member = PlayerFromMemberLine(line);
  const std::string_view name = WithoutBlanks(member.name);
  if (IsEmptyMemberLine(line) || name.empty()) return Refused(check, WelcomeFault::IncorrectName);
  check.lastName = name;
  const std::optional<std::string> password = FilePassword(entry.password);
  if (!password || !PasswordMatches(*password, member.passwordCode))
    return Refused(check, WelcomeFault::IncorrectPassword);
  check.result = {slot, Filled(*password, kPasswordLimit), member};
  return check;
}

WelcomeCheck CheckNewName(const WelcomeRequest& request, const PlayerList& list, const WelcomeEntry& entry) {
  WelcomeCheck check;
  const std::optional<std::string> name = FileName(entry.name);
  if (!name) return Refused(check, WelcomeFault::IncorrectName);
  const int holder = MemberSlotOf(list, *name);
  const bool ownLine = request.nameChange && holder == request.slot;
  if (holder != 0 && !ownLine) return Refused(check, WelcomeFault::NameTaken);
  check.lastName = *name;
  if (entry.password != entry.repetition) return Refused(check, WelcomeFault::PasswordsDiffer);
  const std::optional<std::string> password = FilePassword(entry.password);
  if (!password) return Refused(check, WelcomeFault::IncorrectPassword);
  check.result.slot = request.nameChange ? request.slot : kNewPlayerSlot;
  check.result.password = Filled(*password, kPasswordLimit);
  check.result.player = NewPlayer();
  check.result.player.name = Filled(*name, kNameLimit);
  check.result.player.passwordCode = PasswordCode(*password);
  return check;
}

}  // namespace

bool AsksNewName(const WelcomeRequest& request) { return request.nameChange || !IsMemberSlot(request.slot); }

std::string PrefilledName(std::string_view lastName) {
  if (lastName.size() > static_cast<std::size_t>(kNameLimit)) lastName = kStandInName;
  return std::string(WithoutBlanks(lastName));
}

bool PasswordMatches(std::string_view password, std::string_view passwordCode) {
  return password.size() <= static_cast<std::size_t>(kPasswordLimit) && PasswordCode(password) == passwordCode;
}

WelcomeField FieldOf(WelcomeFault fault) {
  switch (fault) {
    case WelcomeFault::IncorrectName:
    case WelcomeFault::NameTaken: return WelcomeField::Name;
    case WelcomeFault::PasswordsDiffer:
    case WelcomeFault::IncorrectPassword: return WelcomeField::Password;
  }
  return WelcomeField::Name;
}

WelcomeCheck CheckWelcome(const WelcomeRequest& request, const PlayerList& list, const WelcomeEntry& entry) {
  if (AsksNewName(request)) return CheckNewName(request, list, entry);
  return CheckMember(request.slot, list, entry);
}

}  // namespace mt
