#include "core/best_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/game/every_draw.h"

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

// A hand of the table, named for what it shows, whose every hold is counted draw by draw.
struct NamedHand {
  const char* name;
  Hand cards;
};

const NamedHand kNamedHands[] = {
    {"RoyalFlush",
     {C(Hearts, Queen), C(Hearts, Ace), C(Hearts, Ten), C(Hearts, King), C(Hearts, Jack)}},
    {"StraightFlush",
     {C(Diamonds, Five), C(Diamonds, Six), C(Diamonds, Seven), C(Diamonds, Eight),
      C(Diamonds, Nine)}},
    {"FourOfAKind",
     {C(Clubs, Queen), C(Diamonds, Queen), C(Hearts, Queen), C(Spades, Queen), C(Clubs, Three)}},
    {"FullHouse", {C(Clubs, Six), C(Diamonds, Six), C(Hearts, Six), C(Spades, Ace), C(Clubs, Ace)}},
    {"PatFlush",
     {C(Spades, Two), C(Spades, Six), C(Spades, Nine), C(Spades, Jack), C(Spades, King)}},
    {"PatStraightAceLow",
     {C(Clubs, Ace), C(Diamonds, Two), C(Hearts, Three), C(Spades, Four), C(Clubs, Five)}},
    {"ThreeOfAKind",
     {C(Clubs, Seven), C(Diamonds, Seven), C(Hearts, Seven), C(Spades, Two), C(Clubs, King)}},
    {"TwoPair", {C(Clubs, Two), C(Diamonds, Two), C(Hearts, Nine), C(Spades, Nine), C(Clubs, Ace)}},
    {"OnePair",
     {C(Hearts, Jack), C(Clubs, Four), C(Spades, Jack), C(Diamonds, Eight), C(Hearts, Two)}},
    {"Nothing",
     {C(Clubs, Ace), C(Diamonds, Three), C(Hearts, Five), C(Spades, Seven), C(Clubs, Nine)}},
    {"FourToARoyal",
     {C(Clubs, Ten), C(Clubs, Jack), C(Clubs, Queen), C(Clubs, King), C(Diamonds, Two)}},
    {"FourToAFlush",
     {C(Clubs, Two), C(Clubs, Five), C(Diamonds, King), C(Clubs, Eight), C(Clubs, Jack)}},
    {"FourToAnOpenStraight",
     {C(Diamonds, Five), C(Clubs, Six), C(Hearts, Seven), C(Spades, Eight), C(Clubs, King)}},
    {"FourToAnInsideStraight",
     {C(Diamonds, Five), C(Clubs, Six), C(Hearts, Eight), C(Spades, Nine), C(Clubs, King)}},
    {"TiedBestHolds",
     {C(Clubs, Three), C(Diamonds, Five), C(Hearts, Six), C(Spades, Seven), C(Clubs, Nine)}},
};

void PrintTo(const NamedHand& hand, std::ostream* out) { *out << hand.name; }

class EveryHoldAgainstEveryDraw : public ::testing::TestWithParam<NamedHand> {};

TEST_P(EveryHoldAgainstEveryDraw, SameSumsAndOutcomesAtBetsOneAndTen) {
  const BestPlay best_play;
  const Hand& cards = GetParam().cards;
  for (std::int16_t bet : {1, 10}) {
    const HoldRanking ranking = best_play.Rank(cards, bet);
    for (int held = 0; held < kHoldCount; ++held) {
      const auto hold = static_cast<HoldMask>(held);
      const testing::EveryDraw every = testing::DrawEveryCard(cards, hold, bet);
      const HoldValue& value = ValueOf(ranking, hold);
      EXPECT_EQ(value.total, every.value.total) << "hold " << held << " at bet " << bet;
      EXPECT_EQ(value.draws, every.value.draws) << "hold " << held;
      if (bet == 1) {
        EXPECT_EQ(best_play.Outcomes(cards, hold), every.outcomes) << "hold " << held;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(NamedHands, EveryHoldAgainstEveryDraw, ::testing::ValuesIn(kNamedHands),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

Hand RandomHand(std::mt19937& random) {
  std::array<CardCode, kDeckSize> deck{};
  for (CardCode code = 0; code < kDeckSize; ++code) deck[static_cast<std::size_t>(code)] = code;
  std::shuffle(deck.begin(), deck.end(), random);
  return {deck[0], deck[1], deck[2], deck[3], deck[4]};
}

// The outcomes of a hold are its draws, and what they pay is its total; moving the cards to
// other places moves the holds with them and changes no expected win.
TEST(BestPlay, OutcomesAndPlacesAgreeWithTheRankingOverRandomHands) {
  const BestPlay best_play;
  std::mt19937 random(36);
  for (int round = 0; round < 300; ++round) {
    const Hand cards = RandomHand(random);
    const HoldRanking ranking = best_play.Rank(cards, 1);
    for (const HoldValue& value : ranking) {
      const FinalHands outcomes = best_play.Outcomes(cards, value.held);
      std::int64_t draws = 0;
      std::int64_t total = 0;
      for (std::size_t result = 0; result < outcomes.size(); ++result) {
        ASSERT_GE(outcomes[result], 0);
        draws += outcomes[result];
        const auto hand = static_cast<HandResult>(result);
        if (Pays(hand)) total += outcomes[result] * RowFor(*RowOf(hand)).multiplier;
      }
      ASSERT_EQ(draws, value.draws);
      ASSERT_EQ(total, value.total);
    }
    // Reversed places: place i goes to place 4 - i.
    const Hand reversed = {cards[4], cards[3], cards[2], cards[1], cards[0]};
    const HoldRanking moved = best_play.Rank(reversed, 1);
    for (const HoldValue& value : ranking) {
      HoldMask mirrored = 0;
      for (int place = 0; place < kTableSlots; ++place) {
        if ((value.held >> place) & 1) mirrored |= static_cast<HoldMask>(1 << (4 - place));
      }
      ASSERT_EQ(ValueOf(moved, mirrored).total, value.total);
    }
  }
}

// Asked at once by several threads while its tables are still being built, it waits for them
// and gives each the same answer.
TEST(BestPlay, AnswersThreadsThatAskBeforeTheTablesAreBuilt) {
  const Hand cards = {C(Clubs, Ten), C(Clubs, Jack), C(Clubs, Queen), C(Clubs, King),
                      C(Diamonds, Two)};
  std::array<HoldRanking, 4> answers{};
  {
    const BestPlay best_play;
    std::vector<std::thread> askers;
    for (HoldRanking& answer : answers) {
      askers.emplace_back([&best_play, &cards, &answer] { answer = best_play.Rank(cards, 2); });
    }
    for (std::thread& asker : askers) asker.join();
  }
  for (const HoldRanking& answer : answers) {
    EXPECT_EQ(answer, answers[0]);
    EXPECT_EQ(answer[0], (HoldValue{0b01111, 2 * 6500, 47}));
  }
}

}  // namespace
}  // namespace vortane
