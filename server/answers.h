#pragma once
// The club's answers as the program reads them: a token alone, a single
// record "$f1 f2 ... fn$", a list of records "$...*", a number "$n$". A
// record's fields are split at blanks, so a value never holds one and is
// never empty.

#include <string>
#include <string_view>
#include <vector>

namespace mt::club {

inline constexpr std::string_view kOk = "ok";
inline constexpr std::string_view kIs = "is";
inline constexpr std::string_view kNo = "no";
inline constexpr std::string_view kFail = "fail";
inline constexpr std::string_view kUnknown = "unknown";
inline constexpr std::string_view kShort = "short";
inline constexpr std::string_view kIp = "ip";

// A value as a record field: blanks become '_', and nothing becomes "#".
std::string RecordField(std::string_view value);
// "$f1 f2 ... fn$".
std::string Record(const std::vector<std::string>& fields);
// Each record "$f1 ... fn*", one after another.
std::string RecordList(const std::vector<std::vector<std::string>>& records);
std::string NumberAnswer(long long n);
// A real with '.', fixed, and 0 below 0.00001 in size.
std::string RealText(double value);

}  // namespace mt::club
