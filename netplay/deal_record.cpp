#include "netplay/deal_record.h"

#include "netplay/wire_fields.h"

namespace mt::net {
namespace {

constexpr std::size_t kBlock = 2 * kDeckSize;
constexpr std::size_t kCardsAt = 1, kOrderAt = kCardsAt + kBlock, kValueAt = kOrderAt + kBlock;

std::string Position(std::size_t index) { return "deck position " + std::to_string(index + 1); }

void AppendTwoDigits(std::string& bytes, int value) {
  bytes += DigitByte(value / 10);
  bytes += DigitByte(value % 10);
}

std::string EncodeDeck(const DealRecord& deal) {
  std::string bytes = "b";
  bytes.reserve(kDealLength);
  for (const Card card : deal.cards) bytes += CardCode(card);
  for (const std::uint8_t order : deal.order) AppendTwoDigits(bytes, order);
  for (const std::uint8_t value : deal.value) AppendTwoDigits(bytes, value);
  return bytes;
}

// 0-99, or -1 when the two bytes are not both digits.
int TwoDigits(std::string_view field) {
  if (!IsDigitByte(field[0]) || !IsDigitByte(field[1])) return -1;
  return 10 * DigitValue(field[0]) + DigitValue(field[1]);
}

// The three blocks as they stand, without judging the values.
Decoded<DealRecord> ParseDeck(std::string_view bytes) {
  if (bytes[0] != 'b') return Refused<DealRecord>("a deal starts with 'b'");
  DealRecord deal;
  for (std::size_t i = 0; i < kDeckSize; ++i) {
    const std::string_view code = bytes.substr(kCardsAt + 2 * i, 2);
    deal.cards[i] = CardFromCode(code);
    if (deal.cards[i].IsEmpty())
      return Refused<DealRecord>(Position(i) + " holds no card: " + ByteForLog(code[0]) + " " + ByteForLog(code[1]));
    const int order = TwoDigits(bytes.substr(kOrderAt + 2 * i, 2));
    const int value = TwoDigits(bytes.substr(kValueAt + 2 * i, 2));
    if (order < 0) return Refused<DealRecord>("the order value of " + Position(i) + " is not two digits");
    if (value < 0) return Refused<DealRecord>("the capture value of " + Position(i) + " is not two digits");
    deal.order[i] = static_cast<std::uint8_t>(order);
    deal.value[i] = static_cast<std::uint8_t>(value);
  }
  return {deal, {}};
}

}  // namespace

std::string DealFault(const DealRecord& deal) {
  std::array<std::size_t, kDeckSize + 1> seenAt{};  // index + 1 of each card's first place
  for (std::size_t i = 0; i < kDeckSize; ++i) {
    const Card card = deal.cards[i];
    const int number = CardNumber(card);
    if (number == 0) return Position(i) + " holds no card";
    std::size_t& first = seenAt[static_cast<std::size_t>(number)];
    if (first != 0) return Position(i) + " repeats the card of " + Position(first - 1);
    first = i + 1;
    if (deal.order[i] != OrderValue(card))
      return Position(i) + " has order value " + std::to_string(deal.order[i]) + ", not " +
             std::to_string(OrderValue(card));
    const int value = CaptureValue(card, deal.figuresHavePoints);
    if (deal.value[i] != value)
      return Position(i) + " has capture value " + std::to_string(deal.value[i]) + ", not " + std::to_string(value) +
             (deal.figuresHavePoints ? " (figures have points)" : " (classic rule)");
  }
  return {};
}

DealRecord DealRecordOf(const DealState& deal) {
  DealRecord record;
  for (int position = 1; position <= kDeckSize; ++position) {
    const auto i = static_cast<std::size_t>(position - 1);
    record.cards[i] = deal.Deck[position];
    record.order[i] = deal.DeckOrder[position];
    record.value[i] = deal.DeckValue[position];
  }
  record.figuresHavePoints = deal.FiguresHavePoints;
  return record;
}

std::string EncodeDeal(const DealRecord& deal) {
  if (!DealFault(deal).empty()) return {};
  return EncodeDeck(deal) + (deal.figuresHavePoints ? kFiguresHavePointsLetter : kClassicRuleLetter);
}

Decoded<DealRecord> DecodeDeal(std::string_view bytes) {
  if (bytes.size() != kDealLength) return Refused<DealRecord>("a deal is 314 bytes");
  const char letter = bytes.back();
  if (letter != kFiguresHavePointsLetter && letter != kClassicRuleLetter)
    return Refused<DealRecord>("the rule letter is " + ByteForLog(letter) + ", not 0xC8 (figures have points) or 0xCB (classic)");
  Decoded<DealRecord> deal = ParseDeck(bytes.substr(0, kDeckBytes));
  if (!deal) return deal;
  deal.value->figuresHavePoints = letter == kFiguresHavePointsLetter;
  if (std::string fault = DealFault(*deal); !fault.empty()) return Refused<DealRecord>(std::move(fault));
  return deal;
}

std::string EncodeOnlineDeck(const DealRecord& deal) {
  if (deal.figuresHavePoints || !DealFault(deal).empty()) return {};
  return EncodeDeck(deal);
}

Decoded<DealRecord> DecodeOnlineDeck(std::string_view bytes) {
  if (bytes.size() != kDeckBytes) return Refused<DealRecord>("an online deal is 313 bytes");
  Decoded<DealRecord> deal = ParseDeck(bytes);
  if (!deal) return deal;
  for (std::size_t i = 0; i < kDeckSize; ++i)
    if (IsFigure(deal->cards[i]) && deal->value[i] == FaceValue(deal->cards[i])) deal.value->value[i] = 0;
  if (std::string fault = DealFault(*deal); !fault.empty()) return Refused<DealRecord>(std::move(fault));
  return deal;
}

}  // namespace mt::net
