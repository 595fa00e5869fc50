#pragma once
// The checks of the account page before anything is sent: the lamp beside
// each field, what the lamps allow, and whether a transfer can be asked for.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mt {

enum class AccountField { Nick, City, Password, EMail };
enum class Lamp { Red, Yellow, Green };

// Whether a byte (code page 1251) may stand in a field at all: Latin
// letters, digits, ! ( ) , - . @ _ and Cyrillic letters.
bool FieldCharacter(unsigned char c);

// How many characters each field takes.
std::size_t FieldLimit(AccountField field);

// The lamp of a field's text (code page 1251 bytes). Red: empty, a single
// character, longer than the field's limit, a password under 4 characters,
// a character other than Latin letters, digits, ! ( ) , - . @ _ and Cyrillic
// letters, Cyrillic anywhere but in the city, or an e-mail without an '@'
// between its first and last character. Yellow: a city with Cyrillic
// letters. Green otherwise.
Lamp FieldLamp(AccountField field, std::string_view text);

struct AccountLamps {
  Lamp nick = Lamp::Red;
  Lamp city = Lamp::Red;
  Lamp password = Lamp::Red;
  Lamp eMail = Lamp::Red;
};

// While logged out: creating needs every lamp green but the city's, which
// may be yellow; logging in needs nick and password not red.
bool CreateAllowed(const AccountLamps& lamps);
bool LogInAllowed(const AccountLamps& lamps);

enum class TransferCheck { Ready, NotEnough, Empty };
// Whether `amount` can be sent from a known `balance`.
TransferCheck CheckTransfer(std::int64_t amount, std::int64_t balance);

}  // namespace mt
