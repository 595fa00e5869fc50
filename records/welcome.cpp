#include "records/welcome.h"

#include <algorithm>

#include "util/blanks.h"
#include "util/cp1251.h"
#include "util/dotted_address.h"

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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }
bool AllAddressCharacters(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == '.' || IsDigit(c); });
}

// A typed name as the files keep it; nothing when they cannot keep it.
std::optional<std::string> FileName(std::string_view typed, int limit) {
  const std::optional<std::string> bytes = Utf8ToCp1251(typed);
  if (!bytes) return std::nullopt;
  const std::string_view name = WithoutBlanks(*bytes);
  if (name.empty() || name.size() > static_cast<std::size_t>(limit) || HasControlByte(name)) return std::nullopt;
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
  const std::optional<std::string> name = FileName(entry.name, NameLimit(request));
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

WelcomeCheck CheckNetwork(WelcomeCheck check, const WelcomeEntry& entry) {
  // Whoever does not create the game joins one.
  const bool client = entry.role != NetRole::Host;
  if (client && !IsDottedAddress(entry.ip)) return Refused(std::move(check), WelcomeFault::IncorrectAddress);
  if (!IsPortText(entry.port)) return Refused(std::move(check), WelcomeFault::IncorrectPort);
  check.result.network =
      client ? NetChoice{NetRole::SecondParticipant, entry.ip, entry.port} : NetChoice{NetRole::Host, "", entry.port};
  return check;
}

}  // namespace

int NameLimit(const WelcomeRequest& request) { return request.network ? kNetNameLimit : kNameLimit; }

bool AsksNewName(const WelcomeRequest& request) { return request.nameChange || !IsMemberSlot(request.slot); }

std::string PrefilledName(std::string_view lastName, int limit) {
  if (lastName.size() > static_cast<std::size_t>(limit)) lastName = kStandInName;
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
    case WelcomeFault::IncorrectAddress: return WelcomeField::Ip;
    case WelcomeFault::IncorrectPort: return WelcomeField::Port;
  }
  return WelcomeField::Name;
}

bool IsDottedAddress(std::string_view text) {
  // The shared reader forgives blanks around the address; a typed one may not have them.
  return AllAddressCharacters(text) && DottedIPv4(text).has_value();
}

bool IsPortText(std::string_view text) {
  if (text.empty() || text.size() > 5 || !AllDigits(text)) return false;
  int port = 0;
  for (const char c : text) port = port * 10 + (c - '0');
  return port >= 1 && port <= 65535;
}

bool KeepsNetText(NetField field, std::string_view text) {
  return field == NetField::Port ? AllDigits(text) : AllAddressCharacters(text);
}

std::vector<AddressBox> AddressBoxes(const std::vector<AddressBox>& found) {
  std::vector<AddressBox> boxes;
  std::vector<AddressBox> offered = found;
  offered.push_back({std::string(kLoopAddress), "Loop"});
  for (const AddressBox& box : offered) {
    if (box.address.empty()) continue;
    const auto shown =
        std::find_if(boxes.begin(), boxes.end(), [&box](const AddressBox& it) { return it.address == box.address; });
    if (shown == boxes.end())
      boxes.push_back(box);
    else if (shown->hint.empty())
      shown->hint = box.hint;
  }
  if (boxes.size() > static_cast<std::size_t>(kAddressBoxes)) boxes.resize(kAddressBoxes);
  return boxes;
}

WelcomeCheck CheckWelcome(const WelcomeRequest& request, const PlayerList& list, const WelcomeEntry& entry) {
  WelcomeCheck check =
      AsksNewName(request) ? CheckNewName(request, list, entry) : CheckMember(request.slot, list, entry);
  if (check.fault || !request.network) return check;
  return CheckNetwork(std::move(check), entry);
}

}  // namespace mt
