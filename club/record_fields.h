#pragma once
// Taking the fields of a club record apart: each field counted from 1, and a
// field the record lacks leaves the value as it was.

#include <cstdint>
#include <string>
#include <vector>

#include "club/club_answers.h"

namespace mt {

inline const std::string* Field(const std::vector<std::string>& fields, std::size_t number) {
  return number >= 1 && number <= fields.size() ? &fields[number - 1] : nullptr;
}

// A number field: kept as it was when the record lacks it, false when it is
// there but is not a number.
inline bool TakeWhole(const std::vector<std::string>& fields, std::size_t number, std::int64_t& into) {
  const std::string* field = Field(fields, number);
  if (!field) return true;
  const auto value = WholeNumber(*field);
  if (value) into = *value;
  return value.has_value();
}

inline bool TakeReal(const std::vector<std::string>& fields, std::size_t number, double& into) {
  const std::string* field = Field(fields, number);
  if (!field) return true;
  const auto value = RealNumber(*field);
  if (value) into = *value;
  return value.has_value();
}

inline void TakeText(const std::vector<std::string>& fields, std::size_t number, std::string& into) {
  if (const std::string* field = Field(fields, number)) into = *field;
}

inline void TakeFirstByte(const std::vector<std::string>& fields, std::size_t number, char& into) {
  const std::string* field = Field(fields, number);
  if (field && !field->empty()) into = field->front();
}

}  // namespace mt
