#include "core/best_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

namespace vortane {
namespace {

constexpr CardCode C(Suit suit, Rank rank) { return CodeOf(suit, rank); }
using enum Suit;
using enum Rank;

const HoldValue& ValueOf(const HoldRanking& ranking, HoldMask held) {
  return *std::ranges::find(ranking, held, &HoldValue::held);
}

std::int64_t Draws(int replaced) {
  std::int64_t draws = 1;
  for (int i = 0; i < replaced; ++i) draws = draws * (47 - i) / (i + 1);
  return draws;
}

// One hold whose expected win was worked out by hand, card by card of the draw.
struct CheckedHold {
  const char* what;
  Hand cards;
  HoldMask held;
  std::int64_t total_at_bet_one;
  std::int64_t draws;
};

const CheckedHold kCheckedHolds[] = {
    {"a royal flush kept whole",
     {C(Spades, Ten), C(Spades, Jack), C(Spades, Queen), C(Spades, King), C(Spades, Ace)},
     0b11111,
     5000,
     1},
    // A♣ royal 5000, 9♣ straight flush 1000, seven other clubs flush 50, three aces and three
    // nines straight 25.
    {"four to a royal",
     {C(Clubs, Ten), C(Clubs, Jack), C(Clubs, Queen), C(Clubs, King), C(Diamonds, Two)},
     0b01111,
     5000 + 1000 + 7 * 50 + 6 * 25,
     47},
    // Nine clubs left, each a flush.
    {"four to a flush",
     {C(Clubs, Two), C(Clubs, Five), C(Clubs, Eight), C(Clubs, Jack), C(Diamonds, King)},
     0b01111,
     9 * 50,
     47},
    // Four fours and four nines.
    {"four to an open straight",
     {C(Diamonds, Five), C(Clubs, Six), C(Hearts, Seven), C(Spades, Eight), C(Clubs, King)},
     0b01111,
     8 * 25,
     47},
    // Four sevens.
    {"four to an inside straight",
     {C(Diamonds, Five), C(Clubs, Six), C(Hearts, Eight), C(Spades, Nine), C(Clubs, King)},
     0b01111,
     4 * 25,
     47},
    // The last seven with any of 46 cards, a pair of twos or kings (3 each) or of another rank
    // (6 each of ten), three of a kind otherwise.
    {"three of a kind",
     {C(Clubs, Seven), C(Diamonds, Seven), C(Hearts, Seven), C(Spades, Two), C(Clubs, King)},
     0b00111,
     46 * 400 + 66 * 70 + (1081 - 46 - 66) * 5,
     1081},
    // Two twos and two nines make a full house, the other 43 keep two pair.
    {"two pair",
     {C(Clubs, Two), C(Diamonds, Two), C(Hearts, Nine), C(Spades, Nine), C(Clubs, Ace)},
     0b01111,
     4 * 70 + 43 * 2,
     47},
    {"four of a kind",
     {C(Clubs, Seven), C(Diamonds, Seven), C(Hearts, Seven), C(Spades, Seven), C(Clubs, Two)},
     0b01111,
     47 * 400,
     47},
    {"nothing kept whole",
     {C(Clubs, Ace), C(Diamonds, Three), C(Hearts, Five), C(Spades, Seven), C(Clubs, Nine)},
     0b11111,
     0,
     1},
};

TEST(BestPlay, HoldsWorkedOutByHandAtBetsOneAndTen) {
  const BestPlay best_play;
  for (const CheckedHold& hold : kCheckedHolds) {
    for (std::int16_t bet : {1, 10}) {
      const HoldRanking ranking = best_play.Rank(hold.cards, bet);
      const HoldValue& value = ValueOf(ranking, hold.held);
      EXPECT_EQ(value.total, hold.total_at_bet_one * bet) << hold.what << " at bet " << bet;
      EXPECT_EQ(value.draws, hold.draws) << hold.what;
    }
  }
}

TEST(BestPlay, RanksEveryHoldOnceBestFirst) {
  const BestPlay best_play;
  const Hand cards = {C(Hearts, Ace), C(Hearts, King), C(Clubs, Four), C(Spades, Four),
                      C(Diamonds, Nine)};
  const HoldRanking ranking = best_play.Rank(cards, 3);
  std::array<bool, kHoldCount> seen{};
  for (std::size_t i = 0; i < ranking.size(); ++i) {
    const HoldValue& value = ranking[i];
    EXPECT_FALSE(seen[value.held]) << int{value.held};
    seen[value.held] = true;
    EXPECT_EQ(value.draws, Draws(kTableSlots - std::popcount(value.held)));
    if (i == 0) continue;
    const HoldValue& before = ranking[i - 1];
    EXPECT_GE(before.total * value.draws, value.total * before.draws) << i;
  }
}

TEST(BestPlay, BestHoldOfTellingHands) {
  const BestPlay best_play;
  for (const CheckedHold& hold : kCheckedHolds) {
    if (hold.held == 0b00111 || hold.total_at_bet_one == 0) continue;  // a kicker may be kept
    EXPECT_EQ(best_play.Rank(hold.cards, 1)[0].held, hold.held) << hold.what;
  }
}

// 3♣ 5♦ 6♥ 7♠ 9♣: keeping 3 5 6 7 waits for a four, keeping 5 6 7 9 for an eight; four cards
// each, 100 credits over 47 draws each, the best two holds. The leftmost places come first.
TEST(BestPlay, TieBetweenTwoInsideStraightsGoesToTheLeftmostPlaces) {
  const BestPlay best_play;
  const Hand cards = {C(Clubs, Three), C(Diamonds, Five), C(Hearts, Six), C(Spades, Seven),
                      C(Clubs, Nine)};
  const HoldRanking ranking = best_play.Rank(cards, 1);
  EXPECT_EQ(ranking[0].held, 0b01111);
  EXPECT_EQ(ranking[1].held, 0b11110);
  EXPECT_EQ(ranking[0].total, 100);
  EXPECT_EQ(ranking[1].total, 100);
}

TEST(KeptPlacesComeFirst, FewerCardsThenTheLeftmostPlaces) {
  EXPECT_TRUE(KeptPlacesComeFirst(0b00000, 0b00001));
  EXPECT_TRUE(KeptPlacesComeFirst(0b10000, 0b00011));
  EXPECT_TRUE(KeptPlacesComeFirst(0b01001, 0b00110));
  EXPECT_TRUE(KeptPlacesComeFirst(0b00011, 0b00101));
  EXPECT_FALSE(KeptPlacesComeFirst(0b00110, 0b01001));
  EXPECT_FALSE(KeptPlacesComeFirst(0b00101, 0b00101));
}

}  // namespace
}  // namespace vortane
