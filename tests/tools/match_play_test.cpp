#include <gtest/gtest.h>

#include "core/start_deal.h"
#include "core/turn.h"
#include "tools/match/match_play.h"
#include "tools/match/strength_compare.h"

namespace mt {
namespace {

bool operator==(const SeatTally& a, const SeatTally& b) {
  return a.points == b.points && a.cards == b.cards && a.clubs == b.clubs && a.specials == b.specials;
}

TEST(MatchPlay, SameSeedSameResultOtherSeedOtherResult) {
  const MatchTally a = PlayDeals({300, 5, false});
  const MatchTally b = PlayDeals({300, 5, false});
  const MatchTally c = PlayDeals({300, 6, false});
  EXPECT_EQ(a.deals, 300);
  EXPECT_EQ(a.blocked, b.blocked);
  for (int seat = 1; seat <= kSeats; ++seat) EXPECT_TRUE(a.seats[seat] == b.seats[seat]);
  EXPECT_FALSE(a.seats[1] == c.seats[1] && a.seats[2] == c.seats[2]);
}

TEST(MatchPlay, TalliesAddUp) {
  for (bool figures : {false, true}) {
    const MatchTally t = PlayDeals({500, 11, figures});
    ASSERT_EQ(t.deals, 500);
    long points = 0, cards = 0, specials = 0;
    for (int seat = 1; seat <= kSeats; ++seat) {
      points += t.seats[seat].points;
      cards += t.seats[seat].cards;
      specials += t.seats[seat].specials;
    }
    EXPECT_LE(points, 5L * t.deals);
    // Only blocked deals leave cards uncaptured.
    EXPECT_LE(cards, 52L * t.deals);
    EXPECT_GE(cards, 52L * (t.deals - t.blocked));
    EXPECT_GE(specials, 2L * (t.deals - t.blocked));
    EXPECT_GT(t.blocked, 0) << "full tables do happen";
    EXPECT_LT(t.blocked, t.deals / 5);
  }
}

constexpr int kTestSamples = 3;

SeatStrengths ExpertAt(int seat) {
  SeatStrengths strengths{};
  strengths[seat] = ComputerStrength::Expert;
  return strengths;
}

MatchPlayOptions ExpertGame(int seat, std::uint64_t seed, bool figures) {
  MatchPlayOptions options{40, seed, figures};
  options.strengths = ExpertAt(seat);
  options.expertSamples = kTestSamples;
  return options;
}

TEST(MatchPlay, TheExpertPlaysAlikeForASeed) {
  for (bool figures : {false, true}) {
    const MatchTally a = PlayDeals(ExpertGame(1, 8, figures));
    const MatchTally b = PlayDeals(ExpertGame(1, 8, figures));
    ASSERT_EQ(a.deals, 40);
    EXPECT_EQ(a.dealPoints, b.dealPoints);
    for (int seat = 1; seat <= kSeats; ++seat) EXPECT_TRUE(a.seats[seat] == b.seats[seat]);
    EXPECT_FALSE(a.expertMoveMs.empty());
  }
}

// The shuffled deck of every deal of a game, whoever plays the seats.
std::vector<PerDeckPosition<Card>> DecksDealt(const SeatStrengths& strengths, long& seat1Cards) {
  DealRandom random(21);
  SeatComputers computers(strengths, 21, kTestSamples);
  Match match;
  computers.PlaceAt(match);
  match.random = &random;
  match.options.FlyCards = false;
  std::vector<PerDeckPosition<Card>> decks;
  seat1Cards = 0;
  StartDeal(match, false);
  for (int n = 0; n < 25; ++n) {
    if (n > 0) {
      if (match.buttons.actionEnabled)
        PressAction(match);
      else
        StartDeal(match, false);
    }
    decks.push_back(match.deal.Deck);
    EXPECT_TRUE(PlayDeal(match));
    seat1Cards += match.deal.CapturedCards[1];
  }
  return decks;
}

TEST(MatchPlay, TheDealsOfASeedDoNotDependOnTheStrengths) {
  SeatStrengths everyExpert{};
  everyExpert.fill(ComputerStrength::Expert);
  long classicCards = 0, expertCards = 0;
  const auto classic = DecksDealt({}, classicCards);
  EXPECT_EQ(classic, DecksDealt(everyExpert, expertCards));
  EXPECT_NE(classicCards, expertCards) << "the strengths played alike";
}

TEST(MatchPlay, StrengthComparisonPairsTheSameDeals) {
  MatchPlayOptions options{30, 12, false};
  options.expertSamples = kTestSamples;
  const StrengthComparison c = CompareStrength(options, 2);
  const MatchTally classic = PlayDeals(options);
  EXPECT_EQ(c.deals, 30);
  EXPECT_DOUBLE_EQ(c.classicMean, classic.seats[2].points / 30.0);
  EXPECT_DOUBLE_EQ(c.gain, c.expertMean - c.classicMean);
  EXPECT_GT(c.halfWidth, 0.0);
  EXPECT_GT(c.moves, 0u);
  EXPECT_LE(c.medianMs, c.p90Ms);
}

TEST(SeatStrengthFlag, ReadsSeatAndStrength) {
  struct Case {
    const char* text;
    bool good;
    int seat;
    ComputerStrength strength;
  };
  const Case cases[] = {
      {"1:expert", true, 1, ComputerStrength::Expert},
      {"3:classic", true, 3, ComputerStrength::Classic},
      {"2:expert", true, 2, ComputerStrength::Expert},
      {"0:expert", false, 0, {}},
      {"4:classic", false, 0, {}},
      {"1:Expert", false, 0, {}},
      {"1:", false, 0, {}},
      {"1expert", false, 0, {}},
      {"12:expert", false, 0, {}},
      {"expert", false, 0, {}},
      {"", false, 0, {}},
      {"1:expert ", false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ParseSeatStrength(c.text);
    ASSERT_EQ(parsed.has_value(), c.good);
    if (parsed) {
      EXPECT_EQ(*parsed, std::pair(c.seat, c.strength));
    }
  }
}

}  // namespace
}  // namespace mt
