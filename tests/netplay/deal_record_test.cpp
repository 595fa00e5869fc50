/*
 * Checks the 314-byte deal record and its 313-byte online form. A record is 'b', then 52 two-byte
 * cards, 52 two-digit order values, 52 two-digit capture values and one rule letter. The online
 * form drops the letter and always carries the classic rule, under which figures capture 0.
 * Ordered decks and seeded shuffled decks are encoded and decoded, and altered bytes must be
 * refused with a reason naming the deck position at fault.
 */
#include "netplay/deal_record.h"

#include <gtest/gtest.h>

#include "core/dealing.h"

namespace mt::net {
namespace {

// A shuffled deck under the given rule, as the host deals it.
DealRecord ShuffledDeal(std::uint64_t seed, bool figuresHavePoints) {
  // Without ApplyClassicRule, a classic record would keep the figures' face values, which
  // DealFault refuses, as the position 41 case with 11 shows below.
  DealState deal;
  DealRandom random(seed);
  ShuffleDeck(deal, random);
  deal.FiguresHavePoints = figuresHavePoints;
  if (!figuresHavePoints) ApplyClassicRule(deal);
  return DealRecordOf(deal);
}

// The deck in shuffle numbering order: 2ч 2б 2к 2п 3ч ... Тп.
DealRecord OrderedDeal(bool figuresHavePoints) {
  DealRecord deal;
  deal.figuresHavePoints = figuresHavePoints;
  for (int number = 1; number <= kDeckSize; ++number) {
    const Card card = CardFromNumber(number);
    // Deck position equals the shuffle number, stored at index number-1; for example, number 41
    // sits at index 40.
    const auto i = static_cast<std::size_t>(number - 1);
    deal.cards[i] = card;
    deal.order[i] = static_cast<std::uint8_t>(OrderValue(card));
    deal.value[i] = static_cast<std::uint8_t>(IsFigure(card) && !figuresHavePoints ? 0 : FaceValue(card));
  }
  return deal;
}

TEST(DealRecords, LayOutCardsOrderAndCaptureValuesAndTheRuleLetter) {
  for (const bool figuresHavePoints : {true, false}) {
    const std::string bytes = EncodeDeal(OrderedDeal(figuresHavePoints));
    // The card of position p starts at byte 1+2(p-1), its order value at 105+2(p-1), its capture
    // value at 209+2(p-1), and the rule letter is at 313. For example, position 49 has its card at
    // 97 and its order value at 201.
    ASSERT_EQ(bytes.size(), 314u);
    EXPECT_EQ(bytes.substr(0, 11), "b2\xF7" "2\xE1" "2\xEA" "2\xEF" "3\xF7");
    EXPECT_EQ(bytes.substr(97, 8), "\xD2\xF7\xD2\xE1\xD2\xEA\xD2\xEF");  // the four aces close the cards
    // Order values run from 01 for the twos to 13 for the aces, four positions per rank, so
    // position 5, the first three, has 02.
    EXPECT_EQ(bytes.substr(105, 10), "0101010102");
    EXPECT_EQ(bytes.substr(201, 8), "13131313");
    // Capture values are face values, with the aces counting 01.
    EXPECT_EQ(bytes.substr(209, 10), "0202020203");
    EXPECT_EQ(bytes.substr(273, 8), "10101010");  // the tens
    // The jack of hearts, the king of spades and the ace of spades.
    EXPECT_EQ(bytes.substr(281, 2), figuresHavePoints ? "11" : "00");
    EXPECT_EQ(bytes.substr(303, 2), figuresHavePoints ? "13" : "00");
    // Position 52's capture value sits at 311; the ace counts 1 under both rules.
    EXPECT_EQ(bytes.substr(311, 2), "01");
    EXPECT_EQ(bytes.back(), figuresHavePoints ? '\xC8' : '\xCB');
  }
}

TEST(DealRecords, ShuffledDealsComeBackAsTheyWent) {
  for (const std::uint64_t seed : {1u, 7u, 2024u})
    for (const bool figuresHavePoints : {true, false}) {
      const DealRecord deal = ShuffledDeal(seed, figuresHavePoints);
      EXPECT_EQ(DealFault(deal), "");
      const Decoded<DealRecord> decoded = DecodeDeal(EncodeDeal(deal));
      ASSERT_TRUE(decoded) << decoded.error;
      EXPECT_EQ(*decoded, deal) << seed << " " << figuresHavePoints;
    }
}

TEST(DealRecords, MalformedDealsAreRefusedWithTheirReason) {
  const std::string good = EncodeDeal(OrderedDeal(false));
  ASSERT_FALSE(good.empty());
  // Copies the good record and overwrites bytes at the offset, keeping the length. For example,
  // with(3, ...) rewrites position 2's card with the bytes of position 1's card.
  const auto with = [&](std::size_t at, std::string_view bytes) { return std::string(good).replace(at, bytes.size(), bytes); };
  const struct {
    std::string bytes;
    std::string_view reason;
  } cases[] = {
      {with(3, "2\xF7"), "deck position 2 repeats the card of deck position 1"},
      {with(5, "Z\xEA"), "deck position 3 holds no card: 'Z' 0xEA"},
      {with(5, "2x"), "deck position 3 holds no card"},
      {with(5, "##"), "deck position 3 holds no card"},
      {with(107, "1x"), "the order value of deck position 2 is not two digits"},
      {with(107, "02"), "deck position 2 has order value 2, not 1"},
      {with(105, "14"), "deck position 1 has order value 14, not 1"},
      {with(211, "-2"), "the capture value of deck position 2 is not two digits"},
      {with(211, "99"), "deck position 2 has capture value 99, not 2"},
      {with(289, "11"), "deck position 41 has capture value 11, not 0 (classic rule)"},
      {with(313, "\xC9"), "the rule letter is 0xC9"},
      {with(313, "L"), "the rule letter is 'L'"},
      {with(0, "B"), "starts with 'b'"},
      {good.substr(0, 313), "314 bytes"},
      {good + "#", "314 bytes"},
      {"", "314 bytes"},
  };
  for (const auto& c : cases) {
    const Decoded<DealRecord> decoded = DecodeDeal(c.bytes);
    ASSERT_FALSE(decoded) << c.reason;
    EXPECT_NE(decoded.error.find(c.reason), std::string::npos) << decoded.error;
  }
  // Under the rule of figures with points a figure counting 0 is as wrong.
  std::string withPoints = EncodeDeal(OrderedDeal(true));
  withPoints.replace(289, 2, "00");
  EXPECT_EQ(DecodeDeal(withPoints).error, "deck position 41 has capture value 0, not 12 (figures have points)");
}

TEST(DealRecords, OnlyADealWithoutFaultIsEncoded) {
  DealRecord deal = OrderedDeal(true);
  // Index 51 is deck position 52; copying index 0 there repeats card 1, so both encoders give an
  // empty string.
  deal.cards[51] = deal.cards[0];
  EXPECT_EQ(DealFault(deal), "deck position 52 repeats the card of deck position 1");
  EXPECT_EQ(EncodeDeal(deal), "");
  EXPECT_EQ(EncodeOnlineDeck(deal), "");
  // A record without fault under the points rule still yields no online deck.
  EXPECT_EQ(EncodeOnlineDeck(OrderedDeal(true)), "") << "online tables play the classic rule";
}

TEST(DealRecords, OnlineDecksHaveNoLetterAndAlwaysPlayTheClassicRule) {
  const DealRecord classic = OrderedDeal(false);
  const std::string bytes = EncodeOnlineDeck(classic);
  // The online deck is exactly the first 313 bytes of the full record.
  EXPECT_EQ(bytes, EncodeDeal(classic).substr(0, 313));
  const Decoded<DealRecord> decoded = DecodeOnlineDeck(bytes);
  ASSERT_TRUE(decoded) << decoded.error;
  EXPECT_EQ(*decoded, classic);

  // A server that sends the figures with their face values: they count 0 here.
  const std::string withFaceValues = EncodeDeal(OrderedDeal(true)).substr(0, 313);
  const Decoded<DealRecord> zeroed = DecodeOnlineDeck(withFaceValues);
  ASSERT_TRUE(zeroed) << zeroed.error;
  EXPECT_EQ(*zeroed, classic);

  EXPECT_FALSE(DecodeOnlineDeck(EncodeDeal(classic))) << "314 bytes";
  std::string wrongValue = bytes;
  wrongValue.replace(289, 2, "05");
  EXPECT_EQ(DecodeOnlineDeck(wrongValue).error, "deck position 41 has capture value 5, not 0 (classic rule)");
}

}  // namespace
}  // namespace mt::net
