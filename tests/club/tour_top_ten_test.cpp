// What the tournament's top ten window reads: the list of a kind, the
// member's place by his own value of that kind, and the medal's picture.

#include "club/tour_top_ten.h"

#include <gtest/gtest.h>

#include "tests/club/fake_poster.h"

namespace mt {
namespace {

using test::FakePoster;

const TZorClient kBoris{"Boris", 14, 9, -0.5, "Russia", "Moscow", 'M', "X"};

TEST(TourTopTen, EachKindPlacesTheMembersOwnValue) {
  struct Case {
    TournamentKind kind;
    const char* list;
    std::pair<std::string, std::string> place;
  };
  const Case cases[] = {
      {TournamentKind::Score, "top10s67", {"places67", "score1"}},
      {TournamentKind::Rating, "top10r67", {"placer67", "rating1"}},
      {TournamentKind::Deals, "top10k67", {"placek67", "kon1"}},
  };
  const std::string values[] = {"14", "-0.5", "9"};
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    FakePoster poster({"$1 Anna Kiev 1-047 W 30*$2 # # 1-001 M 20*", "$12$"});
    const TourTopView view = ReadTourTopView(poster, cases[k].kind, kBoris);
    ASSERT_EQ(poster.sent.size(), 2u);
    EXPECT_EQ(poster.sent[0].fields[0].first, cases[k].list);
    EXPECT_EQ(poster.sent[1].fields, (ClubFields{{cases[k].place.first, "0"}, {cases[k].place.second, values[k]}}));
    EXPECT_TRUE(view.connected);
    ASSERT_EQ(view.lines.size(), 1u) << "a line whose nick is # is not shown";
    EXPECT_EQ(view.lines[0].nick, "Anna");
    EXPECT_EQ(view.place, 12);
  }
}

TEST(TourTopTen, WhatCouldNotBeReadIsNotShown) {
  FakePoster poster({"fail", std::nullopt});
  const TourTopView view = ReadTourTopView(poster, TournamentKind::Score, kBoris);
  EXPECT_FALSE(view.connected);
  EXPECT_TRUE(view.lines.empty());
  EXPECT_EQ(view.place, std::nullopt);
}

TEST(TourTopTen, ARatingIsWrittenAsTheClubsPagesWriteIt) {
  const std::tuple<TournamentKind, const char*, const char*> cases[] = {
      {TournamentKind::Rating, "2.5", "2,500"},   {TournamentKind::Rating, "-0.12345", "-0,123"},
      {TournamentKind::Rating, "17", "17,000"},   {TournamentKind::Score, "-20", "-20"},
      {TournamentKind::Deals, "118", "118"},
  };
  for (const auto& [kind, value, text] : cases) EXPECT_EQ(TourValueText(kind, value), text) << value;
}

TEST(TourTopTen, AMedalForTheTenBest) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {1, "GPlace01"}, {9, "GPlace09"}, {10, "GPlace10"}, {11, ""}, {0, ""}, {-1, ""}};
  for (const auto& [place, name] : cases) EXPECT_EQ(PlacePictureName(place), name) << place;
}

}  // namespace
}  // namespace mt
