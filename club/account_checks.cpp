/*
 * Grades the account page's fields before anything is sent, over code page 1251 bytes. FieldLamp
 * grades a field's text red, yellow or green from its length, its bytes and, for the e-mail, where
 * its '@' stands. CreateAllowed and LogInAllowed combine the four lamps the caller keeps in
 * AccountLamps, and CheckTransfer grades an amount against a balance. Nothing is stored between
 * calls.
 */
#include "club/account_checks.h"

namespace mt {
namespace {

// Code page 1251: А-я are 0xC0-0xFF, Ё 0xA8, ё 0xB8.
bool IsCyrillic(unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }

bool IsPlain(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         std::string_view("!(),-.@_").find(static_cast<char>(c)) != std::string_view::npos;
}

bool HasInnerAt(std::string_view text) {
  // The search starts at index 1 and a byte must follow the '@', so "@ab" and "ab@" fail while
  // "a@b" passes.
  const std::size_t at = text.find('@', 1);
  return at != std::string_view::npos && at + 1 < text.size();
}

}  // namespace

bool FieldCharacter(unsigned char c) { return IsCyrillic(c) || IsPlain(c); }

std::size_t FieldLimit(AccountField field) {
  switch (field) {
    case AccountField::Nick:
    case AccountField::Password:
      return 12;
    case AccountField::City:
      return 15;
    case AccountField::EMail:
      return 30;
  }
  // Reached only for a value outside the enum; a limit of 0 makes every such text red.
  return 0;
}

Lamp FieldLamp(AccountField field, std::string_view text) {
  // The length is in bytes, which under code page 1251 equals characters.
  if (text.size() < 2 || text.size() > FieldLimit(field)) return Lamp::Red;
  if (field == AccountField::Password && text.size() < 4) return Lamp::Red;
  bool cyrillic = false;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    // A Cyrillic byte is only noted here; whether it turns the lamp red or yellow depends on the
    // field, decided after the loop.
    if (IsCyrillic(b))
      cyrillic = true;
    else if (!IsPlain(b))
      return Lamp::Red;
  }
  if (cyrillic) return field == AccountField::City ? Lamp::Yellow : Lamp::Red;
  if (field == AccountField::EMail && !HasInnerAt(text)) return Lamp::Red;
  return Lamp::Green;
}

bool CreateAllowed(const AccountLamps& lamps) {
  return lamps.nick == Lamp::Green && lamps.city != Lamp::Red && lamps.password == Lamp::Green &&
         lamps.eMail == Lamp::Green;
}

bool LogInAllowed(const AccountLamps& lamps) { return lamps.nick != Lamp::Red && lamps.password != Lamp::Red; }

TransferCheck CheckTransfer(std::int64_t amount, std::int64_t balance) {
  // This is checked first, so with a negative balance even an amount of 0 gives NotEnough.
  if (amount > balance) return TransferCheck::NotEnough;
  if (amount < 1) return TransferCheck::Empty;
  return TransferCheck::Ready;
}

}  // namespace mt
