#pragma once
// The deal record: the host's whole shuffled deck, sent at the start of
// every deal. "b" + 52 card codes + 52 order values + 52 capture values (two
// digits each), and on the local network the rule letter: "И" when figures
// have points, "Л" under the classic rule. Online tables send the deck
// without the letter and always play the classic rule.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/card.h"
#include "core/deal_state.h"
#include "netplay/decoded.h"

namespace mt::net {

inline constexpr std::size_t kDeckBytes = 1 + 3 * 2 * kDeckSize;  // "b" and the three blocks
inline constexpr std::size_t kDealLength = kDeckBytes + 1;         // with the rule letter
inline constexpr char kFiguresHavePointsLetter = '\xC8';  // И
inline constexpr char kClassicRuleLetter = '\xCB';        // Л

struct DealRecord {
  // Deck positions 1-52 at indices 0-51.
  std::array<Card, kDeckSize> cards{};
  std::array<std::uint8_t, kDeckSize> order{};
  std::array<std::uint8_t, kDeckSize> value{};
  bool figuresHavePoints = false;
  bool operator==(const DealRecord&) const = default;
};

// Why the record cannot be dealt from, or empty when it can: the 52 cards of
// the deck once each, every order value that of its card, every capture value
// that of its card under the record's rule.
std::string DealFault(const DealRecord& deal);

// The deck of a shuffled deal as the host sends it.
DealRecord DealRecordOf(const DealState& deal);

// The local network's 314 bytes; empty when the record has a fault.
std::string EncodeDeal(const DealRecord& deal);
// Only a record without fault is decoded.
Decoded<DealRecord> DecodeDeal(std::string_view bytes);

// An online table's 313 bytes, without the rule letter; empty when the
// record has a fault or figures have points in it.
std::string EncodeOnlineDeck(const DealRecord& deal);
// The classic rule applies whatever the deck says: a figure may come with
// its face value and counts 0 all the same.
Decoded<DealRecord> DecodeOnlineDeck(std::string_view bytes);

}  // namespace mt::net
