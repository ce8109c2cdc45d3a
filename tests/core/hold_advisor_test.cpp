#include "core/hold_advisor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "core/card_names.h"
#include "core/enum_names.h"
#include "core/expected_credits.h"
#include "core/table_announcer.h"
#include "tests/support/game/advised_game.h"

namespace vortane::testing {
namespace {

constexpr CardCode C(Suit suit, Rank rank) { return CodeOf(suit, rank); }
using enum Suit;
using enum Rank;

// The hands the advice is tried on, each dealt in this order.
struct NamedHand {
  const char* name;
  std::vector<CardCode> cards;
};

const std::vector<CardCode> kRoyalFlush = {C(Spades, Ten), C(Spades, Jack), C(Spades, Queen),
                                           C(Spades, King), C(Spades, Ace)};
const NamedHand kHands[] = {
    {"a royal flush", kRoyalFlush},
    {"a pair of aces",
     {C(Clubs, Ace), C(Diamonds, Ace), C(Clubs, Five), C(Hearts, Nine), C(Spades, King)}},
    {"four to a flush",
     {C(Clubs, Two), C(Clubs, Five), C(Clubs, Eight), C(Clubs, Jack), C(Diamonds, King)}},
    {"three of a kind",
     {C(Hearts, Seven), C(Clubs, Seven), C(Spades, Two), C(Diamonds, Seven), C(Hearts, Queen)}},
    {"nothing at all",
     {C(Clubs, Two), C(Diamonds, Seven), C(Hearts, Nine), C(Spades, Three), C(Clubs, Eight)}},
};

// The advice before the draw: the best hold and the two next best, each with its expected win.
const std::regex kBeforeTheDraw(
    "best: (.+), expected ([0-9]+\\.[0-9]{2}) credits; next: (.+), expected ([0-9]+\\.[0-9]{2}); "
    "next: (.+), expected ([0-9]+\\.[0-9]{2})");

// A hold as the advice names it: the cards kept, left to right, or a draw of five new ones.
std::string Named(const std::vector<CardCode>& dealt, HoldMask held) {
  if (held == 0) return "draw five new cards";
  std::string named;
  for (int place = 0; place < kTableSlots; ++place) {
    if (((held >> place) & 1) == 0) continue;
    named += named.empty() ? "hold " : ", ";
    named += CardName(dealt[static_cast<std::size_t>(place)]);
  }
  return named;
}

Hand AsHand(const std::vector<CardCode>& cards) {
  return {cards[0], cards[1], cards[2], cards[3], cards[4]};
}

class AdviceOfBestPlay : public AdvisedGame {};

TEST_F(AdviceOfBestPlay, NamesTheBestOfTheThirtyTwoHoldsFirstWithItsExpectedWinAtTheBet) {
  for (int bet : {1, 3}) {
    for (const NamedHand& hand : kHands) {
      SCOPED_TRACE(std::string(hand.name) + " at bet " + std::to_string(bet));
      game.MENU_NEW_Click();
      while (session().BetAmount < bet) game.betup_Click();
      ClickDrawPicking(hand.cards);
      const std::string advice = Asked(Fact::BestHold);
      std::smatch parts;
      ASSERT_TRUE(std::regex_match(advice, parts, kBeforeTheDraw)) << advice;
      const HoldRanking ranking =
          SharedBestPlay().Rank(AsHand(hand.cards), static_cast<std::int16_t>(bet));
      const HoldValue best = BestOf(ranking);
      EXPECT_EQ(parts[2].str(), Hundredths(best.total, best.draws));
      EXPECT_EQ(parts[1].str(), Named(hand.cards, best.held));
      // The next two are the ranking's next two, no better than the best.
      for (std::size_t next = 1; next <= 2; ++next) {
        const HoldValue& value = ranking[next];
        EXPECT_EQ(parts[2 * next + 1].str(), Named(hand.cards, value.held)) << next;
        EXPECT_EQ(parts[2 * next + 2].str(), Hundredths(value.total, value.draws)) << next;
        EXPECT_LE(value.total * best.draws, best.total * value.draws) << next;
      }
    }
  }
}

// Kept whole, a royal flush wins 5000 a credit bet; every other hold gives up the sure win.
TEST_F(AdviceOfBestPlay, AdvisesKeepingADealtRoyalFlushWhole) {
  ClickDrawPicking(kRoyalFlush);
  const std::string best =
      "best: hold ten of spades, jack of spades, queen of spades, king of spades, ace of spades, "
      "expected 5000.00 credits; next: ";
  EXPECT_EQ(Asked(Fact::BestHold).substr(0, best.size()), best);
}

// Held, ten to king of spades draw one of 47 cards: the nine of spades makes a straight flush
// (1000), seven other spades a flush (50), three nines and three aces a straight (25): 1500/47.
TEST_F(AdviceOfBestPlay, TellsAfterTheDrawWhatAHoldCostAgainstTheBest) {
  PlayRound(kRoyalFlush, {0, 1, 2, 3}, {C(Hearts, Two)});
  EXPECT_EQ(Asked(Fact::BestHold),
            "you held ten of spades, jack of spades, queen of spades, king of spades, expected "
            "31.91; best was hold ten of spades, jack of spades, queen of spades, king of spades, "
            "ace of spades, expected 5000.00; that hold cost 4968.09 credits");
}

TEST_F(AdviceOfBestPlay, TellsAfterTheDrawThatTheBestHoldWasTheBest) {
  PlayRound(kRoyalFlush, {0, 1, 2, 3, 4}, {});
  EXPECT_EQ(Asked(Fact::BestHold),
            "you held ten of spades, jack of spades, queen of spades, king of spades, ace of "
            "spades, expected 5000.00; that was the best hold");
}

// Holding nothing draws five new cards; a royal thrown away costs all but those cards' worth.
TEST_F(AdviceOfBestPlay, NamesAHoldOfNothingAsHeldNothing) {
  PlayRound(kRoyalFlush, {},
            {C(Hearts, Two), C(Hearts, Three), C(Hearts, Five), C(Clubs, Nine), C(Diamonds, Jack)});
  const HoldRanking ranking = SharedBestPlay().Rank(AsHand(kRoyalFlush), 1);
  const HoldValue& nothing = *std::ranges::find(ranking, HoldMask{0}, &HoldValue::held);
  EXPECT_EQ(Asked(Fact::BestHold),
            "you held nothing, expected " + Hundredths(nothing.total, nothing.draws) +
                "; best was hold ten of spades, jack of spades, queen of spades, king of spades, "
                "ace of spades, expected 5000.00; that hold cost " +
                Hundredths(5000 * nothing.draws - nothing.total, nothing.draws) + " credits");
}

TEST_F(AdviceOfBestPlay, SaysTheSameWordsWhenAskedAgainAndHoldsNoCard) {
  ClickDrawPicking(kHands[1].cards);
  view.ClearLog();
  const std::string advice = Asked(Fact::BestHold);
  EXPECT_EQ(Asked(Fact::BestHold), advice);
  EXPECT_EQ(session().HoldFlag, (std::array<std::int16_t, kTableSlots>{}));
  EXPECT_TRUE(view.LogIs({}));
}

// The advice follows the holds as they change, up to the draw.
TEST_F(AdviceOfBestPlay, JudgesTheHoldMadeAtTheDrawNotAnEarlierOne) {
  ClickDrawPicking(kRoyalFlush);
  Hold({0, 1, 2, 3, 4});
  Hold({4});
  ClickDrawPicking({C(Hearts, Two)});
  EXPECT_NE(Asked(Fact::BestHold).find("that hold cost 4968.09 credits"), std::string::npos);
}

TEST_F(AdviceOfBestPlay, HasNothingToTellOfFaceDownCardsOrALockedTable) {
  EXPECT_EQ(Asked(Fact::BestHold), "no hand to advise on until DRAW deals");
  PlayRound(kHands[4].cards, {},
            {C(Hearts, Two), C(Hearts, Three), C(Hearts, Five), C(Clubs, Nine), C(Diamonds, Jack)});
  game.DRAW_Click();
  EXPECT_EQ(Asked(Fact::BestHold), "no hand to advise on until DRAW deals");
  while (session().BetAmount != 0) {
    ClickDrawPicking({0, 15, 30, 45, 8});
    ClickDrawPicking({1, 16, 31, 46, 10});
    game.DRAW_Click();
  }
  EXPECT_EQ(Asked(Fact::BestHold), kLockedTableWords);
}

// Only A is the advice's to answer; the other facts are the announcer's.
TEST_F(AdviceOfBestPlay, AnswersOnlyTheKeyOfTheAdvice) {
  ClickDrawPicking(kRoyalFlush);
  for (Fact fact : {Fact::CreditAndBet, Fact::CardsAndHolds, Fact::Paytable, Fact::LastMessage}) {
    EXPECT_EQ(Asked(fact), "<0>") << NameOf(fact);
  }
}

}  // namespace
}  // namespace vortane::testing
