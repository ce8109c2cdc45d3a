/*
 * Holds Classify to a table of telling hands, to the known number of poker hands for each result,
 * and to reorderings of the same cards. The Banner fixture then joins an Evaluator to a session
 * and a recording view, and checks that one evaluation stores the result and makes a single banner
 * call, worded by phase, result and bet. The hand table feeds both the direct test and the order
 * test, so a row added there runs through both.
 */
#include "core/evaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>

#include "tests/support/game/recording_view.h"
#include "tests/support/game/test_hands.h"

namespace vortane {
namespace {

using R = HandResult;

// A card's code is 13 times its suit (clubs 0, diamonds 1, hearts 2, spades 3) plus its rank from
// ace 0 to king 12: 4♠ is 3 * 13 + 3 = 42.
struct TellingHand {
  // Only printed when a check fails, so no test notices a text that disagrees with the codes.
  const char* cards;
  Hand codes;
  HandResult result;
};

constexpr TellingHand kTellingHands[] = {
    {"A♣ 2♦ 3♥ 4♠ 5♣ (ace low)", {0, 14, 28, 42, 4}, R::Straight},
    {"10♣ J♦ Q♥ K♠ A♣ (ace high)", {9, 23, 37, 51, 0}, R::Straight},
    {"9♣ 10♦ J♥ Q♠ K♣", {8, 22, 36, 50, 12}, R::Straight},
    {"J♣ Q♦ K♥ A♠ 2♣ (no run past the king)", {10, 24, 38, 39, 1}, R::NoHand},
    {"K♦ A♦ 2♣ 3♥ 4♠ (no run past the king)", {25, 13, 1, 28, 42}, R::NoHand},
    {"10♥ J♥ Q♥ K♥ A♥", {35, 36, 37, 38, 26}, R::RoyalFlush},
    {"10♣ J♣ Q♣ K♣ A♣", {9, 10, 11, 12, 0}, R::RoyalFlush},
    {"A♦ 2♦ 3♦ 4♦ 5♦ (ace low in a suit)", {13, 14, 15, 16, 17}, R::StraightFlush},
    {"9♠ 10♠ J♠ Q♠ K♠ (king high is not royal)", {47, 48, 49, 50, 51}, R::StraightFlush},
    {"2♥ 3♥ 4♥ 5♥ 6♥", {27, 28, 29, 30, 31}, R::StraightFlush},
    {"Q♠ K♠ A♠ 2♠ 3♠ (no run past the king in a suit)", {50, 51, 39, 40, 41}, R::Flush},
    {"4♦ 5♦ 6♦ 7♦ 9♦ (a run of four)", {16, 17, 18, 19, 21}, R::Flush},
    {"2♣ 5♣ 9♣ J♣ K♣", {1, 4, 8, 10, 12}, R::Flush},
    {"7♣ 7♦ 7♥ 7♠ 2♣", {6, 19, 32, 45, 1}, R::FourOfAKind},
    {"K♣ K♦ K♥ 4♠ 4♣", {12, 25, 38, 42, 3}, R::FullHouse},
    {"K♣ K♦ K♥ 4♠ 9♣", {12, 25, 38, 42, 8}, R::ThreeOfAKind},
    {"2♣ 2♦ 9♥ 9♠ A♣", {1, 14, 34, 47, 0}, R::TwoPair},
    {"2♣ 2♦ 5♥ 9♠ J♣ (twos count)", {1, 14, 30, 47, 10}, R::OnePair},
    {"A♣ A♦ K♥ Q♠ J♣", {0, 13, 38, 50, 10}, R::OnePair},
    {"A♣ 3♦ 5♥ 7♠ 9♣", {0, 15, 30, 45, 8}, R::NoHand},
};

TEST(Classify, TellingHands) {
  for (const TellingHand& hand : kTellingHands) {
    EXPECT_EQ(Classify(hand.codes), hand.result) << hand.cards;
  }
}

// Each card starts one above the card before it, so every set of five is visited once, in
// ascending order: 2,598,960 visits. The hand passed is the loops' own counter, so a visitor must
// copy it before changing it.
template <typename Visit>
void ForEveryHand(Visit visit) {
  Hand hand{};
  for (hand[0] = 0; hand[0] < 52; ++hand[0])
    for (hand[1] = hand[0] + 1; hand[1] < 52; ++hand[1])
      for (hand[2] = hand[1] + 1; hand[2] < 52; ++hand[2])
        for (hand[3] = hand[2] + 1; hand[3] < 52; ++hand[3])
          for (hand[4] = hand[3] + 1; hand[4] < 52; ++hand[4]) visit(hand);
}

TEST(Classify, CountsOverEveryPossibleHandAreThoseOfPoker) {
  std::map<HandResult, int> counts;
  ForEveryHand([&](const Hand& hand) { ++counts[Classify(hand)]; });
  // The counts add up to 2,598,960. A royal flush is not counted again as a straight flush, nor
  // either of them as a flush or a straight.
  const std::map<HandResult, int> expected = {
      {R::NoHand, 1302540}, {R::RoyalFlush, 4},   {R::StraightFlush, 36}, {R::FourOfAKind, 624},
      {R::FullHouse, 3744}, {R::Flush, 5108},     {R::Straight, 10200},   {R::ThreeOfAKind, 54912},
      {R::TwoPair, 123552}, {R::OnePair, 1098240}};
  EXPECT_EQ(counts, expected);
}

TEST(Classify, DoesNotDependOnTheOrderOfTheCards) {
  std::mt19937 random(1220);
  int hand_number = 0;
  ForEveryHand([&](const Hand& sorted) {
    // One hand in 997 is enough here: 2,606 hands, each shuffled six times.
    if (++hand_number % 997 != 0) return;
    const HandResult expected = Classify(sorted);
    Hand shuffled = sorted;
    for (int i = 0; i < 6; ++i) {
      std::shuffle(shuffled.begin(), shuffled.end(), random);
      // A failed ASSERT_EQ returns from the lambda only; the walk goes on with the next hand.
      ASSERT_EQ(Classify(shuffled), expected);
    }
  });
  for (const TellingHand& hand : kTellingHands) {
    Hand permuted = hand.codes;
    // next_permutation stops after the highest order, so only a sorted start reaches all 120.
    std::sort(permuted.begin(), permuted.end());
    do {
      ASSERT_EQ(Classify(permuted), hand.result) << hand.cards;
    } while (std::next_permutation(permuted.begin(), permuted.end()));
  }
}

class Banner : public ::testing::Test {
 protected:
  Banner() { FillPaytable(session); }
  void Evaluate(const Hand& hand, RoundPhase phase, std::int16_t bet) {
    std::copy(hand.begin(), hand.end(), session.HandSlot.begin());
    session.RoundPhase = phase;
    session.BetAmount = bet;
    // Cleared last, so that the log holds only what the evaluation itself calls.
    view.ClearLog();
    evaluator.EvaluateHand();
  }

