#pragma once
// Reading the club server's plain-text answers: bytes in, values out. An
// answer is one whole token ("ok", "is", "no", ...), a single record
// "$f1 f2 ... fn$", a list of records "$...*", or a number "$n$". Fields are
// split at single blanks, so two blanks in a row hold an empty field.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "club/club_records.h"

namespace mt {

// The most records a list answer gives.
inline constexpr std::size_t kListRecordLimit = 10;

// Whether the answer, without the white space around it, is `token` and
// nothing else: the letters of a token inside a record (a city "Sonora", a
// mail "nobody@...") never count.
bool IsToken(std::string_view answer, std::string_view token);

// The text of the answer's first single record: from the first '$' to the
// next one. Nothing when there is no '$', or when the record is not closed:
// a cut-off record would give a cut-off last field.
std::optional<std::string_view> FirstRecord(std::string_view answer);

// The record's fields, split at every `separator`; "" gives one empty field.
std::vector<std::string> SplitFields(std::string_view record, char separator);

// The fields of each record of a list answer, in order, at most
// kListRecordLimit: each starts after a '$' and ends before the next '*'; an
// unclosed last record is left out.
std::vector<std::vector<std::string>> ListRecords(std::string_view answer);

// The number "$n$": the digits after the last '$' of the answer (trimmed of
// white space) that is not its last byte, up to the first non-digit.
// Nothing when there are no digits there or they do not fit.
std::optional<std::int64_t> LastNumber(std::string_view answer);

// A whole decimal number, '-' allowed, nothing else around it.
std::optional<std::int64_t> WholeNumber(std::string_view text);

// A real as the club writes it: digits with '.' as the decimal separator,
// '-' allowed, no exponent, nothing else around it.
std::optional<double> RealNumber(std::string_view text);

// A real as the club reads it: '.' as decimal separator whatever the
// locale, plain digits (never an exponent), the shortest text that reads
// back to the same value. Values below 0.00001 in absolute value, and
// values that are not numbers, are written "0".
std::string WriteReal(double value);

// --- The answers of the account script ---

enum class CreateAnswer { Created, NickTaken, Failed };
CreateAnswer ParseCreate(std::string_view answer);

// The member of a log-in answer "$City Country1 Country2 Sex EMail DateR R01
// R02 R03 R04 R05 R06$": sex is the first byte of its field; fields the
// record lacks (or an empty sex field) stay "#", '#', "00.00.0000" and 0.
// Nick and password are not in the answer and stay empty. Nothing for an
// answer without a record, or with a number field that is not one.
std::optional<TZorUser> ParseLogIn(std::string_view answer);

// "$Kon Best Rating Sessions KonL Score R1 R2$". All eight fields are
// needed: the results are written back after a game, so a short or damaged
// record must not pass for a member without results.
std::optional<TZorGame> ParseOwnResults(std::string_view answer);

// Up to ten lines from "$Place Nick City Country1 Country2 Sex Rating*":
// the country is the later of fields 4 and 5 that the record has, the sex
// the first byte of field 6 ('M' when missing), the rating read as
// ParseNumber reads it (0 when missing or unreadable).
std::vector<TZorTop10> ParseTopTen(std::string_view answer);

// "$zors$".
std::optional<std::int64_t> ParseBalance(std::string_view answer);

// "$Name1~Name2~About~Telephone~EMailO~WebSite~Skype~OK~VK~Telegram~FaceBook~
// Twitter~Instagramm~YouTube$": values may hold blanks; missing ones stay
// empty.
std::optional<TInfo14> ParseProfile(std::string_view answer);

// A transfer: "ok"; "no" (the sender's nick or password is wrong);
// "unknown" (no such recipient); "short" (the balance would go below 0).
enum class TransferAnswer { Done, Refused, NoSuchMember, NotEnough, Failed };
TransferAnswer ParseTransfer(std::string_view answer);

// A photo upload: "ok"; "no" (password); "fail" (not a JPEG of 200 x 250).
enum class PhotoAnswer { Done, Refused, NotAPhoto, Failed };
PhotoAnswer ParsePhotoUpload(std::string_view answer);

}  // namespace mt
