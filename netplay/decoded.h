#pragma once
// What a decoder makes of bytes from the network: the record, or the reason
// it refused them. Peers are never trusted, so every refusal says why, for
// the log and for the notice shown when a peer is cut off.

#include <optional>
#include <string>
#include <utility>

namespace mt::net {

template <typename T>
struct Decoded {
  std::optional<T> value;
  std::string error;  // empty when value is set

  explicit operator bool() const { return value.has_value(); }
  const T& operator*() const { return *value; }
  const T* operator->() const { return &*value; }
};

template <typename T>
Decoded<T> Refused(std::string why) {
  return Decoded<T>{std::nullopt, std::move(why)};
}

}  // namespace mt::net