  GameSession session;
  RecordingView view;
  GameEvents events;
  // Built from references to the members above, which therefore have to be declared first.
  Bets bets{session, view, events};
  Evaluator evaluator{session, view, bets};
};

TEST_F(Banner, AnnouncesByPhaseResultAndBet) {
  using testing::HandThatMakes;
  constexpr Hand kOnePair = HandThatMakes(HandResult::OnePair).cards;
  constexpr Hand kStraight = HandThatMakes(HandResult::Straight).cards;
  constexpr Hand kNoHand = HandThatMakes(HandResult::NoHand).cards;
  constexpr Hand kTwoPair = HandThatMakes(HandResult::TwoPair).cards;
  constexpr Hand kFullHouse = HandThatMakes(HandResult::FullHouse).cards;
  constexpr Hand kRoyal = HandThatMakes(HandResult::RoyalFlush).cards;
  constexpr auto kDeal = RoundPhase::PhaseBetting;
  constexpr auto kDraw = RoundPhase::PhaseHolding;
  // A win is the multiplier times the bet: a full house at bet 3 gives 70 * 3 = 210, and a royal
  // flush at bet 10 gives 50000, more than the std::int16_t of the bet could hold. One pair is
  // named at the deal but pays nothing, so after the draw its banner is blank.
  const struct {
    Hand hand;
    RoundPhase phase;
    std::int16_t bet;
    HandResult result;
    std::string text;
    BannerScheme scheme;
  } cases[] = {
      {kOnePair, kDeal, 1, R::OnePair, "ワンペア", BannerScheme::BannerDealt},
      {kStraight, kDeal, 3, R::Straight, "ストレート", BannerScheme::BannerDealt},
      {kNoHand, kDeal, 1, R::NoHand, "", BannerScheme::BannerBlank},
      {kOnePair, kDraw, 3, R::OnePair, "", BannerScheme::BannerBlank},
      {kNoHand, kDraw, 1, R::NoHand, "", BannerScheme::BannerBlank},
      {kTwoPair, kDraw, 1, R::TwoPair, "ツーペア    win = 2", BannerScheme::BannerWin},
      {kFullHouse, kDraw, 3, R::FullHouse, "フルハウス    win = 210", BannerScheme::BannerWin},
      {kRoyal, kDraw, 1, R::RoyalFlush, "ロイヤルストレートフラシュ    win = 5000",
       BannerScheme::BannerWin},
      {kRoyal, kDraw, 10, R::RoyalFlush, "ロイヤルストレートフラシュ    win = 50000",
       BannerScheme::BannerWin},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Evaluate(c.hand, c.phase, c.bet);
    EXPECT_EQ(session.HandResult, c.result);
    EXPECT_EQ(session.RoundPhase, c.phase) << "the evaluation only reads the phase";
    ASSERT_EQ(view.log().size(), 1u) << "exactly one call, the banner";
    EXPECT_EQ(view.table().banner, c.text);
    EXPECT_EQ(view.table().banner_scheme, c.scheme);
  }
}

}  // namespace
}  // namespace vortane
