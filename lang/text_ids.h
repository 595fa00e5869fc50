#pragma once

namespace mt {

inline constexpr int kLanguages = 10;

// A ten-language message or word of the compiled tables; the constants are
// generated as mt::msg::NewPlayer, mt::word::Month01 and so on.
struct Message {
  int index;
  bool operator==(const Message&) const = default;
};
struct Word {
  int index;
  bool operator==(const Word&) const = default;
};

}  // namespace mt
